#pragma once
// The program's statistics: one Statistics object holds them for the whole
// program; every computation overwrites its part of it.
#include "stats/figures.h"
#include "stats/overall_tally.h"

namespace rl {

struct Statistics {
  RoundFigures round;
  OverallFigures overall;
  OverallTally tally; // the sums of the last pass, kept for the next figures
};

} // namespace rl
