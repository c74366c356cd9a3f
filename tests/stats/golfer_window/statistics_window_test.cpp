// The Statistics window on real files, driven headless: the figures and the
// holes it shows are the ones rlg stats writes for the same selection, and
// the boxes choose the rounds.
#include "stats/golfer_window/statistics_window.h"

#include "handicap/handicap_rounds.h"
#include "platform/clock.h"
#include "platform/report/page.h"
#include "platform/text.h"
#include "platform/ui/test_driver.h"
#include "stats/golfer_window/statistics_page.h"
#include "stats/golfer_window/statistics_texts.h"
#include "stats/golfer_window/trend_chart.h"
#include "tests/support/gui_app.h"
#include "tests/support/pdf_text.h"
#include "tests/support/rlg_run.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QImage>
#include <QTest>
#include <QXYSeries>

#include <chrono>
#include <cstdlib>
#include <regex>

namespace {

using namespace rl;
using namespace rl::statisticswin;
using namespace rl::test;
using ui::Driven;

std::int32_t weeksOn(int weeks) {
  using namespace std::chrono;
  return dayNumber(2024y / March / 1) + 7 * weeks;
}

// The values of rlg stats --json's objects in order, each object's values a
// row, as the window shows them: null as a figure without a value.
std::vector<std::vector<std::string>> jsonRows(const std::string &json) {
  static const std::regex object(R"(\{[^{}]*\})"), member(R"re("\w+": (null|-?[0-9.]+))re");
  std::vector<std::vector<std::string>> rows;
  for (auto o = std::sregex_iterator(json.begin(), json.end(), object); o != std::sregex_iterator();
       ++o) {
    const std::string text = o->str();
    std::vector<std::string> row;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), member);
         m != std::sregex_iterator(); ++m)
      row.push_back((*m)[1] == "null" ? kNoValue : (*m)[1].str());
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::vector<std::string>> shownRows(Driven &w, int list) {
  std::vector<std::vector<std::string>> rows;
  for (std::size_t r = 1; r <= w.rowCount(list); ++r)
    rows.push_back(w.row(list, r));
  return rows;
}

class StatisticsWindow : public ::testing::Test {
protected:
  static void SetUpTestSuite() { ensureGuiApp(); }
  void SetUp() override {
    writeCourseFile({pine, oak});
    // Four dated rounds a week apart (the fourth of nine holes) and one
    // without a date; some greens, fairways and putts, so that the figures
    // differ between the selections.
    std::vector<RoundRecord> rounds = {
        roundOn(pine, strokesFor(80), weeksOn(0)), roundOn(oak, strokesFor(85), weeksOn(1)),
        roundOn(pine, strokesFor(78), weeksOn(2)),
        roundOn(pine, std::vector<int>(9, 5), weeksOn(3)), roundOn(oak, strokesFor(90))};
    for (std::size_t k = 0; k < rounds.size(); ++k)
      for (std::size_t h = 0; h < kHoles; h += 1 + k) {
        rounds[k].GREEN[h] = 1;
        rounds[k].FAIRWAY[h] = h % 2;
        rounds[k].HOLEPUTTS[h] = static_cast<std::int16_t>(1 + h % 3);
      }
    writePlayerFile("Me.RLG", rounds);
  }

  ScratchFolder folder;
  ui::TestDriver driver;
  const TestCourse pine{"Pine Valley", 1, 72, "Blue"};
  const TestCourse oak{"Oak Hills", 2, 72, "Red"};
};

// For one course and tee, the figures beside all rounds and the holes are
// what rlg stats --json writes for the same selection.
TEST_F(StatisticsWindow, ShowsWhatRlgStatsWritesForTheSameSelection) {
  const RlgRun run =
      rlg("stats Me.RLG --courses CourseFl --course 'Pine Valley' --tee Blue --json", false);
  ASSERT_EQ(run.status, 0) << run.output;
  // The selection's figures, all rounds' figures, then each hole.
  const std::vector<std::vector<std::string>> objects = jsonRows(run.output);
  ASSERT_EQ(objects.size(), 2u + kHoles) << run.output;
  std::vector<std::vector<std::string>> figures;
  for (std::size_t f = 0; f < objects[0].size(); ++f)
    figures.push_back({objects[0][f], objects[1][f]});
  std::vector<std::vector<std::string>> holes(objects.begin() + 2, objects.end());
  for (auto &hole : holes) // a hole that is not among the costliest has no rank
    if (hole.back() == kNoValue) hole.back().clear();

  driver.when("Statistics")
      .check([](Driven &w) {
        EXPECT_FALSE(w.enabled(TEECHOICE));
        EXPECT_FALSE(w.enabled(FROMDATE));
        EXPECT_EQ(w.rowCount(HOLELIST), 0u);
        EXPECT_EQ(w.text(SELECTIONNOTE), "5 rounds chosen, 4 of 18 holes.");
      })
      .chooseValue(CHOICE, "One course and tee")
      .chooseValue(TEECHOICE, "Pine Valley (Blue)")
      .check([&](Driven &w) {
        EXPECT_TRUE(w.enabled(TEECHOICE));
        EXPECT_EQ(w.text(SELECTIONNOTE), "3 rounds chosen, 2 of 18 holes.");
        EXPECT_EQ(w.text(HOLESTITLE), "Hole by hole: Pine Valley (Blue)");
        const auto shown = shownRows(w, FIGURELIST);
        ASSERT_EQ(shown.size(), figures.size());
        for (std::size_t r = 0; r < shown.size(); ++r)
          EXPECT_EQ(std::vector<std::string>(shown[r].begin() + 1, shown[r].end()), figures[r])
              << shown[r][0];
        EXPECT_EQ(shownRows(w, HOLELIST), holes);
      })
      .press(CLOSE);
  showStatistics("Me.RLG", "CourseFl");
  EXPECT_TRUE(driver.finished()) << driver.unfinished();
}

