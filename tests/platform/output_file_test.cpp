// Output files: never over a data file in use, whatever name reaches it, and
// put in place only when complete, keeping the replaced file's permissions.
#include "platform/output_file.h"

#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace rl {
namespace {

namespace fs = std::filesystem;

void writeText(const std::string &path, const std::string &text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Hidden files in the folder: temporary files left behind.
std::size_t hiddenFilesIn(const fs::path &dir) {
  std::size_t hidden = 0;
  // The iterator leaves out "." and "..", so only real entries are counted.
  for (const auto &entry : fs::directory_iterator(dir))
    hidden += entry.path().filename().string().front() == '.';
  return hidden;
}

TEST(OutputFile, RefusesEveryNameOfADataFileInUse) {
  test::ScratchFolder folder;
  const std::string player = folder.path("Player.RLG");
  writeText(player, "rounds");
  writeText(folder.path("other.pdf"), "other");
  // A hard link is the same file under a second name that comparing resolved paths cannot match,
  // while the symbolic link resolves to the first name. The folder "sub" is needed so that
  // "sub/../Player.RLG" is a valid path.
  ASSERT_EQ(::link(player.c_str(), folder.path("hard").c_str()), 0);
  ASSERT_EQ(::symlink(player.c_str(), folder.path("soft").c_str()), 0);
  fs::create_directory(folder.path("sub"));
  {
    // The list of files in use comes from the callable, and the refusals last only as long as this
    // object: after the block the same name is accepted.
    const DataFilesInUse inUse([&] { return std::vector<DataFileInUse>{{"player file", player}}; });
    for (const std::string name : {"Player.RLG", "sub/../Player.RLG", "hard", "soft"}) {
      SCOPED_TRACE(name);
      OutputFile out(folder.path(name));
      EXPECT_NE(out.refusal().find("is the player file"), std::string::npos) << out.refusal();
      // Committing after a refusal returns a message too, and the player file keeps its text.
      EXPECT_NE(out.commit(), "");
    }
    EXPECT_NE(outputRefusal(folder.path("sub")).find("is a folder"), std::string::npos);
    EXPECT_EQ(outputRefusal(folder.path("other.pdf")), "");
    EXPECT_EQ(outputRefusal(folder.path("new.pdf")), "");
  }
  EXPECT_EQ(test::bytesOfFile(player), "rounds");
  // No longer in use: the file may be replaced.
  EXPECT_EQ(outputRefusal(player), "");
}

TEST(OutputFile, ReplacesOnlyWhenCommittedAndKeepsThePermissions) {
  test::ScratchFolder folder;
  const std::string target = folder.path("report.pdf");
  writeText(target, "old");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  {
    OutputFile out(target);
    ASSERT_EQ(out.refusal(), "");
    // Leaving the block without a commit must drop this file and leave the target alone.
    writeText(out.temporaryPath(), "half"); // a write that never finishes
  }
  EXPECT_EQ(test::bytesOfFile(target), "old");
  EXPECT_EQ(hiddenFilesIn(folder.dir()), 0u) << "the temporary file is removed";

  OutputFile out(target);
  // The temporary file has to sit in the target's folder, because a rename can replace a file in
  // one step only within one file system.
  ASSERT_EQ(fs::path(out.temporaryPath()).parent_path(), folder.dir());
  writeText(out.temporaryPath(), "new");
  EXPECT_EQ(out.commit(), "");
  EXPECT_EQ(test::bytesOfFile(target), "new");
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  // The mask also covers the set-user, set-group and sticky bits, so none of them may be added.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(hiddenFilesIn(folder.dir()), 0u);
}

TEST(OutputFile, AFolderThatCannotBeWrittenIsSaidBeforeWriting) {
  OutputFile out("/nonexistent-folder/report.pdf");
  EXPECT_NE(out.refusal().find("\"/nonexistent-folder/report.pdf\" cannot be written"),
            std::string::npos)
      << out.refusal();
}

} // namespace
} // namespace rl
