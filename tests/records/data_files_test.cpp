// Creating a data file with its placeholder, and the full passes that pass
// over it, on an in-memory file system.
#include "records/data_files.h"

#include "recordfile/error_text.h"
#include "records/round_rules.h"
#include "records/table_declarations.h"
#include "tests/support/fault_file_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rl {
namespace {

CourseRecord named(const char *name, std::int32_t number) {
  CourseRecord course = placeholderCourse();
  setText(course.COURSENAME, name);
  course.NUMBER = number;
  return course;
}

class DataFilesTest : public ::testing::Test {
protected:
  test::FaultFileSystem fs_;
  CourseRecord buffer_{};
  Table table_{courseDeclaration(), &buffer_, fs_};

  void SetUp() override { table_.setName("/data/CourseFl"); }

  std::vector<std::string> namesPastPlaceholder() {
    std::vector<std::string> names;
    EXPECT_EQ(
        readPastPlaceholder(table_, [&] { names.emplace_back(trimmedText(buffer_.COURSENAME)); }),
        err::None);
    return names;
  }
};

TEST_F(DataFilesTest, CreatedFileHoldsOnlyItsPlaceholderAndStaysOpen) {
  std::vector<std::string> steps;
  const auto record = [&](int error, std::string_view caption) {
    steps.push_back(std::string(caption) + " " + std::to_string(error));
    return true;
  };
  EXPECT_EQ(createWithPlaceholder(table_, buffer_, named("First", 9), record), err::None);
  EXPECT_EQ(steps, (std::vector<std::string>{"Can't Create File 0", "Can't Open New File 0",
                                             "Can't Add First Record 0"}));
  EXPECT_TRUE(table_.isOpen());
  EXPECT_EQ(table_.records(), 1);
  // The placeholder, whatever it holds, is never part of a pass.
  EXPECT_TRUE(namesPastPlaceholder().empty());
}

TEST_F(DataFilesTest, PassesSkipOnlyTheFirstRecord) {
  ASSERT_EQ(createWithPlaceholder(table_, buffer_, placeholderCourse(), stopAtFailure), 0);
  for (const char *name : {"Aspen", "Birch"}) {
    buffer_ = named(name, 1);
    ASSERT_EQ(table_.add(), 0);
  }
  EXPECT_EQ(namesPastPlaceholder(), (std::vector<std::string>{"Aspen", "Birch"}));
  std::vector<std::string> inTransaction;
  passOverRecords(table_, [&] { inTransaction.emplace_back(trimmedText(buffer_.COURSENAME)); });
  EXPECT_EQ(inTransaction, (std::vector<std::string>{"Aspen", "Birch"}));
}

TEST_F(DataFilesTest, FailedStepStopsOrGoesOnAsTheCallerSays) {
  table_.setName("/data/missing/CourseFl"); // no such folder
  std::vector<std::string> seen;
  const auto goOn = [&](int error, std::string_view caption) {
    if (error) seen.emplace_back(caption);
    return true;
  };
  EXPECT_NE(createWithPlaceholder(table_, buffer_, placeholderCourse(), goOn), err::None);
  EXPECT_EQ(seen, (std::vector<std::string>{"Can't Create File", "Can't Open New File",
                                            "Can't Add First Record"}));
  EXPECT_EQ(createWithPlaceholder(table_, buffer_, placeholderCourse(), stopAtFailure),
            err::PathNotFound);
  // A pass over a file that is not open reports the failure.
  EXPECT_NE(readPastPlaceholder(table_, [] {}), err::None);
}

// A create is all or nothing: at whatever write the disk fills up, no file
// is left behind, neither the data file nor its temporary.
TEST_F(DataFilesTest, FailedCreateLeavesNoFile) {
  for (std::uint64_t change = 1;; ++change) {
    test::FaultFileSystem fs;
    CourseRecord buffer{};
    Table table(courseDeclaration(), &buffer, fs);
    table.setName("/data/CourseFl");
    fs.injectAt(change, test::Fault::DiskFull);
    if (createWithPlaceholder(table, buffer, placeholderCourse(), stopAtFailure) == 0) {
      EXPECT_EQ(fs.fileNames(), std::vector<std::string>{"/data/CourseFl.TPS"});
      EXPECT_GT(change, 2u);
      break;
    }
    EXPECT_TRUE(fs.fileNames().empty()) << "disk full at change " << change;
  }
}

TEST_F(DataFilesTest, ExistingFileIsKeptOrReplacedAsAsked) {
  ASSERT_EQ(createWithPlaceholder(table_, buffer_, placeholderCourse(), stopAtFailure), 0);
  buffer_ = named("Aspen", 1);
  ASSERT_EQ(table_.add(), 0);
  table_.close();
  // A second creator finds the finished file and uses it.
  ASSERT_EQ(createWithPlaceholder(table_, buffer_, placeholderCourse(), stopAtFailure), 0);
  EXPECT_EQ(namesPastPlaceholder(), std::vector<std::string>{"Aspen"});
  table_.close();
  ASSERT_EQ(createWithPlaceholder(table_, buffer_, placeholderCourse(), stopAtFailure,
                                  ExistingFile::Replace),
            0);
  EXPECT_TRUE(namesPastPlaceholder().empty());
  EXPECT_EQ(fs_.fileNames(), std::vector<std::string>{"/data/CourseFl.TPS"});
}

// Another process finishes the same file while this create runs: whether
// this create then fails or succeeds, the other file stays as it was made
// (it is the one used), and this create's temporary goes.
TEST(DataFilesRace, ACreateThatLosesTheRaceKeepsTheOtherProcesssFile) {
  for (const bool oursFails : {false, true}) {
    SCOPED_TRACE(oursFails ? "this create fails" : "this create succeeds");
    test::FaultFileSystem fs;
    std::vector<std::uint8_t> theirs;
    const auto otherProcessFirst = [&] {
      CourseRecord buffer{};
      Table other(courseDeclaration(), &buffer, fs);
      other.setName("/data/CourseFl");
      EXPECT_EQ(createWithPlaceholder(other, buffer, placeholderCourse(), stopAtFailure), 0);
      buffer = named("Aspen", 1);
      EXPECT_EQ(other.add(), 0);
      EXPECT_EQ(other.close(), 0);
      theirs = fs.contents("/data/CourseFl.TPS");
      return oursFails ? err::AccessDenied : err::None;
    };
    CourseRecord buffer{};
    Table table(courseDeclaration(), &buffer, fs);
    table.setName("/data/CourseFl");
    bool made = true;
    const int created =
        createAtomically(table, otherProcessFirst, stopAtFailure, ExistingFile::Keep, &made);
    EXPECT_EQ(created, oursFails ? err::AccessDenied : err::None);
    EXPECT_FALSE(made);
    EXPECT_EQ(fs.fileNames(), std::vector<std::string>{"/data/CourseFl.TPS"});
    EXPECT_EQ(fs.contents("/data/CourseFl.TPS"), theirs);
    if (!oursFails) {
      EXPECT_EQ(table.records(), 2); // their placeholder and Aspen
    }
  }
}

TEST(DataFilesNames, CourseFileInTheCurrentDirectoryPlayerFileAsNamed) {
  test::FaultFileSystem fs;
  ProgramState state;
  setText(state.ROUNDLEDGERFILE, "/data/Player1.RLG");
  DataFiles files(state, fs);
  EXPECT_EQ(files.COURSE.USED, 0);
  EXPECT_EQ(files.ROUNDLEDGER.USED, 0);
  ASSERT_EQ(createWithPlaceholder(files.COURSE, state.COU, placeholderCourse(), stopAtFailure), 0);
  EXPECT_EQ(files.COURSE.name(), "/data/CourseFl.TPS");
  ASSERT_EQ(createWithPlaceholder(files.ROUNDLEDGER, state.RLG, placeholderRound({80000, 1}),
                                  stopAtFailure),
            0);
  EXPECT_EQ(files.ROUNDLEDGER.name(), "/data/Player1.RLG");
}

} // namespace
} // namespace rl
