// A course tab's pass reads only that course's rounds, through the
// course-name key: it must give what the pass over the whole player file
// gives (every figure, the last round's figures, the course buffer) with the
// name's case variants, rounds marked deleted and nine-hole rounds beside it.
#include "stats/file_sources.h"

#include "records/course_queue_load.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace rl::test {
namespace {

TEST(CourseRounds, CountWhatThePassOverTheWholeFileCounts) {
  ScratchFolder folder;
  const TestCourse oak{"Oak Hollow", 1}, oakLower{"oak hollow", 2, 70}, pine{"Pine Valley", 3};
  writeCourseFile({oak, oakLower, pine});
  std::vector<RoundRecord> rounds;
  for (int i = 0; i < 60; ++i) {
    const TestCourse &course = i % 3 == 0 ? oak : (i % 3 == 1 ? oakLower : pine);
    RoundRecord round = i % 11 == 5 ? roundOn(course, std::vector<int>(9, 5), 80000 + i)
                                    : roundOn(course, strokesFor(70 + i % 17), 80000 + i);
    round.DELETED = i % 7 == 3;
    rounds.push_back(round);
  }
  writePlayerFile("Rounds.RLG", rounds);

  ProgramState state;
  Table courseFile(courseDeclaration(), &state.COU);
  courseFile.setName("CourseFl");
  ASSERT_EQ(courseFile.open(), 0);
  loadCourseQueue(state, courseFile);
  Table player(roundLedgerDeclaration(), &state.RLG);
  player.setName("Rounds.RLG");
  ASSERT_EQ(player.open(), 0);

  struct Pass {
    Statistics figures;
    CourseRecord course;
  };
  const auto pass = [&](RoundSource &source, const std::string &caption) {
    Pass p;
    CourseFileReader reader(courseFile, state.COU);
    overallPass(source, reader, state.CQUEUE, caption, state.RLG, state.COU, p.figures);
    p.course = state.COU;
    return p;
  };
  for (const std::string caption : {"Oak Hollow", "oak hollow", "Pine Valley", "Elm Park"}) {
    SCOPED_TRACE(caption);
    PlayerFileRounds whole(player, state.RLG);
    PlayerFileCourseRounds ofCourse(player, state.RLG, caption);
    const Pass expected = pass(whole, caption), found = pass(ofCourse, caption);
    EXPECT_EQ(found.figures.overall, expected.figures.overall);
    EXPECT_EQ(found.figures.round, expected.figures.round);
    EXPECT_EQ(std::memcmp(&found.course, &expected.course, sizeof found.course), 0);
  }
  PlayerFileCourseRounds oakRounds(player, state.RLG, "Oak Hollow");
  EXPECT_EQ(pass(oakRounds, "Oak Hollow").figures.overall.TOT18ROUNDS, 16);
}

} // namespace
} // namespace rl::test
