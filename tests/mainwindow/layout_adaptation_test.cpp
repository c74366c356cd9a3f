// The wide-screen layout: trigger, factor choice and the resulting numbers.
#include "mainwindow/layout_adaptation.h"

#include "mainwindow/main_controls.h"

#include <gtest/gtest.h>

#include <map>

namespace rl {
namespace {

using namespace mainwin;

// The design rectangles the adaptation reads (sizes only where it scales them).
ui::Rect design(int control) {
  static const std::map<int, ui::Rect> rects = {
      {SHEET, {3, 3, 417, 245}},    {LISTTITLE, {70, 60}},     {GOLFLIST, {9, 73, 185, 152}},
      {PANEL, {199, 20, 215, 223}}, {TOTSTATS, {220, 25}},     {STATS, {265, 79}},
      {TOT18ROUNDS, {266, 65}},     {RPAR5, {253, 225}},       {FIRST_STATISTIC, {203, 41}},
      {LISTBY, {12, 231}},          {LISTBYSCORE, {12, 231}},  {LISTBY_COURSE, {57, 232}},
      {LISTBY_SCORE, {107, 232}},   {LISTBY_DATE, {157, 232}}, {TOTALSBUTTON, {159, 20}},
  };
  const auto it = rects.find(control);
  return it == rects.end() ? ui::Rect{} : it->second;
}

std::map<int, ControlPlacement> byControl(const std::vector<ControlPlacement> &list) {
  std::map<int, ControlPlacement> m;
  for (const auto &p : list)
    m[p.control] = p;
  return m;
}

TEST(LayoutAdaptation, RunsOnlyOnWindowsWiderThanTheDesign) {
  EXPECT_FALSE(needsLayoutAdaptation(100));
  EXPECT_FALSE(needsLayoutAdaptation(429));
  EXPECT_TRUE(needsLayoutAdaptation(430));
  EXPECT_TRUE(needsLayoutAdaptation(2000));
}

TEST(LayoutAdaptation, FixedFactorGivesTheDesignedNumbers) {
  const auto p = byControl(resolutionPlacements(Decimal("1.55"), design));
  struct Case {
    int control;
    std::optional<int> x{}, y{}, width{}, height{};
  };
  const Case cases[] = {
      {GHOLE, 465, 255},          {SHEET, 4, 4, 646, 396},  {GOLFLIST, 13, 113, 286, 235},
      {PANEL, 308, 31, 333, 364}, {TOTSTATS, 358, 38},      {LISTTITLE, 108, 93},
      {FIRST_STATISTIC, 314, 63}, {TOT18ROUNDS, 412, 100},  {RPAR5, 392, 348},
      {LISTBY, 18, 358},          {LISTBYSCORE, 18, 358},   {LISTBY_COURSE, 88, 359},
      {LISTBY_SCORE, 165, 359},   {LISTBY_DATE, 243, 359},  {TOTALSBUTTON, 246, 31},
      {IMAGEBUTTON, 465, 356},    {ADDBUTTON, 469, 375},    {IMAGEBUTTON2, 519, 356},
      {ADDBUTTON2, 523, 375},     {IMAGEBUTTON3, 573, 356}, {ADDBUTTON3, 578, 375},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.control);
    ASSERT_TRUE(p.count(c.control));
    const ControlPlacement &got = p.at(c.control);
    EXPECT_EQ(got.x, c.x);
    EXPECT_EQ(got.y, c.y);
    EXPECT_EQ(got.width, c.width);
    EXPECT_EQ(got.height, c.height);
  }
}

TEST(LayoutAdaptation, RaisesOnlyTheStatisticsTextsTo10Points) {
  const auto list = resolutionPlacements(Decimal("1.55"), design);
  for (const auto &p : list) {
    SCOPED_TRACE(p.control);
    const bool statistics =
        p.control == TOTSTATS || (p.control >= FIRST_STATISTIC && p.control <= LAST_STATISTIC);
    EXPECT_EQ(p.fontPoints, statistics ? std::optional<int>(10) : std::nullopt);
  }
  // Photo buttons first, toolbar buttons last.
  EXPECT_EQ(list.front().control, IMAGEBUTTON);
  EXPECT_EQ(list.back().control, TOTALSBUTTON);
}

TEST(LayoutAdaptation, TheAdaptedLayoutIsDrawnSmallerOrLargerUntilItFits) {
  // At 1.55 the sized controls span 4 to 650 across and 4 to 400 down: with
  // the margins, 654 by 404 units. The design layout's sheet needs 251 down.
  struct Case {
    int width, height;
    bool beyondDrawnSize;
    LayoutFit fit;
  };
  const Case cases[] = {
      {429, 400, true, {}},                          // not adapted at all
      {900, 250, false, {}},                         // too low even for the design
      {900, 251, false, {true, 251.0 / 404, 397}},   // smaller, centred across
      {430, 300, false, {true, 430.0 / 654, 0, 52}}, // smaller, a longer list
      {700, 420, false, {true}},                     // the size it was drawn for
      {1308, 808, false, {true}},                    // pixels no larger than that size
      {1308, 808, true, {true, 2.0}},                // twice the room both ways
      {2000, 808, true, {true, 2.0, 173}},           // height limits: centred across
      {1308, 1000, true, {true, 2.0, 0, 96}},        // width limits: a longer list
      {700, 420, true, {true, 420.0 / 404, 9}},      // just beyond: fills the height
      {654, 1000, true, {true, 1.0, 0, 596}},        // as wide as it is drawn
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const LayoutFit fit = layoutFitFor(design, c.width, c.height, c.beyondDrawnSize);
    EXPECT_EQ(fit.adapted, c.fit.adapted);
    EXPECT_DOUBLE_EQ(fit.zoom, c.fit.zoom);
    EXPECT_EQ(fit.shiftX, c.fit.shiftX);
    EXPECT_EQ(fit.extraHeight, c.fit.extraHeight);
    if (fit.adapted && (fit.zoom != 1 || c.beyondDrawnSize)) {
      // Filled in the limiting direction, inside the window in both.
      const double across = 654 * fit.zoom / c.width, down = 404 * fit.zoom / c.height;
      EXPECT_NEAR(std::max(across, down), 1.0, 1e-9);
      EXPECT_LE((654 + 2 * fit.shiftX) * fit.zoom, c.width + 1e-9);
      EXPECT_LE((404 + fit.extraHeight) * fit.zoom, c.height + 1e-9);
    }
  }
}

TEST(LayoutAdaptation, RoomBelowLengthensTheListAndMovesTheListOrderDown) {
  const auto plain = byControl(resolutionPlacements(Decimal("1.55"), design));
  const auto longer = byControl(resolutionPlacements(Decimal("1.55"), design, 96));
  for (const auto &[control, p] : plain) {
    SCOPED_TRACE(control);
    ControlPlacement expected = p;
    if (control == SHEET || control == GOLFLIST) *expected.height += 96;
    if (control >= LISTBY && control <= LISTBY_DATE) *expected.y += 96;
    EXPECT_EQ(longer.at(control), expected);
  }
}

} // namespace
} // namespace rl
