// The Handicap Index window on real files, driven headless: the index and
// the rounds that count against the library and a hand-worked value, too few
// scores, the rounds left out, the hover text of the plot's points, and the
// plot saved as PNG and PDF.
#include "handicap/window/handicap_window.h"

#include "handicap/window/handicap_chart.h"
#include "handicap/window/handicap_texts.h"
#include "platform/clock.h"
#include "platform/ui/test_driver.h"
#include "reports/preview_layout.h"
#include "tests/support/file_bytes.h"
#include "tests/support/gui_app.h"
#include "tests/support/pdf_text.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QImage>
#include <QTest>
#include <QXYSeries>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

using namespace rl;
using namespace rl::handicapwin;
using namespace rl::test;
using ui::Driven;

RatingsRecord ratings(std::int32_t number, const char *rating, int slope, bool reversed) {
  RatingsRecord r{};
  r.NUMBER = number;
  r.COURSERATING = Decimal(rating);
  r.SLOPE = static_cast<std::int16_t>(slope);
  for (int h = 0; h < kHoles; ++h)
    r.STROKEINDEX[h] = static_cast<std::uint8_t>(reversed ? kHoles - h : h + 1);
  return r;
}

// 18 holes over par by `over` strokes: a bogey on the first holes, a double
// bogey on the first ones again past 18, so no hole reaches its maximum.
std::vector<int> strokesOver(const TestCourse &course, int over) {
  std::vector<int> strokes(course.holePars.begin(), course.holePars.end());
  for (int k = 0; k < over; ++k)
    ++strokes[std::size_t(k % kHoles)];
  return strokes;
}

std::int32_t weeksOn(int weeks) {
  using namespace std::chrono;
  return dayNumber(2024y / March / 1) + 7 * weeks;
}

class HandicapWindow : public ::testing::Test {
protected:
  static void SetUpTestSuite() { ensureGuiApp(); }
  void SetUp() override {
    writeCourseFile({pine, oak});
    writeRatings({ratings(1, "71.4", 125, true), ratings(2, "69.8", 118, false)});
  }

  // The rounds played, by course and score, a week apart.
  std::vector<RoundRecord> played(const std::vector<std::pair<const TestCourse *, int>> &scores) {
    std::vector<RoundRecord> rounds;
    for (std::size_t k = 0; k < scores.size(); ++k)
      rounds.push_back(roundOn(
          *scores[k].first, strokesOver(*scores[k].first, scores[k].second - 72), weeksOn(int(k))));
    return rounds;
  }

  // 22 rounds a week apart, alternating between the two tees.
  void writeTwentyTwoRounds() {
    const TestCourse *p = &pine, *o = &oak;
    writePlayerFile("Me.RLG",
                    played({{o, 88}, {p, 90}, {o, 86}, {p, 85}, {o, 89}, {p, 87}, {o, 84}, {p, 91},
                            {o, 87}, {p, 86}, {o, 90}, {p, 88}, {o, 85}, {p, 84}, {o, 88}, {p, 92},
                            {o, 86}, {p, 87}, {o, 89}, {p, 85}, {o, 83}, {p, 89}}));
  }

  handicap::HandicapFigures libraryFigures() {
    std::vector<RoundRecord> rounds;
    handicap::CoursesByNumber courses;
    handicap::TeeRatings tees;
    EXPECT_EQ(handicap::readPlayerRounds("Me.RLG", rounds), 0);
    EXPECT_EQ(handicap::readCourses("CourseFl", courses), 0);
    EXPECT_EQ(handicap::readRatings("CourseFl", tees), 0);
    return handicap::handicapFigures(rounds, courses, tees);
  }

  ScratchFolder folder;
  ui::TestDriver driver;
  const TestCourse pine{"Pine Valley", 1, 72, "Blue"};
  const TestCourse oak{"Oak Hills", 2, 72, "Red"};
};

