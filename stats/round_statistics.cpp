// Per-round sums, drive average, par averages and score categories.
#include "stats/round_statistics.h"

namespace rl {

namespace {
// Sum over the holes of read(h), kept to 16 bits. The fields are read
// through the record (not bound to references), since the record is packed.
template <class Read> std::int16_t sumHoles(Read read) {
  int total = 0;
  for (int h = 1; h <= kHoles; ++h)
    total += read(h);
  return static_cast<std::int16_t>(total);
}
} // namespace

void ROUNDADD(const RoundRecord &round, const CourseRecord &course, RoundFigures &f) {
  f = RoundFigures{};
  f.RSTROKES = sumHoles([&](int h) { return round.STROKES[hole(h)]; });
  f.RPUTTS = sumHoles([&](int h) { return round.HOLEPUTTS[hole(h)]; });
  f.RFAIR = sumHoles([&](int h) { return round.FAIRWAY[hole(h)]; });
  f.RGREENS = sumHoles([&](int h) { return round.GREEN[hole(h)]; });
  f.RBUNKERS = sumHoles([&](int h) { return round.SAND[hole(h)]; });
  f.RWATER = sumHoles([&](int h) { return round.WATER[hole(h)]; });
  f.ROOB = sumHoles([&](int h) { return round.OOB[hole(h)]; });
  f.RLB = sumHoles([&](int h) { return round.LOST[hole(h)]; });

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
  f.RPAR3 = twoPlaceQuotient(strokesOnPar[3], f.X);
  f.RPAR4 = twoPlaceQuotient(strokesOnPar[4], f.Y);
  f.RPAR5 = twoPlaceQuotient(strokesOnPar[5], f.Z);
}

} // namespace rl
