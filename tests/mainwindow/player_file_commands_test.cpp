// The File menu's New, Open and Save As on real files, cancelled and done.
#include "player_files_fixture.h"

#include <algorithm>

namespace rl::test {
namespace {

using PlayerFileCommands = PlayerFilesTest;

const TestCourse kHome{"Home Links", 1};

// The iterator's order is unspecified, so the names are sorted to let two listings be compared
// with ==. Subfolders are neither listed nor entered.
std::vector<std::string> filesIn(const fs::path &dir) {
  std::vector<std::string> names;
  for (const auto &entry : fs::directory_iterator(dir))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(PlayerFileCommands, CancellingAnyDialogChangesNothing) {
  writeCourseFile({kHome});
  writePlayerFile("Mine.RLG", {roundOn(kHome, strokesFor(85)), roundOn(kHome, strokesFor(90))});
  remember(path("Mine.RLG"));
  const auto before = readPlayerFile("Mine.RLG");
  // Taken after every set-up file is written and before the program starts, so any file a
  // cancelled command left behind would show as a difference.
  const auto files = filesIn(dir());
  ui::TestDriver driver;
  // One empty answer for each of the three dialogs; an empty answer stands for Cancel.
  for (int i = 0; i < 3; ++i)
    driver.answerFile(std::nullopt);
  start(driver, [&](Script &main) {
    // The loop only queues steps; they run later, inside start, when item is gone. The check may
    // capture by reference only because it doesn't use item.
    for (const int item :
         {c::ITEM_NEW_PLAYER_FILE, c::ITEM_OPEN_PLAYER_FILE, c::ITEM_SAVE_PLAYER_FILE_AS}) {
      main.press(item).check([&](Driven &w) {
        EXPECT_EQ(w.window().caption(), mainWindowTitle(path("Mine.RLG")));
        EXPECT_EQ(w.rowCount(c::GOLFLIST), 2u);
        EXPECT_EQ(tabsOf(w), (std::vector<std::string>{"ALL", "Home Links"}));
      });
    }
  });
  std::vector<std::string> titles;
  for (const auto &dialog : driver.fileDialogs())
    titles.push_back(dialog.title);
  // The titles stand in the order the items were pressed, so this also shows that each command
  // opened exactly one dialog.
  EXPECT_EQ(titles, (std::vector<std::string>{"Create a New Roundledger File",
                                              "Open a Different Roundledger File",
                                              "Save Roundledger File As ..."}));
  EXPECT_EQ(rememberedFile(), path("Mine.RLG"));
  EXPECT_EQ(filesIn(dir()), files);
  // Three records both times: the placeholder and the two rounds. A save would have appended
  // another.
  EXPECT_EQ(readPlayerFile("Mine.RLG").size(), before.size());
}

TEST_F(PlayerFileCommands, NewAndOpenSwitchTheFileAndAreRemembered) {
  writeCourseFile({kHome});
  RoundRecord pictured = roundOn(kHome, strokesFor(85));
  // No such image is created; the check after reopening compares only the path the photo box
  // holds.
  setText(pictured.GRAPHICFILE1, path("first tee.jpg"));
  writePlayerFile("Mine.RLG", {pictured});
  remember(path("Mine.RLG"));
  ui::TestDriver driver;
  // Answers are used in order: Fresh.RLG goes to New, Mine.RLG to Open.
  driver.answerFile(path("Fresh.RLG"));
  driver.answerFile(path("Mine.RLG"));
  start(driver, [&](Script &main) {
    main.press(c::ITEM_NEW_PLAYER_FILE)
        .check([&](Driven &w) {
          EXPECT_EQ(w.window().caption(), mainWindowTitle(path("Fresh.RLG")));
          EXPECT_EQ(w.rowCount(c::GOLFLIST), 0u);
          // The course file still lists Home Links, but a course gets a tab only when the open
          // file has a round on it.
          EXPECT_EQ(tabsOf(w), std::vector<std::string>{"ALL"});
          EXPECT_EQ(w.text(c::TOT18ROUNDS), "0");
          EXPECT_EQ(w.text(c::RSTROKES), "0"); // not the other file's round
          EXPECT_EQ(w.window().picture(c::GHOLE), "flag.gif");
          // Read while the window is still open, so the name must be stored at the switch and not
          // just on Exit.
          EXPECT_EQ(rememberedFile(), path("Fresh.RLG"));
        })
        .press(c::ITEM_OPEN_PLAYER_FILE)
        .check([&](Driven &w) {
          EXPECT_EQ(w.window().caption(), mainWindowTitle(path("Mine.RLG")));
          EXPECT_EQ(w.rowCount(c::GOLFLIST), 1u);
          EXPECT_EQ(w.text(c::RSTROKES), "85");
          EXPECT_EQ(w.window().picture(c::GHOLE), path("first tee.jpg"));
          EXPECT_EQ(rememberedFile(), path("Mine.RLG"));
        });
  });
  // New's dialog starts from the file open at that moment.
  EXPECT_EQ(driver.fileDialogs()[0].startName, path("Mine.RLG"));
  EXPECT_EQ(readPlayerFile("Fresh.RLG").size(), 1u); // the placeholder alone
}

TEST_F(PlayerFileCommands, SaveAsKeepsTheNameAsTypedAndIsReopenedAtTheNextStart) {
  writeCourseFile({kHome});
  writePlayerFile("Mine.RLG", {roundOn(kHome, strokesFor(85))});
  remember(path("Mine.RLG"));
  fs::create_directories(dir() / "Golf Seasons");
  // The spaces and the mixed-case extension would reveal any trimming or change of case.
  const std::string copy = path("Golf Seasons/My Rounds 2025.Rlg");
  {
    ui::TestDriver driver;
    driver.answerFile(copy);
    start(driver, [&](Script &main) {
      main.press(c::ITEM_SAVE_PLAYER_FILE_AS).check([&](Driven &w) {
        EXPECT_EQ(w.window().caption(), mainWindowTitle(copy));
        EXPECT_EQ(w.rowCount(c::GOLFLIST), 1u);
      });
    });
  }
  EXPECT_EQ(filesIn(dir() / "Golf Seasons"), std::vector<std::string>{"My Rounds 2025.Rlg"});
  // The placeholder and the one round.
  EXPECT_EQ(readPlayerFile(path("Mine.RLG")).size(), 2u); // the old file stays as it was
  EXPECT_EQ(rememberedFile(), copy);

  // The next start opens the copy, from the folder the program starts in.
  fs::current_path(dir());
  // No file dialog answer is queued and start gets no file name, so the copy can only come from
  // the remembered setting.
  ui::TestDriver again;
  start(again, [&](Script &main) {
    main.check([&](Driven &w) {
      EXPECT_EQ(w.window().caption(), mainWindowTitle(copy));
      EXPECT_EQ(tabsOf(w), (std::vector<std::string>{"ALL", "Home Links"}));
    });
  });
}

} // namespace
} // namespace rl::test