// 22 rounds; the index is made of the most recent 20. Pine Valley Blue is
// 71.4 / 125 and Oak Hills Red 69.8 / 118, so a differential is
// 113/125 x (score - 71.4) or 113/118 x (score - 69.8). The lowest 8 of the
// last 20: 84 at Pine 11.4; 85 at Pine twice 12.3; 83 at Oak 12.6; 86 at
// Pine 13.2; 84 at Oak 13.6; 87 at Pine twice 14.1. Their sum is 103.6, the
// average 12.95, rounded to 13.0. No cap applies: the lowest index of the
// year is 11.3 (after the fourth round: 12.3 - 1.0).
TEST_F(HandicapWindow, ShowsTheIndexOfTheLowestEightOfTheLastTwentyAndMarksThem) {
  writeTwentyTwoRounds();
  const handicap::HandicapFigures library = libraryFigures();
  ASSERT_EQ(library.history.indexTenths, 130);

  driver.when("Handicap Index")
      .check([&](Driven &w) {
        EXPECT_EQ(w.text(INDEXHEADING), "Handicap Index: 13.0");
        EXPECT_EQ(w.text(INDEXNOTE), "The average of your lowest 8 of the 20 most recent Score "
                                     "Differentials (marked).");
        EXPECT_EQ(w.text(LEFTOUT), "");
        ASSERT_EQ(w.rowCount(DIFFERENTIALLIST), 20u);
        EXPECT_EQ(w.row(DIFFERENTIALLIST, 1),
                  (std::vector<std::string>{"", "07/26/24", "Pine Valley", "Blue", "89", "15.9",
                                            "Rated"}));
        // Newest first: the rows that count are the rounds the library counts.
        std::vector<std::string> counted;
        for (std::size_t row = 1; row <= 20; ++row) {
          const auto cells = w.row(DIFFERENTIALLIST, row);
          const auto &scored = library.history.rounds[22 - row];
          EXPECT_EQ(cells[Counts - 1] == "Yes", scored.counts) << row;
          EXPECT_EQ(cells[Differential - 1], handicap::tenthsText(scored.usedDifferential()));
          if (scored.counts) counted.push_back(cells[Differential - 1]);
        }
        EXPECT_EQ(counted, (std::vector<std::string>{"12.6", "12.3", "14.1", "11.4", "13.2", "13.6",
                                                     "14.1", "12.3"}));
      })
      .chooseRow(DIFFERENTIALLIST, 2)
      .check([](Driven &w) {
        EXPECT_EQ(w.text(ROUNDSHOWN), "07/19/24 Oak Hills (Red), rated: adjusted gross 83, "
                                      "differential 12.6, counts, index after it 13.0");
      })
      .press(CLOSE);
  showHandicapIndex("Me.RLG", "CourseFl");
  EXPECT_TRUE(driver.finished()) << driver.unfinished();
}

TEST_F(HandicapWindow, TooFewScoresSayHowManyAreNeededAndLeftOutRoundsAreNamed) {
  const TestCourse gone{"Closed Links", 3, 72, "White"}; // not in the course file
  std::vector<RoundRecord> rounds = played({{&pine, 90}, {&oak, 86}});
  rounds.push_back(roundOn(pine, std::vector<int>(9, 5), weeksOn(3))); // nine holes
  rounds.push_back(roundOn(oak, strokesOver(oak, 14)));                // no date
  rounds.push_back(roundOn(gone, strokesOver(gone, 10), weeksOn(4)));
  writePlayerFile("Me.RLG", rounds);

  driver.when("Handicap Index")
      .check([](Driven &w) {
        EXPECT_EQ(w.text(INDEXHEADING), "No Handicap Index yet");
        EXPECT_EQ(w.text(INDEXNOTE),
                  "An index needs 3 scores of 18 holes: 2 are recorded, 1 more is needed.");
        EXPECT_EQ(w.text(LEFTOUT),
                  "1 nine-hole round on a nine without ratings, 1 round without a date "
                  "and 1 round whose course is not in the course file are left out. A "
                  "nine counts with its own Course Rating and Slope Rating, given in "
                  "Course Ratings.");
        ASSERT_EQ(w.rowCount(DIFFERENTIALLIST), 2u);
        // 113/118 x (86 - 69.8) = 15.51; 113/125 x (90 - 71.4) = 16.81.
        EXPECT_EQ(w.row(DIFFERENTIALLIST, 1)[Differential - 1], "15.5");
        EXPECT_EQ(w.row(DIFFERENTIALLIST, 2)[Differential - 1], "16.8");
        EXPECT_EQ(w.row(DIFFERENTIALLIST, 2)[Counts - 1], "");
      })
      .key(0, ui::Key::Escape);
  showHandicapIndex("Me.RLG", "CourseFl");
  EXPECT_TRUE(driver.finished()) << driver.unfinished();
}

TEST_F(HandicapWindow, AFileThatCannotBeReadIsNamed) {
  driver.answerMessage(ui::kButtonOk);
  showHandicapIndex("Missing.RLG", "CourseFl");
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].caption, "Handicap Index");
  EXPECT_NE(driver.messages()[0].text.find("Missing.RLG cannot be read"), std::string::npos)
      << driver.messages()[0].text;
}

