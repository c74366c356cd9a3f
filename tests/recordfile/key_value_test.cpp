// Key component encoding: byte order equals field order for every type,
// descending components reverse it, texts fold case and nulls are detected.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "recordfile/key_value.h"

namespace rl {
namespace {

// Turns raw field images into key bytes and checks both the exact bytes and the order they sort
// in. Small helpers build a field declaration and an image, then encode them under the default
// collation, so a case needs only a type and a value. The last tests move from single components
// to whole keys: when a key counts as null, and where its record number is kept.
std::string hex(const std::string &bytes) {
  static const char *digits = "0123456789ABCDEF";
  std::string out;
  // The unsigned type matters: a byte such as FF held in a signed char would give a negative index
  // into the digits.
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

FieldDeclaration field(FieldType type, std::uint16_t size) {
  FieldDeclaration f;
  f.type = type;
  f.size = size;
  return f;
}

// Copies the value in the machine's own byte order, as it lies in memory; putting the most
// significant byte first is left to the encoding under test.
template <typename T> std::string image(T value) {
  std::string s(sizeof value, '\0');
  std::memcpy(s.data(), &value, sizeof value);
  return s;
}

std::string encode(FieldType type, const std::string &img, bool descending = false,
                   bool caseless = false) {
  return encodeComponent(field(type, static_cast<std::uint16_t>(img.size())), img, descending,
                         caseless, Collation::defaults());
}

TEST(KeyComponent, BytesOfNumbersAndDecimals) {
  struct Case {
    FieldType type;
    std::string image;
    const char *expected;
  };
  // Signed numbers have their top bit flipped, so -1 (FF FF FF FF) becomes 7F FF FF FF and sorts
  // below 1, which becomes 80 00 00 01. The negative decimal is the complement of the positive
  // one: 80 75 against 7F 8A. In the CSTRING and PSTRING cases, bytes beyond the text become zero,
  // so leftovers cannot make equal texts differ, and the PSTRING's length byte is dropped.
  const std::vector<Case> cases{
      {FieldType::Long, image<std::int32_t>(1), "80 00 00 01"},
      {FieldType::Long, image<std::int32_t>(-1), "7F FF FF FF"},
      {FieldType::Short, image<std::int16_t>(0), "80 00"},
      {FieldType::Decimal, std::string("\x00\x75", 2), "80 75"},
      {FieldType::Decimal, std::string("\xF0\x75", 2), "7F 8A"},
      {FieldType::ULong, image<std::uint32_t>(0x01020304), "01 02 03 04"},
      {FieldType::Date, image<std::uint32_t>(0x01020304), "01 02 03 04"},
      {FieldType::Byte, std::string("\x07", 1), "07"},
      {FieldType::SReal, image<float>(1.0f), "BF 80 00 00"},
      {FieldType::CString, std::string("ab\0xy", 5), "61 62 00 00 00"},
      {FieldType::PString,
       std::string("\x02"
                   "abzz",
                   5),
       "61 62 00 00 00"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(hex(encode(c.type, c.image)), c.expected) << static_cast<int>(c.type);
}

// Each list is in ascending field order; ascending keys must keep it and
// descending keys must reverse it.
TEST(KeyComponent, OrderFollowsValueForEveryNumericType) {
  // Values are chosen where a plain copy or a wrong sign rule would fail. For example, 0x80000000
  // as ULong must stay above 5, which flipping the top bit would undo.
  const std::vector<std::pair<FieldType, std::vector<std::string>>> series{
      {FieldType::Short,
       {image<std::int16_t>(-300), image<std::int16_t>(-1), image<std::int16_t>(0),
        image<std::int16_t>(1), image<std::int16_t>(300)}},
      {FieldType::Long,
       {image<std::int32_t>(-70000), image<std::int32_t>(-1), image<std::int32_t>(0),
        image<std::int32_t>(70000)}},
      {FieldType::UShort,
       {image<std::uint16_t>(1), image<std::uint16_t>(256), image<std::uint16_t>(65535)}},
      {FieldType::Time, {image<std::uint32_t>(1), image<std::uint32_t>(8640001)}},
      {FieldType::ULong, {image<std::uint32_t>(5), image<std::uint32_t>(0x80000000u)}},
      {FieldType::SReal,
       {image<float>(-2.5f), image<float>(-0.5f), image<float>(0.0f), image<float>(0.25f),
        image<float>(1e10f)}},
      {FieldType::Real,
       {image<double>(-1e300), image<double>(-1.0), image<double>(0.0), image<double>(3.0)}},
      // DECIMAL(3,1): -0.5, 0.0, 0.5, 7.5
      {FieldType::Decimal,
       {std::string("\x10\x05", 2), std::string("\x00\x00", 2), std::string("\x00\x05", 2),
        std::string("\x00\x75", 2)}},
  };
  for (const auto &[type, values] : series)
    for (std::size_t i = 1; i < values.size(); ++i) {
      // Strings compare their characters as unsigned bytes, so this is the byte order of the keys.
      // Checking neighbours is enough, as the order of the whole list follows from them.
      EXPECT_LT(encode(type, values[i - 1]), encode(type, values[i]))
          << static_cast<int>(type) << " at " << i;
      EXPECT_GT(encode(type, values[i - 1], true), encode(type, values[i], true))
          << static_cast<int>(type) << " descending at " << i;
    }
}

TEST(KeyComponent, TextsFoldCaseOnlyUnderCaseInsensitiveKeys) {
  EXPECT_EQ(encode(FieldType::String, "ABC ", false, true), "abc ");
  EXPECT_EQ(encode(FieldType::String, "ABC ", false, true),
            encode(FieldType::String, "abc ", false, true));
  // Without folding the bytes are kept, and 'A' (41) sorts before 'a' (61).
  EXPECT_LT(encode(FieldType::String, "ABC "), encode(FieldType::String, "abc "));
  // A group is treated as text even when it holds numbers.
  EXPECT_EQ(encode(FieldType::Group, "Q1\x01", false, true), "q1\x01");
}

TEST(KeyComponent, ExpansionsReplaceACharacterByTwoAndCutToSize) {
  Collation c = Collation::defaults();
  const std::uint8_t sharpS = 0xDF;
  // An expansion entry is three bytes: the character, then the two that replace it.
  c.block[Collation::kExpansions + 0] = sharpS;
  c.block[Collation::kExpansions + 1] = 's';
  c.block[Collation::kExpansions + 2] = 's';
  const std::string img = std::string("a") + static_cast<char>(sharpS) + "b";
  // The three characters expand to "assb", and the cut to the field size of 3 leaves "ass". This
  // happens although the key is case sensitive.
  EXPECT_EQ(encodeComponent(field(FieldType::String, 3), img, false, false, c), "ass");
}

TEST(KeyValue, NullDetectionPerType) {
  TableDeclaration t;
  t.recordSize = 16;
  t.fields = {field(FieldType::String, 4), field(FieldType::Short, 2), field(FieldType::CString, 4),
              field(FieldType::Decimal, 2)};
  t.fields[1].offset = 4;
  t.fields[2].offset = 6;
  t.fields[3].offset = 10;
  KeyDeclaration key;
  key.flags = KeyFlag::Optional;
  key.components = {{0, false}, {1, false}, {2, false}, {3, false}};
  std::string img(16, '\0');
  // Spaces make the STRING null, while the number and decimal are null as zero bytes.
  std::memcpy(img.data(), "    ", 4);
  img[7] = 'x'; // after the CSTRING's zero first byte: still null
  EXPECT_TRUE(isNullKey(t, key, img));
  // One byte inside each component in turn: STRING at 0, SHORT at 4, CSTRING at 6 and the
  // DECIMAL's second byte at 11. A single component that is not null is enough to make the key not
  // null.
  for (int changed : {0, 4, 6, 11}) {
    std::string other = img;
    other[changed] = '1';
    EXPECT_FALSE(isNullKey(t, key, other)) << changed;
  }
}

TEST(KeyValue, RecordsOfKeysWithAndWithoutDuplicates) {
  KeyDeclaration dup;
  dup.flags = KeyFlag::Duplicates;
  KeyDeclaration unique;
  const KeyRecord a = makeKeyRecord(1, 2, dup, "v", 0x0A0B0C0D);
  // The header holds 1 in four bytes, 2 in one byte, the value (76 is 'v') and then the record
  // number, which keeps the headers of equal values distinct and in record order.
  EXPECT_EQ(hex(a.header), "00 00 00 01 02 76 0A 0B 0C 0D");
  EXPECT_TRUE(a.data.empty());
  const KeyRecord b = makeKeyRecord(1, 2, unique, "v", 7);
  // Without duplicates the record number moves to the data, so two records with the same value
  // would have the same header.
  EXPECT_EQ(hex(b.header), "00 00 00 01 02 76");
  EXPECT_EQ(hex(b.data), "00 00 00 07");
  // The record number is found in either place, from the key record alone.
  EXPECT_EQ(a.recno(), 0x0A0B0C0Du);
  EXPECT_EQ(b.recno(), 7u);
}

} // namespace
} // namespace rl
