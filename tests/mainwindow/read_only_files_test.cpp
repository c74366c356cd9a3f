// Files and folders that cannot be written: what exists opens read-only with
// a notice and " - read-only" in the title, every change is refused naming
// the file, nothing is written, and nothing that was not made is announced.
// Each test runs as an unprivileged user, as permission bits do not stop
// root (tests/support/unprivileged_run.h).
#include "player_files_fixture.h"

#include "courses/delete_warnings.h"
#include "messages/message_box.h"
#include "reports/preview_layout.h"
#include "tests/support/unprivileged_run.h"

#include <map>

namespace rl::test {
namespace {

constexpr auto kReadOnlyFile = fs::perms::owner_read | fs::perms::group_read;
constexpr auto kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec;

// Every file of the folder with its bytes, so that a write, a new file or a
// temporary left behind shows.
std::map<std::string, std::string> folderContents(const fs::path &folder) {
  std::map<std::string, std::string> files;
  for (const auto &entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file())
      files[entry.path().filename().string()] = bytesOfFile(entry.path().string());
  }
  return files;
}

std::vector<std::string> captionsAndFiles(const ui::TestDriver &driver, const fs::path &folder) {
  std::vector<std::string> seen;
  for (const ui::ShownMessage &m : driver.messages()) {
    std::string text = m.caption + ": ";
    for (const char *file : {"CourseFl.TPS", "Mine.RLG", "Player1.RLG"})
      if (m.text.find("\"" + (folder / file).string() + "\"") != std::string::npos) text += file;
    seen.push_back(text);
  }
  return seen;
}

class ReadOnlyFiles : public PlayerFilesTest {
protected:
  void TearDown() override { fs::permissions(dir(), fs::perms::owner_all); }

