#pragma once
// The overall pass (run by the main window's TOTALS) and ZEROTOTALS: the
// overall figures over the 18-hole rounds of the selected tab ("ALL" or one
// course name, compared case-sensitively), read in one pass over the player
// file in record-number order.
//
// The pass reaches the files through two small interfaces, so the record
// file layer plugs in below it and tests feed it rounds from memory.
#include "records/course_record.h"
#include "records/queues.h"
#include "records/round_record.h"
#include "stats/statistics.h"

#include <cstdint>
#include <string_view>

namespace rl {

// The rounds table in record-number order, from its first record (the
// placeholder) on. The pass calls begin() first and end() last, whatever
// happened in between: the file layer brackets the pass with a transaction
// there (a failure to begin it does not stop the pass).
class RoundSource {
public:
  virtual ~RoundSource() = default;
  virtual void begin() = 0;
  // Reads the next record into round; false at the end of the table or when
  // the read fails, which ends the pass.
  virtual bool next(RoundRecord &round) = 0;
  virtual void end() = 0;
};

// Reads the course record with the given record number into course; false
// when it cannot be read.
class CourseReader {
public:
  virtual ~CourseReader() = default;
  virtual bool read(std::int32_t recordNumber, CourseRecord &course) = 0;
};

// Every overall figure back to its reset value.
void ZEROTOTALS(OverallFigures &figures);

// The pass. round and course are the program's record buffers: they are left
// holding the last round and course record the pass read, and
// statistics.round the figures of the last round counted. A counted round
// whose course is not in the course list counts no par figures (its holes
// have no par), and the course buffer is left cleared for it. Each course
// record is read once a pass: later rounds on that course take the copy.
void overallPass(RoundSource &rounds, CourseReader &courses, const CourseQueue &CQUEUE,
                 std::string_view tabCaption, RoundRecord &round, CourseRecord &course,
                 Statistics &statistics);

} // namespace rl
