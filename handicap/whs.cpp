#include "handicap/whs.h"

#include <algorithm>
#include <numeric>

namespace rl::handicap {

namespace {

// How many of the lowest differentials count, and the adjustment, for a
// scoring record of 3 to 20 scores.
struct CountingRule {
  std::size_t lowest;
  int adjustmentTenths;
};

CountingRule countingRule(std::size_t scores) {
  if (scores == 3) return {1, -20};
  if (scores == 4) return {1, -10};
  if (scores == 5) return {1, 0};
  if (scores == 6) return {2, -10};
  if (scores <= 8) return {2, 0};
  if (scores <= 11) return {3, 0};
  if (scores <= 14) return {4, 0};
  if (scores <= 16) return {5, 0};
  if (scores <= 18) return {6, 0};
  if (scores == 19) return {7, 0};
  return {8, 0};
}

constexpr int kSoftCapStart = 30; // a rise above 3.0 over the Low Handicap Index is halved
constexpr int kHardCap = 50;      // and the index never rises more than 5.0 over it
constexpr int kYearDays = 365;    // the Low Handicap Index looks back a year
constexpr int kExceptional = 70;  // a differential 7.0 below the index in effect
constexpr int kVeryExceptional = 100;

// The lowest index in effect during the year before `day`: every index a
// round of that year produced and the one in effect when the year began.
std::optional<int> lowIndex(const std::vector<ScoredRound> &scored,
                            const std::vector<PlayedRound> &rounds, std::int32_t day) {
  std::optional<int> low;
  std::optional<int> atYearStart;
  for (const ScoredRound &r : scored) {
    const std::int32_t played = rounds[r.source].day;
    if (!r.indexTenths || played >= day) continue;
    if (played < day - kYearDays)
      atYearStart = r.indexTenths;
    else
      low = low ? std::min(*low, *r.indexTenths) : *r.indexTenths;
  }
  if (atYearStart) low = low ? std::min(*low, *atYearStart) : *atYearStart;
  return low;
}

// The position of the first of the most recent 20 scores.
std::size_t firstRecent(const std::vector<ScoredRound> &scored) {
  return scored.size() > kRecentScores ? scored.size() - kRecentScores : 0;
}

// The differentials in use (reductions applied) of the most recent 20 scores,
// oldest first.
std::vector<int> recentDifferentials(const std::vector<ScoredRound> &scored) {
  std::vector<int> recent;
  for (std::size_t i = firstRecent(scored); i < scored.size(); ++i)
    recent.push_back(scored[i].usedDifferential());
  return recent;
}

} // namespace

std::int64_t roundedDivide(std::int64_t numerator, std::int64_t denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const std::int64_t magnitude = numerator < 0 ? -numerator : numerator;
  // Halves go away from zero: twice the remainder against the divisor.
  const std::int64_t whole =
      magnitude / denominator + (2 * (magnitude % denominator) >= denominator);
  return numerator < 0 ? -whole : whole;
}

int courseHandicap(int indexTenths, int slope, int ratingTenths, int par) {
  // (index x slope / 113 + rating - par) in tenths, over 113 x 10.
  const std::int64_t numerator =
      std::int64_t(indexTenths) * slope + std::int64_t(kStandardSlope) * (ratingTenths - 10 * par);
  return int(roundedDivide(numerator, 10 * kStandardSlope));
}

int strokesReceived(int courseHandicap, int strokeIndex) {
  if (courseHandicap >= 0)
    return courseHandicap / kHoles + (strokeIndex <= courseHandicap % kHoles ? 1 : 0);
  const int plus = -courseHandicap;
  return -(plus / kHoles + (strokeIndex > kHoles - plus % kHoles ? 1 : 0));
}

int holeMaximum(int par, int strokeIndex, std::optional<int> courseHandicap) {
  if (!courseHandicap) return par + 5;
  return par + 2 + strokesReceived(*courseHandicap, strokeIndex);
}

int scoreDifferential(int adjustedGross, int ratingTenths, int slope) {
  if (slope <= 0) slope = kStandardSlope;
  return int(
      roundedDivide(std::int64_t(kStandardSlope) * (10 * adjustedGross - ratingTenths), slope));
}

std::optional<int> indexFromDifferentials(const std::vector<int> &differentials,
                                          std::vector<std::size_t> *counting) {
  const std::size_t scores = differentials.size();
  if (scores < 3) return std::nullopt;
  const CountingRule rule = countingRule(std::min<std::size_t>(scores, kRecentScores));
  std::vector<std::size_t> order(scores);
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Lowest first; of equal differentials the more recent counts.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return differentials[a] != differentials[b] ? differentials[a] < differentials[b] : a > b;
  });
  order.resize(rule.lowest);
  std::int64_t sum = 0;
  for (std::size_t i : order)
    sum += differentials[i];
  if (counting) *counting = order;
  const int index = int(roundedDivide(sum, std::int64_t(rule.lowest))) + rule.adjustmentTenths;
  return std::min(index, kMaximumIndex);
}

HandicapHistory computeHistory(const std::vector<PlayedRound> &rounds) {
  std::vector<std::size_t> order(rounds.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return rounds[a].day < rounds[b].day; });

  HandicapHistory history;
  std::vector<ScoredRound> &scored = history.rounds;
  std::optional<int> current;  // the index after the latest round
  std::optional<int> inEffect; // the index after the rounds of earlier days
  std::optional<std::int32_t> previousDay;
  for (std::size_t source : order) {
    const PlayedRound &round = rounds[source];
    if (!previousDay || round.day != *previousDay) inEffect = current;
    previousDay = round.day;

    ScoredRound s;
    s.source = source;
    const int par = std::accumulate(round.par.begin(), round.par.end(), 0);
    if (inEffect)
      s.courseHandicap = courseHandicap(*inEffect, round.slope, round.ratingTenths, par);
    for (int h = 0; h < kHoles; ++h)
      s.adjustedGross += std::min(
          round.strokes[h], holeMaximum(round.par[h], round.strokeIndex[h], s.courseHandicap));
    s.differentialTenths = scoreDifferential(s.adjustedGross, round.ratingTenths, round.slope);
    scored.push_back(s);

    // An exceptional score lowers the most recent 20 differentials, its own too.
    if (inEffect && *inEffect - s.differentialTenths >= kExceptional) {
      const int reduction = *inEffect - s.differentialTenths >= kVeryExceptional ? -20 : -10;
      scored.back().exceptional = true;
      for (std::size_t i = firstRecent(scored); i < scored.size(); ++i)
        scored[i].adjustmentTenths += reduction;
    }

    std::optional<int> index = indexFromDifferentials(recentDifferentials(scored));
    if (index && scored.size() >= kRecentScores) {
      if (const std::optional<int> low = lowIndex(scored, rounds, round.day)) {
        history.lowIndexTenths = low;
        const int rise = *index - *low;
        if (rise > kSoftCapStart) {
          index = *low + kSoftCapStart + int(roundedDivide(rise - kSoftCapStart, 2));
          scored.back().softCapped = true;
        }
        if (*index - *low > kHardCap) {
          index = *low + kHardCap;
          scored.back().hardCapped = true;
        }
      }
    }
    scored.back().indexTenths = index;
    current = index;
  }
  history.indexTenths = current;

  // Mark the differentials today's index is made of.
  std::vector<std::size_t> counting;
  if (indexFromDifferentials(recentDifferentials(scored), &counting))
    for (std::size_t i : counting)
      scored[firstRecent(scored) + i].counts = true;
  return history;
}

} // namespace rl::handicap
