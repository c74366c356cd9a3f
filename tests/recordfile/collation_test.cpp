// The default character tables and the collation record's layout.
#include <gtest/gtest.h>

#include "recordfile/collation.h"
#include "recordfile/record_image.h"

namespace rl {
namespace {

TEST(Collation, DefaultTables) {
  const Collation c = Collation::defaults();
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(c.block[Collation::kSortOrder + i], i);
    EXPECT_EQ(c.block[Collation::kOemSortOrder + i], i);
  }
  // The partner table works in both directions, lower to upper and upper to lower, and holds 0 for
  // a character without a partner.
  EXPECT_EQ(c.block[Collation::kCasePartner + 'A'], 'a');
  EXPECT_EQ(c.block[Collation::kCasePartner + 'z'], 'Z');
  EXPECT_EQ(c.block[Collation::kCasePartner + '1'], 0);
  EXPECT_EQ(c.block[Collation::kCharClass + 'Q'], Collation::kUpper);
  EXPECT_EQ(c.block[Collation::kCharClass + 'q'], Collation::kLower);
  EXPECT_EQ(c.block[Collation::kCharClass + '7'], Collation::kDigit);
  EXPECT_EQ(c.block[Collation::kCharClass + 0xC4], 0);
  EXPECT_EQ(c.block[Collation::kExpansions], 0);
}

TEST(Collation, RecordDataRoundTripsWithOemFlag) {
  Collation c = Collation::defaults();
  c.oem = true;
  // One byte is moved away from the defaults, so the comparison of the blocks shows that the data
  // itself was read back. The record is the flag byte followed by the block: 1 + 1152 = 1153.
  c.block[5] = 9;
  const std::string data = c.recordData();
  ASSERT_EQ(data.size(), 1153u);
  EXPECT_EQ(data[0], 1);
  Collation back;
  ASSERT_TRUE(back.fromRecordData(data));
  EXPECT_TRUE(back.oem);
  EXPECT_EQ(back.block, c.block);
  EXPECT_FALSE(back.fromRecordData(data.substr(0, 100)));
}

TEST(Collation, OemConversionKeepsAsciiAndRoundTripsLetters) {
  EXPECT_EQ(ansiToOem('A'), 'A');
  EXPECT_EQ(ansiToOem(0xC4), 0x8E); // A with diaeresis
  EXPECT_EQ(oemToAnsi(0x8E), 0xC4);
}

FieldDeclaration textField(FieldType type, std::uint16_t offset, std::uint16_t size) {
  FieldDeclaration f;
  f.type = type;
  f.offset = offset;
  f.size = size;
  return f;
}

// A table with the OEM flag stores its texts in the OEM set (a CSTRING up to
// its zero byte, a PSTRING after its length byte) and reads them back.
TEST(Collation, OemTablesStoreConvertedTexts) {
  TableDeclaration t;
  t.recordSize = 9;
  t.fields = {textField(FieldType::String, 0, 3), textField(FieldType::CString, 3, 3),
              textField(FieldType::PString, 6, 3)};
  Collation oem = Collation::defaults();
  oem.oem = true;
  // The literal is split because a hex escape takes every hex digit that follows, so "\xC4b" would
  // be a single escape. The length is given because the text contains a zero byte.
  const std::string buffer("\xC4"
                           "b\xC4"
                           "\xC4\0\xC4"
                           "\x01\xC4\xC4",
                           9);
  const std::string stored = storedImage(t, oem, buffer);
  // The STRING converts all its bytes, with b the same in both sets. The CSTRING leaves the byte
  // after its zero alone, and the PSTRING of length 1 converts one character, so both keep a final
  // C4.
  EXPECT_EQ(stored, std::string("\x8E"
                                "b\x8E"
                                "\x8E\0\xC4"
                                "\x01\x8E\xC4",
                                9));
  EXPECT_EQ(bufferImage(t, oem, stored), buffer);
  EXPECT_EQ(storedImage(t, Collation::defaults(), buffer), buffer);
}

} // namespace
} // namespace rl
