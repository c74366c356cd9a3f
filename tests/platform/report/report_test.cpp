#include "platform/report/report.h"

#include "example_report.h"
#include "tests/support/gui_app.h"

#include <gtest/gtest.h>

namespace {

using namespace rl;
using namespace rl::report;

class ReportTest : public ::testing::Test {
protected:
  void SetUp() override { test::ensureGuiApp(); }

  std::vector<Page> printRounds(int count) {
    PageList pages;
    example.printRounds(pages, count);
    return pages.pages();
  }

  test::ExampleReport example;
};

TEST_F(ReportTest, BandThatDoesNotFitStartsANewPageWithHeaderAndFooter) {
  // 22 bands of 333 fill 7326 of the 7500 of the detail area; the 23rd goes on.
  const std::vector<Page> pages = printRounds(23);
  ASSERT_EQ(pages.size(), 2u);
  for (const Page &page : pages) {
    EXPECT_TRUE(page.findText("- By Course"));
    EXPECT_TRUE(page.findText("/home/golfer/Player1.RLG"));
  }
  EXPECT_TRUE(pages[0].findText("Page    1"));
  EXPECT_TRUE(pages[1].findText("Page    2"));
  EXPECT_TRUE(pages[0].findText("Course 22"));
  EXPECT_FALSE(pages[0].findText("Course 23"));
  // The first band of the second page sits where the first of the first did.
  EXPECT_EQ(pages[1].findText("Course 23")->at.y, pages[0].findText("Course 1")->at.y);
}

TEST_F(ReportTest, ItemsArePlacedOnThePageInThousandthsOfAnInch) {
  const std::vector<Page> pages = printRounds(2);
  ASSERT_EQ(pages.size(), 1u);
  const Page &page = pages[0];
  // Header items at the header's place plus their own.
  EXPECT_EQ(page.findText("Roundledger")->at, (Rect{2563, 1104, 1688, 354}));
  // Detail bands stacked from the top of the detail area, 333 apart.
  EXPECT_EQ(page.findText("Course 1")->at, (Rect{1094, 2364, 2917, 188}));
  EXPECT_EQ(page.findText("Course 2")->at, (Rect{1094, 2697, 2917, 188}));
  // Footer at its place.
  EXPECT_EQ(page.findText("Page    1")->at, (Rect{6260, 9950, 698, 135}));
  int lines = 0, boxes = 0, pictures = 0;
  for (const PageItem &item : page.items) {
    lines += std::holds_alternative<PageLine>(item);
    boxes += std::holds_alternative<PageBox>(item);
    if (const auto *picture = std::get_if<PagePicture>(&item)) {
      ++pictures;
      // 32 pixels at 96 per inch.
      EXPECT_EQ(picture->at, (Rect{2031, 1010, 333, 333}));
    }
  }
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(pictures, 1);
}

TEST_F(ReportTest, ValuesAreFormattedThroughTheirPicturesWhenTheBandPrints) {
  PageList pages;
  Report report(example.layout, pages);
  example.round = {"A course name longer than thirty characters   ", "82000", 85};
  report.print(example.layout.detail);
  example.round = {"Short", "", 100};
  report.print(example.layout.detail);
  report.end();
  ASSERT_EQ(pages.pages().size(), 1u);
  const QStringList texts = pages.pages()[0].texts();
  EXPECT_TRUE(texts.contains("A course name longer than thir"));
  EXPECT_TRUE(texts.contains("07/01/25")); // day 82000
  EXPECT_TRUE(texts.contains(" 85"));
  EXPECT_TRUE(texts.contains("100"));
  EXPECT_TRUE(texts.contains("")); // no date
  const auto score = pages.pages()[0].findText(" 85");
  EXPECT_EQ(score->justify, Justify::Right);
  EXPECT_EQ(score->colour, Colour{0x0000FF});
  EXPECT_EQ(score->font.face, "Arial");
  EXPECT_EQ(score->font.points, 12);
  const auto course = pages.pages()[0].findText("Short");
  EXPECT_EQ(course->justify, Justify::Left);
  EXPECT_EQ(course->font.style, ui::kBold);
  // A value without a size takes its natural size.
  EXPECT_GT(pages.pages()[0].findText("Page    1")->at.height, 0);
}

TEST_F(ReportTest, NothingPrintedGivesNoPagesAndAnUnendedPageIsLeftOut) {
  EXPECT_TRUE(printRounds(0).empty());
  PageList pages;
  {
    Report report(example.layout, pages);
    report.print(example.layout.detail);
    EXPECT_EQ(report.pageCount(), 1);
  }
  EXPECT_TRUE(pages.pages().empty());
}

} // namespace
