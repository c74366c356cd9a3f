#pragma once
// The scoring record as the Rules of Handicapping show it (Appendix B): one
// row per score, newest first, with the date, course and tee, the tee's
// Course Rating and Slope Rating, the adjusted gross score, the Score
// Differential, the index after the round, the Low Handicap Index it was
// held to and which differentials count. The window's list and CSV, its
// printed record and `rlg handicap` share these columns.
#include "handicap/handicap_rounds.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rl::handicap {

struct RecordColumn {
  const char *caption; // as the window and the printed record head it
  const char *csvName; // as rlg's CSV heads it
};

const std::vector<RecordColumn> &scoringRecordColumns();

// The rows, newest first, each one text per column; `date` writes a day.
std::vector<std::vector<std::string>>
scoringRecordRows(const HandicapFigures &figures,
                  const std::function<std::string(std::int32_t day)> &date);

} // namespace rl::handicap
