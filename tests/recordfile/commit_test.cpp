// The commit: change counter, issued numbers, an abandoned commit, the log
// left armed by a stop (read through the log map, or replayed), truncation.
#include <functional>

#include "tests/recordfile/engine_fixture.h"

namespace rl::test {
namespace {

constexpr char kPath[] = "/data/commit.tps";

std::vector<std::string> headers(RecordFile &file) {
  std::vector<std::string> out;
  for (const auto &record : allRecords(file))
    out.emplace_back(record.header());
  return out;
}

TEST(Commit, ChangeCounterGrowsByTwoAndAnIdleCommitWritesNothing) {
  FaultFileSystem fs;
  OpenRecordFile file = openWritable(fs, kPath);
  ASSERT_EQ(file->insert("a", "1"), 0);
  ASSERT_EQ(file->commit(), 0);
  EXPECT_EQ(file->changeCounter(), 3u) << "a new file starts at 1";
  ASSERT_EQ(file->insert("b", "2"), 0);
  ASSERT_EQ(file->commit(), 0);
  EXPECT_EQ(file->changeCounter(), 5u);
  // The counter is read from the stored bytes too, so that the file and the open object are known
  // to agree.
  EXPECT_EQ(StoredFile(fileBytes(fs, kPath)).header.changeCounter, 5u);

  // The file system's count of changes is compared, not the file's bytes, so even rewriting
  // identical content would be noticed.
  const std::uint64_t before = fs.changes();
  EXPECT_EQ(file->commit(), 0);
  EXPECT_EQ(fs.changes(), before);
  EXPECT_EQ(file.close(), 0);
}

TEST(Commit, IssuedNumbersStayUsedAndReachTheNextCommit) {
  FaultFileSystem fs;
  OpenRecordFile file = openWritable(fs, kPath);
  std::uint32_t number = 0;
  ASSERT_EQ(file->nextNumber(number), 0);
  EXPECT_EQ(number, 1u);
  // This issues 2 and drops the 1, which no record ever uses. The stored field must still say 2,
  // as it follows the numbers issued and not the records.
  ASSERT_EQ(file->nextNumber(number), 0); // an add that failed afterwards
  ASSERT_EQ(file->insert(key32(number), ""), 0);
  ASSERT_EQ(file.close(), 0);
  const StoredFile stored(fileBytes(fs, kPath));
  EXPECT_EQ(stored.header.lastIssued, 2u);
  EXPECT_EQ(stored.bytes.substr(20, 4), std::string("\0\0\0\x02", 4)) << "big-endian";
}

TEST(Commit, ExhaustedNumbersMarkTheFileUntilClosed) {
  FaultFileSystem fs;
  OpenRecordFile file = openWritable(fs, kPath);
  ASSERT_EQ(file->insert("a", "1"), 0);
  ASSERT_EQ(file.close(), 0);
  std::string bytes = fileBytes(fs, kPath);
  // The last number issued is set to 0xFDFFFFFE, which leaves exactly one. The next call gives
  // 0xFDFFFFFF, and the one after it fails and marks the file, so that even reads are refused.
  bytes.replace(20, 4, "\xFD\xFF\xFF\xFE");
  putFile(fs, kPath, bytes);

  file = openWritable(fs, kPath);
  std::uint32_t number = 0;
  ASSERT_EQ(file->nextNumber(number), 0);
  EXPECT_EQ(number, 0xFDFFFFFFu);
  EXPECT_EQ(file->nextNumber(number), err::FileSystemError);
  EXPECT_EQ(file->fileErrorCode(), "1173");
  EXPECT_EQ(file->insert("b", "2"), err::FileSystemError);
  std::optional<Record> record;
  EXPECT_EQ(file->findExact("a", record), err::FileSystemError);
  EXPECT_EQ(file.close(), 0);
  EXPECT_EQ(fileBytes(fs, kPath), bytes) << "a marked file is released without commit";
}

TEST(Commit, WriteErrorBeforeTheLogIsArmedKeepsTheOldState) {
  FaultFileSystem fs;
  OpenRecordFile file = openWritable(fs, kPath);
  insertNumbered(*file, 0, 100, "old");
  ASSERT_EQ(file->commit(), 0);
  const std::string old = fileBytes(fs, kPath);
  const auto oldHeaders = headers(*file);

  insertNumbered(*file, 100, 200, "new");
  // Changes of the commit: the page beyond the old end, the log (the other
  // page and the new header in one write), a flush, then the arming write:
  // make that one fail.
  fs.injectAt(4, Fault::DiskFull);
  // The failed write is returned as an error code, while failureCheck() stays 0: a full disk is
  // not a consistency failure, and the file remains usable.
  EXPECT_EQ(file->commit(), 39);
  EXPECT_EQ(file->failureCheck(), 0);
  EXPECT_FALSE(file->hasChanges());
  EXPECT_EQ(headers(*file), oldHeaders) << "the changes in memory are dropped";
  // Only the bytes up to the old end are compared. Pages and log written past it before the
  // failure may remain, but the old header does not reach them.
  const std::size_t oldEnd = StoredFile(old).header.endOfData();
  EXPECT_TRUE(fileBytes(fs, kPath).substr(0, oldEnd) == old.substr(0, oldEnd))
      << "nothing the old header reaches was written";
  EXPECT_EQ(file.close(), 0);
  expectSound(fs, kPath);
}

TEST(Commit, CloseTruncatesAtTheEndOfData) {
  FaultFileSystem fs;
  OpenRecordFile file = openWritable(fs, kPath);
  insertNumbered(*file, 0, 100, "x");
  ASSERT_EQ(file->commit(), 0);
  // The key sorts right after key 7, so this commit changes a page already in use. Such a change
  // goes through the log, which is written past the end of the data.
  ASSERT_EQ(file->insert(key32(7) + "z", "y"), 0);
  ASSERT_EQ(file->commit(), 0);
  EXPECT_GT(fs.contents(kPath).size(), file->endOfData()) << "the log stays behind";
  // The end has to be read now, since the open file is gone after close().
  const std::uint64_t end = file->endOfData();
  EXPECT_EQ(file.close(), 0);
  EXPECT_EQ(fs.contents(kPath).size(), end);
}

// A file left by a stop between arming and disarming its log.
class ArmedLog : public testing::Test {
protected:
  // The stop is tried at the first change of the commit, then the second and so on, each time on a
  // fresh file system, until the surviving disk has an armed log. This way the tests do not depend
  // on which write does the arming.
  void SetUp() override {
    for (std::uint64_t k = 1;; ++k) {
      FaultFileSystem fs;
      OpenRecordFile file = openWritable(fs, kPath);
      insertNumbered(*file, 0, 60, "old");
      ASSERT_EQ(file->commit(), 0);
      oldHeaders = headers(*file);
      ASSERT_EQ(file->insert("added", "new"), 0);
      // One record comes and one goes, so the old and the new state have the same number of
      // records and are told apart by their keys.
      ASSERT_EQ(file->remove(key32(3)), 0);
      fs.injectAt(k, Fault::PowerLoss);
      // The power loss fails the commit and the close: the disk is what counts.
      static_cast<void>(file->commit());
      static_cast<void>(file.close());
      // The view holds what survived the power loss. It replaces the one from the round before and
      // stays in the fixture for the test body.
      disk = fs.durableView();
      if (StoredFile(fileBytes(*disk, kPath)).header.logArmed()) break;
      ASSERT_LT(k, 20u) << "no stop left the log armed";
    }
    armed = fileBytes(*disk, kPath);
  }
  std::unique_ptr<FaultFileSystem> disk;
  std::string armed;
  std::vector<std::string> oldHeaders;
};

TEST_F(ArmedLog, ReaderSeesTheNewStateThroughTheLogWithoutReplaying) {
  OpenRecordFile reader;
  ASSERT_EQ(RecordFile::open(*disk, kPath, FileAccess::Read, FileShare::DenyNone, false, reader),
            0);
  const auto seen = headers(*reader);
  EXPECT_EQ(seen.size(), oldHeaders.size());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "added"), seen.end());
  EXPECT_EQ(std::find(seen.begin(), seen.end(), key32(3)), seen.end());
  EXPECT_EQ(reader.close(), 0);
  // A reader has to leave the file as it found it, so the log is still armed for the next writer.
  EXPECT_EQ(fileBytes(*disk, kPath), armed);
}

