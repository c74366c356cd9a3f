// Damaged files: every kind of damage gives 36 when opening or 90 with a
// consistency check from the operation that meets it, never a crash or a read
// out of bounds, and the structural check reports it too.
#include <fstream>
#include <functional>
#include <random>

#include "recordfile/record_kinds.h"
#include "tests/recordfile/engine_fixture.h"

namespace rl::test {
namespace {

constexpr char kPath[] = "/data/damaged.tps";
constexpr int kAnyCheck = -1;

void put16(std::string &bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}
void put32(std::string &bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Rewrites page n of a stored file after `edit` changed its records; the
// image stays in the page's class.
void rewritePage(std::string &bytes, std::int64_t n,
                 const std::function<void(std::vector<Record> &)> &edit) {
  const StoredFile stored(bytes);
  Page page = stored.page(n);
  edit(page.records);
  page.recomputeEstimate();
  std::string image;
  ASSERT_EQ(buildImage(page, image), 0);
  ASSERT_EQ(image.size(), stored.header.classOf(n) * kUnit);
  finishImage(image, pageOffset(n), page.children);
  bytes.replace(pageOffset(n), image.size(), image);
}

// A sound file: a root index page over leaves, the last leaves compressed.
std::string soundFile() {
  FaultFileSystem fs;
  OpenRecordFile file = openWritable(fs, kPath);
  for (std::uint32_t i = 1; i <= 60; ++i) {
    EXPECT_EQ(file->insert(key32(i), i > 40 ? std::string(900, '\0') : runlessData(i)), 0);
  }
  EXPECT_EQ(file.close(), 0);
  return fileBytes(fs, kPath);
}

constexpr int kRefusedLog = -1;

// Runs the operations a program would: walk, look up, change, commit. Returns
// the first error (0 when every operation succeeded).
int exercise(FileSystem &fs, int &check) {
  check = 0;
  int error = 0;
  OpenRecordFile file = openWritable(fs, kPath, &error);
  // A damaged pending log is refused at opening, before any failure mark.
  if (!file && error == err::FileSystemError) check = kRefusedLog;
  if (!file) return error;
  std::optional<Record> record;
  std::string key;
  int steps = 0;
  while ((error = file->findSuccessor(key, record)) == 0 && record && ++steps < 1000)
    key = std::string(record->header());
  for (std::uint32_t i = 0; !error && i < 70; i += 3)
    error = file->findExact(key32(i), record);
  if (!error) error = file->findPredecessor(key32(61), record);
  for (std::uint32_t i = 100; !error && i < 130; ++i)
    error = file->insert(key32(i), "new");
  for (std::uint32_t i = 1; !error && i < 60; i += 2) {
    error = file->remove(key32(i));
    if (error == err::RecordNotFound) error = 0;
  }
  if (!error) error = file->commit();
  check = file->failureCheck();
  EXPECT_EQ(file.close(), 0);
  return error;
}

TEST(DamagedFile, EveryDamageIsReported) {
  const std::string sound = soundFile();
  const StoredFile stored(sound);
  const Page root = stored.root();
  ASSERT_EQ(root.level, 1);
  ASSERT_GE(root.children.size(), 4u);
  const std::size_t rootAt = pageOffset(stored.header.root);
  const std::size_t leafAt = pageOffset(root.children[0]);
  const std::size_t lastLeafAt = pageOffset(root.children.back());
  ASSERT_LT(readLittle16(sound, lastLeafAt + 4), readLittle16(sound, lastLeafAt + 6))
      << "the last leaf is compressed";
  ASSERT_EQ(readLittle16(sound, leafAt + 4), readLittle16(sound, leafAt + 6));

  struct Case {
    const char *damage;
    std::function<void(std::string &)> apply;
    int expected; // 36, a check number, or kAnyCheck
  };
  const Case cases[] = {
      {"magic", [](std::string &b) { b[15] = 'o'; }, err::InvalidDataFile},
      {"cut inside the header", [](std::string &b) { b.resize(100); }, err::InvalidDataFile},
      {"cut inside the pages", [&](std::string &b) { b.resize(leafAt + 100); }, check::ShortRead},
      {"root outside every block", [](std::string &b) { put32(b, 28, 999999); },
       check::PageOutsideBlocks},
      {"block 1 not at 0", [](std::string &b) { put32(b, 32 + 4, 1); }, kAnyCheck},
      {"block end beyond the file", [](std::string &b) { put32(b, 272 + 4, 0x00FFFFFF); },
       kAnyCheck},
      {"stored size against the class", [&](std::string &b) { put16(b, rootAt + 4, 0x0FFF); },
       check::StoredSizeNotClass},
      {"stored size above uncompressed size",
       [&](std::string &b) { put16(b, leafAt + 6, readLittle16(b, leafAt + 4) - 1); },
       check::RecordsOverrunPage},
      {"record count",
       [&](std::string &b) { put16(b, leafAt + 10, readLittle16(b, leafAt + 10) + 1); },
       check::RecordsOverrunPage},
      {"record length", [&](std::string &b) { put16(b, leafAt + 13 + 6, 0xFFF0); },
       check::RecordsOverrunPage},
      {"compressed literal count", [&](std::string &b) { b[lastLeafAt + 13] = '\x7F'; },
       check::CompressedLiteralsTooLong},
      {"compressed run count",
       [&](std::string &b) {
         // After the first literals: a count far beyond the page.
         const auto literals = static_cast<std::uint8_t>(b[lastLeafAt + 13]);
         b.replace(lastLeafAt + 14 + literals, 3, "\xFF\xFF\x7F");
       },
       check::CompressedRunTooLong},
      {"child outside every block", [&](std::string &b) { put32(b, rootAt + 13 + 4, 77777); },
       check::PageOutsideBlocks},
      {"child is the root itself (a cycle)",
       [&](std::string &b) { put32(b, rootAt + 13 + 4, stored.header.root); },
       check::TreeShapeBroken},
      {"leaf claims to be an index page", [&](std::string &b) { b[leafAt + 12] = 1; }, kAnyCheck},
      {"records of a leaf out of order",
       [&](std::string &b) {
         rewritePage(b, root.children[0], [](auto &r) { std::swap(r[2], r[3]); });
       },
       check::TreeShapeBroken},
      {"separator above its child's records",
       [&](std::string &b) {
         rewritePage(b, stored.header.root, [&](auto &r) { r[1].bytes = key32(61); });
       },
       kAnyCheck},
      {"size estimate below the records", [&](std::string &b) { put16(b, leafAt + 8, 20); },
       check::ImageAboveEstimate},
  };
  for (const auto &c : cases) {
    std::string damaged = sound;
    c.apply(damaged);
    EXPECT_FALSE(checkRecordFile(damaged).sound()) << c.damage;
    FaultFileSystem fs;
    putFile(fs, kPath, damaged);
    int check = 0;
    const int error = exercise(fs, check);
    if (c.expected == err::InvalidDataFile) {
      EXPECT_EQ(error, err::InvalidDataFile) << c.damage;
      continue;
    }
    EXPECT_EQ(error, err::FileSystemError) << c.damage;
    if (c.expected != kAnyCheck) {
      EXPECT_EQ(check, c.expected) << c.damage;
    } else {
      EXPECT_NE(check, 0) << c.damage;
    }
  }
}

// Random damage anywhere: whatever it hits, the operations end with a code.
TEST(DamagedFile, RandomByteDamageNeverCrashes) {
  const std::string sound = soundFile();
  std::mt19937 random(99);
  for (int round = 0; round < 400; ++round) {
    std::string damaged = sound;
    for (unsigned flips = 1 + random() % 3; flips > 0; --flips)
      damaged[random() % damaged.size()] ^= static_cast<char>(1 << (random() % 8));
    FaultFileSystem fs;
    putFile(fs, kPath, damaged);
    int check = 0;
    const int error = exercise(fs, check);
    EXPECT_TRUE(error == 0 || error == err::InvalidDataFile || error == err::FileSystemError)
        << "round " << round << ": " << error;
    EXPECT_EQ(error == err::FileSystemError, check != 0) << "round " << round;
  }
}

std::string dataFile(const std::string &name) {
  std::ifstream in(std::string(ROUNDLEDGER_TEST_DATA) + "/recordfile/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Found by fuzzing: a 667-byte file whose block table claims 1.5 million
// pages. The check reports it in a few lines instead of one per page, and
// the engine reports 90 without touching what is not there.
TEST(DamagedFile, BlocksFarBeyondTheFileAreReportedBriefly) {
  const std::string contents = dataFile("blocks-beyond-file.tps");
  ASSERT_EQ(contents.size(), 667u);
  const FileCheckReport report = checkRecordFile(contents);
  EXPECT_FALSE(report.sound());
  EXPECT_LT(report.problems.size(), 10u);
  FaultFileSystem fs;
  putFile(fs, kPath, contents);
  int check = 0;
  EXPECT_EQ(exercise(fs, check), err::FileSystemError);
  EXPECT_EQ(check, check::ShortRead);
  EXPECT_EQ(fileBytes(fs, kPath), contents);
}

} // namespace
} // namespace rl::test
