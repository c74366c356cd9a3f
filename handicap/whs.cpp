#include "handicap/whs.h"

#include <algorithm>
#include <numeric>

namespace rl::handicap {

namespace {

// How many of the lowest differentials count, and the adjustment, for a
// scoring record of 3 to 20 scores (Rule 5.2a, Table 5.2a).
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
constexpr int kHardCap = 50;      // and the index never rises more than 5.0 over it (Rule 5.8)
constexpr int kYearDays = 365;    // the Low Handicap Index looks back a year (Rule 5.7)
constexpr int kExceptional = 70;  // a differential 7.0 below the index in effect (Rule 5.9)
constexpr int kVeryExceptional = 100;

// The Low Handicap Index for the index after a new score (Rule 5.7 with
// interpretations 5.7/1 and 5.7/2): the lowest index calculated in the 365
// days up to the day of the previous score, the most recent one of the
// scoring record before the new one. An index calculated before that year
// does not count, however long it stayed in effect; after a long break the
// year holds only the previous score's own index, the one in effect.
std::optional<int> lowIndex(const std::vector<ScoredRound> &earlier,
                            const std::vector<PlayedRound> &rounds) {
  if (earlier.empty()) return std::nullopt;
  const std::int32_t previous = rounds[earlier.back().source].day;
  std::optional<int> low;
  for (const ScoredRound &r : earlier)
    if (r.indexTenths && rounds[r.source].day >= previous - kYearDays)
      low = low ? std::min(*low, *r.indexTenths) : *r.indexTenths;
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

// The exceptional score reduction a score earns (Rule 5.9): judged on how far
// the unrounded Score Differential lies below the index in effect, so
// index - 113 x (AGS - CR) / slope >= 7.0, all in tenths and multiplied out
// by 10 x slope to stay whole.
int exceptionalReduction(int indexTenths, int adjustedGross, int ratingTenths, int slope) {
  if (slope <= 0) slope = kStandardSlope;
  const std::int64_t below = std::int64_t(indexTenths) * slope -
                             std::int64_t(kStandardSlope) * (10 * adjustedGross - ratingTenths);
  if (below >= std::int64_t(kVeryExceptional) * slope) return -20;
  if (below >= std::int64_t(kExceptional) * slope) return -10;
  return 0;
}

// The position (1-9) of hole h's stroke index among those of its nine: the
// order in which a 9-hole Course Handicap gives its strokes (Appendix E).
int strokeIndexInNine(const PlayedRound &round, int h) {
  int before = 1;
  for (int other = *round.nineFrom; other < *round.nineFrom + kNineHoles; ++other)
    if (round.strokeIndex[std::size_t(other)] < round.strokeIndex[std::size_t(h)]) ++before;
  return before;
}

// A score as an 18-hole one: the adjusted gross, Course Rating and Slope
// Rating its Score Differential and exceptional reduction are reckoned on.
// A nine-hole score makes an 18-hole Score Differential of its own 9-hole
// Score Differential plus one for the other nine (Rule 5.1b). The rules take
// the other nine from the player's expected score, whose figures are not
// published; it counts here at net par, as a hole not played does
// (Rule 3.2): the same nine's par plus the 9-hole Course Handicap's strokes.
// Two 9-hole differentials over the nine's ratings are one over twice its
// Course Rating: 113 / slope x (AGS + par + CH - 2 x CR).
struct EighteenHoleScore {
  int adjustedGross;
  int ratingTenths;
  int slope;
};

EighteenHoleScore asEighteenHoles(const PlayedRound &round, const ScoredRound &s) {
  if (!round.isNine()) return {s.adjustedGross, round.ratingTenths, round.slope};
  return {s.adjustedGross + parOf(round) + s.courseHandicap.value_or(0), 2 * round.nineRatingTenths,
          round.nineSlope};
}

} // namespace

int parOf(const PlayedRound &round) {
  int par = 0;
  for (int h = 0; h < kHoles; ++h)
    if (round.hasHole(h)) par += round.par[std::size_t(h)];
  return par;
}

int PlayedRound::holesPlayed() const {
  return int(std::count_if(strokes.begin(), strokes.end(), [](int s) { return s > 0; }));
}

std::int64_t roundedHalfUp(std::int64_t numerator, std::int64_t denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  // floor((2n + d) / 2d): halves go up, towards plus infinity.
  const std::int64_t twice = 2 * numerator + denominator;
  const std::int64_t divisor = 2 * denominator;
  return twice / divisor - (twice % divisor < 0 ? 1 : 0);
}

namespace {

// Course Handicap's full value x 113 x 10 (tenths of the index over slope 113).
std::int64_t courseHandicapScaled(int indexTenths, int slope, int ratingTenths, int par) {
  return std::int64_t(indexTenths) * slope +
         std::int64_t(kStandardSlope) * (ratingTenths - 10 * par);
}

} // namespace

int courseHandicap(int indexTenths, int slope, int ratingTenths, int par) {
  return int(roundedHalfUp(courseHandicapScaled(indexTenths, slope, ratingTenths, par),
                           10 * kStandardSlope));
}

int nineCourseHandicap(int indexTenths, int nineSlope, int nineRatingTenths, int ninePar) {
  // Index / 2 x slope / 113 + (CR - par), multiplied out by 2 x 10 x 113.
  return int(roundedHalfUp(std::int64_t(indexTenths) * nineSlope +
                               2 * std::int64_t(kStandardSlope) * (nineRatingTenths - 10 * ninePar),
                           2 * 10 * kStandardSlope));
}

int playingHandicap(int indexTenths, int slope, int ratingTenths, int par, int allowancePercent) {
  return int(
      roundedHalfUp(courseHandicapScaled(indexTenths, slope, ratingTenths, par) * allowancePercent,
                    std::int64_t(100) * 10 * kStandardSlope));
}

int strokesReceived(int courseHandicap, int strokeIndex, int holes) {
  if (courseHandicap >= 0)
    return courseHandicap / holes + (strokeIndex <= courseHandicap % holes ? 1 : 0);
  const int plus = -courseHandicap;
  return -(plus / holes + (strokeIndex > holes - plus % holes ? 1 : 0));
}

int holeMaximum(int par, int strokeIndex, std::optional<int> courseHandicap, int holes) {
  if (!courseHandicap) return par + 5;
  return par + 2 + strokesReceived(*courseHandicap, strokeIndex, holes);
}

std::array<HoleCount, kHoles> holeCounts(const PlayedRound &round,
                                         std::optional<int> courseHandicap) {
  std::array<HoleCount, kHoles> counts;
  for (std::size_t h = 0; h < counts.size(); ++h) {
    HoleCount &c = counts[h];
    if (!round.hasHole(int(h))) {
      c.inRound = false;
      continue;
    }
    const int holes = round.isNine() ? kNineHoles : kHoles;
    const int strokeIndex =
        round.isNine() ? strokeIndexInNine(round, int(h)) : round.strokeIndex[h];
    c.received = courseHandicap ? strokesReceived(*courseHandicap, strokeIndex, holes) : 0;
    c.maximum = holeMaximum(round.par[h], strokeIndex, courseHandicap, holes);
    // A hole not played counts at net par (see handicap_rounds.h on why not
    // the expected score).
    c.counted =
        round.strokes[h] > 0 ? std::min(round.strokes[h], c.maximum) : round.par[h] + c.received;
    c.capped = round.strokes[h] > c.maximum;
  }
  return counts;
}

int scoreDifferential(int adjustedGross, int ratingTenths, int slope) {
  if (slope <= 0) slope = kStandardSlope;
  return int(
      roundedHalfUp(std::int64_t(kStandardSlope) * (10 * adjustedGross - ratingTenths), slope));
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
  return int(roundedHalfUp(sum, std::int64_t(rule.lowest))) + rule.adjustmentTenths;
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
  // A nine played before the first index, waiting for the next one: its
  // 9-hole Score Differential as numerator / slope, in tenths.
  struct WaitingNine {
    std::size_t source;
    int adjustedGross;
    std::int64_t numerator;
    int slope;
  };
  std::optional<WaitingNine> waiting;
  for (std::size_t source : order) {
    const PlayedRound &round = rounds[source];
    if (!previousDay || round.day != *previousDay) inEffect = current;
    previousDay = round.day;

    ScoredRound s;
    s.source = source;
    s.holesPlayed = round.holesPlayed();
    if (inEffect)
      s.courseHandicap =
          round.isNine()
              ? nineCourseHandicap(*inEffect, round.nineSlope, round.nineRatingTenths, parOf(round))
              : courseHandicap(*inEffect, round.slope, round.ratingTenths, parOf(round));
    if (s.holesPlayed < kHoles && !s.courseHandicap && !round.isNine()) {
      history.partialWithoutIndex.push_back(source);
      continue;
    }
    for (const HoleCount &c : holeCounts(round, s.courseHandicap))
      s.adjustedGross += c.counted;
    const EighteenHoleScore eighteen = asEighteenHoles(round, s);
    if (round.isNine() && !s.courseHandicap) {
      // Before the first index there is no net par for the other nine: two
      // nines make one 18-hole score instead, the sum of their unrounded
      // 9-hole Score Differentials rounded once (Rule 5.1b), in the order
      // played; the first waits for the second.
      const WaitingNine nine{source, s.adjustedGross,
                             std::int64_t(kStandardSlope) *
                                 (10 * s.adjustedGross - round.nineRatingTenths),
                             round.nineSlope};
      if (!waiting) {
        waiting = nine;
        continue;
      }
      s.pairedWith = waiting->source;
      s.adjustedGross += waiting->adjustedGross;
      s.holesPlayed = 2 * kNineHoles;
      s.differentialTenths =
          int(roundedHalfUp(waiting->numerator * nine.slope + nine.numerator * waiting->slope,
                            std::int64_t(waiting->slope) * nine.slope));
      waiting.reset();
    } else {
      s.differentialTenths =
          scoreDifferential(eighteen.adjustedGross, eighteen.ratingTenths, eighteen.slope);
    }
    const std::optional<int> low = lowIndex(scored, rounds);
    scored.push_back(s);

    // An exceptional score lowers the most recent 20 differentials, its own too.
    if (inEffect)
      if (const int reduction = exceptionalReduction(*inEffect, eighteen.adjustedGross,
                                                     eighteen.ratingTenths, eighteen.slope)) {
        scored.back().exceptional = true;
        for (std::size_t i = firstRecent(scored); i < scored.size(); ++i)
          scored[i].adjustmentTenths += reduction;
      }

    std::optional<int> index = indexFromDifferentials(recentDifferentials(scored));
    scored.back().uncappedIndexTenths = index;
    // The Low Handicap Index and the caps apply from 20 scores on (Rule 5.7).
    if (index && low && scored.size() >= kRecentScores) {
      history.lowIndexTenths = low;
      scored.back().lowIndexTenths = low;
      const int rise = *index - *low;
      if (rise > kSoftCapStart) {
        index = *low + kSoftCapStart + int(roundedHalfUp(rise - kSoftCapStart, 2));
        scored.back().softCapped = true;
      }
      if (*index - *low > kHardCap) {
        index = *low + kHardCap;
        scored.back().hardCapped = true;
      }
    }
    if (index) index = std::min(*index, kMaximumIndex); // Rule 5.3
    scored.back().indexTenths = index;
    current = index;
  }
  // A nine before the first index without a second one to make a score with.
  if (waiting) history.nineWithoutIndex.push_back(waiting->source);
  history.indexTenths = current;

  // Mark the differentials today's index is made of.
  std::vector<std::size_t> counting;
  if (indexFromDifferentials(recentDifferentials(scored), &counting))
    for (std::size_t i : counting)
      scored[firstRecent(scored) + i].counts = true;
  return history;
}

std::optional<int> indexOnDay(const HandicapHistory &history,
                              const std::vector<PlayedRound> &rounds, std::int32_t day) {
  std::optional<int> index;
  for (const ScoredRound &s : history.rounds)
    if (rounds[s.source].day < day) index = s.indexTenths;
  return index;
}

} // namespace rl::handicap
