// Start-up on real files: which player file opens, what a first start
// creates and tells, and what a remembered file that will not open brings up.
#include "player_files_fixture.h"

#include "messages/message_box.h"
#include "messages/notices.h"

#include <fstream>
#include <iterator>

namespace rl::test {
namespace {

using StartUp = PlayerFilesTest;

// The three window scripts each append a word to one list, so the comparison after the run proves
// the order in which the windows came up, not just that they did.
TEST_F(StartUp, FirstStartCreatesPlayer1WithSplashThenNotice) {
  ui::TestDriver driver;
  std::vector<std::string> seen;
  driver.when("Roundledger").then([&](Driven &w) {
    seen.push_back("splash");
    // The posted timer event stands for the splash running out its time, so the test need not wait
    // for it.
    w.window().post(ui::EventKind::Timer, 0);
  });
  driver.when("New File Opened").then([&](Driven &w) {
    seen.push_back("notice");
    w.press(notice::NEWFILE_OK);
  });
  driver.when(mainWindowTitle(""))
      .check([&](Driven &w) {
        seen.push_back("main");
        EXPECT_EQ(w.window().caption(), mainWindowTitle(path("Player1.RLG")));
        EXPECT_EQ(tabsOf(w), std::vector<std::string>{"ALL"});
        EXPECT_EQ(w.rowCount(c::GOLFLIST), 0u);
        EXPECT_EQ(w.text(c::TOT18ROUNDS), "0");
        EXPECT_EQ(w.text(c::TOTBEST), "500");
        EXPECT_EQ(w.text(c::AVESTROKES), "0.0");
      })
      .press(c::ITEM_EXIT);
  // State and figures are fixture members made anew here, so nothing from an earlier start can
  // reach this one.
  state_ = std::make_unique<ProgramState>();
  figures_ = std::make_unique<Statistics>();
  DISPLAYROUNDLEDGER(*state_, *figures_);
  EXPECT_TRUE(driver.finished()) << driver.unfinished();

  EXPECT_EQ(seen, (std::vector<std::string>{"splash", "notice", "main"}));
  const auto records = readPlayerFile("Player1.RLG");
  ASSERT_EQ(records.size(), 1u); // the placeholder alone
  // A new file's placeholder carries a real creation stamp, and its change stamp equals it in both
  // date and time.
  EXPECT_NE(records[0].CREATED.DATE, 0);
  EXPECT_EQ(records[0].CHANGED.DATE, records[0].CREATED.DATE);
  EXPECT_EQ(records[0].CHANGED.TIME, records[0].CREATED.TIME);
  EXPECT_EQ(rememberedFile(), path("Player1.RLG"));
  EXPECT_EQ(readCourseFile().size(), 1u); // the course file was created with its placeholder
}

TEST_F(StartUp, OpensExampleOrAnExistingPlayer1WithoutNotice) {
  const TestCourse home{"Home Links", 1};
  writeCourseFile({home});
  for (const std::string name : {"Example.rlg", "Player1.RLG"}) {
    SCOPED_TRACE(name);
    // Both passes share one folder, so the second must clear what the first left: Example.rlg
    // itself and the config folder that remembers it. Otherwise Player1.RLG would not be the only
    // candidate. On the first pass there is no Example.rlg yet, and fs::remove accepts that.
    fs::remove(path("Example.rlg"));
    fs::remove_all(dir() / "config");
    writePlayerFile(name, {roundOn(home, strokesFor(85), 80100)});
    ui::TestDriver driver; // no "New File Opened" script: it must not appear
    start(driver, [&](Script &main) {
      main.check([&](Driven &w) {
        EXPECT_EQ(w.window().caption(), mainWindowTitle(path(name)));
        EXPECT_EQ(w.rowCount(c::GOLFLIST), 1u);
      });
    });
    // The placeholder plus the one round: the existing file was opened and not created afresh.
    EXPECT_EQ(readPlayerFile(name).size(), 2u);
    EXPECT_EQ(rememberedFile(), path(name));
  }
}

TEST_F(StartUp, FileNamedOnTheCommandLineOpensInsteadOfTheRememberedOne) {
  const TestCourse home{"Home Links", 1};
  writeCourseFile({home});
  writePlayerFile("Remembered.rlg", {roundOn(home, strokesFor(85), 80100)});
  // Two rounds here against one in the remembered file, so the row count tells which of them was
  // loaded, independently of the caption.
  writePlayerFile("Given.rlg",
                  {roundOn(home, strokesFor(90), 80100), roundOn(home, strokesFor(95))});
  remember(path("Remembered.rlg"));
  ui::TestDriver driver;
  start(
      driver,
      [&](Script &main) {
        main.check([&](Driven &w) {
          EXPECT_EQ(w.window().caption(), mainWindowTitle(path("Given.rlg")));
          EXPECT_EQ(w.rowCount(c::GOLFLIST), 2u);
        });
      },
      true, path("Given.rlg"));
  EXPECT_EQ(rememberedFile(), path("Given.rlg")); // remembered once it opened, as Open does
}

TEST_F(StartUp, FileNamedOnTheCommandLineThatWillNotOpenTakesOpensPath) {
  const TestCourse home{"Home Links", 1};
  writeCourseFile({home});
  writePlayerFile("Remembered.rlg", {roundOn(home, strokesFor(85), 80100)});
  remember(path("Remembered.rlg"));
  ui::TestDriver driver;
  // Answers are queued before the start because the message and the file dialog come up while it
  // runs.
  driver.answerMessage(BUTTON_OK); // why it did not open
  driver.answerFile(std::nullopt); // the player cancels the dialog
  start(
      driver, [&](Script &) {}, true, path("missing.rlg"));
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_NE(driver.messages()[0].text.find("missing.rlg\" no longer exists"), std::string::npos);
  ASSERT_EQ(driver.fileDialogs().size(), 1u);
  EXPECT_EQ(driver.fileDialogs()[0].title, "Create a New Roundledger File");
  EXPECT_EQ(rememberedFile(), path("Remembered.rlg")); // a failure is not remembered
  // Cancelling the dialog must not leave an empty file under the name that was asked for.
  EXPECT_FALSE(fs::exists(path("missing.rlg")));
}

TEST_F(StartUp, CourseFileThatCannotBeUsedIsNeverReplaced) {
  // A file of another layout under the course file's name.
  writePlayerFile("CourseFl", {roundOn(TestCourse{"Home Links", 1}, strokesFor(85))});
  // Read in binary mode so that the comparison is byte for byte. The stream closes when the lambda
  // returns, so the file is not held open during the start.
  const auto bytes = [&] {
    std::ifstream in(path("CourseFl.TPS"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string before = bytes();
  struct Halted {};
  const auto saved = haltExit();
  // The halt hook throws instead of ending the process, which unwinds out of DISPLAYROUNDLEDGER
  // and lets the test go on to inspect the file.
  haltExit() = [](int) { throw Halted{}; };
  ui::TestDriver driver;
  driver.answerMessage(BUTTON_OK); // "Invalid File"
  driver.answerMessage(BUTTON_OK); // the halt
  state_ = std::make_unique<ProgramState>();
  figures_ = std::make_unique<Statistics>();
  EXPECT_THROW(DISPLAYROUNDLEDGER(*state_, *figures_), Halted);
  // Put back before the first ASSERT, which could leave the test early and let later tests run
  // with the throwing hook. EXPECT_THROW does not return on failure, so this line is still
  // reached.
  haltExit() = saved;
  ASSERT_EQ(driver.messages().size(), 2u);
  EXPECT_EQ(driver.messages()[0].caption, "Invalid File");
  EXPECT_EQ(driver.messages()[1].text, "Invalid File!");
  EXPECT_EQ(bytes(), before);
}

// A player file named on the command line from another folder (the desktop
// starts the program in the home folder) and the course file it is used with.
class CourseFileBeside : public StartUp {
protected:
  // The round and the course record are both made from this course, so a row reading "Pine Valley"
  // shows that the round found its course, and "Deleted" that it did not.
  const TestCourse pine{"Pine Valley", 1};

  // The player file with a round in golf/, and the course file in `courses`.
  void writeFiles(const std::string &courses) {
    // Each file is written from inside its own folder, as the helpers take a bare name. With
    // courses "elsewhere" the player file goes to golf/ and the course file to elsewhere/. With
    // "golf" the loop visits the same folder twice, which create_directories accepts.
    for (const std::string folder : {"golf", courses.c_str()}) {
      fs::create_directories(dir() / folder);
      fs::current_path(dir() / folder);
      if (folder == "golf") writePlayerFile("Mine.RLG", {roundOn(pine, strokesFor(85))});
      if (folder == courses) writeCourseFile({pine});
    }
    // The start must happen in neither folder, so that a course file made in the working directory
    // can be told from one made beside the player file.
    fs::current_path(dir());
  }
  // Returns the rows copied while the main window was up. They stay empty if its script does not
  // run, so the callers' comparisons fail then. Answers must be queued on the driver beforehand.
  std::vector<std::string> startOn(ui::TestDriver &driver) {
    std::vector<std::string> rows;
    start(
        driver, [&](Script &main) { main.check([&](Driven &w) { rows = rowsOf(w); }); }, true,
        path("golf/Mine.RLG"));
    return rows;
  }
};

TEST_F(CourseFileBeside, TheCourseFileBesideThePlayerFileIsUsed) {
  writeFiles("golf");
  ui::TestDriver driver;
  // The round has no date, hence the empty last column.
  EXPECT_EQ(startOn(driver), std::vector<std::string>{"Pine Valley | 85 | "});
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_FALSE(fs::exists(path("CourseFl.TPS"))) << "no course file made where it started";
}

TEST_F(CourseFileBeside, WithoutOneTheGolferChoosesACourseFileWhichIsRemembered) {
  writeFiles("elsewhere");
  ui::TestDriver driver;
  driver.answerMessage(BUTTON_YES);
  driver.answerFile(path("elsewhere/CourseFl.TPS"));
  EXPECT_EQ(startOn(driver), std::vector<std::string>{"Pine Valley | 85 | "});
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].caption, "No Course File");
  EXPECT_NE(driver.messages()[0].text.find(path("golf/Mine.RLG")), std::string::npos);
  // Choosing an existing course file must not also create one, neither beside the player file nor
  // in the starting folder.
  EXPECT_FALSE(fs::exists(path("golf/CourseFl.TPS")));
  EXPECT_FALSE(fs::exists(path("CourseFl.TPS")));
  // The next start finds it without asking.
  ui::TestDriver again;
  // This driver has no answers queued, and the row again names the course, so the chosen file was
  // found through what the first start stored.
  EXPECT_EQ(startOn(again), std::vector<std::string>{"Pine Valley | 85 | "});
  EXPECT_TRUE(again.messages().empty());
}

TEST_F(CourseFileBeside, WithoutOneTheGolferMayHaveANewOneMadeBesideIt) {
  writeFiles("elsewhere");
  ui::TestDriver driver;
  driver.answerMessage(BUTTON_NO);
  // The new course file does not hold Pine Valley, so the round is listed under "Deleted" although
  // its player file is intact.
  EXPECT_EQ(startOn(driver), std::vector<std::string>{"Deleted | 85 | "});
  EXPECT_EQ(driver.messages().size(), 1u);
  EXPECT_TRUE(fs::exists(path("golf/CourseFl.TPS")));
  EXPECT_FALSE(fs::exists(path("CourseFl.TPS")));
}

} // namespace
} // namespace rl::test
