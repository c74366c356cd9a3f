// The default character tables and the collation record's layout.
#include <gtest/gtest.h>

#include "recordfile/collation.h"

namespace rl {
namespace {

TEST(Collation, DefaultTables) {
  const Collation c = Collation::defaults();
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(c.block[Collation::kSortOrder + i], i);
    EXPECT_EQ(c.block[Collation::kOemSortOrder + i], i);
  }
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

} // namespace
} // namespace rl
