// Replace, never update: saves add a new version and leave the old one
// marked deleted; pending records are saved or discarded.
#include "records/replace_record.h"

#include "recordfile/error_text.h"
#include "records/round_rules.h"
#include "records/table_declarations.h"
#include "tests/support/fault_file_system.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace rl {
namespace {

// Course records are saved through replaceRecord, and the whole file is then listed as number,
// name and deleted mark to see which versions remain. Table and tests share one record buffer: a
// get fills it, a test edits it, and the save writes from it. Listing the file overwrites that
// buffer and moves the table's position, so values needed later are taken first. The failure cases
// check that the list is the same as before the save.
struct Stored {
  std::int32_t recno;
  std::string name;
  int deleted;
  bool operator==(const Stored &) const = default;
  // Lets a failed comparison print the fields in readable form.
  friend std::ostream &operator<<(std::ostream &out, const Stored &s) {
    return out << s.recno << " \"" << s.name << "\" " << s.deleted;
  }
};

class ReplaceRecordTest : public ::testing::Test {
protected:
  test::FaultFileSystem fs_;
  CourseRecord buffer_{};
  // Declared last because it is built from the file system and the buffer above, and so it is also
  // destroyed before them.
  Table table_{courseDeclaration(), &buffer_, fs_};

  void SetUp() override {
    table_.setName("/data/CourseFl");
    // Leaves the table open for the tests. The placeholder it adds is the record that stored()
    // passes over.
    ASSERT_EQ(createWithPlaceholder(table_, buffer_, placeholderCourse(), stopAtFailure), 0);
  }

  std::int32_t add(const char *name) { return add(table_, name); }
  std::int32_t add(Table &table, const char *name) {
    // Starting from a fresh placeholder keeps fields of the previously used record out of the new
    // one.
    buffer_ = placeholderCourse();
    setText(buffer_.COURSENAME, name);
    // EXPECT and not ASSERT, since an ASSERT can only return from a function without a result.
    EXPECT_EQ(table.add(), 0);
    return table.pointer();
  }

