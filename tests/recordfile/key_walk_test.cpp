// A walk as a key walk makes it: a successor step through the key records,
// then an exact read of the data record each one names, over leaves in
// their stored form. Records added, removed and rewritten between two steps
// (by this open or by another process's commit) show in the steps after, as
// an ordered map of the same changes says.
#include "recordfile/record_kinds.h"
#include "tests/recordfile/engine_fixture.h"

#include <map>
#include <random>

namespace rl::test {
namespace {

constexpr char kPath[] = "/data/key-walk.tps";
constexpr std::uint32_t kRecords = 1500;

std::string keyHeader(std::uint32_t value) {
  return key32(value, "K");
}
std::string dataHeader(std::uint32_t n) {
  return key32(n, "D");
}
// About 1,700 bytes, so a data leaf holds a few records; version tells
// rewrites apart. A key record's data is the number of its data record.
std::string dataOf(std::uint32_t n, int version) {
  std::string data = runlessData(n + static_cast<std::uint32_t>(version));
  while (data.size() < 1700)
    data += data.substr(0, 200);
  data.resize(1700);
  return data;
}

// What the file holds, as the walk must see it: key value -> data number,
// data number -> data.
struct Model {
  std::map<std::string, std::uint32_t> keys;
  std::map<std::string, std::string> data;
};

void add(RecordFile &file, Model &model, std::uint32_t value, std::uint32_t n, int version) {
  ASSERT_EQ(file.insert(keyHeader(value), key32(n)), 0);
  ASSERT_EQ(file.insert(dataHeader(n), dataOf(n, version)), 0);
  model.keys[keyHeader(value)] = n;
  model.data[dataHeader(n)] = dataOf(n, version);
}

// Key values in an order unrelated to the data numbers, as course names are.
std::uint32_t valueOf(std::uint32_t n) {
  return (n * 7919u) % 100003u * 16u;
}

Model fill(RecordFile &file) {
  Model model;
  for (std::uint32_t n = 1; n <= kRecords; ++n)
    add(file, model, valueOf(n), n, 0);
  EXPECT_EQ(file.commit(), 0);
  return model;
}

// One step from `after`: the next key record and the data it names, each
// compared with the model. False when the walk has ended.
bool step(RecordFile &file, const Model &model, std::string &after) {
  std::optional<Record> key;
  EXPECT_EQ(file.findSuccessor(after, key), 0);
  const auto expected = model.keys.upper_bound(after);
  if (expected == model.keys.end() || expected->first[0] != 'K') {
    EXPECT_TRUE(!key || key->header()[0] != 'K') << "the walk goes on past the last key";
    return false;
  }
  EXPECT_TRUE(key);
  if (!key) return false;
  EXPECT_EQ(key->header(), expected->first);
  after = std::string(key->header());
  std::optional<Record> data;
  const std::string wanted = dataHeader(expected->second);
  EXPECT_EQ(file.findExact(wanted, data), 0);
  EXPECT_TRUE(data) << "no data record for " << expected->second;
  if (data) {
    EXPECT_EQ(data->data(), model.data.at(wanted)) << "data of " << expected->second;
  }
  return !testing::Test::HasFailure();
}

// Between steps, every few steps, one change near the walk's position or
// far from it.
void changeBetweenSteps(RecordFile &file, Model &model, const std::string &at, std::mt19937 &random,
                        std::uint32_t &nextNumber) {
  const auto ahead = model.keys.upper_bound(at);
  switch (random() % 6) {
  case 0: // a key just ahead of the walk and one just behind it, with their data
    if (at.size() != 5) break;
    for (const std::uint32_t value : {readBig32(at, 1) + 1, readBig32(at, 1) - 1}) {
      if (!model.keys.count(keyHeader(value))) add(file, model, value, nextNumber++, 0);
    }
    break;
  case 1: // the next key goes, with its data
    if (ahead != model.keys.end() && ahead->first[0] == 'K') {
      const std::string data = dataHeader(ahead->second);
      ASSERT_EQ(file.remove(ahead->first), 0);
      ASSERT_EQ(file.remove(data), 0);
      model.data.erase(data);
      model.keys.erase(ahead);
    }
    break;
  case 2: { // an upcoming record rewritten in place (same length)
    if (ahead == model.keys.end() || ahead->first[0] != 'K') break;
    const std::string data = dataHeader(ahead->second);
    ASSERT_EQ(file.replaceData(data, dataOf(ahead->second, 1)), 0);
    model.data[data] = dataOf(ahead->second, 1);
    break;
  }
  case 3: // a backward search, which decodes the leaf it ends in
  {
    std::optional<Record> before;
    ASSERT_EQ(file.findPredecessor(dataHeader(1 + random() % kRecords), before), 0);
    break;
  }
  case 4: // data records far from the walk read in no order
    for (int i = 0; i < 5; ++i) {
      std::optional<Record> data;
      ASSERT_EQ(file.findExact(dataHeader(1 + random() % kRecords), data), 0);
    }
    break;
  default: // the changes so far committed
    ASSERT_EQ(file.commit(), 0);
    break;
  }
}

TEST(KeyWalk, StepsSeeChangesMadeBetweenThem) {
  FaultFileSystem fs;
  Model model;
  {
    OpenRecordFile building = openWritable(fs, kPath);
    model = fill(*building);
  }
  for (const int every : {1, 3, 17}) {
    SCOPED_TRACE(testing::Message() << "a change every " << every << " steps");
    OpenRecordFile file = openWritable(fs, kPath); // its leaves in stored form again
    std::mt19937 random(static_cast<std::uint32_t>(every));
    std::uint32_t nextNumber = 1000000 + 10000 * static_cast<std::uint32_t>(every);
    std::string at = "K";
    std::size_t steps = 0;
    while (step(*file, model, at)) {
      ++steps;
      if (steps % every == 0) changeBetweenSteps(*file, model, at, random, nextNumber);
      ASSERT_FALSE(HasFailure()) << "at step " << steps;
    }
    ASSERT_FALSE(HasFailure());
    EXPECT_GT(steps, kRecords / 2);
    ASSERT_EQ(file->commit(), 0);
  }
  expectSound(fs, kPath);
}

TEST(KeyWalk, StepsSeeAnotherProcesssCommit) {
  FaultFileSystem disk;
  OtherProcess other(disk);
  const auto openShared = [](FileSystem &fs) {
    OpenRecordFile file;
    EXPECT_EQ(RecordFile::open(fs, kPath, FileAccess::ReadWrite, FileShare::DenyNone, true, file),
              0);
    return file;
  };
  OpenRecordFile walker = openShared(disk);
  Model model = fill(*walker);
  OpenRecordFile writer = openShared(other);
  std::mt19937 random(5);
  std::uint32_t nextNumber = 2000000;
  std::string at = "K";
  std::size_t steps = 0;
  while (step(*walker, model, at)) {
    if (++steps % 50 != 0) continue;
    // The other process adds a key ahead, removes one, rewrites one's data.
    for (int i = 0; i < 3; ++i)
      changeBetweenSteps(*writer, model, at, random, nextNumber);
    ASSERT_EQ(writer->commit(), 0);
    ASSERT_FALSE(HasFailure()) << "at step " << steps;
  }
  ASSERT_FALSE(HasFailure());
  EXPECT_GT(steps, kRecords / 2);
}

// A walk over more data than the cache keeps of the leaves a walk has left:
// those leaves leave memory as the walk goes on, while exact reads in no
// order between the steps (which note where the records of indexed leaves
// lie, and read some of the leaves the walk passes) still read what the
// file holds, before the walk, behind it and ahead of it.
TEST(KeyWalk, ExactReadsStayRightWhileAWalkLeavesItsLeavesBehind) {
  constexpr std::uint32_t kMany = 4000; // about 7 MB of data leaves
  FaultFileSystem fs;
  Model model;
  {
    OpenRecordFile building = openWritable(fs, kPath);
    for (std::uint32_t n = 1; n <= kMany; ++n) {
      ASSERT_EQ(building->insert(dataHeader(n), dataOf(n, 0)), 0);
      model.data[dataHeader(n)] = dataOf(n, 0);
    }
  }
  OpenRecordFile file = openWritable(fs, kPath);
  std::mt19937 random(11);
  std::string at = "D";
  for (const auto &[header, data] : model.data) {
    std::optional<Record> record;
    ASSERT_EQ(file->findSuccessor(at, record), 0);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->header(), header);
    ASSERT_EQ(record->data(), data) << "step to " << header;
    at = header;
    // Few enough that most leaves are left alone once passed.
    if (random() % 4 == 0) {
      const std::string wanted = dataHeader(1 + random() % kMany);
      ASSERT_EQ(file->findExact(wanted, record), 0);
      ASSERT_TRUE(record);
      ASSERT_EQ(record->data(), model.data.at(wanted)) << "read of " << wanted << " at " << header;
    }
  }
}

// A pass over a range reads the same records as successor steps would, from
// leaves in stored form and from leaves changed (decoded) in memory alike,
// long records whole, and exactly between its bounds.
TEST(RangePass, GivesEveryRecordBetweenItsBoundsInOrder) {
  FaultFileSystem fs;
  Model model;
  {
    OpenRecordFile building = openWritable(fs, kPath);
    model = fill(*building);
  }
  OpenRecordFile file = openWritable(fs, kPath); // its leaves in stored form
  std::map<std::string, std::string> all;        // header -> record bytes
  for (const auto &[header, n] : model.keys)
    all[header] = header + key32(n);
  for (const auto &[header, data] : model.data)
    all[header] = header + data;
  const std::string someKey = std::next(model.keys.begin(), 300)->first;
  const std::string laterKey = std::next(model.keys.begin(), 1100)->first;
  const auto check = [&](const char *state) {
    const struct {
      std::string after, below;
    } ranges[] = {{"", "\xFF"},        {"K", "L"},          {"D", "E"},
                  {someKey, laterKey}, {laterKey, someKey}, {"E", "F"}};
    for (const auto &range : ranges) {
      SCOPED_TRACE(testing::Message() << state << ", above " << testing::PrintToString(range.after)
                                      << " and below " << testing::PrintToString(range.below));
      std::vector<std::string> seen;
      ASSERT_EQ(
          file->forEachRecordBetween(range.after, range.below,
                                     [&](std::string_view bytes) { seen.emplace_back(bytes); }),
          0);
      std::vector<std::string> expected;
      for (auto at = all.upper_bound(range.after); at != all.end() && at->first < range.below; ++at)
        expected.push_back(at->second);
      EXPECT_EQ(seen, expected);
    }
  };
  check("stored leaves");
  std::mt19937 random(11);
  std::uint32_t nextNumber = 3000000;
  for (int i = 0; i < 40; ++i) { // some leaves changed, not committed
    const std::uint32_t value = valueOf(1 + random() % kRecords) + 1;
    if (model.keys.count(keyHeader(value))) continue;
    add(*file, model, value, nextNumber, 0);
    all[keyHeader(value)] = keyHeader(value) + key32(nextNumber);
    all[dataHeader(nextNumber)] = dataHeader(nextNumber) + dataOf(nextNumber, 0);
    ++nextNumber;
  }
  check("some leaves changed");
}

} // namespace
} // namespace rl::test
