// The Round menu's "Statistics..." opens the window on the player file the
// main window has open, also when that file may only be read, and leaves
// both files as they were.
#include "player_files_fixture.h"

#include "stats/golfer_window/statistics_window.h"
#include "tests/support/file_bytes.h"
#include "tests/support/unprivileged_run.h"

namespace rl::test {
namespace {

using StatisticsCommand = PlayerFilesTest;

TEST_F(StatisticsCommand, TheRoundMenuShowsTheFiguresOfTheOpenPlayerFileWritableOrNot) {
  RUN_AS_UNPRIVILEGED_USER();
  const TestCourse home{"Home", 1};
  writeCourseFile({home});
  writePlayerFile("Me.RLG",
                  {roundOn(home, strokesFor(90), 80100), roundOn(home, strokesFor(82), 80107)});
  remember(path("Me.RLG"));
  for (const bool readOnly : {false, true}) {
    fs::permissions(path("Me.RLG"), readOnly ? fs::perms::owner_read : fs::perms::owner_all);
    const std::string rounds = bytesOfFile(path("Me.RLG")),
                      courses = bytesOfFile(path("CourseFl.TPS"));
    ui::TestDriver driver;
    if (readOnly) driver.answerMessage(ui::kButtonOk); // the read-only notice
    driver.when("Statistics")
        .check([](Driven &w) {
          EXPECT_EQ(w.row(statisticswin::FIGURELIST, 12),
                    (std::vector<std::string>{"Average score", "86.00", "86.00"}));
        })
        .press(statisticswin::CLOSE);
    start(driver, [](Script &main) { main.press(c::ITEM_STATISTICS); });
    EXPECT_TRUE(driver.finished()) << driver.unfinished();
    EXPECT_EQ(driver.messages().size(), readOnly ? 1u : 0u) << readOnly;
    EXPECT_EQ(bytesOfFile(path("Me.RLG")), rounds) << readOnly;
    EXPECT_EQ(bytesOfFile(path("CourseFl.TPS")), courses) << readOnly;
  }
}

} // namespace
} // namespace rl::test