  void writeFiles() {
    const TestCourse home{"Home Links", 1};
    writeCourseFile({home});
    writePlayerFile("Mine.RLG", {roundOn(home, strokesFor(85), 80100)});
    remember(path("Mine.RLG"));
  }
};

// Every command that would change the player file or the course file.
const std::vector<int> kChanges = {c::ITEM_NEW_ROUND,  c::ITEM_EDIT_ROUND, c::ITEM_DELETE_ROUND,
                                   c::ITEM_NEW_PHOTO1, c::ADDBUTTON2,      c::ITEM_EDIT_COURSE};

TEST_F(ReadOnlyFiles, WhatCannotBeWrittenOpensReadOnlyAndRefusesEveryChange) {
  RUN_AS_UNPRIVILEGED_USER();
  const std::string refusedPlayer = "Read-Only File: Mine.RLG";
  const std::string refusedCourse = "Read-Only File: CourseFl.TPS";
  const struct {
    const char *kind;
    std::vector<std::string> readOnly; // "" is the folder
    std::vector<std::string> said;     // the notices, then one refusal per change
    bool titleReadOnly;
  } cases[] = {
      {"player file",
       {"Mine.RLG"},
       {refusedPlayer, refusedPlayer, refusedPlayer, refusedPlayer, refusedPlayer, refusedPlayer,
        refusedPlayer},
       true},
      // Rounds may still be added; the course window is refused.
      {"course file", {"CourseFl.TPS"}, {refusedCourse, refusedCourse}, false},
      {"folder and its files",
       {"CourseFl.TPS", "Mine.RLG", ""},
       {refusedCourse, refusedPlayer, refusedPlayer, refusedPlayer, refusedPlayer, refusedPlayer,
        refusedPlayer, refusedCourse},
       true},
  };
  for (const auto &test : cases) {
    SCOPED_TRACE(test.kind);
    fs::permissions(dir(), fs::perms::owner_all);
    fs::remove(path("CourseFl.TPS"));
    fs::remove(path("Mine.RLG"));
    writeFiles();
    for (const std::string &name : test.readOnly)
      fs::permissions(name.empty() ? dir() : dir() / name,
                      name.empty() ? kReadOnlyFolder : kReadOnlyFile);
    const auto before = folderContents(dir());
    ui::TestDriver driver;
    driver.answerEveryMessage(BUTTON_OK);
    start(driver, [&](Script &main) {
      main.check([&](Driven &w) {
        const std::string title = mainWindowTitle(path("Mine.RLG"));
        EXPECT_EQ(w.window().caption(), test.titleReadOnly ? title + " - read-only" : title);
        EXPECT_EQ(w.rowCount(c::GOLFLIST), 1u); // the rounds are shown
      });
      // A report opens the course file again: the notice is not repeated.
      driver.when("Report Preview").press(preview::EXITBUTTON);
      main.press(c::ITEM_PRINT_COURSE_LIST);
      for (const int change : kChanges)
        if (test.titleReadOnly || change == c::ITEM_EDIT_COURSE) main.press(change);
    });
    EXPECT_EQ(captionsAndFiles(driver, dir()), test.said);
    EXPECT_NE(
        driver.messages()[0].text.find("cannot be changed: the file or its folder is read-only"),
        std::string::npos)
        << driver.messages()[0].text;
    EXPECT_EQ(folderContents(dir()), before);
  }
}

// A folder that may not be written holding files that may be: Linux lets
// those files be changed in place, so nothing is refused.
TEST_F(ReadOnlyFiles, WritableFilesInAReadOnlyFolderAreUsedAsUsual) {
  RUN_AS_UNPRIVILEGED_USER();
  writeFiles();
  fs::permissions(dir(), kReadOnlyFolder);
  ui::TestDriver driver;
  driver.when("Delete Check").press(deletecheck::OKBUTTON);
  start(driver, [&](Script &main) {
    main.check(
            [&](Driven &w) { EXPECT_EQ(w.window().caption(), mainWindowTitle(path("Mine.RLG"))); })
        .press(c::ITEM_DELETE_ROUND)
        .check([](Driven &w) { EXPECT_EQ(w.rowCount(c::GOLFLIST), 0u); });
  });
  EXPECT_TRUE(driver.messages().empty());
  const auto rounds = readPlayerFile("Mine.RLG");
  ASSERT_EQ(rounds.size(), 2u);
  EXPECT_EQ(rounds[1].DELETED, 1); // marked in place, as on any folder
}

// An empty folder that may not be written: each file that cannot be made is
// told once, in plain words; no "New File Opened" for a file never made, New
// is offered (its dialog can go to another folder), and nothing is created.
TEST_F(ReadOnlyFiles, EmptyReadOnlyFolderSaysOnceWhyNothingCanBeCreated) {
  RUN_AS_UNPRIVILEGED_USER();
  fs::permissions(dir(), kReadOnlyFolder);
  ui::TestDriver driver;
  driver.answerEveryMessage(BUTTON_OK);
  driver.answerFile(std::nullopt); // the New offered: cancelled
  start(driver, [](Script &main) { main.press(c::ITEM_EDIT_COURSE); });
  EXPECT_EQ(
      captionsAndFiles(driver, dir()),
      (std::vector<std::string>{"Can't Create File: Player1.RLG", "Can't Create File: CourseFl.TPS",
                                "Read-Only File: CourseFl.TPS"}));
  const std::string why =
      "cannot be created: you may not write in the folder \"" + dir().string() + "\"";
  EXPECT_NE(driver.messages()[0].text.find(why), std::string::npos) << driver.messages()[0].text;
  EXPECT_NE(driver.messages()[1].text.find(why), std::string::npos) << driver.messages()[1].text;
  ASSERT_EQ(driver.fileDialogs().size(), 1u);
  EXPECT_EQ(driver.fileDialogs()[0].title, "Create a New Roundledger File");
  EXPECT_TRUE(fs::is_empty(dir()) || folderContents(dir()).empty());
}

} // namespace
} // namespace rl::test
