#pragma once
// The CSV columns of a round, in their order: date, course, tee, fees, then
// per hole strokes, putts, drive, fairway, green, sand, water, oob and lost
// (1 to 18 each), then photo1..photo3. An export adds score, holes, par (of
// the holes played) and differential, which an import derives again.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/csv.h"
#include "records/hole_fields.h"
#include "records/round_record.h"

namespace rl::rlg {

struct RoundColumn {
  using Write = std::function<void(const RoundRecord &, std::string &line)>;
  using Set = std::function<std::string(RoundRecord &, std::string_view)>;
  using HoleMember = std::variant<std::monostate, HoleCounts, HoleFlags>;

  RoundColumn(std::string name, Write write, Set set)
      : name(std::move(name)), write(std::move(write)), set(std::move(set)) {}
  RoundColumn(std::string name, Set set, HoleMember member, std::size_t hole)
      : name(std::move(name)), set(std::move(set)), perHole(member), holeIndex(hole) {}

  std::string name;
  // Appends the round's value as a CSV field to a line, for the columns
  // that are not per hole.
  Write write;
  // Stores the text; returns what was expected when it does not fit. Empty
  // for the derived columns of an export.
  Set set;
  // A per-hole column: the field and the index of its hole. An export
  // writes 162 of them per round, so they are read straight from the record.
  HoleMember perHole;
  std::size_t holeIndex = 0;

  // The values of this per-hole column and of the next holes of its field,
  // `holes` in all, comma-separated at `at` (room for 7 characters each);
  // returns where they end.
  char *putHoleValues(const RoundRecord &r, char *at, std::size_t holes) const {
    return std::visit(
        [&](auto member) {
          if constexpr (std::is_same_v<decltype(member), std::monostate>) {
            return at;
          } else {
            const auto &values = r.*member;
            for (std::size_t i = holeIndex; i < holeIndex + holes; ++i) {
              if (i != holeIndex) *at++ = ',';
              at = putCsvNumber(at, values[i]);
            }
            return at;
          }
        },
        perHole);
  }
};

const std::vector<RoundColumn> &roundColumns();   // typed columns
const std::vector<RoundColumn> &derivedColumns(); // export only

// The columns of an exported line in their order: a column that is not per
// hole, or the per-hole columns of one field over its holes in order
// (`holes` of them from `column` on), so a line takes about thirty steps
// rather than one for each of its 180 columns.
struct LineStep {
  const RoundColumn *column;
  std::size_t holes; // 0: not per hole
};
const std::vector<LineStep> &exportSteps();

} // namespace rl::rlg
