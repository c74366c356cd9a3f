/*
 * Checks the conversion between UTF-8 text and single Windows-1252 bytes, first for whole strings
 * and then for fixed-width record fields. The early tests go through the byte values in both
 * directions; the later ones cover text that cannot be stored, either because the set lacks a
 * character or because the input is not valid UTF-8. A refusal carries the character and its
 * position, from which the user's message is built. The field functions return something true only
 * on refusal, so EXPECT_FALSE marks a successful store, and a refusal must leave the field's old
 * bytes in place.
 */
#include "platform/charset.h"

#include <gtest/gtest.h>

namespace rl {
namespace {

// Every byte the set defines, and the code point it stands for.
TEST(Charset, EveryByteRoundTripsThroughUtf8) {
  for (int b = 0; b < 256; ++b) {
    // The count-and-character constructor keeps byte 0 as a string of length one; built from a C
    // string it would be empty.
    const std::string stored(1, static_cast<char>(b));
    const std::string utf8 = fromWindows1252(stored);
    const Windows1252 back = toWindows1252(utf8);
    ASSERT_TRUE(back) << b;
    EXPECT_EQ(back.bytes, stored) << b;
    EXPECT_EQ(windows1252Width(utf8), 1u) << b;
  }
}

// 0x80 to 0x9F as the published code page table maps them: 27 characters;
// the five bytes it leaves undefined stand for the control characters of
// the same number, so every byte still reads and writes back.
TEST(Charset, HighControlBytesAreTheCodePageCharacters) {
  const char *const table[32] = {
      "\u20AC", "\u0081", "\u201A", "\u0192", "\u201E", "\u2026", "\u2020", "\u2021",
      "\u02C6", "\u2030", "\u0160", "\u2039", "\u0152", "\u008D", "\u017D", "\u008F",
      "\u0090", "\u2018", "\u2019", "\u201C", "\u201D", "\u2022", "\u2013", "\u2014",
      "\u02DC", "\u2122", "\u0161", "\u203A", "\u0153", "\u009D", "\u017E", "\u0178"};
  for (int i = 0; i < 32; ++i) {
    // Index i stands for byte 0x80 + i: entry 25 is the trade mark sign, so byte 0x99 must read as
    // U+2122 and be written back as 0x99.
    const std::string byte(1, static_cast<char>(0x80 + i));
    SCOPED_TRACE(0x80 + i);
    EXPECT_EQ(fromWindows1252(byte), table[i]);
    const Windows1252 stored = toWindows1252(table[i]);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored.bytes, byte);
  }
  // From 0xA0 up, byte and code point have the same number, so 0xE2 is U+00E2.
  EXPECT_EQ(fromWindows1252("\xE2\xFF"), "âÿ");
}

TEST(Charset, AccentedNameIsOneBytePerCharacter) {
  const std::string name = "Château de la Brûlerie – Étang";
  const Windows1252 stored = toWindows1252(name);
  ASSERT_TRUE(stored);
  // The dash takes three bytes in UTF-8 but one, 0x96, when stored, so width has to be measured in
  // characters.
  EXPECT_EQ(stored.bytes, "Ch\xE2teau de la Br\xFBlerie \x96 \xC9tang");
  EXPECT_EQ(windows1252Width(name), stored.bytes.size());
  EXPECT_EQ(fromWindows1252(stored.bytes), name);
}

TEST(Charset, RefusesWhatTheSetCannotHoldNamingTheCharacter) {
  const struct {
    const char *text;
    char32_t codePoint;
    std::size_t index;
    const char *described;
  } cases[] = {{"Łódź", 0x141, 0, "\"Ł\" (U+0141)"},
               {"Zielona Góra Golf ł", 0x142, 18, "\"ł\" (U+0142)"},
               {"Hole in one \xF0\x9F\x8F\x8C", 0x1F3CC, 12, "\"\xF0\x9F\x8F\x8C\" (U+1F3CC)"},
               {"a\u0080b", 0x80, 1, "\"\u0080\" (U+0080)"}};
  for (const auto &c : cases) {
    const Windows1252 stored = toWindows1252(c.text);
    ASSERT_FALSE(stored) << c.text;
    EXPECT_EQ(stored.refused->codePoint, c.codePoint);
    EXPECT_EQ(stored.refused->index, c.index);
    EXPECT_EQ(stored.refused->describe(), c.described);
  }
  EXPECT_EQ(unstorableMessage(*toWindows1252("Łeba").refused, "Course Name"),
            "The character \"Ł\" (U+0141) in Course Name cannot be stored: the files hold only "
            "Western European (Windows-1252) characters.");
}

TEST(Charset, RefusesTextThatIsNotUtf8) {
  // In order: a lead byte without its continuation, an overlong form, a surrogate (U+D800), a
  // value above U+10FFFF, and a sequence cut off at the end of the text.
  for (const char *bad : {"Ch\xE2teau", "\xC0\xA9", "\xED\xA0\x80", "\xF4\x90\x80\x80", "ab\xC3"}) {
    const Windows1252 stored = toWindows1252(bad);
    ASSERT_FALSE(stored) << bad;
    EXPECT_TRUE(stored.refused->malformedUtf8);
  }
  const Unstorable refused = *toWindows1252("Ch\xE2teau").refused;
  EXPECT_EQ(refused.index, 2u);
  EXPECT_EQ(unstorableMessage(refused, "line 2, COURSE"),
            "line 2, COURSE is not UTF-8 text (byte 0xE2).");
}

TEST(Charset, StoresInAFieldCutToItsWidthInCharacters) {
  char field[6];
  // Filling with 'x' makes any byte the store fails to write visible in the comparison.
  std::memset(field, 'x', sizeof field);
  EXPECT_FALSE(storeWindows1252(field, "Brûlé golf"));
  // Six characters fit, so the cut falls just after the space; fieldUtf8 then drops that trailing
  // space.
  EXPECT_EQ(std::string(field, 6), "Br\xFBl\xE9 ");
  EXPECT_EQ(fieldUtf8(field), "Brûlé");
  EXPECT_TRUE(storeWindows1252(field, "ł"));
  EXPECT_EQ(std::string(field, 6), "Br\xFBl\xE9 ") << "a refusal leaves the field alone";
  EXPECT_EQ(windows1252Width("Étang\xE2"), 6u) << "a bad byte counts as one";
  EXPECT_EQ(cutToWidth("Brûlé golf", 5), "Brûlé");
  EXPECT_EQ(cutToWidth("Brûlé", 3), "Brû");
  EXPECT_EQ(cutToWidth("Brû", 40), "Brû");
}

TEST(Charset, FileNamesAreStoredWholeOrRefused) {
  char field[24];
  std::memset(field, 'x', sizeof field);
  EXPECT_FALSE(storeFileName(field, "/home/zoë/Étang.jpg"));
  EXPECT_EQ(fieldUtf8(field), "/home/zoë/Étang.jpg");

  const auto foreign = storeFileName(field, "/home/zoë/Wrocław.jpg");
  ASSERT_TRUE(foreign);
  EXPECT_NE(foreign->find("\"/home/zoë/Wrocław.jpg\""), std::string::npos) << *foreign;
  EXPECT_NE(foreign->find("\"ł\" (U+0142)"), std::string::npos) << *foreign;
  // Unlike plain text, a path is not cut to fit, since a shortened path would name another file.
  // This one has 32 characters for 24 places.
  const auto longName = storeFileName(field, "/home/zoë/a-much-longer-name.jpg");
  ASSERT_TRUE(longName);
  EXPECT_NE(longName->find("longer than 24 characters"), std::string::npos) << *longName;
  EXPECT_TRUE(storeFileName(field, "/home/\xE9.jpg"));
  EXPECT_EQ(fieldUtf8(field), "/home/zoë/Étang.jpg") << "a refusal leaves the field alone";

  // The field's width exactly, counted in stored characters (the path is 26
  // bytes of UTF-8), fits; one character more does not.
  EXPECT_FALSE(storeFileName(field, "/home/zoë/Étang-1234.jpg"));
  EXPECT_EQ(fieldUtf8(field), "/home/zoë/Étang-1234.jpg");
  EXPECT_TRUE(storeFileName(field, "/home/zoë/Étang-12345.jpg"));
}

} // namespace
} // namespace rl
