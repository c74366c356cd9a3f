#pragma once
// The statistics figures: those of the round shown in the main window and
// the overall figures of the 18-hole rounds of the selected tab. One set for
// the whole program; the main window's panels and the reports show them.
// DECIMAL(7,2) figures round to two places, half away from zero, when a
// value is stored into them.
#include "platform/decimal.h"

#include <cstdint>

namespace rl {

using Figure72 = PackedDecimal<7, 2>;

// The figures of one round.
struct RoundFigures {
  std::int16_t RSTROKES = 0, RPUTTS = 0, RFAIR = 0, RGREENS = 0, RBUNKERS = 0, RWATER = 0, ROOB = 0,
               RLB = 0;
  std::uint8_t DRIVEHOLES = 0;
  std::int16_t RDRIVE = 0;
  std::int32_t X = 0, Y = 0, Z = 0; // par-3, par-4, par-5 holes played
  Figure72 RPAR3{}, RPAR4{}, RPAR5{};
  std::int16_t REAGLES = 0, RBIRDIES = 0, RPARS = 0, RBOGIES = 0;
};

// The overall figures; a new set holds the reset values.
struct OverallFigures {
  std::int32_t TOT18ROUNDS = 0;
  std::int16_t TOTBEST = 500;
  std::int16_t TOTWORST = 0;
  Figure72 AVESTROKES{}, AVESTROKESOVER{}, AVEPUTTSROUND{}, AVEPUTTSHOLE{}, AVEDRIVE{}, AVEGREENS{},
      AVEFAIRWAY{}, AVEBUNKERS{}, AVEWATER{}, AVEOOB{}, AVELOSTBALLS{}, AVEPAR3{}, AVEPAR4{},
      AVEPAR5{};
  std::int32_t TOTEAGLES = 0, TOTBIRDIES = 0, TOTPARS = 0, TOTBOGIES = 0, TOTLOST = 0, TOTMONEY = 0,
               TOTDRIVEHOLES = 0, TOT3HOLES = 0, TOT4HOLES = 0, TOT5HOLES = 0;
};

struct StatisticsFigures {
  RoundFigures round;
  OverallFigures overall;
};

} // namespace rl
