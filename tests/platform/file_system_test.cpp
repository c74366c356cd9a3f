// The real file system and the test file system agree on the sharing rule and
// on byte-range locks; the real one also refuses a second process, reports
// operating-system errors in the record layer's numbers and copies safely.
#include "platform/file.h"
#include "platform/file_errors.h"
#include "tests/support/fault_file_system.h"
#include "tests/support/file_bytes.h"
#include "tests/support/unprivileged_run.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace rl {
namespace {

namespace fs = std::filesystem;
using test::bytesOfFile;

class TempDirectory {
public:
  TempDirectory() {
    std::string pattern = (fs::temp_directory_path() / "rl-files-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDirectory() { fs::remove_all(path_); }
  // An empty name gives the folder itself with a trailing slash, which the directory checks below
  // rely on.
  std::string file(const std::string &name) const { return (path_ / name).string(); }

private:
  fs::path path_;
};

// Replaces any earlier contents. The unnamed stream is destroyed at the end of the statement, so
// the bytes are written out and the handle is closed before a caller opens the path.
void writeText(const std::string &path, const std::string &text) {
  std::ofstream(path, std::ios::binary) << text;
}

struct OpenMode {
  FileAccess access;
  FileShare share;
};

// Rows and columns in this order; 'y' where a second open with the column's
// mode is allowed while an open with the row's mode is in place.
const OpenMode kModes[] = {
    {FileAccess::Read, FileShare::DenyNone},      {FileAccess::Read, FileShare::DenyWrite},
    {FileAccess::Read, FileShare::DenyRead},      {FileAccess::Read, FileShare::DenyAll},
    {FileAccess::Write, FileShare::DenyNone},     {FileAccess::Write, FileShare::DenyWrite},
    {FileAccess::Write, FileShare::DenyRead},     {FileAccess::Write, FileShare::DenyAll},
    {FileAccess::ReadWrite, FileShare::DenyNone}, {FileAccess::ReadWrite, FileShare::DenyWrite},
    {FileAccess::ReadWrite, FileShare::DenyRead}, {FileAccess::ReadWrite, FileShare::DenyAll},
};
// Each row is three adjacent literals that the compiler joins into twelve characters, so a comma
// belongs only after the third. 'y' stands where neither open denies what the other one does. Row
// 5 (Write, deny write) has 'y' in column 0 (Read, deny none) but 'n' in column 1 (Read, deny
// write), because that second open denies the writing already under way.
const char *const kAllowed[] = {
    //   Read      Write     ReadWrite
    //   N W R A   N W R A   N W R A
    "yynn"
    "yynn"
    "yynn", // Read, deny none
    "yynn"
    "nnnn"
    "nnnn", // Read, deny write
    "nnnn"
    "yynn"
    "nnnn", // Read, deny read
    "nnnn"
    "nnnn"
    "nnnn", // Read, deny all
    "ynyn"
    "ynyn"
    "ynyn", // Write, deny none
    "ynyn"
    "nnnn"
    "nnnn", // Write, deny write
    "nnnn"
    "ynyn"
    "nnnn", // Write, deny read
    "nnnn"
    "nnnn"
    "nnnn", // Write, deny all
    "ynnn"
    "ynnn"
    "ynnn", // ReadWrite, deny none
    "ynnn"
    "nnnn"
    "nnnn", // ReadWrite, deny write
    "nnnn"
    "ynnn"
    "nnnn", // ReadWrite, deny read
    "nnnn"
    "nnnn"
    "nnnn", // ReadWrite, deny all
};

// Runs a check against the real file system in a fresh directory and against
// the in-memory test file system.
template <typename Check> void onBothFileSystems(Check check) {
  {
    // An ASSERT that fails inside the check returns only from the check, so the second file system
    // still gets its turn. The trace tells which of the two a failure came from.
    SCOPED_TRACE("real file system");
    TempDirectory directory;
    writeText(directory.file("shared.tps"), "data");
    check(systemFileSystem(), directory.file("shared.tps"));
  }
  {
    SCOPED_TRACE("test file system");
    test::FaultFileSystem memory;
    std::unique_ptr<File> file;
    ASSERT_EQ(
        memory.open("/data/shared.tps", FileAccess::ReadWrite, FileShare::DenyNone, true, file), 0);
    ASSERT_EQ(file->writeAt(0, "data", 4), 0);
    // This open has to be closed before the check runs: it reads and writes, so it would make
    // every open that denies anything fail.
    file.reset();
    check(memory, "/data/shared.tps");
  }
}

TEST(FileSharing, SecondOpenIsRefusedExactlyWhenTheModesConflict) {
  onBothFileSystems([](FileSystem &system, const std::string &path) {
    for (std::size_t first = 0; first < std::size(kModes); ++first) {
      for (std::size_t second = 0; second < std::size(kModes); ++second) {
        // Both handles live for one pair only. They close at the end of the loop body, so each of
        // the 144 pairs starts with nobody holding the file.
        std::unique_ptr<File> held;
        std::unique_ptr<File> other;
        ASSERT_EQ(system.open(path, kModes[first].access, kModes[first].share, false, held), 0);
        const int expected = kAllowed[first][second] == 'y' ? 0 : kAccessDenied;
        EXPECT_EQ(system.open(path, kModes[second].access, kModes[second].share, false, other),
                  expected)
            << "first mode " << first << ", second mode " << second;
        EXPECT_EQ(other != nullptr, expected == 0);
      }
    }
  });
}

TEST(FileSharing, RefusedOpenLeavesNothingBehindAndClosingReleases) {
  onBothFileSystems([](FileSystem &system, const std::string &path) {
    std::unique_ptr<File> reader;
    std::unique_ptr<File> refused;
    std::unique_ptr<File> writer;
    ASSERT_EQ(system.open(path, FileAccess::Read, FileShare::DenyNone, false, reader), 0);
    // Refused because it denies the reader's reading; its own deny-all must
    // not linger and keep the writer out.
    EXPECT_EQ(system.open(path, FileAccess::ReadWrite, FileShare::DenyAll, false, refused),
              kAccessDenied);
    EXPECT_EQ(system.open(path, FileAccess::Write, FileShare::DenyNone, false, writer), 0);
    writer.reset();
    reader.reset();
    EXPECT_EQ(system.open(path, FileAccess::ReadWrite, FileShare::DenyAll, false, refused), 0);
  });
}

TEST(FileLocks, RangesConflictBetweenOpensNotWithinOne) {
  onBothFileSystems([](FileSystem &system, const std::string &path) {
    std::unique_ptr<File> a;
    std::unique_ptr<File> b;
    ASSERT_EQ(system.open(path, FileAccess::ReadWrite, FileShare::DenyNone, false, a), 0);
    ASSERT_EQ(system.open(path, FileAccess::ReadWrite, FileShare::DenyNone, false, b), 0);
    // The offset is 2^31, far past the four bytes of data: ranges can be locked where the file has
    // no bytes. The checks lock the first 1023 offsets as one range and the byte after them on its
    // own.
    const std::uint64_t slots = 0x80000000;
    EXPECT_EQ(a->lock(slots + 1023, 1), 0);
    EXPECT_EQ(a->lock(slots + 1023, 1), 0) << "an open does not conflict with itself";
    EXPECT_EQ(b->lock(slots + 1023, 1), kLockBusy);
    EXPECT_EQ(b->lock(slots + 5, 1), 0);
    // The range covers slots to slots + 1022 and so meets b's byte at slots + 5. The byte at slots
    // + 1023 lies just outside it.
    EXPECT_EQ(a->lock(slots, 1023), kLockBusy) << "all reader slots while one is taken";
    EXPECT_EQ(b->unlock(slots + 5, 1), 0);
    EXPECT_EQ(a->lock(slots, 1023), 0);
    // Unlocking part of a range keeps the rest.
    EXPECT_EQ(a->unlock(slots + 100, 1), 0);
    EXPECT_EQ(b->lock(slots + 100, 1), 0);
    EXPECT_EQ(b->lock(slots + 101, 1), kLockBusy);
    // Locks far above the data leave the sharing of the file alone.
    std::unique_ptr<File> c;
    EXPECT_EQ(system.open(path, FileAccess::Read, FileShare::DenyNone, false, c), 0);
    // Closing an open drops its locks.
    a.reset();
    EXPECT_EQ(b->lock(slots + 1023, 1), 0);
  });
}

TEST(FileAccessModes, ReadsAndWritesOutsideTheAccessAreDenied) {
  onBothFileSystems([](FileSystem &system, const std::string &path) {
    std::unique_ptr<File> reader;
    std::unique_ptr<File> writer;
    ASSERT_EQ(system.open(path, FileAccess::Read, FileShare::DenyNone, false, reader), 0);
    ASSERT_EQ(system.open(path, FileAccess::Write, FileShare::DenyNone, false, writer), 0);
    char buffer[8];
    // Starts at a count that no read into this buffer could return, so the check for 0 below
    // proves that a denied read sets it.
    std::size_t got = 99;
    EXPECT_EQ(reader->writeAt(0, "x", 1), kAccessDenied);
    EXPECT_EQ(reader->truncate(0), kAccessDenied);
    EXPECT_EQ(writer->readAt(0, buffer, sizeof buffer, got), kAccessDenied);
    EXPECT_EQ(got, 0u);

    // Writing one byte at offset 6 of the four-byte file makes it seven long: "data", two gap
    // bytes, "!". The read asks for eight and gets seven without an error.
    ASSERT_EQ(writer->writeAt(6, "!", 1), 0);
    EXPECT_EQ(reader->readAt(0, buffer, sizeof buffer, got), 0);
    EXPECT_EQ(got, 7u) << "a read past the end is short";
    EXPECT_EQ(std::string(buffer, 4), "data");
    EXPECT_EQ(buffer[4], '\0') << "the gap reads as zero bytes";
    std::uint64_t length = 0;
    EXPECT_EQ(writer->truncate(2), 0);
    EXPECT_EQ(reader->size(length), 0);
    EXPECT_EQ(length, 2u);
    EXPECT_EQ(writer->flush(), 0);
  });
}

// A second process opening the file as the program does (read and write,
// others only reading) is refused, a reading one is let in, and locks
// conflict across processes.
TEST(PosixFileSystem, SecondProcessIsRefusedBySharingAndLocks) {
  TempDirectory directory;
  const std::string path = directory.file("PLAYER.RLG");
  writeText(path, "rounds");
  std::unique_ptr<File> mine;
  ASSERT_EQ(systemFileSystem().open(path, FileAccess::ReadWrite, FileShare::DenyWrite, false, mine),
            0);
  ASSERT_EQ(mine->lock(0x80000000 + 1024 + 7, 1), 0);

  // The child's results, one per exit status: the child must not run the
  // test framework's assertions.
  auto inChild = [&](auto step) {
    const pid_t child = ::fork();
    // The step returns before _exit runs, so its file handle is closed first. _exit skips exit
    // handlers and the flushing of output buffers copied from the parent, which could otherwise be
    // printed twice.
    if (child == 0) ::_exit(step());
    int status = 0;
    ::waitpid(child, &status, 0);
    // An exit status keeps only eight bits, so the steps' numbers have to stay within 0 to 255. A
    // child that died from a signal gives -1, which no exit status can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(inChild([&] {
              std::unique_ptr<File> file;
              return systemFileSystem().open(path, FileAccess::ReadWrite, FileShare::DenyWrite,
                                             false, file);
            }),
            kAccessDenied);
  EXPECT_EQ(inChild([&] {
              std::unique_ptr<File> file;
              const int opened =
                  systemFileSystem().open(path, FileAccess::Read, FileShare::DenyNone, false, file);
              if (opened != 0) return 100 + opened;
              return file->lock(0x80000000 + 1024 + 7, 1);
            }),
            kLockBusy);
  ASSERT_EQ(mine->unlock(0x80000000 + 1024 + 7, 1), 0);
  EXPECT_EQ(inChild([&] {
              std::unique_ptr<File> file;
              systemFileSystem().open(path, FileAccess::Read, FileShare::DenyNone, false, file);
              return file ? file->lock(0x80000000 + 1024 + 7, 1) : 100;
            }),
            0);
}

// Processes racing for exclusive opens never hold one at the same time: a
// holder that finds the witness file of another holder reports it.
TEST(PosixFileSystem, RacingExclusiveOpensNeverOverlap) {
  TempDirectory directory;
  const std::string path = directory.file("contended.tps");
  const std::string witness = directory.file("holder");
  writeText(path, "x");
  constexpr int kProcesses = 4;
  pid_t children[kProcesses];
  for (pid_t &child : children) {
    // The parent goes on to start the next child. A child falls through to its attempts and leaves
    // by _exit, so it neither starts children of its own nor reaches the waiting loop below.
    child = ::fork();
    if (child != 0) continue;
    int held = 0;
    for (int attempt = 0; attempt < 300; ++attempt) {
      std::unique_ptr<File> file;
      if (systemFileSystem().open(path, FileAccess::ReadWrite, FileShare::DenyAll, false, file))
        continue;
      // O_EXCL makes the creation fail if the witness exists, in one step that no other process
      // can split. The witness exists only while its maker holds the exclusive open, so finding it
      // means two holders at once.
      const int mark = ::open(witness.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
      if (mark < 0) ::_exit(1);
      ::close(mark);
      // The order matters: the witness is unlinked while the file is still open, and the file
      // closes only at the end of the loop body. If it closed first, the next holder could still
      // find the witness and report an overlap that never happened.
      ++held;
      ::unlink(witness.c_str());
    }
    ::_exit(held > 0 ? 0 : 2);
  }
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 1) << "two exclusive opens at once";
  }
}

