// Pages read together with an earlier page of their block: each is checked
// only when first used, and a page the cache holds is never read over.
#include "tests/recordfile/engine_fixture.h"

namespace rl::test {
namespace {

constexpr char kPath[] = "/data/read-ahead.tps";

// Records of 200 bytes without runs, so every leaf has the same class.
std::string leavesOfOneClass() {
  FaultFileSystem fs;
  OpenRecordFile file = openWritable(fs, kPath);
  for (std::uint32_t i = 1; i <= 120; ++i)
    EXPECT_EQ(file->insert(key32(i), runlessData(i)), 0);
  EXPECT_EQ(file.close(), 0);
  return fileBytes(fs, kPath);
}

// Two leaves, the second right after the first in their block.
struct Neighbours {
  std::int64_t first = 0, second = 0;
};

Neighbours neighbouringLeaves(const StoredFile &stored) {
  const Page root = stored.root();
  for (std::int64_t a : root.children)
    for (std::int64_t b : root.children)
      if (b == a + stored.header.classOf(a)) return {a, b};
  ADD_FAILURE() << "no leaf lies right after another";
  return {};
}

// The first leaf starts with the empty record, which no search finds.
std::string lastHeader(const StoredFile &stored, std::int64_t page) {
  return std::string(stored.page(page).records.back().header());
}

TEST(ReadAhead, ADamagedNeighbourFailsOnlyWhenUsed) {
  std::string bytes = leavesOfOneClass();
  const StoredFile stored(bytes);
  const Neighbours leaves = neighbouringLeaves(stored);
  // One record more than the records area holds.
  const std::size_t countAt = pageOffset(leaves.second) + 10;
  bytes[countAt] = static_cast<char>(bytes[countAt] + 1);
  FaultFileSystem fs;
  putFile(fs, kPath, bytes);
  OpenRecordFile file = openWritable(fs, kPath);
  std::optional<Record> record;
  EXPECT_EQ(file->findExact(lastHeader(stored, leaves.first), record), 0);
  EXPECT_TRUE(record);
  EXPECT_EQ(file->failureCheck(), 0);
  EXPECT_EQ(file->findExact(lastHeader(stored, leaves.second), record), err::FileSystemError);
  EXPECT_EQ(file->failureCheck(), check::RecordsOverrunPage);
  EXPECT_EQ(file.close(), 0);
}

TEST(ReadAhead, AChangedPageIsNotReadOver) {
  const std::string bytes = leavesOfOneClass();
  const StoredFile stored(bytes);
  const Neighbours leaves = neighbouringLeaves(stored);
  const std::string added = lastHeader(stored, leaves.second) + "+";
  FaultFileSystem fs;
  putFile(fs, kPath, bytes);
  OpenRecordFile file = openWritable(fs, kPath);
  ASSERT_EQ(file->insert(added, "new"), 0);
  std::optional<Record> record;
  // Reading the first leaf reads on up to the changed one, which stays.
  EXPECT_EQ(file->findExact(lastHeader(stored, leaves.first), record), 0);
  EXPECT_TRUE(record);
  EXPECT_EQ(file->findExact(added, record), 0);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->data(), "new");
  EXPECT_EQ(file.close(), 0);
  file = openWritable(fs, kPath);
  EXPECT_EQ(file->findExact(added, record), 0);
  EXPECT_TRUE(record);
  EXPECT_EQ(file.close(), 0);
  expectSound(fs, kPath);
}

} // namespace
} // namespace rl::test
