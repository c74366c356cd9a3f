#pragma once
// The Handicap Index of the World Handicap System (Rules of Handicapping,
// 2024), computed from a player's 18-hole rounds in date order. Standard
// library only: the windows, rlg and the tests share it. Every figure is an
// integer in tenths (71.4 is 714), so no rounding depends on binary floating
// point.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace rl::handicap {

inline constexpr int kHoles = 18;
inline constexpr int kStandardSlope = 113;
inline constexpr int kMaximumIndex = 540; // 54.0
inline constexpr int kRecentScores = 20;

// One round as the calculation needs it: the day it was played (day number),
// each hole's strokes and par, the tee's stroke indexes (1..18, each once),
// Course Rating in tenths and Slope Rating. A tee without ratings is given
// its par as rating, 113 as slope and the holes in number order as stroke
// indexes by the caller, which marks it unrated.
struct PlayedRound {
  std::int32_t day = 0;
  std::array<int, kHoles> strokes{};
  std::array<int, kHoles> par{};
  std::array<int, kHoles> strokeIndex{};
  int ratingTenths = 0;
  int slope = kStandardSlope;
};

// What the calculation made of one round, in the order played.
struct ScoredRound {
  std::size_t source = 0;            // position of the round in the input
  std::optional<int> courseHandicap; // from the index in effect; none before the first index
  int adjustedGross = 0;             // strokes with each hole capped (net double bogey or par + 5)
  int differentialTenths = 0;        // Score Differential as played
  int adjustmentTenths = 0;          // exceptional score reductions carried (0, -10, -20, ...)
  bool exceptional = false;          // this score triggered a reduction
  bool counts = false;               // among the differentials today's index is made of
  std::optional<int> indexTenths;    // the index after this round (none with fewer than 3 scores)
  bool softCapped = false;           // the index after this round was reduced by the soft cap
  bool hardCapped = false;           // ... or held by the hard cap
  int usedDifferential() const { return differentialTenths + adjustmentTenths; }
};

struct HandicapHistory {
  std::vector<ScoredRound> rounds;   // in date order (same day: input order)
  std::optional<int> indexTenths;    // today's index
  std::optional<int> lowIndexTenths; // Low Handicap Index behind the caps, once in use
};

// Rounded to the nearest whole number of `denominator`, halves away from zero.
std::int64_t roundedDivide(std::int64_t numerator, std::int64_t denominator);

// Course Handicap = Index x Slope / 113 + (Course Rating - Par), whole strokes.
int courseHandicap(int indexTenths, int slope, int ratingTenths, int par);

// The strokes a Course Handicap gives (positive) or takes back (negative, a
// plus handicap returns strokes from stroke index 18 upwards) on a hole.
int strokesReceived(int courseHandicap, int strokeIndex);

// The most a hole counts for: net double bogey with a Course Handicap, par + 5
// before the player has an index.
int holeMaximum(int par, int strokeIndex, std::optional<int> courseHandicap);

// Score Differential = 113 / Slope x (Adjusted Gross Score - Course Rating),
// PCC 0, in tenths.
int scoreDifferential(int adjustedGross, int ratingTenths, int slope);

// The index from the most recent differentials (at most 20, oldest first, in
// tenths), before the caps; none with fewer than 3. `counting`, when given,
// receives the positions of the differentials used.
std::optional<int> indexFromDifferentials(const std::vector<int> &differentials,
                                          std::vector<std::size_t> *counting = nullptr);

// The whole history: every round scored, the index after each, today's index.
HandicapHistory computeHistory(const std::vector<PlayedRound> &rounds);

} // namespace rl::handicap
