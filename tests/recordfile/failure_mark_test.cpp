// A failed consistency check marks the table: every later operation but
// CLOSE and NAME fails with 90, and CLOSE releases the file without writing
// what the failed operation left in memory.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "recordfile/error_text.h"
#include "recordfile/table.h"
#include "tests/support/fault_file_system.h"

namespace rl::test {
namespace {

// One 15000-byte text with a key that holds it twice: its key records are
// longer than any record the file can hold, so adding a record fails inside
// the tree.
TableDeclaration oversizedKeyTable() {
  TableDeclaration t;
  t.name = "wide";
  t.recordSize = 15000;
  t.createAttribute = true;
  FieldDeclaration text;
  text.type = FieldType::String;
  text.label = "W:TEXT";
  text.size = text.stringLength = 15000;
  t.fields = {text};
  t.keys = {{std::nullopt, "W:KEY", KeyFlag::Duplicates, {{0, false}, {0, true}}}};
  return t;
}

TEST(FailureMark, LaterOperationsFailUntilClose) {
  FaultFileSystem fs;
  const TableDeclaration declaration = oversizedKeyTable();
  std::vector<char> buffer(declaration.recordSize, ' ');
  Table table(declaration, buffer.data(), fs);
  table.setName("wide", 10);
  ASSERT_EQ(table.create(), 0);
  ASSERT_EQ(table.open(), 0);
  const auto before = fs.contents("/data/wide.TPS");

  EXPECT_EQ(table.add(), err::FileSystemError);
  EXPECT_EQ(fileErrorCode(), "824");
  EXPECT_EQ(fileError(), "Possible data corruption in file");
  EXPECT_EQ(table.set(), err::FileSystemError);
  EXPECT_EQ(table.records(), 0);
  EXPECT_EQ(errorCode(), err::FileSystemError);
  EXPECT_EQ(table.name(), "/data/wide.TPS");
  EXPECT_EQ(table.close(), 0);
  EXPECT_EQ(fs.contents("/data/wide.TPS"), before);

  ASSERT_EQ(table.open(), 0);
  EXPECT_EQ(table.records(), 0);
  EXPECT_EQ(table.set(), 0);
}

} // namespace
} // namespace rl::test
