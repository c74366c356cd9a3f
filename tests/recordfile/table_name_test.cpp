// Table names: the "\!" split, the default extension and completion against
// the current directory.
#include <gtest/gtest.h>

#include <set>

#include "recordfile/table_name.h"

namespace rl {
namespace {

// Only the directory questions matter for names.
class DirectoryOnlyFileSystem : public FileSystem {
public:
  std::set<std::string> directories;
  int open(const std::string &, FileAccess, FileShare, bool, std::unique_ptr<File> &) override {
    return 2;
  }
  int remove(const std::string &) override { return 2; }
  int copy(const std::string &, const std::string &) override { return 2; }
  int rename(const std::string &, const std::string &) override { return 2; }
  bool exists(const std::string &path) override { return directories.count(path) != 0; }
  bool isDirectory(const std::string &path) override { return directories.count(path) != 0; }
  std::string currentDirectory() override { return "/home/golfer"; }
};

TEST(TableName, SplitsAtFirstSeparatorWhoseLeftIsNoDirectory) {
  DirectoryOnlyFileSystem fs;
  fs.directories.insert("odd");
  const struct {
    const char *given, *path, *table;
  } cases[] = {
      {"CourseFl", "CourseFl", "UNNAMED"},
      {"  Player1.RLG   ", "Player1.RLG", "UNNAMED"},
      {"data.tps\\!Scores", "data.tps", "SCORES"},
      {"odd\\!dir/f\\!t", "odd\\!dir/f", "T"},
  };
  for (const auto &c : cases) {
    const TableName name = splitTableName(c.given, fs);
    EXPECT_EQ(name.path, c.path) << c.given;
    EXPECT_EQ(name.table, c.table) << c.given;
  }
}

TEST(TableName, CompletionAddsExtensionAndDirectory) {
  DirectoryOnlyFileSystem fs;
  const std::pair<const char *, const char *> cases[] = {
      {"CourseFl", "/home/golfer/CourseFl.TPS"},
      {"Example.rlg", "/home/golfer/Example.rlg"},
      {"sub/../Player1", "/home/golfer/Player1.TPS"},
      {"/data/v1.2/Rounds", "/data/v1.2/Rounds.TPS"},
      {"/data/Rounds.RLG", "/data/Rounds.RLG"},
  };
  for (const auto &[given, completed] : cases)
    EXPECT_EQ(completePath(given, fs), completed) << given;
  EXPECT_EQ(completedName("/a/b.TPS", "UNNAMED"), "/a/b.TPS");
  EXPECT_EQ(completedName("/a/b.TPS", "T"), "/a/b.TPS\\!T");
}

} // namespace
} // namespace rl
