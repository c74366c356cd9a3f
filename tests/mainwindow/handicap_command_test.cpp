// The Round menu's "Handicap Index..." opens the window on the player file
// the main window has open, next to the main window's own open of it.
#include "player_files_fixture.h"

#include "handicap/window/handicap_window.h"
#include "tests/support/unprivileged_run.h"

namespace rl::test {
namespace {

using HandicapCommand = PlayerFilesTest;

// Fours with 22, 14 and 18 strokes on hole 1, which counts as par + 5 = 9
// before there is an index: 77 each, differential 5.0; the lowest minus 2.0.
// The window reads the files through opens of its own, beside the main
// window's, also when the player file may only be read.
TEST_F(HandicapCommand, TheRoundMenuShowsTheIndexOfTheOpenPlayerFileWritableOrNot) {
  RUN_AS_UNPRIVILEGED_USER();
  const TestCourse home{"Home", 1}; // no ratings: par 72 as rating, slope 113
  writeCourseFile({home});
  writePlayerFile("Me.RLG",
                  {roundOn(home, strokesFor(90), 80100), roundOn(home, strokesFor(82), 80107),
                   roundOn(home, strokesFor(86), 80114)});
  remember(path("Me.RLG"));
  for (const bool readOnly : {false, true}) {
    fs::permissions(path("Me.RLG"), readOnly ? fs::perms::owner_read : fs::perms::owner_all);
    ui::TestDriver driver;
    if (readOnly) driver.answerMessage(ui::kButtonOk); // the read-only notice
    driver.when("Handicap Index")
        .check([](Driven &w) {
          EXPECT_EQ(w.text(handicapwin::INDEXHEADING), "Handicap Index: 3.0");
          EXPECT_EQ(w.row(handicapwin::DIFFERENTIALLIST, 1).back(), "Unrated");
        })
        .press(handicapwin::CLOSE);
    start(driver, [](Script &main) { main.press(c::ITEM_HANDICAP_INDEX); });
    EXPECT_EQ(driver.messages().size(), readOnly ? 1u : 0u) << readOnly;
  }
}

} // namespace
} // namespace rl::test
