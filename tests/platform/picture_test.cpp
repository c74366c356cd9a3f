/*
 * Checks how picture strings turn stored values into text of a set width and typed text back into
 * values. The two directions treat misfits differently: display rounds a number to the picture's
 * places, cuts a long text and fills the width with '#' when a number does not fit, while entry
 * rejects such input. Dates and times travel as plain numbers, with 0 shown as blank. The larger
 * sets of cases are tables, so a further rule can be covered by adding a row.
 */
#include "platform/picture.h"

#include "platform/clock.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace rl {
namespace {

using std::chrono::year;

// Takes the value as text so that 3.45 reaches the picture exactly; a double could lie just below
// it and round the other way.
std::string show(const char *picture, const char *value) {
  return Picture(picture).format(Decimal(value));
}

TEST(Picture, FormatsNumbers) {
  struct Case {
    const char *picture, *value, *shown;
  };
  // The number after the letter is the full width, and commas, sign, currency sign and decimals
  // all count: "$12,345.50" needs ten characters, so a width of nine shows nine '#'. Rounding
  // comes before the sign and the test for zero: -0.004 loses its minus, and 0.004 is blank under
  // B.
  const Case cases[] = {
      // whole numbers, no sign position
      {"n1", "7", "7"},
      {"n3", "0", "  0"},
      {"n3", "72", " 72"},
      {"n3", "100", "100"},
      {"n3", "1000", "###"},
      {"n3", "-5", "###"},
      {"n3", "71.5", " 72"},
      {"n4", "1234", "####"}, // "1,234" needs five characters
      {"n5", "6543", "6,543"},
      {"n6", "12345", "12,345"},
      {"N3", "36", " 36"},
      // leading minus, grouping
      {"n-7", "-450", "   -450"},
      {"n-7", "-1234", " -1,234"},
      {"n-14", "1234567", "     1,234,567"},
      {"n-13", "-123456789", " -123,456,789"},
      // decimals, rounding half away from zero
      {"n-5.1", "3.45", "  3.5"},
      {"n-5.1", "-3.45", " -3.5"},
      {"n-5.1", "-12.34", "-12.3"},
      {"n-5.1", "123.4", "123.4"},
      {"n-5.1", "-123.4", "#####"},
      {"n-5.2", "0.5", " 0.50"},
      {"n-7.2", "1234.567", "#######"}, // the grouping comma counts,
      {"n-10.2", "1234.5", "  1,234.50"},
      {"n-10.2", "-0.004", "      0.00"},
      {"N-10.2", "4.125", "      4.13"},
      // fill characters switch grouping off
      {"n_5.1", "84.25", " 84.3"},
      {"N_5.2", "3.456", " 3.46"},
      {"N_5.2", "1234", "#####"},
      {"n_6", "12345", " 12345"},
      {"n05", "42", "00042"},
      {"n-05", "-42", "-0042"},
      {"n*6.2", "3.5", "**3.50"},
      // currency and blank-when-zero
      {"n$9.2B", "0", "         "},
      {"n$9.2B", "0.004", "         "},
      {"n$9.2B", "12", "   $12.00"},
      {"n$9.2B", "1234.5", "$1,234.50"},
      {"N$9.2B", "12345.5", "#########"},
      {"N$-6", "-450", " $-450"},
      {"N$-6", "1500", "$1,500"},
      {"N$-14.2", "-1234567.891", "$-1,234,567.89"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(show(c.picture, c.value), c.shown) << c.picture << " " << c.value;
}

TEST(Picture, StoredFiguresShowTheirOwnRounding) {
  // 3.449 kept to two places is 3.45, which one decimal shows as 3.5.
  EXPECT_EQ(Picture("n-5.1").format(Decimal("3.449").rounded(2)), "  3.5");
  // Rounded in one step, 3.449 is nearer to 3.4; rounding it to 3.45 first tips it over to 3.5.
  EXPECT_EQ(Picture("n-5.1").format(Decimal("3.449")), "  3.4");
}

TEST(Picture, FormatsTextsDatesTimesAndPatterns) {
  EXPECT_EQ(Picture("s5").format("Augusta National"), "Augus");
  EXPECT_EQ(Picture("@s30@").format("Pine"), "Pine");
  EXPECT_EQ(Picture("S3").format("ab"), "ab");

  const std::int32_t day = dayNumber(year(2024) / 1 / 5);
  // d1 drops the leading zero of the month only; the day keeps its own.
  EXPECT_EQ(Picture("d1").format(Decimal(day)), "1/05/24");
  EXPECT_EQ(Picture("d01").format(Decimal(day)), "01/05/24");
  EXPECT_EQ(Picture("D01").format(Decimal(dayNumber(year(1999) / 12 / 31))), "12/31/99");
  EXPECT_EQ(Picture("d1").format(Decimal(0)), "");
  // A date held as digits in a text field.
  EXPECT_EQ(Picture("d01").format(std::to_string(day) + "   "), "01/05/24");
  EXPECT_EQ(Picture("d01").format("        "), "");
  EXPECT_EQ(Picture("d01").format("n/a"), "");

  // Seconds are dropped, not rounded: 7:05:59.99 stays 07:05.
  EXPECT_EQ(Picture("t1").format(Decimal(timeNumber({7, 5, 59, 99}))), "07:05");
  EXPECT_EQ(Picture("T1").format(Decimal(timeNumber({23, 59, 0, 0}))), "23:59");
  EXPECT_EQ(Picture("t1").format(Decimal(0)), "");

  // Between the two p's, "Page " and four digit places make nine characters. '<' shows a blank for
  // a leading zero, while '#' shows its digit even when that is 0. 12345 has one digit too many
  // and turns all nine into '#'.
  const Picture page("pPage <<<#p");
  EXPECT_EQ(page.width(), 9);
  EXPECT_EQ(page.format(Decimal(7)), "Page    7");
  EXPECT_EQ(page.format(Decimal(0)), "Page    0");
  EXPECT_EQ(page.format(Decimal(1234)), "Page 1234");
  EXPECT_EQ(page.format(Decimal(12345)), "#########");
}

TEST(Picture, NumberPictureReadsNumbersHeldAsText) {
  EXPECT_EQ(Picture("n3").format(" 72 "), " 72");
  EXPECT_EQ(Picture("n3").format(""), "  0");
  EXPECT_EQ(Picture("s10").format(Decimal("314.65")), "314.65");
}

TEST(Picture, RejectsUnknownPictures) {
  for (const char *bad : {"", "@", "x5", "n", "n-", "n$", "n5.", "n5.5", "n--5", "s", "s0", "d2",
                          "t2", "p", "pPage", "n5.1x"})
    EXPECT_FALSE(Picture::parse(bad).has_value()) << '"' << bad << '"';
  // The constructor throws where parse returns an empty optional.
  EXPECT_THROW(Picture("q9"), std::invalid_argument);
}

TEST(Picture, ReadsTypedNumbers) {
  struct Case {
    const char *picture, *typed, *value; // nullptr: rejected
  };
  // Entry does not round: 4.0 fits n2 because no fraction is lost, while 1.255 is rejected for two
  // places. Typed commas must stand at the thousands, and the minus may come before or after the
  // currency sign.
  const Case cases[] = {
      {"n2", "4", "4"},
      {"n2", " 12 ", "12"},
      {"n2", "", "0"},
      {"n2", "123", nullptr},
      {"n2", "-3", nullptr},
      {"n2", "4.5", nullptr},
      {"n2", "4.0", "4"},
      {"n2", "4x", nullptr},
      {"n3", "1 2", nullptr},
      {"n-7", "-450", "-450"},
      {"n-7", "+450", "450"},
      {"n-7", "-1,234", "-1234"},
      {"n-7", "1,23", nullptr},
      {"n-7", ",123", nullptr},
      {"n-7", "1234,567", nullptr},
      {"n-7", "--4", nullptr},
      {"n-7", "12345678", nullptr},
      {"n5", "6,543", "6543"},
      {"n_5.1", "1,234", nullptr}, // a fill picture has no grouping
      {"n-5.2", "1.25", "1.25"},
      {"n-5.2", "1.255", nullptr},
      {"n-5.2", ".5", "0.5"},
      {"n$9.2B", "$12.50", "12.5"},
      {"n$9.2B", "$1,234.5", "1234.5"},
      {"n$9.2B", "40", "40"},
      {"n$9.2B", "", "0"},
      {"n$9.2B", "$-5", nullptr},
      {"N$-6", "-$45", "-45"},
      {"N$-6", "$-45", "-45"},
      {"N$-6", "$$4", nullptr},
      {"n3", "$4", nullptr},
      {"n*6.2", "**3.50", "3.5"},
  };
  for (const Case &c : cases) {
    const auto value = Picture(c.picture).readNumber(c.typed);
    EXPECT_EQ(value ? value->toString() : "rejected", c.value ? c.value : "rejected")
        << c.picture << " \"" << c.typed << '"';
  }
}

TEST(Picture, ReadsTypedDatesWithATwoDigitYearWindow) {
  const Picture date("d1");
  struct Case {
    const char *typed;
    int y, m, d; // y 0: rejected
  };
  // With 2026 as the current year, two-digit years run from 1946 to 2045. Passing the year in
  // keeps these rows independent of the clock. 1900 was not a leap year, so its February 29 is
  // rejected, and both separators have to be the same.
  const Case cases[] = {
      {"1/5/24", 2024, 1, 5},     {"01/05/2024", 2024, 1, 5}, {"2/29/24", 2024, 2, 29},
      {"12-31-99", 1999, 12, 31}, {"6/1/46", 1946, 6, 1},     {"6/1/45", 2045, 6, 1},
      {"3/1/1900", 1900, 3, 1},   {"2/29/23", 0, 0, 0},       {"2/29/1900", 0, 0, 0},
      {"13/1/24", 0, 0, 0},       {"0/1/24", 0, 0, 0},        {"1/32/24", 0, 0, 0},
      {"1/5", 0, 0, 0},           {"1/5/124", 0, 0, 0},       {"1/5-24", 0, 0, 0},
      {"82537", 0, 0, 0},         {"1/1/1800", 0, 0, 0},      {"a/b/cc", 0, 0, 0},
  };
  for (const Case &c : cases) {
    const auto day = date.readDate(c.typed, 2026);
    if (c.y == 0)
      EXPECT_FALSE(day.has_value()) << c.typed;
    else
      EXPECT_EQ(day, dayNumber(year(c.y) / c.m / c.d)) << c.typed;
  }
  EXPECT_EQ(date.readDate("  ", 2026), 0);
}

TEST(Picture, EntryTextRoundTripsThroughTheField) {
  // A date entry stores the day number's digits, and shows them back.
  const Picture date("d1");
  const std::string today = std::to_string(clockNow().date);
  const std::string shown = date.format(today);
  EXPECT_EQ(date.readText(shown), today);
  EXPECT_EQ(date.readText(""), "");
  EXPECT_FALSE(date.readText("2/30/24").has_value());

  const Picture time("t1");
  EXPECT_EQ(time.readNumber("07:05"), Decimal(timeNumber({7, 5, 0, 0})));
  EXPECT_EQ(time.readNumber("7:05"), Decimal(timeNumber({7, 5, 0, 0})));
  EXPECT_EQ(time.readText(""), "");
  for (const char *bad : {"24:00", "7:60", "7:5", "0705", "7:05pm"})
    EXPECT_FALSE(time.readNumber(bad).has_value()) << bad;

  const Picture text("s5");
  EXPECT_EQ(text.readText("Pine   "), "Pine");
  EXPECT_EQ(text.readText("Pines"), "Pines");
  // Entry rejects a text that is too long, although display would cut it to five characters.
  EXPECT_FALSE(text.readText("Pine Valley").has_value());

  // The stored text drops the currency sign, the comma and the trailing zero.
  EXPECT_EQ(Picture("n$9.2B").readText("$1,234.50"), "1234.5");
  EXPECT_FALSE(Picture("pPage <<<#p").readNumber("Page    1").has_value());
}

} // namespace
} // namespace rl