TEST(PosixFileSystem, OpenErrorsUseTheRecordLayerNumbers) {
  TempDirectory directory;
  writeText(directory.file("plain"), "x");
  fs::create_directory(directory.file("folder"));
  ::mkfifo(directory.file("pipe").c_str(), 0666);
  struct Case {
    std::string path;
    bool create;
    int expected;
  };
  // A missing file and a missing folder get different numbers, although the system reports ENOENT
  // for both. The 300-character name passes the usual limit of 255. The explicit length 3 keeps
  // the zero byte in the last name; cut at that byte it would be "a", and with create set a file
  // of that name could appear in the current directory.
  const Case cases[] = {
      {directory.file("missing.tps"), false, kFileNotFound},
      {directory.file("nodir/missing.tps"), false, kPathNotFound},
      {directory.file("nodir/new.tps"), true, kPathNotFound},
      {directory.file("plain/inside.tps"), false, kPathNotFound},
      {directory.file("folder"), false, kAccessDenied},
      {directory.file("pipe"), false, kAccessDenied},
      {directory.file(std::string(300, 'n')), false, kInvalidName},
      {"", false, kInvalidName},
      {std::string("a\0b", 3), true, kInvalidName},
  };
  for (const Case &c : cases) {
    std::unique_ptr<File> file;
    EXPECT_EQ(systemFileSystem().open(c.path, FileAccess::ReadWrite, FileShare::DenyWrite, c.create,
                                      file),
              c.expected)
        << c.path;
    EXPECT_EQ(file, nullptr);
  }
}

