// The bytes the program stores: a course file and a player file written
// through the program's own steps (creation with the placeholder, adds,
// replacements, a pending record discarded, close) must stay byte for byte
// what they are, checked by their digests. A change of layout, declaration
// or record operation that alters a stored file fails here.
#include "records/replace_record.h"

#include "records/round_rules.h"
#include "records/round_save.h"
#include "records/table_declarations.h"
#include "tests/support/digest.h"
#include "tests/support/fault_file_system.h"

#include <gtest/gtest.h>

namespace rl {
namespace {

CourseRecord course(const char *name, const char *tees, std::int32_t number) {
  CourseRecord c = placeholderCourse();
  setText(c.COURSENAME, name);
  setText(c.TEES, tees);
  c.NUMBER = number;
  c.RATING = Decimal(72);
  c.SLOPE = Decimal(113);
  c.LENGTH = Decimal(6400 + number);
  for (int h = 1; h <= kHoles; ++h) {
    c.HAND[hole(h)] = static_cast<std::uint8_t>(3 + h % 3);
    c.HOLELENGTH[hole(h)] = static_cast<std::int16_t>(150 + 20 * h + number);
  }
  return c;
}

TEST(StoredBytes, CourseFileAndPlayerFileStayTheSame) {
  test::FaultFileSystem fs;
  ProgramState s;
  setText(s.ROUNDLEDGERFILE, "/data/Golden.RLG");
  std::vector<CourseRecord> courses;
  {
    DataFiles files(s, fs);
    ASSERT_EQ(createWithPlaceholder(files.COURSE, s.COU, placeholderCourse(), stopAtFailure), 0);
    for (const CourseRecord &c :
         {course("Pine Valley", "Blue", 1), course("Aspen Ridge", "White", 2),
          course("Zed Links", "Red", 3)}) {
      s.COU = c;
      ASSERT_EQ(files.COURSE.add(), 0);
      courses.push_back(c);
    }
    // A course renamed: the edited version replaces the one read.
    ASSERT_EQ(files.COURSE.get(files.COURSE.pointer() - 1), 0);
    setText(s.COU.COURSENAME, "Aspen Ridge North");
    ASSERT_EQ(replaceRecord(files.COURSE, s.COU, Replacement<CourseRecord>{}),
              ReplaceOutcome::Replaced);
    // A new course started and discarded.
    s.COU = placeholderCourse();
    std::int32_t pending = addPendingRecord(files.COURSE, s.COU);
    discardPendingRecord(files.COURSE, pending, {});

    ASSERT_EQ(createWithPlaceholder(files.ROUNDLEDGER, s.RLG, placeholderRound({80000, 1}),
                                    stopAtFailure),
              0);
    for (int i = 0; i < 3; ++i) {
      clearRecord(s.RLG);
      for (int h = 1; h <= kHoles; ++h)
        s.RLG.STROKES[hole(h)] = static_cast<std::int16_t>(4 + (h + i) % 3);
      setText(s.RLG.DATE, std::to_string(81000 + i));
      s.RLG.MONEY = static_cast<std::int16_t>(40 + i);
      const CourseRecord &c = courses[static_cast<std::size_t>(i)];
      deriveNewRound(s.RLG, c, makeCourseQueueEntry(c, i + 2), Stamp{81000 + i, 3600001});
      ASSERT_EQ(files.ROUNDLEDGER.add(), 0);
    }
    // A round edited: the version as read is marked deleted.
    ASSERT_EQ(files.ROUNDLEDGER.get(files.ROUNDLEDGER.pointer() - 1), 0);
    const RoundRecord asRead = s.RLG;
    s.RLG.STROKES[hole(18)] = 9;
    computeScore(s.RLG);
    Replacement<RoundRecord> save;
    save.oldVersion = &asRead;
    save.completeNew = [](RoundRecord &r) { completeSavedRound(r, Stamp{81100, 4200001}); };
    ASSERT_EQ(replaceRecord(files.ROUNDLEDGER, s.RLG, save), ReplaceOutcome::Replaced);
    // A new round started and cancelled.
    clearRecord(s.RLG);
    stampCreated(s.RLG, Stamp{81200, 1});
    std::int32_t pendingRound = addPendingRecord(files.ROUNDLEDGER, s.RLG);
    discardPendingRecord(files.ROUNDLEDGER, pendingRound, {});
    ASSERT_EQ(files.COURSE.close(), 0);
    ASSERT_EQ(files.ROUNDLEDGER.close(), 0);
  }
  const std::vector<std::uint8_t> courseBytes = fs.contents("/data/CourseFl.TPS");
  const std::vector<std::uint8_t> playerBytes = fs.contents("/data/Golden.RLG");
  EXPECT_EQ(courseBytes.size(), 2816u);
  EXPECT_EQ(test::fnv1a(courseBytes), 0xd16dc786cf755a03ull)
      << std::hex << test::fnv1a(courseBytes);
  EXPECT_EQ(playerBytes.size(), 7936u);
  EXPECT_EQ(test::fnv1a(playerBytes), 0xcddce11937938d9aull)
      << std::hex << test::fnv1a(playerBytes);
}

} // namespace
} // namespace rl
