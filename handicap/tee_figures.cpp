// The figures of a chosen tee; see tee_figures.h.
#include "handicap/tee_figures.h"

#include <algorithm>

namespace rl::handicap {

namespace {

// A card of `gross` strokes on the tee: par on every hole, the strokes over
// par added one a hole from stroke index 1 on (again from 1 past 18), the
// strokes under par taken from stroke index 18 down, at least 1 a hole.
PlayedRound cardOf(const PlayedRound &tee, int gross, std::int32_t day) {
  PlayedRound card = tee;
  card.day = day;
  card.strokes = tee.par;
  std::array<int, kHoles> byIndex{}; // hole of each stroke index, hardest first
  for (int h = 0; h < kHoles; ++h)
    byIndex[std::clamp(tee.strokeIndex[h], 1, kHoles) - 1] = h;
  for (int extra = gross - parOf(tee), k = 0; extra > 0; --extra, k = (k + 1) % kHoles)
    ++card.strokes[byIndex[k]];
  for (int fewer = parOf(tee) - gross, k = kHoles - 1; fewer > 0; k = (k + kHoles - 1) % kHoles)
    if (card.strokes[byIndex[k]] > 1) {
      --card.strokes[byIndex[k]];
      --fewer;
    }
  return card;
}

} // namespace

TeeFigures teeFigures(int indexTenths, const PlayedRound &tee) {
  TeeFigures f;
  const int par = parOf(tee);
  f.courseHandicap = courseHandicap(indexTenths, tee.slope, tee.ratingTenths, par);
  f.playingStrokePlay =
      playingHandicap(indexTenths, tee.slope, tee.ratingTenths, par, kStrokePlayAllowance);
  f.playingFourBall =
      playingHandicap(indexTenths, tee.slope, tee.ratingTenths, par, kFourBallAllowance);
  for (int h = 0; h < kHoles; ++h)
    f.strokes[h] = strokesReceived(f.courseHandicap, tee.strokeIndex[h]);
  return f;
}

ScoreToBeat scoreToBeat(const std::vector<PlayedRound> &played, const HandicapHistory &history,
                        const PlayedRound &tee) {
  ScoreToBeat beat;
  if (history.rounds.size() >= std::size_t(kRecentScores))
    beat.dropsOut = history.rounds.size() - kRecentScores;
  if (!history.indexTenths || played.empty()) return beat;
  std::int32_t lastDay = 0;
  for (const PlayedRound &r : played)
    lastDay = std::max(lastDay, r.day);
  std::vector<PlayedRound> withNext = played;
  withNext.push_back({});
  const auto lowers = [&](int gross) {
    withNext.back() = cardOf(tee, gross, lastDay + 1);
    const std::optional<int> index = computeHistory(withNext).indexTenths;
    return index && *index < *history.indexTenths;
  };
  // A lower gross never gives a higher index, so the scores that lower it
  // run from one stroke a hole up to the one sought.
  int low = kHoles, high = parOf(tee) + 5 * kHoles;
  if (!lowers(low)) return beat;
  while (low < high) {
    const int middle = low + (high - low + 1) / 2;
    if (lowers(middle))
      low = middle;
    else
      high = middle - 1;
  }
  beat.gross = low;
  return beat;
}

} // namespace rl::handicap
