// Per-round sums, drive average, par averages and score categories.
#include "stats/round_statistics.h"

namespace rl {

namespace {
template <class Field> std::int16_t sum16(const Field (&perHole)[kHoles]) {
  int total = 0;
  for (int h = 1; h <= kHoles; ++h)
    total += perHole[hole(h)];
  return static_cast<std::int16_t>(total);
}
} // namespace

void ROUNDADD(const RoundRecord &round, const CourseRecord &course, RoundFigures &f) {
  f = RoundFigures{};
  f.RSTROKES = sum16(round.STROKES);
  f.RPUTTS = sum16(round.HOLEPUTTS);
  f.RFAIR = sum16(round.FAIRWAY);
  f.RGREENS = sum16(round.GREEN);
  f.RBUNKERS = sum16(round.SAND);
  f.RWATER = sum16(round.WATER);
  f.ROOB = sum16(round.OOB);
  f.RLB = sum16(round.LOST);

  int driveTotal = 0;
  for (int h = 1; h <= kHoles; ++h) {
    driveTotal += round.DRIVE[hole(h)];
    if (round.DRIVE[hole(h)] > 0) ++f.DRIVEHOLES;
  }
  // Integer division cuts toward zero, as a whole-number store does.
  f.RDRIVE = static_cast<std::int16_t>(f.DRIVEHOLES == 0 ? 0 : driveTotal / f.DRIVEHOLES);

  int strokesOnPar[6] = {};
  for (int h = 1; h <= kHoles; ++h) {
    const int strokes = round.STROKES[hole(h)];
    const int par = course.HAND[hole(h)];
    if (strokes == 0 || par < 3 || par > 5) continue;
    strokesOnPar[par] += strokes;
    ++(par == 3 ? f.X : par == 4 ? f.Y : f.Z);
    if (strokes == par - 2)
      ++f.REAGLES;
    else if (strokes == par - 1)
      ++f.RBIRDIES;
    else if (strokes == par)
      ++f.RPARS;
    else if (strokes == par + 1)
      ++f.RBOGIES;
  }
  f.RPAR3 = twoPlaces(Decimal(strokesOnPar[3]) / Decimal(f.X));
  f.RPAR4 = twoPlaces(Decimal(strokesOnPar[4]) / Decimal(f.Y));
  f.RPAR5 = twoPlaces(Decimal(strokesOnPar[5]) / Decimal(f.Z));
}

} // namespace rl
