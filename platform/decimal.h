#pragma once
// Exact decimal fixed-point arithmetic and the packed DECIMAL(d,p) field.
//
// A Decimal is a signed coefficient with a count of decimal places. Sums,
// differences and products keep every digit (up to 38 significant digits,
// far beyond any figure of this program); a quotient keeps 32 significant
// digits (at most 38 places after the point), cut toward zero; division by
// zero gives 0 and raises no error. Values are kept without trailing zeros
// after the point, so equal values are equal representations.
//
// Storing a value:
//  - into a DECIMAL(d,p) field rounds it to p places, half away from zero
//    (2.345 -> 2.35, -2.345 -> -2.35); a whole part too wide for the field
//    keeps its low-order digits (123.4 in DECIMAL(3,1) -> 23.4), the decimal
//    counterpart of the wrap of binary integer fields;
//  - into a BYTE, SHORT or LONG (storeInteger) cuts it toward zero
//    (240.5 -> 240) and wraps it to the field's width (300 in a BYTE -> 44);
//  - into a control as text (wholeText) cuts it to its whole part.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace rl {

class Decimal {
public:
  constexpr Decimal() = default;
  template <class Int, std::enable_if_t<std::is_integral_v<Int>, int> = 0>
  constexpr Decimal(Int whole) : coefficient_(static_cast<__int128>(whole)) {}

  // coefficient / 10^places, e.g. fromScaled(-2345, 3) is -2.345.
  static Decimal fromScaled(std::int64_t coefficient, int places);

  // Plain decimal text: optional blanks, optional sign, digits with an
  // optional point ("12", "-2.345", ".5", "3."). Nothing else is accepted.
  static std::optional<Decimal> parse(std::string_view text);
  // For literals in code: parse() that must succeed (0 when it does not).
  explicit Decimal(std::string_view text);
  explicit Decimal(const char *text) : Decimal(std::string_view(text)) {}

  friend Decimal operator+(const Decimal &a, const Decimal &b);
  friend Decimal operator-(const Decimal &a, const Decimal &b);
  friend Decimal operator*(const Decimal &a, const Decimal &b);
  friend Decimal operator/(const Decimal &a, const Decimal &b);
  Decimal operator-() const;
  // The same operations in 128-bit arithmetic alone (a / b by digit-by-digit
  // long division): the operators find the same values faster when the
  // operands fit in 64 bits; these are their yardsticks.
  static Decimal longDivision(const Decimal &a, const Decimal &b);
  static Decimal wideSum(const Decimal &a, const Decimal &b);
  static Decimal wideProduct(const Decimal &a, const Decimal &b);
  Decimal &operator+=(const Decimal &b) { return *this = *this + b; }
  Decimal &operator-=(const Decimal &b) { return *this = *this - b; }
  Decimal &operator*=(const Decimal &b) { return *this = *this * b; }
  Decimal &operator/=(const Decimal &b) { return *this = *this / b; }

  friend bool operator==(const Decimal &a, const Decimal &b) = default;
  friend std::strong_ordering operator<=>(const Decimal &a, const Decimal &b);

  // Rounded to the given number of places, half away from zero.
  Decimal rounded(int places) const;
  // The whole part, cut toward zero.
  Decimal truncated() const;
  // The whole part as an integer, cut toward zero (saturated beyond 64 bits).
  std::int64_t wholePart() const;
  // The value times 10^places as an integer, cut toward zero (saturated
  // beyond 64 bits): scaled(2) of 2.35 is 235.
  std::int64_t scaled(int places) const;

  int sign() const { return coefficient_ < 0 ? -1 : (coefficient_ > 0 ? 1 : 0); }
  bool isZero() const { return coefficient_ == 0; }
  int places() const { return places_; }
  double toDouble() const;

  // Every digit: "-2.345", "314.65", "0".
  std::string toString() const;
  // The whole part as a control shows it: "314" for 314.65, "-2" for -2.7.
  std::string wholeText() const { return truncated().toString(); }

private:
  constexpr Decimal(__int128 coefficient, int places)
      : coefficient_(coefficient), places_(places) {}
  // Without trailing zeros after the point, within 38 places.
  static Decimal normalized(__int128 coefficient, int places);
  static Decimal normalizedWide(__int128 coefficient, int places);
  friend Decimal decodePacked(const std::uint8_t *, std::size_t, int);
  friend void encodePacked(const Decimal &, std::uint8_t *, std::size_t, int);
  Decimal withPlaces(int places) const; // rounds when fewer, exact when more

  __int128 coefficient_ = 0;
  int places_ = 0; // 0..38
};

// Cuts toward zero and wraps to the width of Int (two's complement), as a
// BYTE, SHORT or LONG field keeps its value.
template <class Int> Int storeInteger(const Decimal &value) {
  static_assert(std::is_integral_v<Int> && sizeof(Int) <= 4, "BYTE, SHORT or LONG");
  return static_cast<Int>(static_cast<std::uint32_t>(value.wholePart()));
}

// Packed-field helpers. Layout of a DECIMAL(d,p) of (d+1)/2 bytes: the high
// nibble of the first byte is the sign (0 positive; this program writes F
// for negative and reads any non-zero nibble as negative), then 2*bytes-1
// digits, two per byte, most significant first, the last p of them after
// the point. A nibble above 9 is read as its value.
Decimal decodePacked(const std::uint8_t *bytes, std::size_t size, int places);
void encodePacked(const Decimal &value, std::uint8_t *bytes, std::size_t size, int places);

// A DECIMAL(Digits, Places) record field: exactly (Digits+1)/2 bytes with no
// alignment, so it sits in packed record layouts.
template <int Digits, int Places> struct PackedDecimal {
  static_assert(Digits >= 1 && Places >= 0 && Places <= Digits);
  static constexpr std::size_t kSize = (Digits + 1) / 2;
  std::uint8_t bytes[kSize];

  Decimal value() const { return decodePacked(bytes, kSize, Places); }
  operator Decimal() const { return value(); }
  PackedDecimal &operator=(const Decimal &v) {
    encodePacked(v, bytes, kSize, Places);
    return *this;
  }
  friend std::strong_ordering operator<=>(const PackedDecimal &a, const PackedDecimal &b) {
    return a.value() <=> b.value();
  }
  friend bool operator==(const PackedDecimal &a, const PackedDecimal &b) {
    return a.value() == b.value();
  }
};

} // namespace rl
