// The Round menu's "Handicap Index..." opens the window on the player file
// the main window has open, next to the main window's own open of it.
#include "player_files_fixture.h"

#include "handicap/window/handicap_window.h"

namespace rl::test {
namespace {

using HandicapCommand = PlayerFilesTest;

TEST_F(HandicapCommand, TheRoundMenuShowsTheIndexOfTheOpenPlayerFile) {
  const TestCourse home{"Home", 1}; // no ratings: par 72 as rating, slope 113
  writeCourseFile({home});
  // Fours with 22, 14 and 18 strokes on hole 1, which counts as par + 5 = 9
  // before there is an index: 77 each, differential 5.0; the lowest minus 2.0.
  writePlayerFile("Me.RLG",
                  {roundOn(home, strokesFor(90), 80100), roundOn(home, strokesFor(82), 80107),
                   roundOn(home, strokesFor(86), 80114)});
  remember(path("Me.RLG"));
  ui::TestDriver driver;
  driver.when("Handicap Index")
      .check([](Driven &w) {
        EXPECT_EQ(w.text(handicapwin::INDEXHEADING), "Handicap Index: 3.0");
        EXPECT_EQ(w.row(handicapwin::DIFFERENTIALLIST, 1).back(), "Unrated");
      })
      .press(handicapwin::CLOSE);
  start(driver, [](Script &main) { main.press(c::ITEM_HANDICAP_INDEX); });
}

} // namespace
} // namespace rl::test
