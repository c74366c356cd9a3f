// Player files that will not open, at start-up and through Open: the player
// is told why in plain words naming the file, New is offered under another
// name, and the file stays byte for byte as it was. A file with a damaged
// page shows what can be read, read-only.
#include "player_files_fixture.h"

#include "mainwindow/file_trouble.h"
#include "messages/message_box.h"
#include "platform/ui/dialogs.h"
#include "tests/support/damaged_page.h"

#include <algorithm>

#include <fstream>

namespace rl::test {
namespace {

void writeBytes(const std::string &file, const std::string &bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

struct BadFile {
  const char *kind;
  std::function<void(PlayerFilesTest &, const std::string &)> make;
  const char *reason;
};

class BadPlayerFiles : public PlayerFilesTest {
public:
  void SetUp() override { writeCourseFile({home_}); }

  // Writes a good player file, then changes `length` bytes at `at`.
  void damaged(const std::string &file, std::size_t at, const std::string &bytes) {
    writePlayerFile("Good.RLG", {roundOn(home_, strokesFor(85), 80100)});
    std::string contents = bytesOfFile(path("Good.RLG"));
    contents.replace(at, bytes.size(), bytes);
    writeBytes(file, contents);
    fs::remove(path("Good.RLG"));
  }

private:
  const TestCourse home_{"Home Links", 1};

protected:
  const TestCourse &home() const { return home_; }
};

const std::vector<BadFile> &badFiles() {
  static const std::vector<BadFile> files = {
      {"text file",
       [](PlayerFilesTest &, const std::string &f) {
         writeBytes(f, std::string(700, 'x') + "\nnot rounds at all\n");
       },
       "is not a Roundledger player file"},
      {"too short", [](PlayerFilesTest &, const std::string &f) { writeBytes(f, "tOpS..."); },
       "is not a Roundledger player file"},
      {"magic gone",
       [](PlayerFilesTest &t, const std::string &f) {
         static_cast<BadPlayerFiles &>(t).damaged(f, 14, "XXXX");
       },
       "is not a Roundledger player file"},
      {"course file under a player name",
       [](PlayerFilesTest &, const std::string &f) { fs::copy_file("CourseFl.TPS", f); },
       "is the course file, not a player file"},
      {"header pages damaged",
       [](PlayerFilesTest &t, const std::string &f) {
         static_cast<BadPlayerFiles &>(t).damaged(f, 28, std::string(8, '\x7f'));
       },
       "is damaged"},
      {"deleted since remembered", [](PlayerFilesTest &, const std::string &) {},
       "no longer exists"},
  };
  return files;
}

TEST_F(BadPlayerFiles, StartUpSaysWhyAndOffersNewUnderAnotherName) {
  for (const BadFile &bad : badFiles()) {
    SCOPED_TRACE(bad.kind);
    const std::string file = path(std::string(bad.kind) + ".RLG");
    bad.make(*this, file);
    const std::string before = bytesOfFile(file);
    remember(file);
    ui::TestDriver driver;
    driver.answerMessage(BUTTON_OK);
    driver.answerFile(std::nullopt); // the player cancels the New dialog
    driver.answerMessage(BUTTON_OK); // no file to add a round to
    start(driver, [](Script &main) {
      main.check([](Driven &w) { EXPECT_EQ(w.window().caption(), mainWindowTitle("")); })
          .press(c::NEW)
          .check([](Driven &w) { EXPECT_EQ(w.rowCount(c::GOLFLIST), 0u); });
    });
    ASSERT_EQ(driver.messages().size(), 2u);
    EXPECT_EQ(driver.messages()[1].caption, "No Player File");
    EXPECT_EQ(driver.messages()[0].caption, "Can't Open Player File");
    EXPECT_NE(driver.messages()[0].text.find("\"" + file + "\" " + bad.reason), std::string::npos)
        << driver.messages()[0].text;
    ASSERT_EQ(driver.fileDialogs().size(), 1u);
    EXPECT_EQ(driver.fileDialogs()[0].title, "Create a New Roundledger File");
    EXPECT_EQ(driver.fileDialogs()[0].startName, path("Player1.RLG"));
    EXPECT_EQ(bytesOfFile(file), before);
    EXPECT_EQ(fs::exists(file), std::string(bad.kind) != "deleted since remembered");
    EXPECT_EQ(rememberedFile(), file); // never replaced by a failure
    fs::remove(file);
  }
}

TEST_F(BadPlayerFiles, OpenSaysWhyAndKeepsTheFile) {
  writePlayerFile("Mine.RLG", {roundOn(home(), strokesFor(85), 80100)});
  remember(path("Mine.RLG"));
  const std::string file = path("text file.RLG");
  badFiles()[0].make(*this, file);
  const std::string before = bytesOfFile(file);
  ui::TestDriver driver;
  driver.answerFile(file);         // Open
  driver.answerMessage(BUTTON_OK); // why
  driver.answerFile(std::nullopt); // the New offered
  start(driver, [](Script &main) { main.press(c::ITEM_OPEN_PLAYER_FILE); });
  ASSERT_GE(driver.messages().size(), 1u);
  EXPECT_NE(driver.messages()[0].text.find("is not a Roundledger player file"), std::string::npos);
  ASSERT_EQ(driver.fileDialogs().size(), 2u);
  EXPECT_EQ(driver.fileDialogs()[1].startName, path("Player1.RLG"));
  EXPECT_EQ(bytesOfFile(file), before);
  EXPECT_EQ(rememberedFile(), path("Mine.RLG"));
}

TEST_F(BadPlayerFiles, DamagedPageShowsWhatCanBeReadReadOnlyAndKeepsTheFile) {
  // Enough rounds for several leaves. Before the damaged leaf come a round
  // marked deleted and one whose course was renamed since (101 strokes): a
  // load that wrote would purge the one and re-link the other.
  RoundRecord superseded = roundOn(home(), strokesFor(99));
  superseded.DELETED = 1;
  std::vector<RoundRecord> rounds{superseded, roundOn({"Old Name", 1}, strokesFor(101))};
  for (int i = 0; i < 300; ++i)
    rounds.push_back(roundOn(home(), strokesFor(80 + i % 10), 80000 + i));
  writePlayerFile("Damaged.RLG", rounds);
  const std::string file = path("Damaged.RLG");
  ASSERT_TRUE(damageMiddleDataLeaf(file));
  const std::string before = bytesOfFile(file);
  remember(file);
  std::size_t shown = 0;
  ui::TestDriver driver;
  driver.answerMessage(BUTTON_OK); // damaged
  driver.answerMessage(BUTTON_OK); // New refused
  driver.answerMessage(BUTTON_OK); // Delete refused
  start(driver, [&](Script &main) {
    main.check([&](Driven &w) {
          ASSERT_EQ(driver.messages().size(), 1u);
          EXPECT_EQ(driver.messages()[0].caption, "Damaged Player File");
          EXPECT_NE(driver.messages()[0].text.find("\"" + file + "\" is damaged"),
                    std::string::npos)
              << driver.messages()[0].text;
          EXPECT_TRUE(w.window().caption().ends_with(" - read-only")) << w.window().caption();
          const std::vector<std::string> rows = rowsOf(w);
          EXPECT_GT(rows.size(), 1u);
          EXPECT_LT(rows.size(), 201u);
          EXPECT_EQ(std::count(rows.begin(), rows.end(), "Home Links | 101 | "), 1);
          EXPECT_EQ(std::count(rows.begin(), rows.end(), "Home Links | 99 | "), 0);
          EXPECT_EQ(w.text(c::TOT18ROUNDS), std::to_string(rows.size()));
          shown = rows.size();
        })
        .press(c::LISTBY_SCORE) // the list keeps what could be read
        .check([&](Driven &w) {
          EXPECT_EQ(w.rowCount(c::GOLFLIST), shown);
          EXPECT_EQ(w.row(c::GOLFLIST, 1)[0], "80");
        })
        .chooseRow(c::GOLFLIST, 3)
        .check([&](Driven &w) { EXPECT_EQ(w.text(c::RSTROKES), "80"); })
        .press(c::NEW)
        .press(c::DELETE)
        .check([&](Driven &) {
          ASSERT_EQ(driver.messages().size(), 3u);
          EXPECT_EQ(driver.messages()[1].caption, "Read-Only File");
          EXPECT_EQ(driver.messages()[2].caption, "Read-Only File");
        });
  });
  EXPECT_EQ(driver.messages().size(), 3u); // nothing else, neither on selection nor at the end
  EXPECT_EQ(bytesOfFile(file), before);
}

// The course file opened from the desktop as a player file is named for what
// it is, with the player files beside it.
TEST_F(BadPlayerFiles, TheCourseFileIsNamedForWhatItIs) {
  writePlayerFile("Me.RLG", {roundOn(home(), strokesFor(85), 80100)});
  writePlayerFile("old.rlg", {});
  writeBytes(path("notes.txt"), "not a player file\n");
  const std::string courses = path("CourseFl.TPS");
  const std::string before = bytesOfFile(courses);
  ui::TestDriver driver;
  driver.answerMessage(BUTTON_OK);
  EXPECT_FALSE(toldCourseFileGiven(path("Me.RLG")));
  EXPECT_FALSE(toldCourseFileGiven(path("notes.txt")));
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_TRUE(toldCourseFileGiven(courses));
  ASSERT_EQ(driver.messages().size(), 1u);
  const std::string &told = driver.messages()[0].text;
  EXPECT_EQ(told.find("\"" + courses + "\" is Roundledger's course file, not a player file"), 0u)
      << told;
  EXPECT_NE(told.find("The player files in that folder: Me.RLG, old.rlg."), std::string::npos)
      << told;
  EXPECT_EQ(bytesOfFile(courses), before);
}

} // namespace
} // namespace rl::test