  std::vector<Stored> stored() { return stored(table_); }
  std::vector<Stored> stored(Table &table) {
    std::vector<Stored> all;
    readPastPlaceholder(table, [&] {
      all.push_back(
          {table.pointer(), std::string(trimmedText(buffer_.COURSENAME)), buffer_.DELETED});
    });
    return all;
  }
};

TEST_F(ReplaceRecordTest, SaveMarksTheEditedRecordAndAddsTheNewVersion) {
  const std::int32_t old = add("Aspen");
  // Makes the old record the table's current one, which is the one the save will mark deleted.
  ASSERT_EQ(table_.get(old), 0);
  setText(buffer_.COURSENAME, "Aspen Ridge");
  std::vector<std::string> steps;
  Replacement<CourseRecord> course;
  course.beforeChange = [&] { steps.push_back("upkeep"); };
  // Called with the mark already at 0, so the callback only has to fill in what the new version
  // needs.
  course.completeNew = [&](CourseRecord &c) {
    EXPECT_EQ(c.DELETED, 0);
    c.NUMBER = 7;
  };
  // Called after a successful add too, with error 0, which is why the step list ends in 0.
  course.checkAdd = [&](int error, std::string_view caption) {
    steps.push_back(std::string(caption) + " " + std::to_string(error));
    return true;
  };
  EXPECT_EQ(replaceRecord(table_, buffer_, course), ReplaceOutcome::Replaced);
  EXPECT_EQ(steps, (std::vector<std::string>{"upkeep", "Can't Add Saved Record 0"}));
  // Taken before stored() walks the file and moves the pointer.
  const std::int32_t added = table_.pointer();
  EXPECT_GT(added, old);
  EXPECT_EQ(buffer_.NUMBER, 7);
  // Without an old version the edited record itself is marked deleted.
  EXPECT_EQ(stored(), (std::vector<Stored>{{old, "Aspen Ridge", 1}, {added, "Aspen Ridge", 0}}));
}

TEST_F(ReplaceRecordTest, SaveCanMarkTheVersionAsItWasRead) {
  const std::int32_t old = add("Birch");
  ASSERT_EQ(table_.get(old), 0);
  // The copy must be made before the edit and must live until the save is done, since only its
  // address is handed over.
  const CourseRecord asRead = buffer_;
  setText(buffer_.COURSENAME, "Birch Hill");
  Replacement<CourseRecord> round;
  round.oldVersion = &asRead;
  EXPECT_EQ(replaceRecord(table_, buffer_, round), ReplaceOutcome::Replaced);
  EXPECT_EQ(stored(),
            (std::vector<Stored>{{old, "Birch", 1}, {table_.pointer(), "Birch Hill", 0}}));
}

TEST_F(ReplaceRecordTest, FailedWriteBackChangesNothing) {
  const std::int32_t old = add("Cedar");
  table_.close();
  // Reading works in this mode but writing does not, so the save fails at its first write, the one
  // that marks the old record.
  ASSERT_EQ(table_.open(openmode::ReadOnly | openmode::DenyNone), 0);
  ASSERT_EQ(table_.get(old), 0);
  setText(buffer_.COURSENAME, "Cedar Park");
  bool upkeep = false;
  Replacement<CourseRecord> steps;
  steps.beforeChange = [&] { upkeep = true; };
  EXPECT_EQ(replaceRecord(table_, buffer_, steps), ReplaceOutcome::OldNotMarked);
  // The upkeep step runs before the first write and is therefore not held back by a failure there.
  EXPECT_TRUE(upkeep);
  EXPECT_EQ(stored(), (std::vector<Stored>{{old, "Cedar", 0}}));
}

// A failed add or commit rolls the transaction back: the old version stays
// live, and the buffer holds the new version as it was given. A save that
// cannot begin its transaction writes nothing.
TEST_F(ReplaceRecordTest, FailedAddOrCommitKeepsTheOldVersionLive) {
  // Course names made unique, so that the add of a second "Aspen" fails.
  TableDeclaration unique = courseDeclaration();
  // Clears one flag and leaves the others; the cast is needed because ~ yields an int.
  unique.keys.at(0).flags &= static_cast<std::uint8_t>(~KeyFlag::Duplicates);
  // Shares buffer_ with table_, so the helpers above can fill and list this table as well.
  Table strict(unique, &buffer_, fs_);
  strict.setName("/data/Unique");
  ASSERT_EQ(createWithPlaceholder(strict, buffer_, placeholderCourse(), stopAtFailure), 0);
  const std::int32_t aspen = add(strict, "Aspen");
  const std::int32_t birch = add(strict, "Birch");

  // Reads Birch again before each attempt, because the previous one left other content in the
  // buffer, and returns it as it was before the rename.
  const auto editBirch = [&](const char *name) {
    EXPECT_EQ(strict.get(birch), 0);
    const CourseRecord asRead = buffer_;
    setText(buffer_.COURSENAME, name);
    return asRead;
  };
  const std::vector<Stored> before{{aspen, "Aspen", 0}, {birch, "Birch", 0}};

  CourseRecord asRead = editBirch("Aspen");
  Replacement<CourseRecord> steps;
  // The address stays valid for the later attempt, which assigns to the same variable.
  steps.oldVersion = &asRead;
  steps.completeNew = [](CourseRecord &c) { c.NUMBER = 9; };
  int reported = 0;
  // Stores the error and returns true; the save still ends as NewNotAdded, so the answer cannot
  // turn a failed add into a success.
  steps.checkAdd = [&](int error, std::string_view) { return reported = error, true; };
  EXPECT_EQ(replaceRecord(strict, buffer_, steps), ReplaceOutcome::NewNotAdded);
  EXPECT_EQ(reported, err::DuplicateKey);
  EXPECT_EQ(errorCode(), err::DuplicateKey);
  EXPECT_EQ(trimmedText(buffer_.COURSENAME), "Aspen");
  // completeNew had set 9, but the failed save gives the buffer back as the caller passed it.
  EXPECT_EQ(buffer_.NUMBER, 0);

  asRead = editBirch("Birch Hill");
  steps.checkAdd = nullptr;
  // The first change to the disk fails. That the outcome is NotCommitted shows that the mark and
  // the add are held back until the commit.
  fs_.injectAt(1, test::Fault::DiskFull);
  EXPECT_EQ(replaceRecord(strict, buffer_, steps), ReplaceOutcome::NotCommitted);
  EXPECT_NE(errorCode(), err::None);

  // A transaction is already running on this table, so the save cannot begin its own.
  ASSERT_EQ(beginTransaction(strict), 0);
  EXPECT_EQ(replaceRecord(strict, buffer_, steps), ReplaceOutcome::NotBegun);
  endTransaction(strict);
  EXPECT_EQ(stored(strict), before);
}

TEST_F(ReplaceRecordTest, PendingRecordIsDiscardedOrReplaced) {
  const std::int32_t dunes = add("Dunes");
  buffer_ = placeholderCourse();
  // Not const, because discarding sets it back to 0. The record is stored with the deleted mark
  // from the start, so it does not count as live before it is saved.
  std::int32_t pending = addPendingRecord(table_, buffer_);
  EXPECT_EQ(stored().back(), (Stored{pending, "", 1}));
  bool upkeep = false;
  discardPendingRecord(table_, pending, [&] { upkeep = true; });
  EXPECT_TRUE(upkeep);
  EXPECT_EQ(pending, 0);
  // Discarding removes the record from the file altogether; only Dunes is left.
  EXPECT_EQ(stored().size(), 1u);
  // With pointer 0 nothing is pending, so the callback must not run.
  discardPendingRecord(table_, pending, [] { FAIL() << "nothing is pending"; });

  // A saved pending record stays behind marked deleted.
  buffer_ = placeholderCourse();
  pending = addPendingRecord(table_, buffer_);
  setText(buffer_.COURSENAME, "Elm");
  // No get is needed, as the record just added is still current, and an empty Replacement shows
  // that each callback may be left out.
  EXPECT_EQ(replaceRecord(table_, buffer_, Replacement<CourseRecord>{}), ReplaceOutcome::Replaced);
  EXPECT_EQ(stored(), (std::vector<Stored>{
                          {dunes, "Dunes", 0}, {pending, "Elm", 1}, {table_.pointer(), "Elm", 0}}));
}

} // namespace
} // namespace rl
