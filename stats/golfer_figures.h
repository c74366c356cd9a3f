#pragma once
// The figures golfers track beyond the main window's panel, from what each
// round stores per hole and its course's pars:
//
// Hole figures count every played hole (strokes above 0) of every round
// whose course is found; round figures count the 18-hole rounds.
//   greens in regulation %  holes with the green flag / holes played
//   fairways hit %          fairway flags on par-4 and par-5 holes / those holes played
//   putts per green         putts on holes with the green flag / those holes
//   putts per round         putts of the 18-hole rounds / those rounds
//   three-putts per round   holes with 3 putts or more in them / those rounds
//   scrambling %            holes without the green flag at par or better / such holes
//   sand saves %            holes with the bunker flag at par or better / such holes
//   penalties per round     water + out of bounds + lost balls in them / those rounds
//   scoring                 average score and to par (18-hole rounds), strokes per
//                           par-3, par-4 and par-5 hole, and the share of holes at
//                           eagle or better, birdie, par, bogey, double bogey or worse
//   driving                 average drive (holes with a drive), longest drive
//   hole by hole            for one course and tee, each hole's par, length, rounds
//                           played, average strokes and to par, greens % and putts,
//                           and the three holes that cost most against par ranked
// Percentages have one decimal, other averages two, halves away from zero;
// a division by zero has no value (shown as "–").
#include "records/course_record.h"
#include "records/round_record.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rl {

// A round with its course, as the figures read it.
struct RoundOnCourse {
  const RoundRecord *round = nullptr;
  const CourseRecord *course = nullptr; // nullptr: not in the course file
  std::int32_t day = 0;                 // 0: no date
};

// Which rounds count: all, one course (and tee), a date range (days), the
// last N rounds by date.
struct RoundSelection {
  std::string course{};             // UTF-8; empty: any
  std::optional<std::string> tee{}; // UTF-8; none: any (a tee without a name is "")
  std::optional<std::int32_t> fromDay{}, toDay{};
  int last = 0; // 0: all
};

// The sums the figures are made of.
struct FigureSums {
  int rounds = 0, rounds18 = 0, courseMissing = 0;
  long holes = 0, greens = 0, fairwayHoles = 0, fairways = 0, puttsOnGreens = 0;
  long putts18 = 0, threePutts18 = 0, penalties18 = 0, strokes18 = 0, toPar18 = 0;
  long missedGreens = 0, scrambles = 0, bunkers = 0, sandSaves = 0;
  long parHoles[3] = {}, parStrokes[3] = {}; // par 3, 4, 5
  long eagles = 0, birdies = 0, pars = 0, bogeys = 0, doubles = 0;
  long driveHoles = 0, driveTotal = 0, longestDrive = 0;
};

// One figure: its name (as rlg writes it), its caption (as the window and
// the printed page show it), and its value as text ("" where it has none).
struct Figure {
  std::string name, caption, value;
};

// The rounds of a player file, each with its course from the course file by
// course number (as rlg handicap finds it) and its day.
std::vector<RoundOnCourse> roundsOnCourses(const std::vector<RoundRecord> &rounds,
                                           const std::map<std::int32_t, CourseRecord> &courses);

// The rounds the selection takes, in the order given (the last N: the most
// recent N dated rounds).
std::vector<RoundOnCourse> selectRounds(const std::vector<RoundOnCourse> &rounds,
                                        const RoundSelection &selection);
FigureSums sumFigures(const std::vector<RoundOnCourse> &rounds);
// Adds one round to the sums.
void addFigures(FigureSums &sums, const RoundOnCourse &round);
std::vector<Figure> figuresOf(const FigureSums &sums);

// One hole of a course and tee over the selected rounds on it. costRank is
// 1 for the hole that costs most against par on average, 2 and 3 for the
// next (only holes played over par on average, the lower number first on a
// tie), 0 for the others.
struct HoleFigures {
  int hole = 0, par = 0, length = 0;
  long played = 0, strokes = 0, greens = 0, putts = 0;
  int costRank = 0;
};
inline constexpr int kCostliestHoles = 3;
std::vector<HoleFigures> holeFigures(const std::vector<RoundOnCourse> &rounds);
// A hole's par, length and rounds played, its average strokes, to par,
// greens % and putts, and its cost rank ("" for none).
std::vector<Figure> figuresOf(const HoleFigures &hole);

// What rlg stats and the Statistics window show: the figures of the
// selected rounds and of all rounds, and for a selection of one course and
// tee each of its holes.
struct GolferStatistics {
  std::vector<RoundOnCourse> chosen;
  FigureSums selected, all;
  bool oneTee = false;            // a course and a tee chosen
  std::vector<HoleFigures> holes; // when oneTee
};
GolferStatistics golferStatistics(const std::vector<RoundOnCourse> &rounds,
                                  const RoundSelection &selection);

// The number as text: tenths or hundredths, halves away from zero; "" when
// the divisor is 0.
std::string ratioText(long numerator, long denominator, long scale, int decimals);

} // namespace rl
