// The derived fields of a saved round.
#include <gtest/gtest.h>

#include "records/round_rules.h"
#include "records/round_save.h"
#include "records/table_declarations.h"

namespace rl {
namespace {

// Types strokes into a round, saves it against a small made-up course and checks what is derived:
// score, holes played, their par, handicap, sort texts and stamps. A new round gets everything
// from deriveNewRound, while a resaved one goes through computeScore and then completeSavedRound.
CourseRecord parkland() {
  CourseRecord course;
  clearRecord(course);
  setText(course.COURSENAME, "Parkland");
  setText(course.TEES, "White");
  course.NUMBER = 4;
  course.RATING = Decimal(72);
  for (int h = 1; h <= kHoles; ++h)
    course.HAND[hole(h)] = static_cast<std::uint8_t>(h % 3 + 3); // pars 3, 4 and 5
  return course;
}

// Holes after lastHole keep the zero from clearRecord, and zero strokes mean a hole not played.
// The default for skipped matches no hole, as holes count from 1.
RoundRecord typedRound(int strokes, int lastHole = kHoles, int skipped = 0) {
  RoundRecord round;
  clearRecord(round);
  for (int h = 1; h <= lastHole; ++h)
    round.STROKES[hole(h)] = static_cast<std::int16_t>(h == skipped ? 0 : strokes);
  return round;
}

TEST(RoundSave, FullCardOnACourse) {
  const CourseRecord course = parkland();
  RoundRecord round = typedRound(5);
  round.STROKES[hole(18)] = 0; // 85 strokes on 17 holes
  const Stamp now{80000, 123456};
  deriveNewRound(round, course, makeCourseQueueEntry(course, 2), now);
  EXPECT_EQ(round.NUMBER, 4);
  EXPECT_EQ(trimmedText(round.COURSE), "Parkland");
  EXPECT_EQ(trimmedText(round.TEES), "White");
  EXPECT_EQ(round.SCORE, 85);
  EXPECT_EQ(round.HOLES, 17);
  EXPECT_EQ(round.PARHOLES, 69); // pars 4, 5, 3 six times, less hole 18's 3
  // The course was cleared and never given a slope, yet the round gets 113. The handicap is then
  // 85 - 72 = 13.
  EXPECT_EQ(round.SLOPE, 113);
  EXPECT_EQ(round.HANDICAP.value(), Decimal("13.0"));
  EXPECT_EQ(round.DELETED, 0);
  EXPECT_EQ(trimmedText(round.COURSEKEY), "Parkland - 85");
  EXPECT_EQ(trimmedText(round.SCOREKEY), "85 - Parkland");
  EXPECT_EQ(round.CREATED.DATE, now.DATE);
  EXPECT_EQ(round.CHANGED.TIME, now.TIME);
}

TEST(RoundSave, HolesPlayedAndEightBitScore) {
  const CourseRecord course = parkland();
  struct Case {
    RoundRecord round;
    int holes, score;
  };
  const Case cases[] = {
      {typedRound(4, 9), 9, 36},
      {typedRound(4, kHoles, 5), 17, 68},
      {typedRound(20), 18, 360 - 256},
      {typedRound(0), 0, 0},
  };
  // Each case is copied because the calls below write into its round. SCORE holds one byte, so 18
  // holes of 20 strokes, 360 in all, leave 104, while HOLES still counts 18.
  for (Case c : cases) {
    computeScore(c.round);
    countHolesPlayed(c.round, course);
    EXPECT_EQ(c.round.HOLES, c.holes);
    EXPECT_EQ(c.round.SCORE, c.score);
  }
  RoundRecord front = typedRound(4, 9);
  countHolesPlayed(front, course);
  EXPECT_EQ(front.PARHOLES, 36); // the front nine only
}

TEST(RoundSave, ResaveKeepsCreationStamp) {
  RoundRecord round = typedRound(4);
  stampCreated(round, {100, 5});
  computeScore(round);
  completeSavedRound(round, {200, 7});
  EXPECT_EQ(round.CREATED.DATE, 100);
  EXPECT_EQ(round.CHANGED.DATE, 200);
}

} // namespace
} // namespace rl
