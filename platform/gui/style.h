#pragma once
// Fonts, colours and justification of controls, and the one place where the
// typefaces named in window layouts are mapped to the faces this desktop has.
// Colours are written as in the layouts: hexadecimal numbers in blue-green-red
// order, so Colour{0x800000} is navy and Colour{0x0000FF} is red.
#include <cstdint>
#include <optional>
#include <string>

class QColor;
class QFont;

namespace rl::ui {

struct Colour {
  std::uint32_t bgr = 0;
  friend bool operator==(const Colour &, const Colour &) = default;
};
inline constexpr Colour kNavy{0x800000};
inline constexpr Colour kBlack{0x000000};
inline constexpr Colour kWhite{0xFFFFFF};
inline constexpr Colour kGrey{0x808080};

QColor toQColor(Colour colour);

enum FontStyle : unsigned { kPlain = 0, kBold = 1, kItalic = 2 };
inline FontStyle operator|(FontStyle a, FontStyle b) {
  return static_cast<FontStyle>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// A font as a layout gives it. Unset parts are taken from the window's font.
struct FontSpec {
  std::string face;               // empty: the window's face
  double points = 0;              // 0: the window's size
  std::optional<FontStyle> style; // unset: the window's style
  friend bool operator==(const FontSpec &, const FontSpec &) = default;
};

// The face used for a layout's face name: "MS Sans Serif", "Arial" and its
// misspelling "Ariel" become Liberation Sans; "Impact" becomes a condensed
// bold face. Other names are passed to the font system as they are.
QFont mappedFont(const FontSpec &spec);
// spec with its unset parts filled from base.
FontSpec mergedFont(const FontSpec &spec, const FontSpec &base);

enum class Justify { Default, Left, Right, Centre };

} // namespace rl::ui
