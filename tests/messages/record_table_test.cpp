// The error check and the file check on real tables of the record layer.
#include "messages/check_open.h"
#include "messages/error_check.h"

#include "recordfile/error_text.h"
#include "recordfile/table.h"
#include "tests/support/damaged_page.h"
#include "tests/support/message_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace rl {
namespace {

using test::MessageRecorder;

// The single field fills the whole record, so recordSize and the field's size must both stay 10,
// the length of the fixture's buffer_ that the tests bind to the table.
TableDeclaration oneFieldTable() {
  TableDeclaration d;
  d.prefix = std::string(1, 'T');
  d.recordSize = 10;
  d.createAttribute = true;
  FieldDeclaration name;
  name.type = FieldType::String;
  name.label = "T:NAME";
  name.size = 10;
  name.stringLength = 10;
  d.fields.push_back(name);
  return d;
}

class RecordTableTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time in separate folders.
    // The remove_all that follows clears what an earlier run with the same id may have left.
    dir_ = std::filesystem::temp_directory_path() /
           ("rl-messages-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string path(const char *name) const { return (dir_ / name).string(); }

  TableDeclaration declaration_ = oneFieldTable();
  char buffer_[10] = {};
  std::filesystem::path dir_;
};

// An operation on a failure-marked file (a record of the wrong length was
// read from it): the error check names the damaged file and the commands
// that check and salvage it, not only "File System Error".
TEST_F(RecordTableTest, CheckErrorNamesADamagedFileAndTheCommandsForIt) {
  Table table(declaration_, buffer_);
  table.setName(path("Damaged"));
  ASSERT_EQ(table.create(), 0);
  ASSERT_EQ(table.open(), 0);
  // The name is read back from the table because the expected message quotes it; another test here
  // shows that a name set without an extension ends in .TPS on disk.
  const std::string file = table.name();
  for (int i = 0; i < 3; ++i)
    ASSERT_EQ(table.add(), 0);
  ASSERT_EQ(table.close(), 0);
  // The table is closed around the rewrite. Cutting one record to 4 bytes, against the declared
  // 10, does not stop the next open: the damage shows only when the records are read.
  ASSERT_TRUE(test::rewriteDataRecord(file, 2, [](std::string &data) { data.resize(4); }));
  ASSERT_EQ(table.open(), 0);
  int read = 0;
  table.set();
  // The loop ends on the first non-zero result, which must be the file system error and not a
  // plain end of the records.
  while ((read = table.next()) == 0) {
  }
  EXPECT_EQ(read, err::FileSystemError);
  MessageRecorder boxes;
  EXPECT_EQ(table.add(), err::FileSystemError); // the file carries the failure mark
  // CHECKERROR is handed neither table nor code; it reports the error left by the last operation,
  // so it has to stay ahead of close().
  CHECKERROR("Can't Add Record");
  table.close();
  ASSERT_EQ(boxes.shown().size(), 1u);
  const std::string text = boxes.shown()[0].text;
  // A search from the end limited to position 0 tests for a prefix, leading spaces included.
  EXPECT_EQ(text.rfind("          File System Error", 0), 0u) << text;
  const std::string quoted = "\"" + file + "\"";
  for (const std::string &part :
       {quoted + " is damaged", "rlg check " + quoted, "rlg salvage " + quoted + " NEW"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
}

TEST_F(RecordTableTest, CheckErrorReportsOnlyAFailedOperation) {
  MessageRecorder boxes;
  Table table(declaration_, buffer_);
  table.setName(path("missing/CourseFl"));
  table.open();
  // The result of open() is dropped on purpose, since the macro finds the failure by itself.
  CHECKERROR("Can't Open New File");
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0], (MessageBoxRequest{"          Path Not Found", "Can't Open New File",
                                                 MessageIcon::Exclamation, BUTTON_OK, BUTTON_OK}));

  table.setName(path("CourseFl"));
  table.create();
  // The successful create() replaces the earlier error, so the box count stays at 1.
  CHECKERROR("Can't Create File");
  EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST_F(RecordTableTest, CheckOpenCreatesAMissingFileSilentlyAndAcceptsAnOpenOne) {
  MessageRecorder boxes;
  Table table(declaration_, buffer_);
  table.setName(path("CourseFl"));
  CHECKOPEN(table, true);
  EXPECT_TRUE(table.isOpen());
  EXPECT_TRUE(std::filesystem::exists(path("CourseFl.TPS")));
  CHECKOPEN(table, true); // already open: 52, nothing shown
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(table.records(), 0);
  table.close();
}

TEST_F(RecordTableTest, CheckOpenOnAMissingFolderNamesTheFileAndHalts) {
  MessageRecorder boxes;
  Table table(declaration_, buffer_);
  table.setName(path("missing/CourseFl"));
  // CHECKOPEN does not return here: the halt arrives as an exception, after both boxes are
  // recorded. The first box shows the name as it was set, without an extension.
  EXPECT_THROW(CHECKOPEN(table, true), test::Halted);
  ASSERT_EQ(boxes.captions(), (std::vector<std::string>{"File Access Error", "Halt"}));
  EXPECT_EQ(boxes.shown()[0].text, "File (" + path("missing/CourseFl") +
                                       ") could not be opened.  Error: Path Not Found (3).");
  EXPECT_EQ(boxes.shown()[1].text, "Disk Error");
}

} // namespace
} // namespace rl
