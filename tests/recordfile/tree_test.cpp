// Tree maintenance: the split rule, separators that follow the first record
// of their page, pages freed when they empty, and a long random run against
// an ordered map.
#include <map>
#include <random>

#include "tests/recordfile/engine_fixture.h"

namespace rl::test {
namespace {

// Records are inserted, removed and replaced through the engine on an in-memory file, and the
// stored bytes are then decoded to see which pages the tree really has. The decoders read the file
// and not the open engine, so a commit or close has to come before each look at the pages. Page
// record counts include the record with the empty header, while allRecords leaves it out, so the
// two differ by one. Fixed seeds start the random runs from the same generator state each time.
constexpr char kPath[] = "/data/tree.tps";

// Bytes rise by one and start over after 61 of them, so no byte equals its neighbour. Seed 1 gives
// 7 up to 67 and then 7 again; another seed shifts the start by 7.
std::string noRuns(std::size_t size, std::uint32_t seed) {
  std::string out;
  for (std::size_t i = 0; i < size; ++i)
    out.push_back(static_cast<char>(seed * 7 + i % 61));
  return out;
}

TEST(Tree, SplitRule) {
  struct Case {
    int records; // besides the empty record
    std::size_t length;
    std::vector<std::size_t> leaves; // records per leaf; one leaf: no split
  };
  // The leaf holds the empty record (5) besides the records: estimate
  // 13 + 5 + n (length + 5).
  const Case cases[] = {
      {20, 200, {10, 11}}, // 21 records, estimate 4118 > 4096: the smaller half stays
      {20, 190, {21}},     // 21 records, estimate 3918
      {19, 700, {20}},     // 20 records, estimate 13413: not many enough
      {2, 7500, {3}},      // estimate 15028
      // 3 records, estimate 15228 > 15094: halves are split again while too big.
      {2, 7600, {1, 1, 1}},
  };
  for (const auto &c : cases) {
    FaultFileSystem fs;
    OpenRecordFile file = openWritable(fs, kPath);
    // The case length counts the 4 key bytes too, so length 200 means 196 bytes of data.
    for (int i = 0; i < c.records; ++i)
      ASSERT_EQ(file->insert(key32(i + 1), noRuns(c.length - 4, i)), 0);
    ASSERT_EQ(file.close(), 0);
    const StoredFile stored(fileBytes(fs, kPath));
    const Page root = stored.root();
    std::vector<std::size_t> leaves;
    // A root at level 0 is itself the only leaf and has no children, so the loop below then adds
    // nothing.
    if (root.level == 0) leaves.push_back(root.records.size());
    for (std::size_t j = 0; j < root.children.size(); ++j) {
      const Page leaf = stored.page(root.children[j]);
      // The root keeps one separator per child, equal to the first header on that child's page;
      // for the leftmost leaf both are the empty header.
      EXPECT_EQ(leaf.records.front().header(), root.records[j].header());
      leaves.push_back(leaf.records.size());
    }
    EXPECT_EQ(leaves, c.leaves) << c.records << " x " << c.length;
  }
}

// Two of these records together would estimate 13 + 2 * 15009 = 30031, so no leaf may keep two;
// the empty record is the only one that can share a page with another.
TEST(Tree, OneRecordPagesAreNotSplit) {
  FaultFileSystem fs;
  OpenRecordFile file = openWritable(fs, kPath);
  // Each record alone exceeds the limit (estimate 13 + 15005 + 5).
  for (std::uint32_t i = 1; i <= 3; ++i)
    ASSERT_EQ(file->insert(key32(i), noRuns(15000, i)), 0);
  ASSERT_EQ(file.close(), 0);
  const StoredFile stored(fileBytes(fs, kPath));
  const Page root = stored.root();
  ASSERT_EQ(root.level, 1);
  for (auto child : root.children)
    EXPECT_LE(stored.page(child).records.size(), 1u + 1u);
  // Reopening shows that a tree of such large pages is still readable from the file, and that the
  // empty record is not counted.
  OpenRecordFile again = openWritable(fs, kPath);
  EXPECT_EQ(allRecords(*again).size(), 3u);
  EXPECT_EQ(again.close(), 0);
}

// A two-level tree: root with children [empty, 1..9] and [10..20].
class TwoLevels : public testing::Test {
protected:
  // Twenty records of length 200 plus the empty one make 21, the smallest count that splits, into
  // 10 and 11. A failed assertion here keeps the test body from running on a tree of another
  // shape.
  void SetUp() override {
    file = openWritable(fs, kPath);
    for (std::uint32_t i = 1; i <= 20; ++i)
      ASSERT_EQ(file->insert(key32(i), noRuns(196, i)), 0);
    ASSERT_EQ(file->commit(), 0);
    ASSERT_EQ(rootSeparators(), (std::vector<std::string>{"", key32(10)}));
  }
  // Reads the stored root, so changes must be committed before the call.
  std::vector<std::string> rootSeparators() {
    std::vector<std::string> out;
    for (const auto &r : StoredFile(fileBytes(fs, kPath)).root().records)
      out.emplace_back(r.header());
    return out;
  }
  FaultFileSystem fs;
  OpenRecordFile file;
};

// Key 10 is the first record of the second leaf, so its removal must also change the root,
// although the leaf itself stays.
TEST_F(TwoLevels, RemovingFirstRecordReplacesTheSeparator) {
  ASSERT_EQ(file->remove(key32(10)), 0);
  ASSERT_EQ(file->commit(), 0);
  EXPECT_EQ(rootSeparators(), (std::vector<std::string>{"", key32(11)}));
  EXPECT_EQ(file.close(), 0);
}

TEST_F(TwoLevels, EmptiedPageIsFreedWithItsSeparator) {
  const std::uint64_t twoLeaves = file->endOfData();
  // These eleven keys are the whole second leaf; the last removal empties it.
  for (std::uint32_t i = 10; i <= 20; ++i)
    ASSERT_EQ(file->remove(key32(i)), 0);
  ASSERT_EQ(file->commit(), 0);
  EXPECT_EQ(rootSeparators(), (std::vector<std::string>{""}));
  EXPECT_LT(file->endOfData(), twoLeaves) << "the freed slot is gone from the blocks";
  EXPECT_EQ(allRecords(*file).size(), 9u);
  // Removing an absent key is an ordinary result, not a consistency failure: failureCheck stays 0
  // and the file stays usable.
  EXPECT_EQ(file->remove(key32(10)), err::RecordNotFound);
  EXPECT_EQ(file->remove(""), err::RecordNotFound) << "the empty record stays";
  EXPECT_EQ(file->failureCheck(), 0);
  EXPECT_EQ(file.close(), 0);
}

TEST_F(TwoLevels, DuplicateAndOverlongInsertsAreConsistencyFailures) {
  // The caller gets one general error; failureCheck tells the reason. The failure sticks, so even
  // a plain search is refused afterwards.
  EXPECT_EQ(file->insert(key32(5), "again"), err::FileSystemError);
  EXPECT_EQ(file->failureCheck(), check::DuplicateHeader);
  EXPECT_EQ(file->fileErrorCode(), "706");
  std::optional<Record> record;
  EXPECT_EQ(file->findExact(key32(5), record), err::FileSystemError) << "marked until closed";
  EXPECT_EQ(file.close(), 0);

  // Closing and reopening clears the mark, so the second failure is seen on its own. The one-byte
  // header brings this record to kMaxRecordLength + 1.
  file = openWritable(fs, kPath);
  EXPECT_EQ(file->insert("h", std::string(kMaxRecordLength, 'x')), err::FileSystemError);
  EXPECT_EQ(file->failureCheck(), check::RecordTooLong);
  EXPECT_EQ(file.close(), 0);
}

TEST(Tree, DeepTreeGrowsAndShrinksBackToTheEmptyRecord) {
  FaultFileSystem fs;
  OpenRecordFile file = openWritable(fs, kPath);
  std::vector<std::uint32_t> keys(8000);
  for (std::uint32_t i = 0; i < keys.size(); ++i)
    keys[i] = i;
  std::mt19937 random(7);
  // Shuffled keys make pages split all over the tree and not just at its right edge; the second
  // shuffle does the same for removals.
  std::shuffle(keys.begin(), keys.end(), random);
  for (auto k : keys)
    ASSERT_EQ(file->insert(key32(k), noRuns(190, k)), 0);
  ASSERT_EQ(file->commit(), 0);
  const FileCheckReport full = checkRecordFile(fileBytes(fs, kPath));
  EXPECT_TRUE(full.sound());
  EXPECT_EQ(full.records, keys.size());
  EXPECT_GE(full.levels, 3u);
  std::shuffle(keys.begin(), keys.end(), random);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    ASSERT_EQ(file->remove(key32(keys[i])), 0);
    // True at 1999, 3999, 5999 and 7999, so the last check falls on the final removal, when the
    // tree is empty.
    if (i % 2000 == 1999) {
      ASSERT_EQ(file->commit(), 0);
      expectSound(fs, kPath);
    }
  }
  EXPECT_TRUE(allRecords(*file).empty());
  ASSERT_EQ(file.close(), 0);
  const StoredFile stored(fileBytes(fs, kPath));
  // After the close the file ends exactly where its data ends, with no freed space left behind it.
  EXPECT_EQ(stored.header.endOfData(), stored.bytes.size());
  // Index levels stay, each down to one separator on the left edge.
  Page page = stored.root();
  while (page.isIndex()) {
    ASSERT_EQ(page.records.size(), 1u);
    page = stored.page(page.children[0]);
  }
  // The one record left on the leaf is the empty one.
  EXPECT_EQ(page.records.size(), 1u);
}

// Random inserts, removals and in-place replacements against std::map, with
// commits, discards and reopenings; searches compared after every round.
TEST(Tree, RandomChangesMatchAnOrderedMap) {
  FaultFileSystem fs;
  std::mt19937 random(20261220);
  std::map<std::string, std::string> model;
  std::map<std::string, std::string> committed;
  OpenRecordFile file = openWritable(fs, kPath);
  // Suffixes of 0 to 2 letters give keys of several lengths, some being prefixes of others, which
  // tests how ties in the first four bytes are ordered.
  auto randomKey = [&] { return key32(random() % 3000) + std::string(random() % 3, 'k'); };
  auto randomData = [&] {
    // About one record in four may be up to 2999 bytes long, the rest stay under 200, and roughly
    // half are a single repeated byte.
    const std::size_t size = random() % 4 == 0 ? random() % 3000 : random() % 200;
    return random() % 2 ? std::string(size, static_cast<char>(random())) : noRuns(size, random());
  };
  for (int round = 0; round < 30; ++round) {
    for (int step = 0; step < 150; ++step) {
      const std::string key = randomKey();
      const bool present = model.count(key) > 0;
      const unsigned action = random() % 10;
      // An absent key is inserted for actions 0 to 5 and otherwise skipped. A present key is
      // removed for 0 to 8 and replaced only for 9.
      if (action < 6 && !present) {
        const std::string data = randomData();
        ASSERT_EQ(file->insert(key, data), 0);
        model[key] = data;
      } else if (action < 9 && present) {
        ASSERT_EQ(file->remove(key), 0);
        model.erase(key);
      } else if (present) {
        // Half of the replacements keep the old size and half usually change it.
        const std::string data = random() % 2 ? std::string(model[key].size(), 'r') : randomData();
        ASSERT_EQ(file->replaceData(key, data), 0);
        model[key] = data;
      }
    }
    // Rounds 3, 10, 17 and 24 are thrown away, so the model goes back to its copy from the last
    // commit.
    if (round % 7 == 3) {
      ASSERT_EQ(file->discard(), 0);
      model = committed;
    } else {
      ASSERT_EQ(file->commit(), 0) << "round " << round << " check " << file->failureCheck();
      committed = model;
      expectSound(fs, kPath);
    }
    if (round % 5 == 4) {
      ASSERT_EQ(file.close(), 0);
      EXPECT_EQ(fs.contents(kPath).size(), StoredFile(fileBytes(fs, kPath)).header.endOfData());
      file = openWritable(fs, kPath);
      ASSERT_TRUE(file);
    }
    const auto records = allRecords(*file);
    ASSERT_EQ(records.size(), model.size()) << "round " << round;
    auto expected = model.begin();
    // std::string compares bytes as unsigned values, so the map's order is the order the file must
    // return.
    for (const auto &record : records) {
      ASSERT_EQ(record.header(), expected->first);
      ASSERT_EQ(record.data(), expected->second);
      ++expected;
    }
    for (int probe = 0; probe < 50; ++probe) {
      const std::string key = randomKey();
      std::optional<Record> found;
      ASSERT_EQ(file->findPredecessor(key, found), 0);
      // lower_bound is the first key not below the probe, so the entry before it is strictly
      // smaller. With none, the search still returns 0 and must not offer the empty record.
      auto below = model.lower_bound(key);
      if (below == model.begin()) {
        EXPECT_FALSE(found);
      } else {
        ASSERT_TRUE(found);
        EXPECT_EQ(found->header(), std::prev(below)->first);
      }
      // found still holds the predecessor here, so a search without a result has to clear it.
      ASSERT_EQ(file->findSuccessor(key, found), 0);
      auto above = model.upper_bound(key);
      EXPECT_EQ(found.has_value(), above != model.end());
      if (found && above != model.end()) {
        EXPECT_EQ(found->header(), above->first);
      }
      ASSERT_EQ(file->findExact(key, found), 0);
      EXPECT_EQ(found.has_value(), model.count(key) > 0);
    }
  }
  ASSERT_EQ(file.close(), 0);
}

} // namespace
} // namespace rl::test
