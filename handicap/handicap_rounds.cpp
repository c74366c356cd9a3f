/*
 * Turns stored rounds, courses and tee ratings into the input of computeHistory and keeps its
 * result beside the rounds it was made from. The read functions fill the containers that
 * handicapFigures and teesOf take, so they run first. handicapFigures sorts out rounds that cannot
 * be scored and pairs the rest with their tee's figures through teeOf, which teesOf shares.
 * leftOutText then words the counts, two of which exist only once the history has been computed.
 */
#include "handicap/handicap_rounds.h"

#include <algorithm>
#include <iterator>

#include "platform/charset.h"
#include "recordfile/error_text.h"
#include "recordfile/table.h"
#include "records/data_files.h"
#include "records/ratings_table.h"
#include "records/round_rules.h"
#include "records/table_declarations.h"

namespace rl::handicap {

namespace {

std::string counted(int n, const char *one, const char *many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The table is bound to this one record, so `each` sees the same buffer refilled for each record
// and must copy what it wants to keep. An open error is returned before any call; a read error can
// come after some records were handed over.
template <class Record, class Each>
int readLive(const TableDeclaration &declaration, const std::string &name, Each each) {
  Record record;
  clearRecord(record);
  Table table(declaration, &record);
  table.setName(name);
  if (int e = table.open(openmode::ReadOnly | openmode::DenyNone)) return e;
  const int e = readPastPlaceholder(table, [&] { each(record); });
  table.close();
  return e;
}

// The tee of a course record: its pars, and its ratings and stroke indexes
// when it has them, else the course's par as rating, 113 as slope and the
// holes in number order.
TeeOfCourse teeOf(const CourseRecord &course, const RatingsByNumber &ratings) {
  TeeOfCourse tee{fieldUtf8(course.COURSENAME), fieldUtf8(course.TEES), false, {}};
  PlayedRound &p = tee.holes;
  int par = 0;
  for (int h = 0; h < kHoles; ++h) {
    p.par[h] = course.HAND[h];
    p.strokeIndex[h] = h + 1;
    par += p.par[h];
  }
  // RATING in the course record is taken as the course's par, not its Course Rating. A stored 72
  // gives 720 tenths; a zero or negative one falls back to the sum of the holes, so pars adding up
  // to 71 give 710.
  const int coursePar = int(Decimal(course.RATING).wholePart());
  p.ratingTenths = 10 * (coursePar > 0 ? coursePar : par);
  const auto rating = ratings.find(std::int32_t{course.NUMBER}); // copied out: packed
  // For an unrated tee the slope is not set here: it stays at the default PlayedRound gives it.
  tee.rated = rating != ratings.end();
  if (tee.rated) {
    p.ratingTenths = courseRatingTenths(rating->second);
    p.slope = rating->second.SLOPE;
    for (int h = 0; h < kHoles; ++h)
      p.strokeIndex[h] = rating->second.STROKEINDEX[h];
  }
  return tee;
}

} // namespace

// Which nine a nine-hole round was played over: the first hole of the front
// (0) or back (9) nine, none when its holes are of both.
std::optional<int> ninePlayed(const RoundRecord &r) {
  // A nine is found only when all its holes have strokes: holes 1 to 8 and 10 give none. Eighteen
  // played holes would give 0, so the caller asks only when exactly nine were played.
  for (const int from : {0, kNineHoles}) {
    bool all = true;
    for (int h = from; h < from + kNineHoles; ++h)
      all = all && r.STROKES[h] > 0;
    if (all) return from;
  }
  return std::nullopt;
}

std::string HandicapFigures::leftOutText() const {
  std::vector<std::string> parts;
  if (nineUnrated)
    parts.push_back(counted(nineUnrated, "nine-hole round on a nine without ratings",
                            "nine-hole rounds on nines without ratings"));
  if (nineMixed)
    parts.push_back(counted(nineMixed, "nine-hole round over holes of both nines",
                            "nine-hole rounds over holes of both nines"));
  if (const int nines = nineWithoutIndex())
    parts.push_back(
        counted(nines, "nine-hole round before the first index with no second nine to pair with",
                "nine-hole rounds before the first index with no second nine to pair with"));
  if (shortRounds)
    parts.push_back(
        counted(shortRounds, "round of fewer than 9 holes", "rounds of fewer than 9 holes"));
  if (const int partial = partialWithoutIndex())
    parts.push_back(counted(partial, "round of 10 to 17 holes played before the first index",
                            "rounds of 10 to 17 holes played before the first index"));
  if (undated) parts.push_back(counted(undated, "round without a date", "rounds without a date"));
  if (courseMissing)
    parts.push_back(counted(courseMissing, "round whose course is not in the course file",
                            "rounds whose course is not in the course file"));
  if (ratingsDamaged)
    parts.push_back(counted(ratingsDamaged, "round on a tee whose stored ratings are damaged",
                            "rounds on tees whose stored ratings are damaged"));
  if (parts.empty()) return {};
  std::string text;
  // Three parts read "a, b and c", two read "a and b".
  for (std::size_t i = 0; i < parts.size(); ++i)
    text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
  // The total counts rounds, not parts, so one part about 2 rounds still takes "are". A new reason
  // has to be added both to the parts above and to this sum.
  const int total = nineUnrated + nineMixed + nineWithoutIndex() + shortRounds +
                    partialWithoutIndex() + undated + courseMissing + ratingsDamaged;
  text += (total == 1 ? " is" : " are") + std::string(" left out.");
  if (nineUnrated)
    text += " A nine counts with its own Course Rating and Slope Rating, given in Course "
            "Ratings.";
  return text;
}

// The tests run in a fixed order and each left-out round is counted under the first that fits, so
// no round is counted twice: an undated round of 7 holes is a short round only.
HandicapFigures handicapFigures(const std::vector<RoundRecord> &rounds,
                                const CoursesByNumber &courses, const TeeRatings &ratings) {
  HandicapFigures figures;
  for (const RoundRecord &r : rounds) {
    // A hole with no strokes, or a negative number, is a hole not played.
    const auto holes = std::count_if(std::begin(r.STROKES), std::end(r.STROKES),
                                     [](std::int16_t s) { return s > 0; });
    if (holes < kNineHoles) {
      ++figures.shortRounds;
      continue;
    }
    const std::int32_t day = dayOfRound(r);
    if (day == 0) {
      ++figures.undated;
      continue;
    }
    const std::int32_t number = r.NUMBER; // copied out: the packed field may be misaligned
    const auto course = courses.find(number);
    if (course == courses.end()) {
      ++figures.courseMissing;
      continue;
    }
    // Stored ratings the Ratings window would refuse are damage: a round on
    // such a tee would count with a made-up differential.
    const auto rating = ratings.eighteen.find(number);
    // A missing entry is no damage, but a bad entry in either table leaves the round out, even an
    // 18-hole round when only the nines' ratings are bad.
    const auto nines = ratings.nines.find(number);
    if ((rating != ratings.eighteen.end() && !ratingsProblem(rating->second).empty()) ||
        (nines != ratings.nines.end() && !ratingsProblem(nines->second).empty())) {
      ++figures.ratingsDamaged;
      continue;
    }
    TeeOfCourse tee = teeOf(course->second, ratings.eighteen);
    // Rounds of 10 to 17 holes pass by this block and go on with the 18-hole ratings.
    if (holes == kNineHoles) {
      const std::optional<int> from = ninePlayed(r);
      if (!from) {
        ++figures.nineMixed;
        continue;
      }
      const NineRating nine =
          nines == ratings.nines.end()
              ? NineRating{}
              : nineRating(nines->second, *from == 0 ? Nine::Front : Nine::Back);
      if (!nine.rated()) {
        ++figures.nineUnrated;
        continue;
      }
      tee.holes.nineFrom = from;
      tee.holes.nineRatingTenths = nine.ratingTenths;
      tee.holes.nineSlope = nine.slope;
      // The nine's own ratings are enough, so the round is rated even when the tee has no 18-hole
      // ratings.
      tee.rated = true;
    }
    tee.holes.day = day;
    for (int h = 0; h < kHoles; ++h)
      tee.holes.strokes[h] = r.STROKES[h];
    figures.rounds.push_back({day, tee.course, tee.tee, tee.rated, r, tee.holes});
  }
  // This must follow the loop, because the history refers to rounds by their position in
  // figures.rounds.
  figures.history = computeHistory(playedRounds(figures));
  return figures;
}

// One entry is made per round with none skipped, or the history's source positions would point at
// the wrong rounds.
std::vector<PlayedRound> playedRounds(const HandicapFigures &figures) {
  std::vector<PlayedRound> played;
  for (const RoundOfIndex &r : figures.rounds)
    played.push_back(r.played);
  return played;
}

// Courses with a blank name are passed over. Damaged nine ratings do not drop the tee; its nines
// just stay unrated.
std::vector<TeeOfCourse> teesOf(const CoursesByNumber &courses, const TeeRatings &ratings) {
  std::vector<TeeOfCourse> tees;
  for (const auto &[number, course] : courses) {
    if (trimmedText(course.COURSENAME).empty()) continue;
    TeeOfCourse tee = teeOf(course, ratings.eighteen);
    if (const auto nines = ratings.nines.find(number);
        nines != ratings.nines.end() && ratingsProblem(nines->second).empty())
      tee.nines = {nineRating(nines->second, Nine::Front), nineRating(nines->second, Nine::Back)};
    tees.push_back(tee);
  }
  return tees;
}

std::optional<int> nineCourseHandicapOf(int indexTenths, const TeeOfCourse &tee, Nine nine) {
  const NineRating rating = tee.nines[nine == Nine::Front ? 0 : 1];
  if (!rating.rated()) return std::nullopt;
  // A copy is marked as a nine so that the par is that nine's, while the caller's tee stays
  // unchanged.
  PlayedRound holes = tee.holes;
  holes.nineFrom = nine == Nine::Front ? 0 : kNineHoles;
  return nineCourseHandicap(indexTenths, rating.slope, rating.ratingTenths, parOf(holes));
}

std::string teeName(const std::string &course, const std::string &tee) {
  return tee.empty() ? course : course + " (" + tee + ")";
}

std::string tenthsText(std::optional<int> tenths) {
  if (!tenths) return {};
  // The sign is written apart because integer division would lose it: -5 / 10 is 0, yet the text
  // must be "-0.5". Likewise 110 gives "11.0" and -12 gives "-1.2".
  const int magnitude = *tenths < 0 ? -*tenths : *tenths;
  std::string text = *tenths < 0 ? "-" : "";
  text += std::to_string(magnitude / 10);
  text += '.';
  text += std::to_string(magnitude % 10);
  return text;
}

// Rounds are appended in reading order to whatever the vector already holds.
int readPlayerRounds(const std::string &playerFile, std::vector<RoundRecord> &rounds) {
  return readLive<RoundRecord>(roundLedgerDeclaration(), playerFile, [&](const RoundRecord &r) {
    if (!purgedAtLoad(r)) rounds.push_back(r);
  });
}

// Where two live records share a number, the later one read replaces the earlier.
int readCourses(const std::string &courseFile, CoursesByNumber &courses) {
  return readLive<CourseRecord>(courseDeclaration(), courseFile, [&](const CourseRecord &c) {
    if (!purgedAtLoad(c)) courses[std::int32_t{c.NUMBER}] = c;
  });
}

// The nines are read only after the 18-hole ratings succeeded, so an error from the second read
// can leave `eighteen` already filled.
int readRatings(const std::string &courseFile, TeeRatings &ratings) {
  const int e = RatingsTable(courseFile).read(ratings.eighteen);
  return e ? e : NineRatingsTable(courseFile).read(ratings.nines);
}

} // namespace rl::handicap
