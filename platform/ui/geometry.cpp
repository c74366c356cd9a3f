// Dialog units from a font's average character width and height.
#include "platform/ui/geometry.h"

#include <QFont>
#include <QFontMetricsF>

#include <cmath>

namespace rl::ui {

DialogUnits::DialogUnits(const QFont &font) {
  const QFontMetricsF metrics(font);
  // The average width is measured over the letters of the alphabet, as the
  // desktops that defined dialog units do; digits and blanks would skew it.
  // Those desktops round it to whole pixels; it stays fractional here, since
  // rounding the substitute faces' averages (6.41 pixels for 8 points) down
  // would take 6% of the room every layout leaves for its texts.
  static const QString alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  charWidth_ = metrics.horizontalAdvance(alphabet) / alphabet.size();
  charHeight_ = metrics.height();
}

int DialogUnits::toPixelsX(int units) const {
  return static_cast<int>(std::lround(units * charWidth_ / 4));
}
int DialogUnits::toPixelsY(int units) const {
  return static_cast<int>(std::lround(units * charHeight_ / 8));
}
int DialogUnits::toUnitsX(int pixels) const {
  return static_cast<int>(std::lround(pixels * 4 / charWidth_));
}
int DialogUnits::toUnitsY(int pixels) const {
  return static_cast<int>(std::lround(pixels * 8 / charHeight_));
}

QRect DialogUnits::toPixels(const Rect &rect) const {
  return QRect(toPixelsX(rect.x), toPixelsY(rect.y),
               rect.width == kNatural ? kNatural : toPixelsX(rect.width),
               rect.height == kNatural ? kNatural : toPixelsY(rect.height));
}

} // namespace rl::ui
