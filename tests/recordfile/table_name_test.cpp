// Table names: the "\!" split, the default extension and completion against
// the current directory.
#include <gtest/gtest.h>

#include "recordfile/table_name.h"
#include "tests/support/fault_file_system.h"

namespace rl {
namespace {

TEST(TableName, SplitsAtFirstSeparatorWhoseLeftIsNoDirectory) {
  test::FaultFileSystem fs;
  // This directory makes the last split case work: the left of its first separator is "odd", which
  // exists as a directory, so the split falls at the second one and gives "odd\!dir/f" and "T".
  fs.makeDirectory("/data/odd");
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
  test::FaultFileSystem fs;
  // Only a dot in the last path part counts as an extension: "/data/v1.2/Rounds" still gets .TPS,
  // while "Example.rlg" keeps its own.
  const std::pair<const char *, const char *> cases[] = {
      {"CourseFl", "/data/CourseFl.TPS"},       {"Example.rlg", "/data/Example.rlg"},
      {"sub/../Player1", "/data/Player1.TPS"},  {"/data/v1.2/Rounds", "/data/v1.2/Rounds.TPS"},
      {"/data/Rounds.RLG", "/data/Rounds.RLG"},
  };
  for (const auto &[given, completed] : cases)
    EXPECT_EQ(completePath(given, fs), completed) << given;
  // The default table name is left out of the completed name; another name follows the separator.
  EXPECT_EQ(completedName("/a/b.TPS", "UNNAMED"), "/a/b.TPS");
  EXPECT_EQ(completedName("/a/b.TPS", "T"), "/a/b.TPS\\!T");
}

} // namespace
} // namespace rl
