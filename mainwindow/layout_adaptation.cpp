// Computes the main window's enlarged layout; see layout_adaptation.h.
#include "mainwindow/layout_adaptation.h"

#include "mainwindow/main_controls.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace rl {
namespace {

using namespace mainwin;

// Point size set for TOTSTATS and the statistics controls; the other rules leave fontPoints unset.
inline constexpr int kStatisticsPoints = 10;

// How one control is adapted. Unset bases are the design values; the size
// is scaled only where scaleSize says so.
struct Rule {
  int control;
  std::optional<int> baseX{}, baseY{}, baseHeight{};
  bool scaleSize = false;
  // The extra factors are kept as text so that Decimal reads 1.05 exactly, which a double can't
  // hold.
  const char *extraX = "1";
  const char *extraY = "1";
  std::optional<int> fontPoints{};
};

std::vector<Rule> rules() {
  std::vector<Rule> r = {
      // Photo buttons: they have no design position of their own.
      {IMAGEBUTTON, 300, 230},
      {ADDBUTTON, 303, 242},
      {IMAGEBUTTON2, 335, 230},
      {ADDBUTTON2, 338, 242},
      {IMAGEBUTTON3, 370, 230},
      {ADDBUTTON3, 373, 242},
      {GHOLE, 300, 150, {}, false, "1", "1.1"},
      {SHEET, {}, {}, 256, true},
      {LISTTITLE},
      {GOLFLIST, {}, {}, {}, true},
      {PANEL, {}, {}, 235, true},
      {TOTSTATS, {}, {}, {}, false, "1.05", "1", kStatisticsPoints},
      {STATS},
  };
  // This loop and the two below rely on consecutive control numbers: a control numbered inside a
  // range is adapted with it, one outside needs its own rule.
  for (int c = FIRST_STATISTIC; c <= LAST_STATISTIC; ++c)
    r.push_back({c, {}, {}, {}, false, "1", "1", kStatisticsPoints});
  for (int c = LISTBY; c <= LISTBY_DATE; ++c)
    r.push_back({c});
  for (int c = NEW; c <= TOTALSBUTTON; ++c)
    r.push_back({c});
  return r;
}

// Multiplies everything as Decimal and drops the fraction once, at the end: base 150 with factor
// 1.5 and extra 1.1 is 247.5 and gives 247.
int scaled(int base, const Decimal &factor, const char *extra = "1") {
  return static_cast<int>((Decimal(base) * factor * Decimal(extra)).wholePart());
}

} // namespace

// A window of exactly the design width gives 1 and is not adapted.
bool needsLayoutAdaptation(int windowWidth) {
  return Decimal(windowWidth) / Decimal(kDesignWindowWidth) > Decimal(1);
}

std::vector<ControlPlacement> resolutionPlacements(const Decimal &factor,
                                                   const DesignLayout &design, int extraHeight) {
  std::vector<ControlPlacement> out;
  for (const Rule &rule : rules()) {
    const ui::Rect d = design(rule.control);
    ControlPlacement p{.control = rule.control};
    p.x = scaled(rule.baseX.value_or(d.x), factor, rule.extraX);
    p.y = scaled(rule.baseY.value_or(d.y), factor, rule.extraY);
    // Width and height stay unset for the other controls, which extentOf takes as the sign to skip
    // them.
    if (rule.scaleSize) {
      p.width = scaled(d.width, factor);
      p.height = scaled(rule.baseHeight.value_or(d.height), factor);
    }
    p.fontPoints = rule.fontPoints;
    // Dereferencing the height relies on SHEET and GOLFLIST having scaleSize in rules(); without
    // it the height would be unset here. The LISTBY controls move down by the same amount as these
    // two grow.
    if (rule.control == SHEET || rule.control == GOLFLIST) *p.height += extraHeight;
    if (rule.control >= LISTBY && rule.control <= LISTBY_DATE) *p.y += extraHeight;
    out.push_back(p);
  }
  return out;
}

namespace {

// The room the sized controls take, with the margin they leave at the left
// and top repeated at the right and bottom.
std::pair<int, int> extentOf(const std::vector<ControlPlacement> &placements) {
  int left = INT_MAX, top = INT_MAX, right = 0, bottom = 0;
  for (const auto &p : placements) {
    if (!p.width) continue;
    left = std::min(left, *p.x), top = std::min(top, *p.y);
    right = std::max(right, *p.x + *p.width), bottom = std::max(bottom, *p.y + *p.height);
  }
  // Sized controls reaching from x 10 to x 610 need a width of 620.
  return {right + left, bottom + top};
}

} // namespace

LayoutFit layoutFitFor(const DesignLayout &design, int clientWidth, int clientHeight,
                       bool beyondDrawnSize) {
  LayoutFit fit;
  if (!needsLayoutAdaptation(clientWidth)) return fit;
  const ui::Rect sheet = design(SHEET);
  // The sheet must fit at its design height with its top margin repeated below it; a lower window
  // keeps the design layout even when it is wide enough.
  if (clientHeight < 2 * sheet.y + sheet.height) return fit;
  fit.adapted = true;
  const auto [width, height] = extentOf(resolutionPlacements(kLayoutFactor, design));
  // The smaller ratio is taken so that both directions fit. A client area of 1200 by 900 and an
  // extent of 1000 by 600 give 1.2 and 1.5, so 1.2.
  const double fill = std::min(double(clientWidth) / width, double(clientHeight) / height);
  // A layout that already fits is enlarged further only when beyondDrawnSize asks for it; a fill
  // below 1 goes on in either case and shrinks it.
  if (fill >= 1 && !beyondDrawnSize) return fit;
  fit.zoom = fill;
  // The room left over is measured before zooming. In the example above, 1200 / 1.2 leaves no
  // width to centre in, while 900 / 1.2 = 750 leaves 150 of extra height. The lower bound of 0
  // keeps rounding from giving a negative value.
  fit.shiftX = std::max(0, static_cast<int>(clientWidth / fit.zoom - width) / 2);
  fit.extraHeight = std::max(0, static_cast<int>(clientHeight / fit.zoom - height));
  return fit;
}

} // namespace rl
