/*
 * Checks the conversion between stored Windows-1252 bytes and QString: the 256 byte values survive
 * the round trip, and a refused store leaves the field as it was.
 */
#include "platform/ui/stored_text.h"

#include <gtest/gtest.h>

namespace rl {
namespace {

TEST(StoredText, QStringRoundTripsEveryByte) {
  for (int b = 0; b < 256; ++b) {
    const std::string stored(1, static_cast<char>(b));
    const QString shown = fromStoredText(stored);
    EXPECT_EQ(storedWidth(shown), 1u) << b;
    const Windows1252 back = toStoredText(shown);
    ASSERT_TRUE(back) << b;
    EXPECT_EQ(back.bytes, stored) << b;
  }
}

TEST(StoredText, FieldsAndRefusals) {
  char field[8];
  // A false result means the text was stored: its seven characters take seven bytes and a blank
  // fills the eighth.
  EXPECT_FALSE(storeQString(field, QStringLiteral("Étang €")));
  EXPECT_EQ(std::string(field, 8), "\xC9tang \x80 ");
  EXPECT_EQ(fieldQString(field), QStringLiteral("Étang €"));

  const auto refused = storeQString(field, QStringLiteral("Wrocław"));
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->codePoint, U'ł');
  EXPECT_EQ(fieldQString(field), QStringLiteral("Étang €"));

  const QString loneSurrogate(QChar(0xD800));
  EXPECT_FALSE(toStoredText(loneSurrogate));
  // U+1F3CC is four bytes in UTF-8 and two units in a QString, yet it counts as one character of
  // width.
  EXPECT_EQ(storedWidth(QString::fromUtf8("\xF0\x9F\x8F\x8C")), 1u);
}

} // namespace
} // namespace rl
