// The score to beat, found by the calculation that makes the index.
#include "handicap/tee_figures.h"

#include <gtest/gtest.h>

namespace rl::handicap {
namespace {

PlayedRound parFours(std::int32_t day, int ratingTenths, int slope) {
  PlayedRound r;
  r.day = day;
  r.ratingTenths = ratingTenths;
  r.slope = slope;
  for (int h = 0; h < kHoles; ++h) {
    r.par[h] = 4;
    r.strokeIndex[h] = h + 1;
    r.strokes[h] = 4;
  }
  return r;
}

TEST(ScoreToBeat, TheHighestGrossThatLowersTheIndex) {
  // Twenty differentials of 10.0 (82 on a tee rated 72.0, slope 113): index
  // 10.0. The next score pushes out the first; the index then is
  // (7 x 10.0 + d) / 8, below 10.0 only for d up to 9.5. On a tee rated 70.3
  // with slope 130: 113 / 130 x (81 - 70.3) = 9.30 lowers it to 9.9, 82
  // (10.17) does not. Course Handicap there 10 x 130 / 113 - 1.7 = 9.8 -> 10,
  // so no hole of 81 reaches its net double bogey.
  std::vector<PlayedRound> played;
  for (int d = 1; d <= 20; ++d) {
    played.push_back(parFours(d, 720, 113));
    for (int h = 0; h < 10; ++h)
      ++played.back().strokes[h]; // bogeys on holes 1-10
  }
  const HandicapHistory history = computeHistory(played);
  ASSERT_EQ(history.indexTenths, 100);
  const ScoreToBeat beat = scoreToBeat(played, history, parFours(0, 703, 130));
  EXPECT_EQ(beat.dropsOut, 0u);
  EXPECT_EQ(beat.gross, 81);

  // Fewer than 20 scores: nothing drops out; no index: no score to beat.
  played.resize(2);
  const ScoreToBeat early = scoreToBeat(played, computeHistory(played), parFours(0, 703, 130));
  EXPECT_FALSE(early.dropsOut);
  EXPECT_FALSE(early.gross);
}

} // namespace
} // namespace rl::handicap
