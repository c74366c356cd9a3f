// Several opens of one file as separate processes would make them: writers
// that allow other writers see each other's commits through the change
// counter, readers take no part in the changes, and number locks conflict.
#include "tests/recordfile/engine_fixture.h"

namespace rl::test {
namespace {

constexpr char kPath[] = "/data/shared.tps";

OpenRecordFile openShared(FileSystem &fs, FileAccess access) {
  OpenRecordFile file;
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value;
  // after a failure the caller gets what open left in `file`.
  EXPECT_EQ(RecordFile::open(fs, kPath, access, FileShare::DenyNone, true, file), 0);
  return file;
}

// findExact returns 0 for a missing header too; only the empty optional tells that it is not
// there.
bool holds(RecordFile &file, const std::string &header) {
  std::optional<Record> record;
  EXPECT_EQ(file.findExact(header, record), 0);
  return record.has_value();
}

TEST(Sharing, WritersSeeEachOthersCommits) {
  FaultFileSystem disk;
  OtherProcess second(disk);
  OtherProcess third(disk);
  OpenRecordFile a = openShared(disk, FileAccess::ReadWrite);
  ASSERT_EQ(a->insert("from a", "1"), 0);
  ASSERT_EQ(a->commit(), 0);

  OpenRecordFile b = openShared(second, FileAccess::ReadWrite);
  OpenRecordFile reader = openShared(third, FileAccess::Read);
  // Two opens sharing one engine object would see each other's changes without any commit, and the
  // test would show nothing.
  ASSERT_NE(a.get(), b.get());
  EXPECT_TRUE(holds(*b, "from a"));
  EXPECT_TRUE(holds(*reader, "from a"));
  for (std::uint32_t i = 0; i < 300; ++i)
    ASSERT_EQ(b->insert(key32(i), std::string(100, 'b')), 0);
  ASSERT_EQ(b->commit(), 0);
  EXPECT_TRUE(holds(*a, key32(299))) << "a re-read the header after b's commit";
  EXPECT_TRUE(holds(*reader, key32(299)));
  // The record removed was written by b, so a must change the tree as b's commit left it, not as a
  // last wrote it.
  ASSERT_EQ(a->remove(key32(7)), 0);
  ASSERT_EQ(a->commit(), 0);
  EXPECT_FALSE(holds(*b, key32(7)));
  EXPECT_EQ(reader->insert("r", ""), err::AccessDenied);

  EXPECT_EQ(reader.close(), 0);
  EXPECT_EQ(b.close(), 0);
  EXPECT_EQ(a.close(), 0);
  expectSound(disk, kPath);
}

TEST(Sharing, NumberLocksConflictBetweenProcesses) {
  FaultFileSystem disk;
  OtherProcess second(disk);
  OpenRecordFile a = openShared(disk, FileAccess::ReadWrite);
  OpenRecordFile b = openShared(second, FileAccess::ReadWrite);
  ASSERT_EQ(a->lockNumber(5), 0);
  // The conflict comes back as a code at once; waiting would never end, since this same thread
  // releases the lock below.
  EXPECT_EQ(b->lockNumber(5), kLockBusy);
  EXPECT_EQ(b->lockNumber(6), 0);
  ASSERT_EQ(a->unlockNumber(5), 0);
  EXPECT_EQ(b->lockNumber(5), 0);
  EXPECT_EQ(b.close(), 0);
  EXPECT_EQ(a.close(), 0);
}

// Both opens go through the same file system object, as within one process, unlike the reader
// above, which is another process. The refusal comes although the reader itself denies nothing.
TEST(Sharing, ReadOnlyOpenCannotBeSharedForWriting) {
  FaultFileSystem disk;
  OpenRecordFile reader;
  putFile(disk, kPath, "");
  ASSERT_EQ(RecordFile::open(disk, kPath, FileAccess::Read, FileShare::DenyNone, false, reader), 0);
  OpenRecordFile writer;
  EXPECT_EQ(
      RecordFile::open(disk, kPath, FileAccess::ReadWrite, FileShare::DenyNone, false, writer),
      err::AccessDenied);
  // A refused open leaves the handle empty, so there is nothing to close.
  EXPECT_FALSE(writer);
  EXPECT_EQ(reader.close(), 0);
  // The file started with no bytes; opening and closing it for reading must not give it a header.
  EXPECT_TRUE(fileBytes(disk, kPath).empty()) << "a reader writes nothing";
}

} // namespace
} // namespace rl::test
