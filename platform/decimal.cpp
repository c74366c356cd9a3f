// Decimal arithmetic on a 128-bit coefficient. Every result is normalized
// (no trailing zeros after the point). When an exact result would not fit
// in 38 digits the lowest decimal places are rounded off first; a whole part
// beyond 38 digits saturates.
#include "platform/decimal.h"

#include "platform/text.h"

#include <algorithm>
#include <array>
#include <limits>

namespace rl {

namespace {

constexpr int kMaxPlaces = 38;
constexpr int kQuotientDigits = 32;

using Wide = __int128;

constexpr std::array<Wide, kMaxPlaces + 1> makePowers() {
  std::array<Wide, kMaxPlaces + 1> p{};
  p[0] = 1;
  for (int i = 1; i <= kMaxPlaces; ++i)
    p[i] = p[i - 1] * 10;
  return p;
}
constexpr auto kPow10 = makePowers();
constexpr Wide kLargest = kPow10[kMaxPlaces] - 1;

Wide magnitude(Wide v) {
  return v < 0 ? -v : v;
}

bool fits(Wide v) {
  return magnitude(v) <= kLargest;
}

int digitCount(Wide v) {
  v = magnitude(v);
  int n = 1;
  while (n <= kMaxPlaces && v >= kPow10[n])
    ++n;
  return n;
}

// c / 10^shift rounded half away from zero.
Wide roundOff(Wide c, int shift) {
  if (shift <= 0) return c;
  if (shift > kMaxPlaces) return 0;
  const Wide unit = kPow10[shift];
  Wide q = c / unit;
  const Wide r = magnitude(c % unit);
  if (r >= unit - r) q += c < 0 ? -1 : 1;
  return q;
}

// c * 10^shift, or nothing when it overflows 38 digits.
std::optional<Wide> scaleUp(Wide c, int shift) {
  if (shift > kMaxPlaces) return c == 0 ? std::optional<Wide>(0) : std::nullopt;
  if (c != 0 && magnitude(c) > kLargest / kPow10[shift]) return std::nullopt;
  return c * kPow10[shift];
}

Wide saturated(bool negative) {
  return negative ? -kLargest : kLargest;
}

} // namespace

Decimal Decimal::normalized(Wide c, int places) {
  while (places > kMaxPlaces) {
    c = roundOff(c, 1);
    --places;
  }
  while (places > 0 && c % 10 == 0) {
    c /= 10;
    --places;
  }
  if (places < 0) {
    const auto up = scaleUp(c, -places);
    c = up ? *up : saturated(c < 0);
    places = 0;
  }
  return Decimal(c, places);
}

Decimal Decimal::fromScaled(std::int64_t coefficient, int places) {
  return normalized(coefficient, places);
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
  text = withoutBlanks(text);
  if (text.empty()) return std::nullopt;
  bool negative = false;
  if (text.front() == '-' || text.front() == '+') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  Wide c = 0;
  int places = 0;
  int digits = 0;
  bool point = false;
  for (const char ch : text) {
    if (ch == '.' && !point) {
      point = true;
      continue;
    }
    if (ch < '0' || ch > '9') return std::nullopt;
    if (c != 0 || ch != '0') ++digits;
    if (digits > kMaxPlaces) return std::nullopt;
    c = c * 10 + (ch - '0');
    if (point) ++places;
  }
  if (text.empty() || text == ".") return std::nullopt;
  return normalized(negative ? -c : c, places);
}

Decimal::Decimal(std::string_view text) : Decimal(parse(text).value_or(Decimal())) {}

Decimal Decimal::withPlaces(int places) const {
  if (places <= places_) return Decimal(roundOff(coefficient_, places_ - places), places);
  const auto up = scaleUp(coefficient_, places - places_);
  return up ? Decimal(*up, places) : *this;
}

Decimal operator+(const Decimal &a, const Decimal &b) {
  // Align on the finer scale; give up places only when the digits overflow.
  for (int places = std::max(a.places_, b.places_); places >= 0; --places) {
    const Decimal x = a.withPlaces(places), y = b.withPlaces(places);
    if (x.places_ != places || y.places_ != places) continue;
    const Wide sum = x.coefficient_ + y.coefficient_;
    if (fits(sum)) return Decimal::normalized(sum, places);
  }
  return Decimal(saturated(a.sign() + b.sign() < 0), 0);
}

Decimal Decimal::operator-() const {
  return Decimal(-coefficient_, places_);
}

Decimal operator-(const Decimal &a, const Decimal &b) {
  return a + (-b);
}

Decimal operator*(const Decimal &a, const Decimal &b) {
  Decimal x = a, y = b;
  const bool negative = (a.sign() * b.sign()) < 0;
  while (true) {
    if (x.isZero() || y.isZero()) return Decimal();
    Wide product = 0;
    if (digitCount(x.coefficient_) + digitCount(y.coefficient_) <= kMaxPlaces + 1 &&
        !__builtin_mul_overflow(x.coefficient_, y.coefficient_, &product) && fits(product))
      return Decimal::normalized(product, x.places_ + y.places_);
    // Too many digits: round off one place of the operand with more places.
    Decimal &finer = x.places_ >= y.places_ ? x : y;
    if (finer.places_ == 0) return Decimal(saturated(negative), 0);
    finer = Decimal::normalized(roundOff(finer.coefficient_, 1), finer.places_ - 1);
  }
}

Decimal operator/(const Decimal &a, const Decimal &b) {
  if (b.isZero() || a.isZero()) return Decimal();
  const bool negative = (a.sign() * b.sign()) < 0;
  const Wide divisor = magnitude(b.coefficient_);
  Wide remainder = magnitude(a.coefficient_);
  Wide quotient = remainder / divisor;
  remainder %= divisor;
  // Long division, one digit at a time, until the quotient has enough digits.
  int extra = 0;
  while (remainder != 0 && a.places_ - b.places_ + extra < kMaxPlaces &&
         (quotient == 0 || digitCount(quotient) < kQuotientDigits)) {
    if (remainder > std::numeric_limits<Wide>::max() / 10) break;
    remainder *= 10;
    quotient = quotient * 10 + remainder / divisor;
    remainder %= divisor;
    ++extra;
  }
  return Decimal::normalized(negative ? -quotient : quotient, a.places_ - b.places_ + extra);
}

std::strong_ordering operator<=>(const Decimal &a, const Decimal &b) {
  const int s = (a - b).sign();
  return s < 0 ? std::strong_ordering::less
               : (s > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

Decimal Decimal::rounded(int places) const {
  if (places < 0) places = 0;
  if (places >= places_) return *this;
  return normalized(roundOff(coefficient_, places_ - places), places);
}

Decimal Decimal::truncated() const {
  return Decimal(coefficient_ / kPow10[places_], 0);
}

std::int64_t Decimal::wholePart() const {
  const Wide whole = coefficient_ / kPow10[places_];
  constexpr auto lo = std::numeric_limits<std::int64_t>::min();
  constexpr auto hi = std::numeric_limits<std::int64_t>::max();
  return whole < lo ? lo : (whole > hi ? hi : static_cast<std::int64_t>(whole));
}

double Decimal::toDouble() const {
  return static_cast<double>(coefficient_) / static_cast<double>(kPow10[places_]);
}

std::string Decimal::toString() const {
  std::string digits;
  Wide m = magnitude(coefficient_);
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
    m /= 10;
  } while (m != 0);
  if (places_ > 0) {
    if (static_cast<int>(digits.size()) <= places_)
      digits.insert(0, static_cast<std::size_t>(places_ + 1) - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(places_), 1, '.');
  }
  return coefficient_ < 0 ? "-" + digits : digits;
}

Decimal decodePacked(const std::uint8_t *bytes, std::size_t size, int places) {
  Wide c = 0;
  for (std::size_t nibble = 1; nibble < 2 * size; ++nibble) {
    const std::uint8_t byte = bytes[nibble / 2];
    c = c * 10 + ((nibble % 2 == 0) ? byte >> 4 : byte & 0x0F);
  }
  return Decimal::normalized((bytes[0] >> 4) != 0 ? -c : c, places);
}

void encodePacked(const Decimal &value, std::uint8_t *bytes, std::size_t size, int places) {
  const int digits = static_cast<int>(2 * size) - 1;
  // Round to the field's places, then keep the digits that fit, low-order
  // first, before scaling up so that a huge value cannot overflow.
  const Decimal r = value.rounded(places);
  const int shift = places - r.places_;
  Wide c = magnitude(r.coefficient_);
  if (digits - shift < kMaxPlaces) c %= kPow10[std::max(0, digits - shift)];
  c = scaleUp(c, shift).value_or(0);
  std::fill(bytes, bytes + size, std::uint8_t{0});
  for (std::size_t nibble = 2 * size - 1; nibble >= 1; --nibble) {
    const auto digit = static_cast<std::uint8_t>(c % 10);
    c /= 10;
    bytes[nibble / 2] |= (nibble % 2 == 0) ? static_cast<std::uint8_t>(digit << 4) : digit;
  }
  const bool anyDigit = std::any_of(bytes, bytes + size, [](std::uint8_t b) { return b != 0; });
  if (value.sign() < 0 && anyDigit) bytes[0] |= 0xF0;
}

} // namespace rl
