#pragma once
// The CSV columns of a round, in their order: date, course, tee, fees, then
// per hole strokes, putts, drive, fairway, green, sand, water, oob and lost
// (1 to 18 each), then photo1..photo3. An export adds score, holes, par (of
// the holes played) and differential, which an import derives again.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/round_record.h"

namespace rl::rlg {

struct RoundColumn {
  std::string name;
  // Appends the round's value as a CSV field to a line.
  std::function<void(const RoundRecord &, std::string &line)> write;
  // Stores the text; returns what was expected when it does not fit. Empty
  // for the derived columns of an export.
  std::function<std::string(RoundRecord &, std::string_view)> set;
};

const std::vector<RoundColumn> &roundColumns();   // typed columns
const std::vector<RoundColumn> &derivedColumns(); // export only

} // namespace rl::rlg