TEST(PosixFileSystem, ErrnoTableKeepsConditionsDistinct) {
  // The per-process and the system-wide limit on open files share one number. EOWNERDEAD has no
  // number of its own and is added to the base, so the errno can still be recovered by
  // subtraction.
  const std::pair<int, int> cases[] = {
      {EMFILE, kTooManyOpenFiles},
      {ENFILE, kTooManyOpenFiles},
      {EACCES, kAccessDenied},
      {EROFS, kAccessDenied},
      {ENOSPC, kDiskFull},
      {EIO, kDeviceFailure},
      {ENAMETOOLONG, kInvalidName},
      {ENOTDIR, kPathNotFound},
      {EOWNERDEAD, kOtherSystemErrorBase + EOWNERDEAD},
  };
  for (const auto &[error, expected] : cases) {
    EXPECT_EQ(fileErrorFromErrno(error, "/"), expected) << error;
  }
}

TEST(PosixFileSystem, ReadOnlyFileOpensForReadingAndStillLocks) {
  RUN_AS_UNPRIVILEGED_USER(); // permissions do not bind the superuser
  TempDirectory directory;
  const std::string path = directory.file("readonly.tps");
  writeText(path, "x");
  ::chmod(path.c_str(), 0444);
  std::unique_ptr<File> reader;
  std::unique_ptr<File> other;
  std::unique_ptr<File> writer;
  EXPECT_EQ(
      systemFileSystem().open(path, FileAccess::ReadWrite, FileShare::DenyNone, false, writer),
      kAccessDenied);
  ASSERT_EQ(systemFileSystem().open(path, FileAccess::Read, FileShare::DenyWrite, false, reader),
            0);
  ASSERT_EQ(systemFileSystem().open(path, FileAccess::Read, FileShare::DenyNone, false, other), 0);
  // The other open then locks the byte just after this range and one inside it. The overlap is
  // allowed because POSIX gives an exclusive record lock only to a descriptor open for writing.
  // Between the two writable opens of the range lock test, the same overlap is busy.
  EXPECT_EQ(reader->lock(0x80000000, 1023), 0);
  EXPECT_EQ(other->lock(0x80000000 + 1023, 1), 0);
  EXPECT_EQ(other->lock(0x80000000 + 5, 1), 0)
      << "shared locks of read-only opens do not exclude each other";
}

