#pragma once
// What a golfer does with the index on a tee they choose: the Course Handicap
// and the Playing Handicaps at the common allowances (Rules 6.1 and 6.2,
// Appendix C), the strokes received on each hole (Appendix E), and the score
// to beat, worked out by the calculation that makes the index.
#include "handicap/whs.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace rl::handicap {

inline constexpr int kStrokePlayAllowance = 95; // individual stroke play
inline constexpr int kFourBallAllowance = 85;   // four-ball stroke play

struct TeeFigures {
  int courseHandicap = 0;
  int playingStrokePlay = 0;         // at 95 %
  int playingFourBall = 0;           // at 85 %
  std::array<int, kHoles> strokes{}; // received on each hole from the Course Handicap
};

// `tee` gives the par, stroke indexes and ratings (its strokes are not used).
TeeFigures teeFigures(int indexTenths, const PlayedRound &tee);

struct ScoreToBeat {
  // The score the next one pushes out of the most recent 20 (its position in
  // history.rounds); none while the record holds fewer than 20.
  std::optional<std::size_t> dropsOut;
  // The highest gross score on the tee, played the day after the last round,
  // that gives a lower index than today's; none without an index or when no
  // score would.
  std::optional<int> gross;
};

ScoreToBeat scoreToBeat(const std::vector<PlayedRound> &played, const HandicapHistory &history,
                        const PlayedRound &tee);

} // namespace rl::handicap