// The last 5 take the dated rounds only; a date range takes both its days;
// one course takes each of its tees.
TEST_F(StatisticsWindow, TheBoxesChooseTheRounds) {
  driver.when("Statistics")
      .chooseValue(CHOICE, "The last 5 rounds")
      .check([](Driven &w) {
        EXPECT_EQ(w.text(SELECTIONNOTE), "4 rounds chosen, 3 of 18 holes.");
        EXPECT_EQ(w.row(FIGURELIST, 1), (std::vector<std::string>{"Rounds", "4", "5"}));
      })
      .chooseValue(CHOICE, "A date range")
      .type(FROMDATE, "3/8/24")
      .type(TODATE, "3/15/24")
      .check([](Driven &w) {
        EXPECT_TRUE(w.enabled(FROMDATE));
        EXPECT_EQ(w.text(SELECTIONNOTE), "2 rounds chosen, 2 of 18 holes.");
      })
      .chooseValue(CHOICE, "One course")
      .chooseValue(TEECHOICE, "Oak Hills (Red)")
      .check([](Driven &w) {
        EXPECT_EQ(w.text(SELECTIONNOTE), "2 rounds chosen, 2 of 18 holes.");
        EXPECT_EQ(w.row(FIGURELIST, 12),
                  (std::vector<std::string>{"Average score", "87.50", "83.25"})); // 340 / 4
        EXPECT_EQ(w.rowCount(HOLELIST), 0u);
      })
      .press(CLOSE);
  showStatistics("Me.RLG", "CourseFl");
  EXPECT_TRUE(driver.finished()) << driver.unfinished();
}

// The score plot of all rounds: the three dated 18-hole rounds, the last
// named on hover with its score and the average so far, (80 + 85 + 78) / 3;
// the plot saved as PNG and PDF.
TEST_F(StatisticsWindow, PlotsTheDatedRoundsNamesThePointsAndSavesThePlot) {
  driver.answerFile(folder.path("score"));
  driver.answerFile(folder.path("greens.pdf"));
  driver.when("Statistics")
      .check([](Driven &w) {
        EXPECT_EQ(w.text(PLOTNOTE), "1 round without a date and 1 round of fewer than 18 holes "
                                    "are not plotted.");
        auto *view = static_cast<TrendChart *>(w.window().content(PLOT));
        ASSERT_EQ(view->chart()->series().size(), 2);
        const std::string last[] = {"03/15/24 Pine Valley (Blue): Score 78",
                                    "03/15/24: Score, average of the last 5 rounds 81.00"};
        for (int s = 0; s < 2; ++s) {
          auto *points = static_cast<QXYSeries *>(view->chart()->series()[s]);
          ASSERT_EQ(points->count(), 3);
          const QPointF at = view->chart()->mapToPosition(points->points().back(), points);
          QTest::mouseMove(view->viewport(), view->mapFromScene(at));
          EXPECT_EQ(w.text(POINTSHOWN), last[s]);
          QTest::mouseMove(view->viewport(), {2, 2});
          EXPECT_EQ(w.text(POINTSHOWN), kHoverHint);
        }
      })
      .press(SAVEPLOT)
      .chooseValue(PLOTCHOICE, "Greens in regulation %")
      .check([](Driven &w) {
        auto *view = static_cast<TrendChart *>(w.window().content(PLOT));
        ASSERT_EQ(view->chart()->series().size(), 1); // no average
        EXPECT_EQ(view->chart()->title(), "Greens in regulation %");
      })
      .press(SAVEPLOT)
      .press(CLOSE);
  showStatistics("Me.RLG", "CourseFl");
  EXPECT_TRUE(driver.finished()) << driver.unfinished();
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_EQ(QImage(QString::fromStdString(folder.path("score.png"))).size(), QSize(1600, 1000));
  const QString pdf = pdfText(QString::fromStdString(folder.path("greens.pdf")));
  EXPECT_TRUE(pdf.contains("Greens in regulation")) << pdf.toStdString();
  // "file" comes with a ligature
  EXPECT_TRUE(pdf.contains("Me.RLG: All rounds, on ")) << pdf.toStdString();
}

