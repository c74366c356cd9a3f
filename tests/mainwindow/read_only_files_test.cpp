// Files and folders that cannot be written: what exists opens read-only with
// a notice and " - read-only" in the title, every change is refused naming
// the file, nothing is written, and nothing that was not made is announced.
// Each test runs as an unprivileged user, as permission bits do not stop
// root (tests/support/unprivileged_run.h).
#include "player_files_fixture.h"

#include "courses/delete_warnings.h"
#include "mainwindow/main_command_table.h"
#include "mainwindow/view_graphic.h"
#include "messages/message_box.h"
#include "reports/preview_layout.h"
#include "tests/support/unprivileged_run.h"

#include <QApplication>
#include <QWidget>

#include <map>
#include <set>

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

// What the main window's command table says each control changes. Held
// here apart from the table so that a row declared wrongly fails.
TEST(MainCommands, EveryCommandThatWritesSaysWhatItChanges) {
  const std::map<int, Changes> expected = {
      {c::ITEM_EDIT_COURSE, Changes::CourseAndPlayerFile},
      {c::COURSENEW, Changes::CourseAndPlayerFile},
      {c::ITEM_RATINGS, Changes::OnlyWhenWritable},
      {c::ITEM_NEW_ROUND, Changes::PlayerFile},
      {c::NEW, Changes::PlayerFile},
      {c::ITEM_EDIT_ROUND, Changes::PlayerFile},
      {c::EDITROUND, Changes::PlayerFile},
      {c::ITEM_DELETE_ROUND, Changes::PlayerFile},
      {c::DELETE, Changes::PlayerFile},
      {c::ITEM_VIEW_PHOTO1, Changes::OnlyWhenWritable},
      {c::ITEM_VIEW_PHOTO2, Changes::OnlyWhenWritable},
      {c::ITEM_VIEW_PHOTO3, Changes::OnlyWhenWritable},
      {c::ITEM_NEW_PHOTO1, Changes::PlayerFile},
      {c::ITEM_NEW_PHOTO2, Changes::PlayerFile},
      {c::ITEM_NEW_PHOTO3, Changes::PlayerFile},
      {c::ADDBUTTON, Changes::PlayerFile},
      {c::ADDBUTTON2, Changes::PlayerFile},
      {c::ADDBUTTON3, Changes::PlayerFile},
      {c::ITEM_RESTORE_BACKUP, Changes::PlayerFile},
  };
  // The windows that only read the files, and so open on read-only ones.
  const std::set<int> onlyRead = {c::ITEM_HANDICAP_INDEX, c::ITEM_STATISTICS};
  std::map<int, Changes> declared;
  std::set<int> controls, reading;
  for (const MainCommand &row : mainCommands()) {
    EXPECT_TRUE(controls.insert(row.control).second) << "two rows for control " << row.control;
    if (row.changes != Changes::Nothing) declared[row.control] = row.changes;
    if (onlyRead.contains(row.control) && row.changes == Changes::Nothing)
      reading.insert(row.control);
  }
  EXPECT_EQ(declared, expected);
  EXPECT_EQ(reading, onlyRead);
}

// Every command of the table that may change a file, chosen on files that
// cannot be written: each refusal names its file and nothing is written.
TEST_F(ReadOnlyFiles, WhatCannotBeWrittenOpensReadOnlyAndRefusesEveryChange) {
  RUN_AS_UNPRIVILEGED_USER();
  const std::string refusedPlayer = "Read-Only File: Mine.RLG";
  const std::string refusedCourse = "Read-Only File: CourseFl.TPS";
  const struct {
    const char *kind;
    std::vector<std::string> readOnly; // "" is the folder
    std::vector<std::string> notices;
    bool playerReadOnly, courseReadOnly;
  } cases[] = {
      {"player file", {"Mine.RLG"}, {refusedPlayer}, true, false},
      // Rounds may still be added; the course window is refused.
      {"course file", {"CourseFl.TPS"}, {refusedCourse}, false, true},
      {"folder and its files",
       {"CourseFl.TPS", "Mine.RLG", ""},
       {refusedCourse, refusedPlayer},
       true,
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
    // The rows that may change a file on these files, and what each says.
    std::vector<int> pressed;
    std::vector<std::string> said = test.notices;
    for (const MainCommand &row : mainCommands()) {
      switch (row.changes) {
      case Changes::Nothing:
        break;
      case Changes::PlayerFile:
        if (!test.playerReadOnly) break;
        pressed.push_back(row.control);
        said.push_back(refusedPlayer);
        break;
      case Changes::CourseAndPlayerFile:
        pressed.push_back(row.control);
        said.push_back(test.courseReadOnly ? refusedCourse : refusedPlayer);
        break;
      case Changes::OnlyWhenWritable: // shown, never saved
        if (!test.playerReadOnly) break;
        pressed.push_back(row.control);
        if (row.control == c::ITEM_RATINGS)
          driver.when("Course Ratings").closeWindow();
        else
          driver.when("Display Graphic").press(viewgraphicwin::OKAY);
        break;
      }
    }
    start(driver, [&](Script &main) {
      main.check([&](Driven &w) {
        const std::string title = mainWindowTitle(path("Mine.RLG"));
        EXPECT_EQ(w.window().caption(), test.playerReadOnly ? title + " - read-only" : title);
        EXPECT_EQ(w.rowCount(c::GOLFLIST), 1u); // the rounds are shown
      });
      // A report opens the course file again: the notice is not repeated.
      driver.when("Report Preview").press(preview::EXITBUTTON);
      main.press(c::ITEM_PRINT_COURSE_LIST);
      for (const int control : pressed)
        main.press(control);
    });
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(captionsAndFiles(driver, dir()), said);
    EXPECT_NE(
        driver.messages()[0].text.find("cannot be changed: the file or its folder is read-only"),
        std::string::npos)
        << driver.messages()[0].text;
    EXPECT_EQ(folderContents(dir()), before);
  }
}

// Records, for every message box, the main window's title at that moment.
class TitlesAtMessages : public ui::TestDriver {
public:
  int answerMessage(std::string_view text, std::string_view caption, ui::MessageIcon icon,
                    int buttons, int defaultButton) override {
    for (const QWidget *w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle().startsWith("'Roundledger'"))
        titles.push_back(w->windowTitle().toStdString());
    return TestDriver::answerMessage(text, caption, icon, buttons, defaultButton);
  }
  std::vector<std::string> titles;
};

// The reports that reload the player file, and the course window, do not
// bring the notice back, and the title keeps " - read-only" while it shows.
TEST_F(ReadOnlyFiles, TheReadOnlyNoticeIsShownOncePerFileAndRun) {
  RUN_AS_UNPRIVILEGED_USER();
  writeFiles();
  fs::permissions(dir() / "Mine.RLG", kReadOnlyFile);
  TitlesAtMessages driver;
  driver.answerEveryMessage(BUTTON_OK);
  const std::string title = mainWindowTitle(path("Mine.RLG")) + " - read-only";
  start(driver, [&](Script &main) {
    for (const int report : {c::ITEM_PRINT_BY_COURSE, c::ITEM_PRINT_BY_DATE, c::ITEM_PRINT_BY_SCORE,
                             c::ITEM_PRINT_SELECTED_ROUND}) {
      driver.when("Report Preview").press(preview::EXITBUTTON);
      main.press(report).check([&](Driven &w) { EXPECT_EQ(w.window().caption(), title); });
    }
  });
  EXPECT_EQ(captionsAndFiles(driver, dir()), std::vector<std::string>{"Read-Only File: Mine.RLG"});
  EXPECT_EQ(driver.titles, std::vector<std::string>{title});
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
