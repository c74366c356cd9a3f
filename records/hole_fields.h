#pragma once
// The per-hole fields of a round, one row each, in the order the round
// windows and the score cards show them: strokes, putts and drive (numbers
// typed into entries), then the six yes/no markers (check boxes holding 0 or
// 1). The Add Round and Edit Round windows lay out their grids from this
// table, the score-card reports print their rows from it and rlg names its
// CSV columns after it.
//
//   for (const HoleField &f : kHoleFields)
//     std::visit([&](auto member) { use((round.*member)[hole(h)]); }, f.member);
#include "records/round_record.h"

#include <array>
#include <string_view>
#include <variant>

namespace rl {

// The strokes, putts or drive of each hole (SHORT) or one marker (BYTE flag).
using HoleCounts = std::int16_t (RoundRecord::*)[kHoles];
using HoleFlags = std::uint8_t (RoundRecord::*)[kHoles];

enum class HoleFieldKind {
  Count, // an entry, right-justified, through its picture
  Flag,  // a check box: 1 ticked, 0 not
};

struct HoleField {
  std::string_view label;     // row label of the round windows: "Strokes:"
  std::string_view cardLabel; // row label of the score cards: "Strokes"
  std::string_view column;    // stem of rlg's CSV column names: "strokes"1..18
  std::variant<HoleCounts, HoleFlags> member;
  std::string_view picture; // entry picture in the round windows; none for flags
  int row;                  // y of the row in the round windows, dialog units

  HoleFieldKind kind() const {
    return std::holds_alternative<HoleCounts>(member) ? HoleFieldKind::Count : HoleFieldKind::Flag;
  }
};

// The nine rows, top to bottom. The round windows put the course's par row
// ("Par:", COU:HAND, read-only, "n3") between strokes and putts, at y 86.
inline constexpr std::array<HoleField, 9> kHoleFields{{
    {"Strokes:", "Strokes", "strokes", &RoundRecord::STROKES, "n2", 74},
    {"Putts:", "Putts", "putts", &RoundRecord::HOLEPUTTS, "n2", 98},
    {"Drive:", "Drive", "drive", &RoundRecord::DRIVE, "n3", 110},
    {"Fairway:", "Fairway", "fairway", &RoundRecord::FAIRWAY, "", 122},
    {"Sand:", "Sand", "sand", &RoundRecord::SAND, "", 134},
    {"Water:", "Water", "water", &RoundRecord::WATER, "", 146},
    {"OOB:", "OOB", "oob", &RoundRecord::OOB, "", 158},
    {"Lost Ball:", "L.Balls", "lost", &RoundRecord::LOST, "", 170},
    {"Green:", "Green", "green", &RoundRecord::GREEN, "", 182},
}};

// The row with that CSV column stem; nullptr when there is none.
constexpr const HoleField *holeField(std::string_view column) {
  for (const HoleField &f : kHoleFields)
    if (f.column == column) return &f;
  return nullptr;
}

} // namespace rl
