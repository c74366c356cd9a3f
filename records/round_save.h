#pragma once
// The fields of a round that are derived rather than typed, filled exactly as
// saving a round does: the chosen course's number, name, tee and par value;
// the score, the holes played and their par; and, when the new version is
// stored, the sort texts, the slope 113, the handicap differential, the
// deleted mark cleared and the change stamp. The round windows and the
// import of rounds use these same steps.
#include <cstdint>

#include "records/course_record.h"
#include "records/queues.h"
#include "records/round_record.h"

namespace rl {

// The slope every save stores.
inline constexpr int kStandardSlope = 113;

// NUMBER, COURSE (all 40 characters of the entry's name), TEES and
// COURSERATING from the chosen course-list entry.
void fillChosenCourse(RoundRecord &round, const CourseQueueEntry &course);

// SCORE = the sum of the strokes of all holes, kept to 8 bits.
void computeScore(RoundRecord &round);

// The number of holes whose strokes are not 0.
int holesWithStrokes(const RoundRecord &round);
// HOLES = the holes with strokes; PARHOLES = the par of exactly those holes.
void countHolesPlayed(RoundRecord &round, const CourseRecord &course);

// What Save in the round window derives for a round typed on the course
// whose record and course-list entry are given: the chosen course, the
// score and the holes played with their par.
void deriveEnteredRound(RoundRecord &round, const CourseRecord &course,
                        const CourseQueueEntry &entry);

// What the add of the saved version sets: the sort texts, SLOPE = 113,
// HANDICAP = (SCORE - COURSERATING) x 113 / SLOPE to one decimal,
// DELETED = 0 and the change stamp (the creation stamp stays).
void completeSavedRound(RoundRecord &round, Stamp now);

// A new round typed on the course whose record and course-list entry are
// given, saved at `now`: every step above, the creation stamp included, as
// the import of rounds stores it.
void deriveNewRound(RoundRecord &round, const CourseRecord &course, const CourseQueueEntry &entry,
                    Stamp now);

} // namespace rl
