/*
 * Pins down the helpers for fixed-length text fields: a comparison in which trailing blanks carry
 * no weight, and the setting, reading and trimming of char arrays. The comparison runs from a
 * table in both directions. The field test reuses one buffer, so each setText must also blank out
 * what the longer text before it left.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace rl {
namespace {

TEST(Text, ComparesByteCodesWithTheShorterBlankPadded) {
  struct Case {
    std::string_view a, b;
    int order;
  };
  const Case cases[] = {
      {"ab", "ab   ", 0},
      {"", "   ", 0},
      {"ab", "ab!", -1}, // blank before '!'
      {"Zebra", "apple", -1},
      {"ab", "ab\xE9", -1}, // codes above 127 sort last
      {"ab\t", "ab", -1},
      {"b", "abc", 1},
      // Past the first eight bytes, where whole words are compared.
      {"Pebble Beach Golf Links", "Pebble Beach Golf Links   ", 0},
      {"Pebble Beach Golf Links", "Pebble Beach Golf Linkz", -1},
      {"Pebble Beach \xE9", "Pebble Beach z", 1},
      {"Pebble Beach Golf Links\t", "Pebble Beach Golf Links", -1},
      {"Pebble B", "Pebble Bx", -1},
  };
  for (const Case &c : cases) {
    const int got = compareText(c.a, c.b);
    // Only the sign is compared: a result of 5 becomes 1 - 0 = 1 and -3 becomes 0 - 1 = -1, so
    // compareText may return any magnitude.
    EXPECT_EQ((got > 0) - (got < 0), c.order) << '"' << c.a << "\" \"" << c.b << '"';
    const int back = compareText(c.b, c.a);
    EXPECT_EQ((back > 0) - (back < 0), -c.order);
  }
}

TEST(Text, FieldsAreCutAndBlankPadded) {
  char field[6];
  setText(field, "Pine Valley");
  // All six bytes hold text, which leaves no room for a terminating null.
  EXPECT_EQ(fieldText(field), "Pine V");
  setText(field, "Oak");
  EXPECT_EQ(fieldText(field), "Oak   ");
  EXPECT_EQ(trimmedText(field), "Oak");
  EXPECT_FALSE(isBlank(field));
  setText(field, "");
  EXPECT_EQ(fieldText(field), "      ");
  EXPECT_TRUE(isBlank(field));
  EXPECT_EQ(withoutBlanks("  a b  "), "a b");
  EXPECT_EQ(withoutBlanks("   "), "");
  // Blanks are passed over eight at a time: texts and paddings around that.
  for (const std::string text : {"", "x", "a b", "1234567", "12345678", "x 2345678 x"})
    for (std::size_t blanks : {0, 1, 7, 8, 9, 16, 17})
      EXPECT_EQ(withoutTrailingBlanks(text + std::string(blanks, ' ')), text)
          << "text \"" << text << "\" and " << blanks << " blanks";
}

} // namespace
} // namespace rl