TEST_F(HandicapWindow, PointingAtAPointShowsItsRoundAndThePlotSavesAsPngAndPdf) {
  writePlayerFile("Me.RLG", played({{&pine, 90}, {&oak, 86}, {&pine, 85}, {&oak, 89}}));
  driver.answerFile(folder.path("plot.png"));
  driver.answerFile(folder.path("plot.PDF"));
  driver.answerFile(folder.path("plot")); // saved as plot.png: replaces the first
  driver.answerFile(folder.path("no such folder/plot.png"));
  driver.answerMessage(ui::kButtonOk);
  driver.when("Handicap Index")
      .check([&](Driven &w) {
        EXPECT_EQ(w.text(ROUNDSHOWN), kHoverHint);
        // The last point of each series: the fourth round's differential and
        // the index after it (12.3 - 1.0); the third round's, which counts.
        const std::map<QString, std::string> lastRound = {
            {"Differential", "03/22/24 Oak Hills (Red), rated: adjusted gross 89, "
                             "differential 18.4, index after it 11.3"},
            {"Handicap Index", "03/22/24 Oak Hills (Red), rated: adjusted gross 89, "
                               "differential 18.4, index after it 11.3"},
            {"Counting", "03/15/24 Pine Valley (Blue), rated: adjusted gross 85, "
                         "differential 12.3, counts, index after it 10.3"}};
        auto *view = static_cast<HandicapChart *>(w.window().content(PLOT));
        ASSERT_EQ(view->chart()->series().size(), 3);
        // The window is larger than the 800 by 600 screen: it is drawn
        // smaller, the plot's texts too.
        EXPECT_LT(w.window().zoom(), 1);
        const std::unique_ptr<QChart> design(makeHandicapChart(libraryFigures()));
        EXPECT_NEAR(view->chart()->titleFont().pointSizeF(),
                    design->titleFont().pointSizeF() * w.window().zoom(), 0.01);
        for (QAbstractSeries *series : view->chart()->series()) {
          auto *points = static_cast<QXYSeries *>(series);
          const QPointF at = view->chart()->mapToPosition(points->points().back(), series);
          QTest::mouseMove(view->viewport(), view->mapFromScene(at));
          EXPECT_EQ(w.text(ROUNDSHOWN), lastRound.at(series->name()))
              << series->name().toStdString();
          QTest::mouseMove(view->viewport(), {2, 2});
          EXPECT_EQ(w.text(ROUNDSHOWN), kHoverHint);
        }
      })
      .press(SAVEPLOT)
      .press(SAVEPLOT)
      .press(SAVEPLOT)
      .press(SAVEPLOT)
      .press(CLOSE);
  showHandicapIndex("Me.RLG", "CourseFl");
  EXPECT_TRUE(driver.finished()) << driver.unfinished();

  const QImage png(QString::fromStdString(folder.path("plot.png")));
  EXPECT_EQ(png.size(), QSize(1600, 1000));
  const QString plotPdf = pdfText(QString::fromStdString(folder.path("plot.PDF")));
  EXPECT_TRUE(
      plotPdf.contains("Handicap Index and Score")); // "Differentials" comes with a ligature
  // A saved plot says whose it is and the index.
  EXPECT_TRUE(plotPdf.contains("Me.RLG: Handicap Index 11.3, on ")) << plotPdf.toStdString();
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_NE(driver.messages()[0].text.find("The plot was not saved: The file \"" +
                                           folder.path("no such folder/plot.png") +
                                           "\" cannot be written"),
            std::string::npos)
      << driver.messages()[0].text;
}