TEST(PosixFileSystem, NamesDifferingInCaseAreTwoFiles) {
  TempDirectory directory;
  std::unique_ptr<File> lower;
  std::unique_ptr<File> upper;
  // Deny-all makes the check strict: if both names led to one file, the second open would be
  // refused.
  ASSERT_EQ(systemFileSystem().open(directory.file("course.tps"), FileAccess::ReadWrite,
                                    FileShare::DenyAll, true, lower),
            0);
  EXPECT_EQ(systemFileSystem().open(directory.file("COURSE.TPS"), FileAccess::ReadWrite,
                                    FileShare::DenyAll, true, upper),
            0);
  EXPECT_FALSE(systemFileSystem().exists(directory.file("Course.tps")));
}

TEST(PosixFileSystem, CopyCreatesOrReplacesTheTarget) {
  TempDirectory directory;
  FileSystem &system = systemFileSystem();
  const std::string source = directory.file("Player1.RLG");
  const std::string target = directory.file("Copy.RLG");
  writeText(source, "new contents");
  ::chmod(source.c_str(), 0640);

  EXPECT_EQ(system.copy(source, target), 0);
  EXPECT_EQ(bytesOfFile(target), "new contents");
  struct stat info {};
  ::stat(target.c_str(), &info);
  // The mask drops the file-type bits. A new file usually gets 0644 under a umask of 022, so a
  // copy with default permissions would be caught.
  EXPECT_EQ(info.st_mode & 0777, 0640u) << "the copy keeps the source's permissions";

  // The old text is longer than the new, so a copy that wrote over it without cutting the length
  // would leave its tail behind.
  writeText(target, "a much longer old text that must not survive");
  EXPECT_EQ(system.copy(source, target), 0);
  EXPECT_EQ(bytesOfFile(target), "new contents");

  // Copying a file to itself has to succeed and change nothing; emptying the target before reading
  // the source would lose the data.
  EXPECT_EQ(system.copy(source, source), 0);
  EXPECT_EQ(bytesOfFile(source), "new contents");
  EXPECT_EQ(system.copy(directory.file("missing"), target), kFileNotFound);
  EXPECT_EQ(system.copy(source, directory.file("nodir/Copy.RLG")), kPathNotFound);
  // Only Player1.RLG and Copy.RLG may remain after five copies, two of which failed.
  EXPECT_EQ(std::distance(fs::directory_iterator(directory.file("")), {}), 2)
      << "no temporary file is left behind";
}

