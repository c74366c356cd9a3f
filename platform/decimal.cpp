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

// 10^0 to 10^(N-1) in T.
template <class T, std::size_t N> constexpr std::array<T, N> powersOfTen() {
  std::array<T, N> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < N; ++i)
    p[i] = p[i - 1] * 10;
  return p;
}
constexpr auto kPow10 = powersOfTen<Wide, kMaxPlaces + 1>();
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

bool fits64(Wide v) {
  return v >= std::numeric_limits<std::int64_t>::min() &&
         v <= std::numeric_limits<std::int64_t>::max();
}

constexpr auto kPow10Signed64 = powersOfTen<std::int64_t, 19>();

// v * 10^shift in place when it stays within 64 bits.
bool scaleUp64(std::int64_t &v, int shift) {
  return shift < static_cast<int>(kPow10Signed64.size()) &&
         !__builtin_mul_overflow(v, kPow10Signed64[static_cast<std::size_t>(shift)], &v);
}

} // namespace

Decimal Decimal::normalizedWide(Wide c, int places) {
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

Decimal Decimal::normalized(Wide c, int places) {
  // The trailing zeros of a coefficient that fits in 64 bits come off in
  // 64-bit arithmetic, which the compiler turns into multiplications.
  if (places < 0 || places > kMaxPlaces || !fits64(c)) return normalizedWide(c, places);
  auto small = static_cast<std::int64_t>(c);
  while (places > 0 && small % 10 == 0) {
    small /= 10;
    --places;
  }
  return Decimal(small, places);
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
  // Both aligned on the finer scale and their sum within 64 bits: the first
  // step of the wide sum, whose result this is.
  if (fits64(a.coefficient_) && fits64(b.coefficient_)) {
    std::int64_t x = static_cast<std::int64_t>(a.coefficient_);
    std::int64_t y = static_cast<std::int64_t>(b.coefficient_);
    const int places = std::max(a.places_, b.places_);
    std::int64_t sum = 0;
    if (scaleUp64(x, places - a.places_) && scaleUp64(y, places - b.places_) &&
        !__builtin_add_overflow(x, y, &sum))
      return Decimal::normalized(sum, places);
  }
  return Decimal::wideSum(a, b);
}

Decimal Decimal::wideSum(const Decimal &a, const Decimal &b) {
  // Align on the finer scale; give up places only when the digits overflow.
  for (int places = std::max(a.places_, b.places_); places >= 0; --places) {
    const Decimal x = a.withPlaces(places), y = b.withPlaces(places);
    if (x.places_ != places || y.places_ != places) continue;
    const Wide sum = x.coefficient_ + y.coefficient_;
    if (fits(sum)) return normalizedWide(sum, places);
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
  // A product within 64 bits has at most 19 digits, so the wide product
  // takes it at its first step too.
  std::int64_t product = 0;
  if (fits64(a.coefficient_) && fits64(b.coefficient_) &&
      !__builtin_mul_overflow(static_cast<std::int64_t>(a.coefficient_),
                              static_cast<std::int64_t>(b.coefficient_), &product))
    return Decimal::normalized(product, a.places_ + b.places_);
  return Decimal::wideProduct(a, b);
}

Decimal Decimal::wideProduct(const Decimal &a, const Decimal &b) {
  Decimal x = a, y = b;
  const bool negative = (a.sign() * b.sign()) < 0;
  while (true) {
    if (x.isZero() || y.isZero()) return Decimal();
    Wide product = 0;
    if (digitCount(x.coefficient_) + digitCount(y.coefficient_) <= kMaxPlaces + 1 &&
        !__builtin_mul_overflow(x.coefficient_, y.coefficient_, &product) && fits(product))
      return normalizedWide(product, x.places_ + y.places_);
    // Too many digits: round off one place of the operand with more places.
    Decimal &finer = x.places_ >= y.places_ ? x : y;
    if (finer.places_ == 0) return Decimal(saturated(negative), 0);
    finer = normalizedWide(roundOff(finer.coefficient_, 1), finer.places_ - 1);
  }
}

namespace {

// The quotient's digits and places as the long division below finds them.
struct Quotient {
  Wide digits;
  int extra; // digits found after the point of a / b
};

// The long division of |a| by |b|, one digit at a time: stops when nothing
// remains, when the quotient has kQuotientDigits digits or when the result
// would have more than kMaxPlaces places.
Quotient exactQuotient(Wide dividend, Wide divisor, int places) {
  Wide remainder = dividend;
  Wide quotient = remainder / divisor;
  remainder %= divisor;
  int extra = 0;
  while (remainder != 0 && places + extra < kMaxPlaces &&
         (quotient == 0 || digitCount(quotient) < kQuotientDigits)) {
    if (remainder > std::numeric_limits<Wide>::max() / 10) break;
    remainder *= 10;
    quotient = quotient * 10 + remainder / divisor;
    remainder %= divisor;
    ++extra;
  }
  return {quotient, extra};
}

constexpr auto kPow10Of64 = powersOfTen<std::uint64_t, 20>();

// The same quotient when both operands fit in 64 bits: the remainder stays
// below the divisor, so as many digits as keep remainder * 10^n within 64
// bits come from one division. Digits found past the point where nothing
// remains are zeros, which the result's normalization drops again, so the
// value is the one of exactQuotient.
std::optional<Quotient> quotientOf64(std::uint64_t dividend, std::uint64_t divisor, int places) {
  int chunk = 0; // the largest n with divisor * 10^n below 2^64
  while (chunk + 1 < static_cast<int>(kPow10Of64.size()) &&
         divisor <= std::numeric_limits<std::uint64_t>::max() / kPow10Of64[chunk + 1])
    ++chunk;
  if (chunk == 0) return std::nullopt;
  Wide quotient = dividend / divisor;
  std::uint64_t remainder = dividend % divisor;
  int digits = quotient == 0 ? 0 : digitCount(quotient);
  int extra = 0;
  while (remainder != 0 && places + extra < kMaxPlaces && digits < kQuotientDigits) {
    int n = std::min(chunk, kMaxPlaces - places - extra);
    if (digits > 0) n = std::min(n, kQuotientDigits - digits);
    const std::uint64_t shifted = remainder * kPow10Of64[n];
    const std::uint64_t found = shifted / divisor;
    remainder = shifted % divisor;
    const bool hadDigits = quotient != 0;
    quotient = quotient * static_cast<Wide>(kPow10Of64[n]) + found;
    digits = hadDigits ? digits + n : (quotient == 0 ? 0 : digitCount(quotient));
    extra += n;
  }
  return Quotient{quotient, extra};
}

} // namespace

Decimal operator/(const Decimal &a, const Decimal &b) {
  if (b.isZero() || a.isZero()) return Decimal();
  const bool negative = (a.sign() * b.sign()) < 0;
  const Wide dividend = magnitude(a.coefficient_), divisor = magnitude(b.coefficient_);
  const int places = a.places_ - b.places_;
  constexpr Wide kLimit64 = std::numeric_limits<std::uint64_t>::max();
  std::optional<Quotient> q;
  if (dividend <= kLimit64 && divisor <= kLimit64)
    q = quotientOf64(static_cast<std::uint64_t>(dividend), static_cast<std::uint64_t>(divisor),
                     places);
  if (!q) q = exactQuotient(dividend, divisor, places);
  return Decimal::normalized(negative ? -q->digits : q->digits, places + q->extra);
}

Decimal Decimal::longDivision(const Decimal &a, const Decimal &b) {
  if (b.isZero() || a.isZero()) return Decimal();
  const bool negative = (a.sign() * b.sign()) < 0;
  const int places = a.places_ - b.places_;
  const Quotient q = exactQuotient(magnitude(a.coefficient_), magnitude(b.coefficient_), places);
  return normalizedWide(negative ? -q.digits : q.digits, places + q.extra);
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

namespace {

std::int64_t saturated(Wide value) {
  constexpr auto lo = std::numeric_limits<std::int64_t>::min();
  constexpr auto hi = std::numeric_limits<std::int64_t>::max();
  return value < lo ? lo : (value > hi ? hi : static_cast<std::int64_t>(value));
}

} // namespace

std::int64_t Decimal::wholePart() const {
  return saturated(coefficient_ / kPow10[places_]);
}

std::int64_t Decimal::scaled(int places) const {
  if (places <= places_) return saturated(coefficient_ / kPow10[places_ - places]);
  const Wide factor = kPow10[std::min(places - places_, kMaxPlaces)];
  constexpr Wide kBound = Wide{std::numeric_limits<std::int64_t>::max()};
  if (coefficient_ > kBound / factor || coefficient_ < -kBound / factor)
    return coefficient_ < 0 ? std::numeric_limits<std::int64_t>::min()
                            : std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(coefficient_ * factor);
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
  // A field of more than 38 digits (only a damaged definition declares one)
  // saturates instead of overflowing.
  Wide c = 0;
  for (std::size_t nibble = 1; nibble < 2 * size; ++nibble) {
    const std::uint8_t byte = bytes[nibble / 2];
    const int digit = (nibble % 2 == 0) ? byte >> 4 : byte & 0x0F;
    c = c > (kLargest - digit) / 10 ? kLargest : c * 10 + digit;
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