// Print: the heading names the player file and the selection, then the
// figures beside all rounds, the holes and the plot shown, on Letter pages.
TEST_F(StatisticsWindow, PrintsTheFiguresTheHolesAndThePlotShown) {
  const std::string pdf = folder.path("printed.pdf");
  driver.answerPrint(ui::PrintAnswer{"", pdf});
  driver.when("Statistics")
      .chooseValue(CHOICE, "One course and tee")
      .chooseValue(TEECHOICE, "Pine Valley (Blue)")
      .chooseValue(PLOTCHOICE, "To par")
      .press(PRINT)
      .press(CLOSE);
  showStatistics("Me.RLG", "CourseFl");
  EXPECT_TRUE(driver.finished()) << driver.unfinished();
  EXPECT_TRUE(driver.messages().empty());
  const QString text = pdfText(QString::fromStdString(pdf));
  for (const char *expected :
       {"Me.RLG: One course and tee: Pine Valley (Blue), on ", "3 rounds chosen, 2 of 18 holes.",
        "Greens in regulation %", "Average score", "Hole by hole", "Costs most", "Plot: To par"})
    EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
}

// The printed page on its own: every figure's row and every hole's, and the
// plot as a picture.
TEST_F(StatisticsWindow, ThePrintedPageHoldsEveryRowAndThePlot) {
  std::vector<RoundRecord> records;
  handicap::CoursesByNumber courses;
  ASSERT_EQ(handicap::readPlayerRounds("Me.RLG", records), 0);
  ASSERT_EQ(handicap::readCourses("CourseFl", courses), 0);
  const auto rounds = roundsOnCourses(records, courses);
  const GolferStatistics statistics =
      golferStatistics(rounds, {.course = "Pine Valley", .tee = "Blue"});
  const Trends trends = golferTrends(statistics.chosen);
  report::PageList pages;
  printPage({"Heading", statistics, trends, Trend::Score}, pages);
  QStringList texts;
  int pictures = 0;
  for (const report::Page &page : pages.pages()) {
    texts += page.texts();
    for (const report::PageItem &item : page.items)
      if (const auto *p = std::get_if<report::PagePicture>(&item); p && p->image) ++pictures;
  }
  EXPECT_EQ(pictures, 1);
  for (const auto &rows : {figureRows(statistics), holeRows(statistics)})
    for (const auto &row : rows)
      for (const std::string &cell : row)
        EXPECT_TRUE(texts.contains(QString::fromStdString(cell))) << cell;
  EXPECT_EQ(texts.count("Hole"), 1);
}

// A player file without rounds: every figure without a value shows "–",
// there is nothing to plot or save and no course to choose.
TEST_F(StatisticsWindow, WithoutRoundsNothingIsDividedByZero) {
  writePlayerFile("None.RLG", {});
  driver.when("Statistics")
      .chooseValue(CHOICE, "One course and tee")
      .check([](Driven &w) {
        EXPECT_FALSE(w.enabled(TEECHOICE));
        EXPECT_FALSE(w.enabled(SAVEPLOT));
        EXPECT_EQ(w.row(FIGURELIST, 4),
                  (std::vector<std::string>{"Greens in regulation %", kNoValue, kNoValue}));
        EXPECT_EQ(w.text(SELECTIONNOTE), "0 rounds chosen, 0 of 18 holes.");
        auto *view = static_cast<TrendChart *>(w.window().content(PLOT));
        EXPECT_EQ(view->chart()->title(), "Score: no 18-hole round with a date to plot");
      })
      .press(CLOSE);
  showStatistics("None.RLG", "CourseFl");
  EXPECT_TRUE(driver.finished()) << driver.unfinished();
}

TEST_F(StatisticsWindow, Screenshots) {
  const char *folder = std::getenv("ROUNDLEDGER_SCREENSHOTS");
  if (!folder)
    FAIL() << "ROUNDLEDGER_SCREENSHOTS not set: a picture maker, run by the pictures target";
  driver.when("Statistics")
      .chooseValue(CHOICE, "One course and tee")
      .chooseValue(TEECHOICE, "Pine Valley (Blue)")
      .savePng(std::string(folder) + "/statistics.png")
      .press(CLOSE);
  showStatistics("Me.RLG", "CourseFl");
}

TEST_F(StatisticsWindow, AFileThatCannotBeReadIsNamed) {
  driver.answerMessage(ui::kButtonOk);
  showStatistics("Missing.RLG", "CourseFl");
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_NE(driver.messages()[0].text.find("The statistics cannot be shown: Missing.RLG cannot "
                                           "be read"),
            std::string::npos)
      << driver.messages()[0].text;
}

} // namespace