TEST(PosixFileSystem, FilesOpenElsewhereAreNotReplacedOrRemoved) {
  TempDirectory directory;
  FileSystem &system = systemFileSystem();
  const std::string source = directory.file("a.tps");
  const std::string busy = directory.file("b.tps");
  writeText(source, "a");
  writeText(busy, "b");
  {
    std::unique_ptr<File> held;
    ASSERT_EQ(system.open(busy, FileAccess::ReadWrite, FileShare::DenyWrite, false, held), 0);
    EXPECT_EQ(system.copy(source, busy), kAccessDenied);
    EXPECT_EQ(system.rename(source, busy), kAccessDenied);
    EXPECT_EQ(system.remove(busy), kAccessDenied);
    EXPECT_EQ(bytesOfFile(busy), "b");

    std::unique_ptr<File> exclusive;
    ASSERT_EQ(system.open(source, FileAccess::ReadWrite, FileShare::DenyAll, false, exclusive), 0);
    // The target does not exist yet, so only the deny-all open on the source can stop this copy.
    EXPECT_EQ(system.copy(source, directory.file("c.tps")), kAccessDenied)
        << "the source may not be read";
  }
  EXPECT_EQ(system.rename(source, busy), 0);
  EXPECT_EQ(bytesOfFile(busy), "a");
  EXPECT_FALSE(system.exists(source));
  EXPECT_EQ(system.remove(busy), 0);
  EXPECT_EQ(system.remove(busy), kFileNotFound);
  EXPECT_EQ(system.rename(source, busy), kFileNotFound);
}

TEST(PosixFileSystem, DirectoriesAndTicks) {
  TempDirectory directory;
  FileSystem &system = systemFileSystem();
  writeText(directory.file("plain"), "x");
  EXPECT_TRUE(system.isDirectory(directory.file("")));
  EXPECT_FALSE(system.isDirectory(directory.file("plain")));
  EXPECT_TRUE(system.exists(directory.file("plain")));
  EXPECT_EQ(system.currentDirectory(), fs::current_path().string());

  const std::uint32_t before = tickCount();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  // Unsigned subtraction gives the right difference even if the counter wraps in between: 24 minus
  // 4294967290 is 30 in 32 bits.
  const std::uint32_t elapsed = tickCount() - before;
  // The sleep lasts at least 30 ms, and one is given away to rounding. The upper limit leaves room
  // for a busy machine but catches microseconds, which would come to at least 30000.
  EXPECT_GE(elapsed, 29u);
  EXPECT_LT(elapsed, 10000u) << "milliseconds, not a finer unit";
}

} // namespace
} // namespace rl
