#pragma once
// The statistics figures the main window, the Totals window and the reports
// show: those of one round (ROUNDADD) and the overall figures over the
// 18-hole rounds of the selected tab (TOTALS, ZEROTOTALS).
//
// Figures declared with two decimals are held as exact decimals rounded to
// two places, half away from zero, at every store.
#include "platform/decimal.h"

#include <cstdint>

namespace rl {

// The figures of one round, measured against its course's hole pars.
struct RoundFigures {
  std::int16_t RSTROKES = 0;
  std::int16_t RPUTTS = 0;
  std::int16_t RFAIR = 0;
  std::int16_t RGREENS = 0;
  std::int16_t RBUNKERS = 0;
  std::int16_t RWATER = 0;
  std::int16_t ROOB = 0;
  std::int16_t RLB = 0;
  std::uint8_t DRIVEHOLES = 0; // holes with a drive length above 0
  std::int16_t RDRIVE = 0;     // average drive, cut to a whole number
  std::int32_t X = 0;          // par-3 holes played
  std::int32_t Y = 0;          // par-4 holes played
  std::int32_t Z = 0;          // par-5 holes played
  Decimal RPAR3;               // average strokes on them
  Decimal RPAR4;
  Decimal RPAR5;
  std::int16_t REAGLES = 0;
  std::int16_t RBIRDIES = 0;
  std::int16_t RPARS = 0;
  std::int16_t RBOGIES = 0;

  friend bool operator==(const RoundFigures &, const RoundFigures &) = default;
};

// The overall figures of the counted rounds; a default object holds the
// reset values.
struct OverallFigures {
  std::int32_t TOT18ROUNDS = 0;
  std::int16_t TOTBEST = 500; // stays 500 when no round is counted
  std::int16_t TOTWORST = 0;
  Decimal AVESTROKES;
  Decimal AVESTROKESOVER; // strokes over the course's par value
  Decimal AVEPUTTSROUND;
  Decimal AVEPUTTSHOLE;
  Decimal AVEDRIVE;
  Decimal AVEGREENS;
  Decimal AVEFAIRWAY;
  Decimal AVEBUNKERS;
  Decimal AVEWATER;
  Decimal AVEOOB;
  Decimal AVELOSTBALLS;
  Decimal AVEPAR3;
  Decimal AVEPAR4;
  Decimal AVEPAR5;
  std::int32_t TOTEAGLES = 0;
  std::int32_t TOTBIRDIES = 0;
  std::int32_t TOTPARS = 0;
  std::int32_t TOTBOGIES = 0;
  std::int32_t TOTLOST = 0;
  std::int32_t TOTMONEY = 0; // whole currency units
  std::int32_t TOTDRIVEHOLES = 0;
  std::int32_t TOT3HOLES = 0;
  std::int32_t TOT4HOLES = 0;
  std::int32_t TOT5HOLES = 0;

  friend bool operator==(const OverallFigures &, const OverallFigures &) = default;
};

// The value a two-decimal figure keeps when v is stored into it.
inline Decimal twoPlaces(const Decimal &v) {
  return v.rounded(2);
}

// twoPlaces(Decimal(a) / Decimal(b)) in hundredths, worked out in whole
// numbers (0 when b is 0): the decimal division costs more than the rest of
// a round's figures.
inline std::int64_t twoPlaceHundredths(std::int64_t a, std::int64_t b) {
  if (b == 0) return 0;
  const std::int64_t sizeA = a < 0 ? -a : a, sizeB = b < 0 ? -b : b;
  const std::int64_t hundredths = (200 * sizeA + sizeB) / (2 * sizeB);
  return (a < 0) != (b < 0) ? -hundredths : hundredths;
}

inline Decimal twoPlaceQuotient(std::int64_t a, std::int64_t b) {
  return Decimal::fromScaled(twoPlaceHundredths(a, b), 2);
}

} // namespace rl
