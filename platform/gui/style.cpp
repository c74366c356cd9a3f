// Colour conversion from blue-green-red numbers and the typeface mapping.
#include "platform/gui/style.h"

#include <QColor>
#include <QFont>

#include <algorithm>
#include <cctype>

namespace rl::ui {

// The lowest byte is red: 0xFF8000 gives red 0, green 128, blue 255. Bits above the low 24 are
// ignored.
QColor toQColor(Colour colour) {
  return QColor(static_cast<int>(colour.bgr & 0xFF), static_cast<int>((colour.bgr >> 8) & 0xFF),
                static_cast<int>((colour.bgr >> 16) & 0xFF));
}

namespace {
std::string lowered(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // plain char can give for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}
} // namespace

QFont mappedFont(const FontSpec &spec) {
  const std::string face = lowered(spec.face);
  QFont font;
  bool condensed = false;
  if (face.empty() || face == "ms sans serif" || face == "arial" || face == "ariel") {
    font.setFamily("Liberation Sans");
  } else if (face == "impact") {
    font.setFamily("Liberation Sans Narrow");
    condensed = true;
  } else {
    // Passes on the face as spelled in the spec; the lowered copy serves only the comparisons.
    font.setFamily(QString::fromStdString(spec.face));
  }
  font.setPointSizeF(spec.points > 0 ? spec.points : 8);
  const FontStyle style = spec.style.value_or(kPlain);
  font.setBold(condensed || (style & kBold));
  font.setItalic(style & kItalic);
  return font;
}

FontSpec mergedFont(const FontSpec &spec, const FontSpec &base) {
  FontSpec merged = spec;
  if (merged.face.empty()) merged.face = base.face;
  if (merged.points <= 0) merged.points = base.points;
  // Only an unset style is inherited, so an explicit kPlain overrides a bold base.
  if (!merged.style) merged.style = base.style;
  return merged;
}

} // namespace rl::ui
