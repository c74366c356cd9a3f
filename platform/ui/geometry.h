#pragma once
// Dialog units: window layouts place controls in units derived from the
// window's font, so a layout keeps its proportions with any screen and font.
// One horizontal unit is a quarter of the font's average character width and
// one vertical unit an eighth of its height.
#include <QPoint>
#include <QRect>
#include <QSize>

class QFont;

namespace rl::ui {

// A missing width or height in a layout: the control takes its natural size.
inline constexpr int kNatural = -1;

// Position and size in dialog units.
struct Rect {
  int x = 0, y = 0, width = kNatural, height = kNatural;
  friend bool operator==(const Rect &, const Rect &) = default;
};

class DialogUnits {
public:
  DialogUnits() = default; // 4 by 8 pixels per character, for tests
  explicit DialogUnits(const QFont &font);
  DialogUnits(double charWidth, double charHeight)
      : charWidth_(charWidth), charHeight_(charHeight) {}

  int toPixelsX(int units) const;
  int toPixelsY(int units) const;
  int toUnitsX(int pixels) const;
  int toUnitsY(int pixels) const;
  QPoint toPixels(int x, int y) const { return {toPixelsX(x), toPixelsY(y)}; }
  // Sizes that are kNatural stay negative.
  QRect toPixels(const Rect &rect) const;

  double charWidth() const { return charWidth_; }
  double charHeight() const { return charHeight_; }

private:
  double charWidth_ = 4;
  double charHeight_ = 8;
};

} // namespace rl::ui
