// Every page of the eight reports over one small pair of files, compared
// item by item with a stored listing (tests/data/reports/<report>.txt): each
// text with its box, font and justification, so a figure printed beside the
// wrong label, a shifted column or a renumbered hole shows as a readable
// diff. Every figure of the fixture has a value of its own, so no two
// labels can show the same number by chance.
//
// After an intended layout change, regenerate the listings and read the
// diff before committing it:
//   ROUNDLEDGER_UPDATE_LISTINGS=1 build/tests/reports_tests --gtest_filter='ReportListings.*'
#include "report_pages_fixture.h"

#include "../support/file_bytes.h"
#include "platform/charset.h"
#include "platform/report/render.h"
#include "stats/round_statistics.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace rl::test {
namespace {

using report::Page;
using report::PageText;

constexpr const char *kJustified[] = {"default", "left", "right", "centre"};

// A page per block: "page N", then one line per text in drawing order:
// x,y widthxheight face points [bold] [italic] justification "text".
std::string listing(const std::vector<Page> &pages) {
  std::ostringstream out;
  for (const Page &page : pages) {
    out << "page " << page.number << "\n";
    for (const report::PageItem &item : page.items) {
      const auto *text = std::get_if<PageText>(&item);
      if (!text) continue;
      const unsigned style = text->font.style.value_or(ui::kPlain);
      out << "  " << text->at.x << "," << text->at.y << " " << text->at.width << "x"
          << text->at.height << " " << text->font.face << " " << text->font.points
          << (style & ui::kBold ? " bold" : "") << (style & ui::kItalic ? " italic" : "") << " "
          << kJustified[static_cast<int>(text->justify)] << " \"" << text->text.toStdString()
          << "\"\n";
    }
  }
  return out.str();
}

// Two courses (one with two tees), rounds on each over more than a page of
// the round lists, and a shown round whose every figure differs.
class ReportListings : public ReportPagesFixture {
protected:
  void SetUp() override {
    ReportPagesFixture::SetUp();
    courses_ = {
        {"Oak Hills", 1, 72, "Blue"}, {"Oak Hills", 2, 71, "White"}, {"Pine Valley", 3, 70, "Red"}};
    for (TestCourse &c : courses_) {
      c.holePars = {4, 5, 3, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4};
      c.length = 0;
      for (int h = 0; h < kHoles; ++h) {
        c.holeLengths[h] = static_cast<std::int16_t>(101 + 17 * h + c.number);
        c.length += c.holeLengths[h];
      }
    }
    writeCourseFile(courses_);
    std::vector<RoundRecord> rounds;
    for (int i = 0; i < 24; ++i)
      rounds.push_back(roundScored(courses_[i % 3], 79 + (i * 7) % 13, 81000 + 9 * i, 30 + i));
    // The shown round: per hole strokes 3 to 7, putts 1 to 3, a drive on
    // every hole but the par 3s, and counts of greens (11), fairways (8),
    // bunkers (4), water (3), out of bounds (6) and lost balls (1), none
    // equal to the eagles (0), birdies (2), pars (5) or bogies (7) they make.
    std::vector<int> strokes;
    for (int h = 0; h < kHoles; ++h)
      strokes.push_back(3 + (h * 3) % 5);
    RoundRecord &shown = rounds[4] = roundOn(courses_[1], strokes, 81036, 47);
    for (int h = 0; h < kHoles; ++h) {
      shown.HOLEPUTTS[h] = static_cast<std::int16_t>(1 + (h * 2) % 3);
      shown.DRIVE[h] = courses_[1].holePars[h] == 3 ? 0 : static_cast<std::int16_t>(200 + h * 7);
      shown.GREEN[h] = h < 11;
      shown.FAIRWAY[h] = h >= 10;
      shown.SAND[h] = h % 5 == 1;
      shown.WATER[h] = h % 6 == 2;
      shown.OOB[h] = h % 3 == 0;
      shown.LOST[h] = h == 12;
    }
    writePlayerFile("Player.RLG", rounds);
    shownRecord_ = recordNumbers<RoundRecord>(roundLedgerDeclaration(), "Player.RLG")[5];
    COU = courseRecord(courses_[1]);
    ROUNDADD(shown, COU, figures.round);
    figures.overall = {.TOT18ROUNDS = 24,
                       .TOTBEST = 79,
                       .TOTWORST = 91,
                       .AVESTROKES = Decimal("85.42"),
                       .AVESTROKESOVER = Decimal("14.04"),
                       .AVEPUTTSROUND = Decimal("33.15"),
                       .AVEPUTTSHOLE = Decimal("1.84"),
                       .AVEDRIVE = Decimal("243.61"),
                       .AVEGREENS = Decimal("6.31"),
                       .AVEFAIRWAY = Decimal("7.12"),
                       .AVEBUNKERS = Decimal("2.08"),
                       .AVEWATER = Decimal("0.73"),
                       .AVEOOB = Decimal("0.42"),
                       .AVELOSTBALLS = Decimal("0.92"),
                       .AVEPAR3 = Decimal("3.71"),
                       .AVEPAR4 = Decimal("4.83"),
                       .AVEPAR5 = Decimal("5.66"),
                       .TOTEAGLES = 1,
                       .TOTBIRDIES = 38,
                       .TOTPARS = 171,
                       .TOTBOGIES = 190,
                       .TOTLOST = 17,
                       .TOTMONEY = 1170};
  }

  // The course reports and the blank card are of the course shown.
  std::vector<Page> printShown(ReportKind kind) {
    if (kind == ReportKind::CourseOnly || kind == ReportKind::ScoreCard)
      setText(COU.COURSENAME, "Oak Hills");
    return print(kind, shownRecord_);
  }

  std::vector<TestCourse> courses_;
  std::int32_t shownRecord_ = 0;
};

TEST_F(ReportListings, EveryPageOfEveryReportAsStored) {
  const bool update = std::getenv("ROUNDLEDGER_UPDATE_LISTINGS") != nullptr;
  for (ReportKind kind : kAllReports) {
    const std::string name = std::string(commandName(kind));
    SCOPED_TRACE(name);
    const std::string path = std::string(ROUNDLEDGER_TEST_DATA) + "/reports/" + name + ".txt";
    const std::string printed = listing(printShown(kind));
    if (update) {
      std::ofstream(path, std::ios::binary) << printed;
      continue;
    }
    EXPECT_EQ(printed, bytesOfFile(path)) << "the listing " << path;
  }
}

// The first page of each report as a picture for the documentation, at 100
// dots per inch: a picture maker, run by the pictures target.
TEST_F(ReportListings, FirstPagesAsPictures) {
  const char *folder = std::getenv("ROUNDLEDGER_SCREENSHOTS");
  if (!folder)
    FAIL() << "ROUNDLEDGER_SCREENSHOTS not set: a picture maker, run by the pictures target";
  for (ReportKind kind : kAllReports) {
    const std::vector<Page> pages = printShown(kind);
    ASSERT_FALSE(pages.empty()) << commandName(kind);
    QImage image(850, 1100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    report::drawPage(painter, pages[0], QRectF(0, 0, 850, 1100));
    painter.end();
    const std::string file =
        std::string(folder) + "/report-" + std::string(commandName(kind)) + ".png";
    EXPECT_TRUE(image.save(QString::fromStdString(file))) << file;
  }
}

} // namespace
} // namespace rl::test
