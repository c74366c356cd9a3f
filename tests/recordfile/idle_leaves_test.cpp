// A long transaction holds the changed leaves it has passed as their images:
// they are searched, walked and changed again as before, and the commit
// writes the same records.
#include "tests/recordfile/engine_fixture.h"

namespace rl::test {
namespace {

constexpr char kPath[] = "/data/idle-leaves.tps";

// 1,700 bytes that differ by n, so a leaf holds a few records.
std::string longData(std::uint32_t n) {
  std::string data;
  while (data.size() < 1700)
    data += runlessData(n);
  data.resize(1700);
  return data;
}

TEST(IdleLeaves, ALongTransactionReadsAndChangesLeavesItPassed) {
  FaultFileSystem fs;
  OpenRecordFile file = openWritable(fs, kPath);
  // About 2,000 changed leaves, so the early ones fall idle more than once.
  constexpr std::uint32_t kCount = 8000;
  for (std::uint32_t i = 1; i <= kCount; ++i)
    ASSERT_EQ(file->insert(key32(i), longData(i)), 0) << i;
  std::optional<Record> record;
  ASSERT_EQ(file->findExact(key32(7), record), 0);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->data(), longData(7));
  // Changes to idle leaves: one replaced, one removed, one added between.
  ASSERT_EQ(file->replaceData(key32(20), "short"), 0);
  ASSERT_EQ(file->remove(key32(30)), 0);
  ASSERT_EQ(file->insert(key32(40) + "+", "between"), 0);
  for (std::uint32_t i = kCount + 1; i <= kCount + 6000; ++i)
    ASSERT_EQ(file->insert(key32(i), longData(i)), 0) << i;
  const auto expectAll = [&](RecordFile &f) {
    const std::vector<Record> all = allRecords(f);
    ASSERT_EQ(all.size(), kCount + 6000); // one removed, one added
    std::size_t at = 0;
    for (std::uint32_t i = 1; i <= kCount + 6000; ++i) {
      if (i == 30) continue;
      ASSERT_EQ(all[at].header(), key32(i)) << i;
      EXPECT_EQ(all[at].data(), i == 20 ? std::string("short") : longData(i)) << i;
      ++at;
      if (i == 40) {
        EXPECT_EQ(all[at++].data(), "between");
      }
    }
  };
  expectAll(*file);
  ASSERT_EQ(file.close(), 0);
  expectSound(fs, kPath);
  file = openWritable(fs, kPath);
  expectAll(*file);
  EXPECT_EQ(file.close(), 0);
}

} // namespace
} // namespace rl::test
