/*
 * Checks exact decimal arithmetic and the conversions that store its results in fixed-width
 * fields. A Decimal keeps its digits through sums and products, and precision is given up only at
 * division or on storing. The storage rules differ by target: rounded() goes half away from zero,
 * integers are cut toward zero and wrap, scaled() saturates, and PackedDecimal rounds to its
 * places and then keeps the low-order digits. A random comparison ties the fast arithmetic to the
 * wide routines, in value and in number of places.
 */
#include "platform/decimal.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace rl {
namespace {

// Values are given as text so that no binary floating-point literal can change a digit, as it
// would with 0.1.
Decimal d(const char *text) {
  return Decimal(text);
}

TEST(Decimal, StoringIntoAFieldRoundsHalfAwayFromZero) {
  struct Case {
    const char *value;
    int places;
    const char *stored;
  };
  const Case cases[] = {
      {"2.345", 2, "2.35"}, {"-2.345", 2, "-2.35"}, {"3.449", 2, "3.45"}, {"2.344", 2, "2.34"},
      {"0.5", 0, "1"},      {"-0.5", 0, "-1"},      {"0.49", 0, "0"},     {"1.6866", 2, "1.69"},
      {"7.25", 1, "7.3"},   {"12", 1, "12"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(d(c.value).rounded(c.places).toString(), c.stored) << c.value << " to " << c.places;
}

TEST(Decimal, ArithmeticKeepsEveryDigit) {
  EXPECT_EQ((Decimal(203) * d("1.55")).toString(), "314.65");
  EXPECT_EQ((Decimal(203) * d("1.55")).wholeText(), "314");
  EXPECT_EQ((d("0.1") + d("0.2")).toString(), "0.3");
  EXPECT_EQ((d("1.72") + d("1.67") + d("1.67")).toString(), "5.06");
  EXPECT_EQ((d("1.5") - d("2.25")).toString(), "-0.75");
  EXPECT_EQ((d("-1.5") * d("-1.5")).toString(), "2.25");
  // The product needs 36 digits, 18 of them after the point, far more than a double can carry.
  EXPECT_EQ((d("123456789.123456789") * d("987654321.987654321")).toString(),
            "121932631356500531.347203169112635269");
}

TEST(Decimal, PartialSumsDividedThenStoredToTwoPlaces) {
  // Running averages of three rounds: 1.72, then 3.39 / 2, then 5.06 / 3.
  const Decimal sums[] = {d("1.72"), d("3.39"), d("5.06")};
  // 3.39 / 2 is 1.695, a tie that rounds up to 1.70 and prints as "1.7"; 5.06 / 3 is 1.6866...,
  // which gives 1.69.
  const char *stored[] = {"1.72", "1.7", "1.69"};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ((sums[i] / Decimal(i + 1)).rounded(2).toString(), stored[i]);
}

TEST(Decimal, DivisionKeepsThirtyDigitsAndByZeroGivesZero) {
  const std::string third = (Decimal(1) / Decimal(3)).toString();
  EXPECT_EQ(third.substr(0, 2), "0.");
  EXPECT_GE(third.size() - 2, 30u);
  // Everything after "0." must be a 3, so the last digit kept is checked as well.
  EXPECT_EQ(third.find_first_not_of('3', 2), std::string::npos);
  EXPECT_EQ((Decimal(2) / Decimal(3)).rounded(30).toString(), "0." + std::string(29, '6') + "7");
  EXPECT_EQ((Decimal(-7) / d("0.5")).toString(), "-14");
  // The quotient is cut off somewhere, so multiplying back may miss 5.06 in the far digits;
  // rounding to 20 places removes that.
  EXPECT_EQ((d("5.06") / Decimal(3) * Decimal(3)).rounded(20).toString(), "5.06");
  EXPECT_TRUE((Decimal(5) / Decimal(0)).isZero());
  // A zero divisor that carries decimal places counts as zero too.
  EXPECT_TRUE((d("-2.5") / d("0.00")).isZero());
}

// Sums, products and quotients have fast paths for operands of up to 64
// bits; each must give the value and the representation of the 128-bit
// arithmetic (digit-by-digit long division) for every pair.
TEST(Decimal, FastPathsEqualTheWideArithmeticOnRandomOperands) {
  // The fixed seed gives the same operands on each run with the same library, so a failure can be
  // repeated.
  std::mt19937_64 random(17);
  const auto operand = [&] {
    const int digits = std::uniform_int_distribution<int>(1, 19)(random);
    const auto top = static_cast<std::int64_t>(std::pow(10.0, digits) - 1);
    std::int64_t coefficient = std::uniform_int_distribution<std::int64_t>(0, top)(random);
    if (random() % 2) coefficient = -coefficient;
    // One draw in eight takes 0 to 38 places, the others 0 to 11, so that ordinary scales dominate
    // while the extremes still occur.
    const int places =
        random() % 8 == 0 ? static_cast<int>(random() % 39) : static_cast<int>(random() % 12);
    Decimal value = Decimal::fromScaled(coefficient, places);
    // Magnitudes up to 2^64 and just past it, where the fast paths end.
    if (random() % 16 == 0) value = value * Decimal(random() % 2 ? 2 : 3);
    return value;
  };
  const auto same = [](const Decimal &fast, const Decimal &wide) {
    // Places are compared separately because == goes by value: 1.50 equals 1.5, and a differing
    // representation would slip through.
    return fast == wide && fast.places() == wide.places();
  };
  for (int i = 0; i < 2'000'000; ++i) {
    const Decimal a = operand(), b = operand();
    // FAIL() returns only from this lambda. The loop therefore says "return fail(...)", which
    // leaves the test at the first mismatch instead of reporting on through the remaining pairs.
    const auto fail = [&](const char *op, const Decimal &fast, const Decimal &wide) {
      FAIL() << a.toString() << op << b.toString() << ": " << fast.toString() << " instead of "
             << wide.toString();
    };
    if (const Decimal q = a / b, w = Decimal::longDivision(a, b); !same(q, w))
      return fail(" / ", q, w);
    if (const Decimal p = a * b, w = Decimal::wideProduct(a, b); !same(p, w))
      return fail(" * ", p, w);
    if (const Decimal s = a + b, w = Decimal::wideSum(a, b); !same(s, w)) return fail(" + ", s, w);
    // Subtraction is held against the wide sum with the second operand negated.
    if (const Decimal d = a - b, w = Decimal::wideSum(a, -b); !same(d, w)) return fail(" - ", d, w);
  }
}

TEST(Decimal, StoringIntoIntegersCutsTowardZeroAndWraps) {
  EXPECT_EQ(storeInteger<std::uint8_t>(d("240.5")), 240);
  EXPECT_EQ(storeInteger<std::int16_t>(d("-3.9")), -3);
  EXPECT_EQ(storeInteger<std::int32_t>(d("99999.99")), 99999);
  // A BYTE keeps its low eight bits: a score of 300 strokes reads back as 44.
  EXPECT_EQ(storeInteger<std::uint8_t>(Decimal(300)), 44);
  // 40000 does not fit in 16 signed bits and wraps to -25536.
  EXPECT_EQ(storeInteger<std::int16_t>(Decimal(40000)), static_cast<std::int16_t>(40000 - 65536));
  EXPECT_EQ(d("-2.7").wholeText(), "-2");
  EXPECT_EQ(d("0.99").wholeText(), "0");
  // Scaled to hundredths: exact up to two places, cut toward zero beyond,
  // saturated past 64 bits.
  EXPECT_EQ(d("2.35").scaled(2), 235);
  EXPECT_EQ(d("-7.1").scaled(2), -710);
  EXPECT_EQ(Decimal(42).scaled(2), 4200);
  EXPECT_EQ(d("-2.359").scaled(2), -235);
  // Times 100 this would be about 1.2e19, above the 64-bit limit of about 9.2e18, so the result
  // stops at the limit and does not wrap as storeInteger does.
  EXPECT_EQ(d("123456789012345678.9").scaled(2), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(d("-123456789012345678.9").scaled(2), std::numeric_limits<std::int64_t>::min());
}

TEST(Decimal, ComparesByValue) {
  EXPECT_EQ(d("1.50"), d("1.5"));
  EXPECT_LT(d("-2"), d("-1.99"));
  EXPECT_GT(d("10"), d("9.999"));
  EXPECT_EQ(d("0.000"), Decimal());
  EXPECT_EQ(Decimal::fromScaled(-2345, 3), d("-2.345"));
}

TEST(Decimal, ParseAcceptsOnlyPlainNumbers) {
  EXPECT_EQ(Decimal::parse(" -12.50 ")->toString(), "-12.5");
  EXPECT_EQ(Decimal::parse(".5")->toString(), "0.5");
  EXPECT_EQ(Decimal::parse("+3.")->toString(), "3");
  // Spaces are accepted around a number but not inside it, and at least one digit is required, so
  // "-" and "." fail while ".5" and "+3." pass.
  for (const char *bad : {"", " ", "-", ".", "1.2.3", "1,000", "12a", "1 2", "--1"})
    EXPECT_FALSE(Decimal::parse(bad).has_value()) << '"' << bad << '"';
}

// Widening to int makes a failed comparison print numbers instead of characters.
std::vector<int> bytesOf(const std::uint8_t *b, std::size_t n) {
  return {b, b + n};
}

// The first nibble holds the sign and each further nibble one digit, so 3 digits take 2 bytes and
// 5 take 3. The point is not stored: 72 with one place becomes the digits 720, bytes 07 20. The
// alignment of 1 lets a field sit at any offset in a record.
TEST(PackedDecimal, ByteLayout) {
  static_assert(sizeof(PackedDecimal<3, 1>) == 2 && alignof(PackedDecimal<3, 1>) == 1);
  static_assert(sizeof(PackedDecimal<5, 1>) == 3 && sizeof(PackedDecimal<5, 0>) == 3);
  static_assert(sizeof(PackedDecimal<3, 0>) == 2);

  PackedDecimal<3, 1> rating{};
  rating = d("7.5");
  EXPECT_EQ(bytesOf(rating.bytes, 2), (std::vector<int>{0x00, 0x75}));
  rating = d("-7.5");
  EXPECT_EQ(bytesOf(rating.bytes, 2), (std::vector<int>{0xF0, 0x75}));
  rating = d("72");
  EXPECT_EQ(bytesOf(rating.bytes, 2), (std::vector<int>{0x07, 0x20}));

  PackedDecimal<5, 1> handicap{};
  handicap = d("-12.34"); // rounded to one place on the way in
  EXPECT_EQ(bytesOf(handicap.bytes, 3), (std::vector<int>{0xF0, 0x01, 0x23}));
  EXPECT_EQ(handicap.value(), d("-12.3"));

  PackedDecimal<5, 0> length{};
  length = Decimal(6543);
  EXPECT_EQ(bytesOf(length.bytes, 3), (std::vector<int>{0x00, 0x65, 0x43}));
  length = d("6543.5");
  EXPECT_EQ(length.value(), Decimal(6544));

  PackedDecimal<3, 0> slope{};
  slope = Decimal(113);
  EXPECT_EQ(bytesOf(slope.bytes, 2), (std::vector<int>{0x01, 0x13}));
  slope = d("-0.4"); // rounds to zero, which is never written negative
  EXPECT_EQ(bytesOf(slope.bytes, 2), (std::vector<int>{0x00, 0x00}));
}

TEST(PackedDecimal, ReadsAnyNonZeroSignNibbleAsNegative) {
  // Writing uses F for a minus, but reading must also accept other non-zero signs, here 8.
  const std::uint8_t stored[] = {0x80, 0x75};
  EXPECT_EQ(decodePacked(stored, 2, 1), d("-7.5"));
  const std::uint8_t positive[] = {0x09, 0x99};
  EXPECT_EQ(decodePacked(positive, 2, 0), Decimal(999));
}

// A field wider than 38 digits (a damaged table definition may declare one)
// reads as the largest value of its sign, not as a number that overflowed.
TEST(PackedDecimal, MoreDigitsThanADecimalHoldsSaturate) {
  const std::string nines(38, '9');
  const struct {
    std::uint8_t first, rest;
    int places;
    std::string expected;
  } cases[] = {
      {0x09, 0x99, 0, nines},
      {0xF9, 0x99, 0, "-" + nines},
      {0x09, 0x99, 2, nines.substr(2) + ".99"},
      {0x0F, 0xFF, 0, nines}, // nibbles above 9, as a flipped byte leaves them
  };
  for (const auto &c : cases) {
    // Forty bytes are 80 nibbles: a sign and 79 digits, well past the 38 that fit.
    std::vector<std::uint8_t> field(40, c.rest);
    field[0] = c.first;
    EXPECT_EQ(decodePacked(field.data(), field.size(), c.places), d(c.expected.c_str()))
        << c.expected;
  }
}

TEST(PackedDecimal, TooWideValueKeepsItsLowOrderDigits) {
  PackedDecimal<3, 1> rating{};
  rating = d("123.4");
  // 123.4 is 1234 in tenths; three digits keep 234, which reads as 23.4. The sign survives the
  // same cut, so -1234 becomes -234.
  EXPECT_EQ(rating.value(), d("23.4"));
  PackedDecimal<3, 0> slope{};
  slope = Decimal(-1234);
  EXPECT_EQ(slope.value(), Decimal(-234));
}

} // namespace
} // namespace rl
