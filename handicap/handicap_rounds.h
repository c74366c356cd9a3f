#pragma once
// The rounds of a player file made ready for the handicap calculation: the
// rounds of 9 to 18 holes with a date, each with the par of its holes from
// the course file and its tee's ratings (or, for a tee without ratings, the
// course's par as rating, 113 as slope and the holes in number order as
// stroke indexes, marked unrated). Other rounds are left out and counted.
//
// Rounds of 10 to 17 holes (Rule 3.2b) are 18-hole scores. The 2024 rules
// make up the holes not played with the player's expected score, whose
// figures the rule-makers do not publish; net par for a hole not played
// (Rule 3.2) is used instead, so such a round needs an index in effect and
// is left out before one.
// A nine-hole round (Rule 5.1b) counts over the front nine (holes 1-9) or
// the back nine (10-18), whichever was played, with that nine's own Course
// Rating and Slope Rating: a nine without them is left out, named as such,
// as is one over holes of both nines. The other nine counts at net par for
// the same reason; before the first index, when there is no net par, two
// nines in the order played make one score (Rule 5.1b), and a nine left
// without a second is left out.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "handicap/whs.h"
#include "records/course_record.h"
#include "records/ratings_table.h"
#include "records/round_record.h"

namespace rl::handicap {

using CoursesByNumber = std::map<std::int32_t, CourseRecord>;
using RatingsByNumber = rl::RatingsByNumber;
using NineRatingsByNumber = rl::NineRatingsByNumber;

// The tees' 18-hole and 9-hole ratings of a course file, by course number.
struct TeeRatings {
  RatingsByNumber eighteen;
  NineRatingsByNumber nines;
};

struct RoundOfIndex {
  std::int32_t day = 0;
  std::string course; // UTF-8
  std::string tee;    // UTF-8
  bool rated = false;
  RoundRecord round;  // as stored, for the windows that show it
  PlayedRound played; // as the calculation takes it
};

struct HandicapFigures {
  std::vector<RoundOfIndex> rounds; // scored, in the order given
  HandicapHistory history;          // history.rounds[i].source indexes `rounds`
  int nineUnrated = 0;              // nine-hole rounds on a nine without ratings, left out
  int nineMixed = 0;                // nine-hole rounds over holes of both nines, left out
  int shortRounds = 0;              // rounds of fewer than 9 holes, left out
  int undated = 0;                  // rounds without a date, left out
  int ratingsDamaged = 0;           // rounds on a tee whose stored ratings are out of range
  int courseMissing = 0;            // rounds whose course is not in the course file
  int partialWithoutIndex() const { return int(history.partialWithoutIndex.size()); }
  int nineWithoutIndex() const { return int(history.nineWithoutIndex.size()); }

  // "2 nine-hole rounds on a nine without ratings and 1 round without a
  // date are left out. ..." or empty.
  std::string leftOutText() const;
};

HandicapFigures handicapFigures(const std::vector<RoundRecord> &rounds,
                                const CoursesByNumber &courses, const TeeRatings &ratings);

// The rounds as the calculation takes them, in the order of figures.rounds.
std::vector<PlayedRound> playedRounds(const HandicapFigures &figures);

// A tee as a round on it would be taken (no strokes), with its name; the
// tees of the course file in its order, each course record one tee.
struct TeeOfCourse {
  std::string course; // UTF-8
  std::string tee;    // UTF-8
  bool rated = false;
  PlayedRound holes;
  std::array<NineRating, 2> nines{}; // the front and back nine's, not rated when not given
};
std::vector<TeeOfCourse> teesOf(const CoursesByNumber &courses, const TeeRatings &ratings);

// The 9-hole Course Handicap on one nine of the tee (Rule 6.1b); none when
// that nine has no ratings.
std::optional<int> nineCourseHandicapOf(int indexTenths, const TeeOfCourse &tee, Nine nine);

// "Pine Valley (Blue)", or the course alone for a tee without a name.
std::string teeName(const std::string &course, const std::string &tee);

// 11.0, -1.2 (a plus index); "" for none.
std::string tenthsText(std::optional<int> tenths);

// Reads the live rounds of a player file, the live courses of the course
// file by course number and the tees' ratings, 18-hole and 9-hole (none
// when the course file has no such table yet). Returns the record error
// code, 0 on success.
int readPlayerRounds(const std::string &playerFile, std::vector<RoundRecord> &rounds);
int readCourses(const std::string &courseFile, CoursesByNumber &courses);
int readRatings(const std::string &courseFile, TeeRatings &ratings);

} // namespace rl::handicap
