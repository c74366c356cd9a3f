// The progress window over a real pass: it runs to the end by itself,
// Cancel and closing the window stop it, an empty selection closes it at once.
#include "report_test_files.h"
#include "reports/core/report_pass.h"
#include "reports/core/report_selections.h"
#include "reports/progress_window.h"

#include "platform/ui/test_driver.h"

#include "../support/gui_app.h"

namespace rl::test {
namespace {

using ui::Driven;
namespace p = progresswin;

class ProgressWindowTest : public ReportFilesTest {
protected:
  void SetUp() override { ensureGuiApp(); }
  void TearDown() override { EXPECT_TRUE(driver.finished()) << driver.unfinished(); }

  void writeRounds(int count) {
    std::vector<RoundRecord> rounds;
    for (int i = 0; i < count; ++i)
      rounds.push_back(roundScored({"Oak Hills", 1}, 70 + i % 30, 80000 + i));
    writePlayerFile("Player.RLG", rounds);
  }

  // Runs the round list by course in the progress window; the bands printed.
  int run(bool expectCompleted) {
    Table table(roundLedgerDeclaration(), &RLG);
    table.setName("Player.RLG");
    EXPECT_EQ(table.open(), 0);
    int bands = 0;
    ReportPass pass(
        table, roundsInKeyOrder(kCourseKeyKey, RLG), [&] { ++bands; },
        [](PassWarning) { ADD_FAILURE(); });
    EXPECT_EQ(p::RUNPASS(pass), expectCompleted);
    return bands;
  }

  ui::TestDriver driver;
  RoundRecord RLG{};
};

TEST_F(ProgressWindowTest, RunsThePassToItsEndInSlices) {
  writeRounds(80);
  driver.when("Progress...").check([](Driven &w) {
    EXPECT_EQ(w.window().caption(), "Generating Report");
    EXPECT_EQ(w.text(p::PCTTEXT), "  1% Completed"); // the first of 80 read
    EXPECT_EQ(w.text(p::CANCEL), "Cancel");
  });
  EXPECT_EQ(run(true), 80);
}

TEST_F(ProgressWindowTest, CancelClosingAndEscapeStopThePass) {
  writeRounds(200);
  driver.when("Progress...").press(p::CANCEL);
  EXPECT_LT(run(false), 200);
  driver.when("Progress...").closeWindow();
  EXPECT_LT(run(false), 200);
  driver.when("Progress...").key(0, ui::Key::Escape);
  EXPECT_LT(run(false), 200);
}

TEST_F(ProgressWindowTest, AnEmptySelectionClosesAtOnce) {
  writeRounds(0);
  EXPECT_EQ(run(false), 0);
}

} // namespace
} // namespace rl::test
