// The bytes a record file is written with depend only on the operations
// made, never on how the engine holds pages in memory: a fixed mixed workload
// (adds that split pages, compressible and plain records, same-length and
// resizing rewrites, removes that free pages, several commits and a reopen)
// must always give the same file, checked by its digest.
#include <random>

#include "tests/recordfile/engine_fixture.h"
#include "tests/support/digest.h"

namespace rl::test {
namespace {

constexpr char kPath[] = "/data/stable.tps";

// Record data of the given size: blank runs with some varying bytes, or no
// runs at all.
std::string dataFor(std::mt19937 &random, std::size_t size) {
  std::string out(size, ' ');
  const bool plain = random() % 4 == 0;
  for (std::size_t i = 0; i < size; ++i)
    if (plain || random() % 8 == 0) out[i] = static_cast<char>('a' + (i * 7 + random() % 3) % 26);
  return out;
}

void run(FaultFileSystem &fs) {
  std::mt19937 random(20261220);
  OpenRecordFile file = openWritable(fs, kPath);
  ASSERT_TRUE(file);
  for (std::uint32_t i = 0; i < 3000; ++i) {
    std::string header = key32(i * 7919 % 3000, "K");
    ASSERT_EQ(file->insert(header, dataFor(random, 20 + random() % 900)), 0) << i;
    if (i % 700 == 699) {
      ASSERT_EQ(file->commit(), 0);
    }
  }
  ASSERT_EQ(file->commit(), 0);
  for (std::uint32_t i = 0; i < 3000; i += 3) {
    std::optional<Record> record;
    ASSERT_EQ(file->findExact(key32(i, "K"), record), 0);
    ASSERT_TRUE(record);
    const std::size_t size = i % 2 ? record->data().size() : 10 + random() % 2000;
    ASSERT_EQ(file->replaceData(key32(i, "K"), dataFor(random, size)), 0) << i;
  }
  for (std::uint32_t i = 1; i < 3000; i += 4)
    ASSERT_EQ(file->remove(key32(i, "K")), 0) << i;
  ASSERT_EQ(file->commit(), 0);
  ASSERT_EQ(file.close(), 0);

  file = openWritable(fs, kPath);
  ASSERT_TRUE(file);
  for (std::uint32_t i = 0; i < 400; ++i)
    ASSERT_EQ(file->insert(key32(i, "A"), dataFor(random, 5 + random() % 300)), 0) << i;
  for (std::uint32_t i = 2; i < 1500; i += 4)
    ASSERT_EQ(file->remove(key32(i, "K")), 0) << i;
  ASSERT_EQ(file.close(), 0);
}

TEST(StableBytes, AFixedWorkloadAlwaysWritesTheSameFile) {
  FaultFileSystem fs;
  run(fs);
  expectSound(fs, kPath);
  const std::string bytes = fileBytes(fs, kPath);
  EXPECT_EQ(bytes.size(), 729088u);
  EXPECT_EQ(fnv1a(bytes), 0x8066623e03247cdeull) << std::hex << fnv1a(bytes);
}

} // namespace
} // namespace rl::test