// Index 13.0 (as above). Pine Valley Blue, 71.4 / 125, par 72: 13.0 x 125 /
// 113 - 0.6 = 13.78, Course Handicap 14; x 95 % = 13.09 -> 13, x 85 % =
// 11.71 -> 12; its stroke indexes run 18 down to 1, so holes 1-4 (18-15) get
// no stroke. Oak Hills Red, 69.8 / 118: 13.575 - 2.2 = 11.375 -> 11, x 95 %
// 10.81 -> 11, x 85 % 9.67 -> 10; holes 1-11 get a stroke.
TEST_F(HandicapWindow, ATeesHandicapsTheRoundHoleByHoleAndTheRecordSaved) {
  writeTwentyTwoRounds();
  driver.answerFile(folder.path("record"));
  driver.answerFile(folder.path("record.pdf"));
  driver.when("Handicap Index")
      .check([](Driven &w) {
        EXPECT_EQ(w.text(TEEHANDICAP),
                  "Course Handicap 14; Playing Handicap 13 at 95 %, 12 at 85 %.");
        EXPECT_EQ(w.text(TEESTROKES),
                  "Strokes received on holes 1-18: 0 0 0 0 1 1 1 1 1 1 1 1 1 1 1 1 1 1");
        // 22 scores: the next one pushes out the third, 86 at Oak Hills:
        // 113 / 118 x (86 - 69.8) = 15.5.
        EXPECT_EQ(w.text(DROPSOUT),
                  "The next score pushes out 15.5 of 03/15/24, one that does not count.");
        EXPECT_NE(w.text(SCORETOBEAT).find("or better on this tee lowers the index"),
                  std::string::npos);
        EXPECT_EQ(w.text(TEENINES), "The nines of this tee have no ratings.");
      })
      .chooseValue(TEECHOICE, "Oak Hills (Red)")
      .check([](Driven &w) {
        EXPECT_EQ(w.text(TEEHANDICAP),
                  "Course Handicap 11; Playing Handicap 11 at 95 %, 10 at 85 %.");
      })
      .check([](Driven &w) {
        // The first row's round, 07/26/24 at Pine Valley: 89, a stroke over
        // par on holes 1-17, none of them capped.
        ASSERT_EQ(w.rowCount(HOLELIST), 6u);
        const auto par = w.row(HOLELIST, 1), index = w.row(HOLELIST, 2), score = w.row(HOLELIST, 5),
                   counted = w.row(HOLELIST, 6);
        EXPECT_EQ(index[0], "Stroke index");
        EXPECT_EQ(index[1], "18");
        EXPECT_EQ(index[18], "1");
        EXPECT_EQ(std::stoi(score[1]), std::stoi(par[1]) + 1);
        EXPECT_EQ(score[18], par[18]);
        EXPECT_EQ(counted[0], "Counted");
        EXPECT_EQ(std::vector<std::string>(counted.begin() + 1, counted.end()),
                  std::vector<std::string>(score.begin() + 1, score.end()));
      })
      .press(SAVERECORD)
      .press(SAVERECORD)
      .press(PRINTRECORD)
      .press(CLOSE);
  // Print Record shows the report preview, whose Print goes to the printer
  // chosen, as every report does.
  driver.when("Report Preview").press(preview::PRINTBUTTON);
  driver.answerPrint(ui::PrintAnswer{"", folder.path("printed.pdf")});
  showHandicapIndex("Me.RLG", "CourseFl");
  EXPECT_TRUE(driver.finished()) << driver.unfinished();
  EXPECT_TRUE(driver.messages().empty());
  const QString printed = pdfText(QString::fromStdString(folder.path("printed.pdf")));
  EXPECT_TRUE(printed.contains("07/26/24")) << printed.toStdString();

  // "record" is saved as record.csv, newest first, the scoring record's columns.
  const std::string csv = bytesOfFile(folder.path("record.csv"));
  EXPECT_EQ(csv.substr(0, csv.find('\n', csv.find('\n') + 1) + 1),
            "Date,Course,Tee,Holes,Rated,Course Rating,Slope,Adj. Gross,Differential,Reduction,"
            "Exceptional,Counts,Index,Low Index\n"
            "07/26/24,Pine Valley,Blue,18,Yes,71.4,125,89,15.9,,No,No,13.0,11.3\n");
  const QString pdf = pdfText(QString::fromStdString(folder.path("record.pdf")));
  EXPECT_TRUE(pdf.contains("Scoring Record")) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains("Handicap Index 13.0 (Low Handicap Index 11.3)")) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains("Oak Hills")) << pdf.toStdString();
}

TEST_F(HandicapWindow, Screenshots) {
  const char *folder = std::getenv("ROUNDLEDGER_SCREENSHOTS");
  if (!folder)
    FAIL() << "ROUNDLEDGER_SCREENSHOTS not set: a picture maker, run by the pictures target";
  writeTwentyTwoRounds();
  driver.when("Handicap Index")
      .then([](Driven &w) {
        auto *view = static_cast<HandicapChart *>(w.window().content(PLOT));
        QAbstractSeries *index = view->chart()->series().back();
        const QPointF last = static_cast<QXYSeries *>(index)->points().back();
        QTest::mouseMove(view->viewport(),
                         view->mapFromScene(view->chart()->mapToPosition(last, index)));
      })
      .savePng(std::string(folder) + "/handicap-index.png")
      .press(CLOSE);
  showHandicapIndex("Me.RLG", "CourseFl");
}

} // namespace