TEST_F(ArmedLog, WriterReplaysTheLogWhenOpening) {
  const std::uint32_t counter = StoredFile(armed).header.changeCounter;
  OpenRecordFile writer = openWritable(*disk, kPath);
  ASSERT_TRUE(writer);
  // This is read while the writer is still open and has changed nothing itself, so the replay must
  // have happened during opening.
  EXPECT_FALSE(StoredFile(fileBytes(*disk, kPath)).header.logArmed());
  EXPECT_EQ(writer->changeCounter(), counter + 2) << "the logged header, then disarmed";
  const auto seen = headers(*writer);
  EXPECT_NE(std::find(seen.begin(), seen.end(), "added"), seen.end());
  EXPECT_EQ(writer.close(), 0);
  expectSound(*disk, kPath);
}

// A log that is not whole and consistent is never applied: writers and
// readers alike refuse the file, and it stays byte for byte as it was.
TEST_F(ArmedLog, DamagedLogIsRefusedAndLeftAsItIs) {
  const FileHeader armedHeader = StoredFile(armed).header;
  const std::size_t firstBlock = armedHeader.logStart;
  // The log holds the changed pages from logStart on, and the new header fills its last 512 bytes.
  // The offsets used in the cases below count from these two places.
  const std::size_t loggedHeader = armedHeader.logEnd - 512;
  const struct {
    const char *damage;
    std::function<void(std::string &)> apply;
  } cases[] = {
      {"logged header without its magic", [&](std::string &b) { b[loggedHeader + 14] = 'X'; }},
      {"logged header's change counter", [&](std::string &b) { b[loggedHeader + 24] ^= 0x10; }},
      {"logged header's block table", [&](std::string &b) { b[loggedHeader + 272 + 4] ^= 1; }},
      {"a logged page's record count", [&](std::string &b) { b[firstBlock + 10] ^= 0x01; }},
      {"a logged page's own offset", [&](std::string &b) { b[firstBlock + 1] ^= 0x40; }},
      {"a logged page's fill bytes", [&](std::string &b) { b[loggedHeader - 1] ^= 0x01; }},
      {"the log cut short", [&](std::string &b) { b.resize(loggedHeader + 100); }},
      {"log fields far past the file",
       [&](std::string &b) {
         // Only the two log fields change, and the header is encoded again as a whole. It is the
         // range of the log that has to be refused here, not a broken header.
         FileHeader far = armedHeader;
         far.logStart = 0x00100000;
         far.logEnd = 0x00200000;
         b.replace(0, 512, far.encode());
       }},
  };
  for (const auto &c : cases) {
    std::string damaged = armed;
    c.apply(damaged);
    // This guards the cases themselves: damage that changed nothing would leave a good log, and
    // opening it would then rightly succeed.
    ASSERT_NE(damaged, armed) << c.damage;
    putFile(*disk, kPath, damaged);
    int error = 0;
    EXPECT_FALSE(openWritable(*disk, kPath, &error)) << c.damage;
    EXPECT_EQ(error, err::FileSystemError) << c.damage;
    OpenRecordFile reader;
    EXPECT_EQ(RecordFile::open(*disk, kPath, FileAccess::Read, FileShare::DenyNone, false, reader),
              err::FileSystemError)
        << c.damage;
    // The comparison is with the damaged bytes, after both the writer and the reader have tried,
    // so neither may have repaired, replayed or disarmed anything.
    EXPECT_EQ(fileBytes(*disk, kPath), damaged) << c.damage;
  }
}

} // namespace
} // namespace rl::test
