// Derived fields of a saved round.
#include "records/round_save.h"

#include "records/round_rules.h"

namespace rl {

// Fills the fields of a round that follow from its strokes and its chosen course.
// deriveEnteredRound sets the course, score and holes; completeSavedRound then reads COURSE, SCORE
// and COURSERATING for the sort texts and the handicap, so it must run second, as it does in
// deriveNewRound.
void fillChosenCourse(RoundRecord &round, const CourseQueueEntry &course) {
  round.NUMBER = course.NUMBER;
  setText(round.COURSE, fieldText(course.COURSENAME));
  setText(round.TEES, fieldText(course.TEES));
  round.COURSERATING = Decimal(course.RATING);
}

void computeScore(RoundRecord &round) {
  int sum = 0;
  for (int h = 1; h <= kHoles; ++h)
    sum += round.STROKES[hole(h)];
  // The cast keeps the low 8 bits: a sum of 260 would be stored as 4.
  round.SCORE = static_cast<std::uint8_t>(sum);
}

int holesWithStrokes(const RoundRecord &round) {
  int holes = 0;
  for (int h = 1; h <= kHoles; ++h)
    if (round.STROKES[hole(h)] != 0) ++holes;
  return holes;
}

void countHolesPlayed(RoundRecord &round, const CourseRecord &course) {
  int par = 0;
  for (int h = 1; h <= kHoles; ++h)
    if (round.STROKES[hole(h)] != 0) par += course.HAND[hole(h)];
  round.HOLES = static_cast<std::uint8_t>(holesWithStrokes(round));
  round.PARHOLES = static_cast<std::int16_t>(par);
}

// The record and the entry must belong to the same course: the entry gives the name and rating,
// the record the par of each hole.
void deriveEnteredRound(RoundRecord &round, const CourseRecord &course,
                        const CourseQueueEntry &entry) {
  fillChosenCourse(round, entry);
  computeScore(round);
  countHolesPlayed(round, course);
}

void completeSavedRound(RoundRecord &round, Stamp now) {
  buildSortTexts(round);
  round.SLOPE = kStandardSlope;
  // With a score of 85 and a rating of 72 this is (85 - 72) x 113 / 113 = 13. SLOPE is the
  // divisor, so it has to be set first.
  round.HANDICAP = (Decimal(round.SCORE) - round.COURSERATING.value()) * Decimal(kStandardSlope) /
                   Decimal(round.SLOPE);
  round.DELETED = 0;
  stampChanged(round, now);
}

void deriveNewRound(RoundRecord &round, const CourseRecord &course, const CourseQueueEntry &entry,
                    Stamp now) {
  deriveEnteredRound(round, course, entry);
  stampCreated(round, now);
  completeSavedRound(round, now);
}

} // namespace rl
