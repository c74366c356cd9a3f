#include "platform/report/page_font.h"

#include <cmath>

namespace rl::report {

QFont pageFont(const ui::FontSpec &spec) {
  QFont font = ui::mappedFont(spec);
  // A point is 1/72 inch: 10 points are 139 thousandths.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pointSizeF() * 1000.0 / 72.0))));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

} // namespace rl::report
