#pragma once
// What each report walks and keeps, as code over the record buffers the
// pass reads into.
#include "records/course_record.h"
#include "records/round_record.h"
#include "reports/core/report_kinds.h"
#include "reports/core/report_pass.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rl {

class Table;

// Key numbers of the keys the reports walk, in declaration order from 0.
inline constexpr int kCourseKeyKey = 2;  // RLG:COURSEKEYKEY: course, " - ", score
inline constexpr int kScoreKeyKey = 3;   // RLG:SCOREKEYKEY: score, " - ", course
inline constexpr int kDateKeyKey = 4;    // RLG:DATEKEYKEY: the date's digits (optional)
inline constexpr int kCourseNameKey = 0; // COU:KEYCOURSENAME

inline constexpr char kRoundTableName[] = "Roundledger";
inline constexpr char kCourseTableName[] = "Course";

// The rounds not marked deleted, in the order of the key.
Selection roundsInKeyOrder(int key, const RoundRecord &RLG);
// The selected round alone, found by its record number on the course key.
Selection selectedRound(Table &ROUNDLEDGER, std::int32_t recordNumber);
// The totals page, printed once.
Selection totalsPage();
// Every course and tee not marked deleted and with a name, by name.
Selection courseList(const CourseRecord &COU);
// The course records whose name equals name, ignoring the case of A to Z.
Selection coursesNamed(const CourseRecord &COU, std::string name);

// The selection of a report over the table it walks. The saved selection
// value is taken now: the course name in COU for the course report and the
// score card; the round card keeps the round with the record number given.
Selection selectionFor(ReportKind kind, Table &walked, const RoundRecord &RLG,
                       const CourseRecord &COU, std::int32_t selectedRoundNumber);

// Texts equal when blank-padded to one width and A to Z folded to upper
// case, as UPPER(a) = UPPER(b) compares them.
bool sameTextIgnoringCase(std::string_view a, std::string_view b);

} // namespace rl
