// The test file system loses exactly what was not flushed, fails the change
// it was told to fail, and counts writes, truncates and flushes together.
#include "tests/support/fault_file_system.h"

#include "platform/file_errors.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace rl::test {
namespace {

std::string text(const std::vector<std::uint8_t> &bytes) {
  return {bytes.begin(), bytes.end()};
}

// Opens for reading and writing and creates the file if needed. The check is an EXPECT because a
// fatal ASSERT cannot be used in a function that returns a value.
std::unique_ptr<File> openFile(FaultFileSystem &system, const std::string &path) {
  std::unique_ptr<File> file;
  EXPECT_EQ(system.open(path, FileAccess::ReadWrite, FileShare::DenyWrite, true, file), 0);
  return file;
}

TEST(FaultFileSystem, PowerLossKeepsOnlyWhatWasFlushed) {
  FaultFileSystem system;
  auto file = openFile(system, "PLAYER.RLG");
  ASSERT_EQ(file->writeAt(0, "durable", 7), 0);
  ASSERT_EQ(file->flush(), 0);
  ASSERT_EQ(file->writeAt(0, "pending", 7), 0);
  ASSERT_EQ(file->writeAt(7, "-more", 5), 0);
  // Three writes and one flush have been counted so far.
  EXPECT_EQ(system.changes(), 4u);

  // The count starts at the next change: the truncate is the first and still succeeds, the flush
  // is the second and meets the power loss.
  system.injectAt(2, Fault::PowerLoss);
  EXPECT_EQ(file->truncate(3), 0);
  EXPECT_EQ(file->flush(), kDeviceFailure) << "the power went before this flush";
  EXPECT_TRUE(system.powerLost());
  std::size_t got = 0;
  char buffer[4];
  EXPECT_EQ(file->readAt(0, buffer, 4, got), kDeviceFailure);
  EXPECT_EQ(file->writeAt(0, "x", 1), kDeviceFailure);
  std::unique_ptr<File> again;
  EXPECT_EQ(system.open("PLAYER.RLG", FileAccess::Read, FileShare::DenyNone, false, again),
            kDeviceFailure);

  // The view is a separate system holding only what survived. Both later writes and the truncate
  // are gone, so the text is back to the flushed "durable". The relative name used at opening
  // resolves to /data.
  auto restarted = system.durableView();
  EXPECT_EQ(text(restarted->contents("/data/PLAYER.RLG")), "durable");
  auto reopened = openFile(*restarted, "PLAYER.RLG");
  EXPECT_EQ(reopened->writeAt(7, "!", 1), 0) << "the view has no fault and no old opens";
}

TEST(FaultFileSystem, PowerLossKeepingSomeKeepsWholeChangesInOrder) {
  std::set<std::string> outcomes;
  // The seed decides which unflushed changes survive; 32 of them are enough to see all four
  // outcomes.
  for (std::uint32_t seed = 0; seed < 32; ++seed) {
    FaultFileSystem system;
    auto file = openFile(system, "f");
    ASSERT_EQ(file->writeAt(0, "0000", 4), 0);
    ASSERT_EQ(file->flush(), 0);
    ASSERT_EQ(file->writeAt(0, "11", 2), 0);
    // The two writes overlap at offset 1, so their order shows: made the other way round they
    // would leave "1120" instead of "1220". A torn write would show up as an extra outcome such as
    // "1000".
    ASSERT_EQ(file->writeAt(1, "22", 2), 0);
    system.injectAt(1, Fault::PowerLossKeepingSome, seed);
    // The result is not checked, since this flush is the change that loses the power.
    file->flush();
    outcomes.insert(text(system.durableView()->contents("f")));
  }
  // Neither, the first, the second, or both in the order they were made.
  EXPECT_EQ(outcomes, (std::set<std::string>{"0000", "1100", "0220", "1220"}));
}

TEST(FaultFileSystem, ErrorFaultsFailOneChangeOnly) {
  struct Case {
    Fault fault;
    int error;
    const char *contents; // after writing "abcdef" over "......"
  };
  const Case cases[] = {
      {Fault::IoError, kDeviceFailure, "......"},
      {Fault::DiskFull, kDiskFull, "......"},
      {Fault::ShortWrite, kDiskFull, "abc..."},
  };
  for (const Case &c : cases) {
    FaultFileSystem system;
    auto file = openFile(system, "f");
    ASSERT_EQ(file->writeAt(0, "......", 6), 0);
    ASSERT_EQ(file->flush(), 0);
    system.injectAt(1, c.fault);
    EXPECT_EQ(file->writeAt(0, "abcdef", 6), c.error);
    EXPECT_EQ(text(system.contents("f")), c.contents);
    EXPECT_FALSE(system.powerLost());
    EXPECT_EQ(file->writeAt(6, "+", 1), 0) << "the next change works again";
  }
}

TEST(FaultFileSystem, FailedFlushMakesNothingDurable) {
  FaultFileSystem system;
  auto file = openFile(system, "f");
  ASSERT_EQ(file->writeAt(0, "kept?", 5), 0);
  system.injectAt(1, Fault::IoError);
  EXPECT_EQ(file->flush(), kDeviceFailure);
  EXPECT_EQ(text(system.durableView()->contents("f")), "");
  // The data stayed pending after the failure, so flushing again without rewriting is enough.
  EXPECT_EQ(file->flush(), 0);
  EXPECT_EQ(text(system.durableView()->contents("f")), "kept?");
}

TEST(FaultFileSystem, WholeFileOperationsAndPaths) {
  FaultFileSystem system;
  // The temporary handle is gone after this statement and nothing was flushed, yet the copy made
  // next is durable at once.
  openFile(system, "a.tps")->writeAt(0, "a", 1);
  EXPECT_EQ(system.copy("a.tps", "/data/b.tps"), 0);
  EXPECT_EQ(text(system.durableView()->contents("b.tps")), "a") << "a copy is durable";
  EXPECT_EQ(system.copy("a.tps", "/nodir/c.tps"), kPathNotFound);
  EXPECT_EQ(system.copy("missing", "c.tps"), kFileNotFound);
  EXPECT_EQ(system.rename("b.tps", "c.tps"), 0);
  EXPECT_FALSE(system.exists("b.tps"));
  EXPECT_EQ(system.remove("c.tps"), 0);
  // Removing the same name twice shows that the first call really took it away.
  EXPECT_EQ(system.remove("c.tps"), kFileNotFound);
  std::unique_ptr<File> file;
  EXPECT_EQ(system.open("/nodir/x", FileAccess::Read, FileShare::DenyNone, false, file),
            kPathNotFound);
  // Opening a folder as a file is denied access, whereas a path through a folder that does not
  // exist is not found.
  EXPECT_EQ(system.open("/data", FileAccess::Read, FileShare::DenyNone, false, file),
            kAccessDenied);
  system.makeDirectory("/other");
  EXPECT_TRUE(system.isDirectory("/other"));
  EXPECT_EQ(system.currentDirectory(), "/data");
}

} // namespace
} // namespace rl::test
