#pragma once
// The Handicap Index of the World Handicap System (Rules of Handicapping,
// 2024), computed from a player's rounds in date order. Standard library
// only: the windows, rlg and the tests share it. Every figure is an integer
// in tenths (71.4 is 714), so no rounding depends on binary floating point.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace rl::handicap {

inline constexpr int kHoles = 18;
inline constexpr int kNineHoles = 9;
inline constexpr int kStandardSlope = 113;
inline constexpr int kMaximumIndex = 540; // 54.0
inline constexpr int kRecentScores = 20;

// One round as the calculation needs it: the day it was played (day number),
// each hole's strokes (0 = not played) and par, the tee's stroke indexes
// (1..18, each once), Course Rating in tenths and Slope Rating. A tee without
// ratings is given its par as rating, 113 as slope and the holes in number
// order as stroke indexes by the caller, which marks it unrated.
//
// A nine-hole round has strokes on one nine only and carries that nine's
// own Course Rating and Slope Rating, the 18-hole ones unused (Rule 5.1b):
// the first hole of the nine (0 for the front nine, 9 for the back nine).
struct PlayedRound {
  std::int32_t day = 0;
  std::array<int, kHoles> strokes{};
  std::array<int, kHoles> par{};
  std::array<int, kHoles> strokeIndex{};
  int ratingTenths = 0;
  int slope = kStandardSlope;
  std::optional<int> nineFrom;
  int nineRatingTenths = 0;
  int nineSlope = kStandardSlope;
  int holesPlayed() const;
  bool isNine() const { return nineFrom.has_value(); }
  // Whether hole h (0-17) belongs to the round: every hole of an 18-hole
  // round, the played nine's of a nine-hole one.
  bool hasHole(int h) const { return !nineFrom || (h >= *nineFrom && h < *nineFrom + kNineHoles); }
};

// What the calculation made of one round, in the order played.
struct ScoredRound {
  std::size_t source = 0;            // position of the round in the input
  std::optional<int> courseHandicap; // from the index in effect (a nine: its 9-hole Course
                                     // Handicap); none before the first index
  int adjustedGross = 0;             // strokes with each hole capped (net double bogey or par + 5),
                                     // holes not played at net par; a nine: its 9 holes
  int holesPlayed = kHoles;          // two nines made into one score: 18
  std::optional<std::size_t> pairedWith;  // ... the earlier nine's position in the input
  int differentialTenths = 0;             // Score Differential as played
  int adjustmentTenths = 0;               // exceptional score reductions carried (0, -10, -20, ...)
  bool exceptional = false;               // this score triggered a reduction
  bool counts = false;                    // among the differentials today's index is made of
  std::optional<int> indexTenths;         // the index after this round (none with fewer than 3)
  std::optional<int> uncappedIndexTenths; // ... before the caps and the 54.0 limit
  std::optional<int> lowIndexTenths;      // Low Handicap Index this round's index was held to
  bool softCapped = false;                // the index after this round was reduced by the soft cap
  bool hardCapped = false;                // ... or held by the hard cap
  int usedDifferential() const { return differentialTenths + adjustmentTenths; }
};

struct HandicapHistory {
  std::vector<ScoredRound> rounds;   // in date order (same day: input order)
  std::optional<int> indexTenths;    // today's index
  std::optional<int> lowIndexTenths; // Low Handicap Index behind the caps, once in use
  // Rounds of 10 to 17 holes played before the player had an index: the holes
  // not played count at net par, which needs a Course Handicap.
  std::vector<std::size_t> partialWithoutIndex;
  // A nine-hole round played before the player had an index that found no
  // second such nine to make one score with (once there is an index, a nine
  // counts on its own, with the other nine at net par).
  std::vector<std::size_t> nineWithoutIndex;
};

// numerator / denominator rounded to a whole number with halves upwards
// (towards plus infinity), as Rules 5.1, 5.2 and 6.1 round: -1.55 -> -1.5,
// a Course Handicap of -2.5 -> -2.
std::int64_t roundedHalfUp(std::int64_t numerator, std::int64_t denominator);

// Course Handicap = Index x Slope / 113 + (Course Rating - Par), whole
// strokes (Rule 6.1a).
int courseHandicap(int indexTenths, int slope, int ratingTenths, int par);

// 9-hole Course Handicap = Index / 2 x 9-hole Slope / 113 + (9-hole Course
// Rating - par of the nine), whole strokes (Rule 6.1b).
int nineCourseHandicap(int indexTenths, int nineSlope, int nineRatingTenths, int ninePar);

// Playing Handicap = Course Handicap x allowance (Rule 6.2), from the Course
// Handicap's full value, rounded only at the end (Rule 6.1, note).
int playingHandicap(int indexTenths, int slope, int ratingTenths, int par, int allowancePercent);

// The strokes a Course Handicap gives (positive) or takes back (negative) on
// a hole of `holes` (Appendix E: over 18 the allocation starts again at
// stroke index 1; a plus handicap returns strokes from the highest stroke
// index downwards).
int strokesReceived(int courseHandicap, int strokeIndex, int holes = kHoles);

// The most a hole counts for: net double bogey with a Course Handicap, par + 5
// before the player has an index (Rule 3.1).
int holeMaximum(int par, int strokeIndex, std::optional<int> courseHandicap, int holes = kHoles);

// How each hole of a round counts: the strokes the Course Handicap gives on
// it, its maximum, what it counts for (a hole not played: net par) and
// whether the strokes were capped at the maximum.
// For a nine-hole round the Course Handicap is the 9-hole one, given out
// over the nine's holes in the order of their stroke indexes (Appendix E);
// the other nine's holes are not the round's and count nothing.
struct HoleCount {
  bool inRound = true;
  int received = 0;
  int maximum = 0;
  int counted = 0;
  bool capped = false;
};
std::array<HoleCount, kHoles> holeCounts(const PlayedRound &round,
                                         std::optional<int> courseHandicap);

// Score Differential = 113 / Slope x (Adjusted Gross Score - Course Rating),
// PCC 0, in tenths (Rule 5.1a).
int scoreDifferential(int adjustedGross, int ratingTenths, int slope);

// The index from the most recent differentials (at most 20, oldest first, in
// tenths), before the caps and the 54.0 limit; none with fewer than 3.
// `counting`, when given, receives the positions of the differentials used.
std::optional<int> indexFromDifferentials(const std::vector<int> &differentials,
                                          std::vector<std::size_t> *counting = nullptr);

// The par of the round's holes: all 18, or the nine of a nine-hole round.
int parOf(const PlayedRound &round);

// The whole history: every round scored, the index after each, today's index.
HandicapHistory computeHistory(const std::vector<PlayedRound> &rounds);

// The index in effect on `day`: the one after the rounds of earlier days.
std::optional<int> indexOnDay(const HandicapHistory &history,
                              const std::vector<PlayedRound> &rounds, std::int32_t day);

} // namespace rl::handicap
