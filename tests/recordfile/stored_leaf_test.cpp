// Leaves searched in their stored form: the check at load and the expansion
// a walk reads through give exactly the verdict a full decoding gives (same
// check number, for every kind of damage), and searches through the stored
// form, its index, its fingers and its expanded area find what the decoded
// records hold.
#include <random>

#include "tests/recordfile/engine_fixture.h"

namespace rl::test {
namespace {

constexpr char kPath[] = "/data/leaves.tps";

// The leaf images of a file with compressible and plain records.
std::vector<std::string> leafImages() {
  FaultFileSystem fs;
  OpenRecordFile file = openWritable(fs, kPath);
  std::mt19937 random(7);
  for (std::uint32_t i = 0; i < 600; ++i) {
    std::string data(10 + random() % 700, ' ');
    for (std::size_t j = 0; j < data.size(); j += 1 + random() % (i % 3 ? 9 : 2))
      data[j] = static_cast<char>('a' + random() % 26);
    EXPECT_EQ(file->insert(key32(i * 37 % 600, "R"), data), 0);
  }
  EXPECT_EQ(file.close(), 0);
  const StoredFile stored(fileBytes(fs, kPath));
  std::vector<std::string> images;
  for (int cls = 1; cls < 60; ++cls)
    for (std::uint32_t n = stored.header.start[cls]; n < stored.header.end[cls]; n += cls) {
      std::string image = stored.bytes.substr(pageOffset(n), cls * kUnit);
      if (image[12] == 0) images.push_back(std::move(image));
    }
  return images;
}

// The verdict of decoding the whole page and checking its order.
int decodedVerdict(const std::string &image) {
  Page page;
  if (int failed = decodePage(image, page)) return failed;
  for (std::size_t j = 1; j < page.records.size(); ++j)
    if (compareHeaders(page.records[j - 1].header(), page.records[j].header()) >= 0)
      return check::TreeShapeBroken;
  return 0;
}

TEST(StoredLeaf, CheckAgreesWithDecodingOnDamagedImages) {
  const std::vector<std::string> images = leafImages();
  ASSERT_GT(images.size(), 10u);
  std::mt19937 random(11);
  int damaged = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string image = images[random() % images.size()];
    for (int flips = 1 + random() % 3; flips-- > 0;)
      image[4 + random() % (image.size() - 4)] = static_cast<char>(random());
    const int expected = decodedVerdict(image);
    damaged += expected != 0;
    StoredIndex index;
    ASSERT_EQ(checkStoredImage(image, &index), expected) << "round " << round;
    std::string area;
    ASSERT_EQ(expandStoredImage(image, area), expected) << "round " << round;
  }
  EXPECT_GT(damaged, 1000) << "the damage reaches the checks";
}

TEST(StoredLeaf, StoredSearchesFindWhatDecodingHolds) {
  for (const std::string &image : leafImages()) {
    ASSERT_EQ(checkStoredImage(image), 0);
    Page page;
    ASSERT_EQ(decodePage(image, page), 0);
    StoredIndex index;
    ASSERT_EQ(checkStoredImage(image, &index), 0);
    ASSERT_EQ(index.size(), page.records.size());
    StoredRecords walk(image);
    std::string area;
    ASSERT_EQ(expandStoredImage(image, area), 0);
    StoredRecords expanded(area, page.records.size());
    for (std::size_t j = 0; j < page.records.size(); ++j) {
      const Record &expected = page.records[j];
      Record viaIndex, viaWalk, viaArea;
      ASSERT_EQ(expanded.next(), 0);
      ASSERT_EQ(expanded.take(viaArea), 0);
      EXPECT_EQ(viaArea.bytes, expected.bytes);
      ASSERT_EQ(index.lowerBound(expected.header()), j);
      ASSERT_EQ(index.take(j, viaIndex), 0);
      ASSERT_EQ(walk.next(), 0);
      ASSERT_EQ(walk.header(), expected.header());
      if (j % 2) {
        ASSERT_EQ(walk.take(viaWalk), 0);
        EXPECT_EQ(viaWalk.bytes, expected.bytes);
      }
      EXPECT_EQ(viaIndex.bytes, expected.bytes);
      EXPECT_EQ(viaIndex.headerLength, expected.headerLength);
    }
    EXPECT_FALSE(walk.more());
    EXPECT_FALSE(expanded.more());
  }
}

} // namespace
} // namespace rl::test
