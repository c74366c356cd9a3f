#pragma once
// The declarations of the program's tables, built from their record layouts:
// the rounds table ROUNDLEDGER (206 fields, 11 keys), the course table COURSE
// (45 fields, 1 key), the tee ratings tables beside it, and the layout of the holding record CHANGE
// (no keys, never stored; declared so that it is cleared like the others).
#include "recordfile/declaration.h"
#include "records/course_record.h"
#include "records/ratings_record.h"
#include "records/round_record.h"

namespace rl {

const TableDeclaration &roundLedgerDeclaration();
// ROUNDLEDGER's key DELETEKEY (number 1, from 0 in declaration order): it
// holds only the records whose RLG:DELETED is not 0, so its record count is
// the number of rounds marked deleted.
inline constexpr int kDeleteKey = 1;
// COURSESHORTKEY (number 6): the records with a course name, by that name
// without regard to case.
inline constexpr int kCourseShortKey = 6;
const TableDeclaration &courseDeclaration();
// The ratings of the tees (RATINGS, 4 fields, 1 key), a second table of the
// course file.
const TableDeclaration &ratingsDeclaration();
// Their 9-hole ratings (NINERATINGS, 5 fields, 1 key), a third table.
const TableDeclaration &nineRatingsDeclaration();
const TableDeclaration &changeDeclaration();

// A cleared record: every text blank, every number 0.
void clearRecord(void *image, const TableDeclaration &table);
inline void clearRecord(RoundRecord &record) {
  clearRecord(&record, roundLedgerDeclaration());
}
inline void clearRecord(CourseRecord &record) {
  clearRecord(&record, courseDeclaration());
}
inline void clearRecord(RatingsRecord &record) {
  clearRecord(&record, ratingsDeclaration());
}
inline void clearRecord(NineRatingsRecord &record) {
  clearRecord(&record, nineRatingsDeclaration());
}
inline void clearRecord(ChangeRecord &record) {
  clearRecord(&record, changeDeclaration());
}

} // namespace rl
