// The figures golfers track; see golfer_figures.h.
#include "stats/golfer_figures.h"

#include "platform/charset.h"
#include "platform/text.h"
#include "records/round_rules.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace rl {

namespace {

// A chosen name in the stored character set; nothing when no stored text can
// be it.
std::optional<std::string> storedName(const std::string &utf8) {
  Windows1252 stored = toWindows1252(utf8);
  if (!stored) return std::nullopt;
  // Trailing blanks are dropped so that the name can equal a record field, which selectRounds
  // compares after trimmedText.
  return std::string(withoutTrailingBlanks(stored.bytes));
}

} // namespace

std::vector<RoundOnCourse> selectRounds(const std::vector<RoundOnCourse> &rounds,
                                        const RoundSelection &selection) {
  // The names are compared as stored, so no round's text is converted.
  const std::optional<std::string> course = storedName(selection.course);
  // The tee is empty here both when none was chosen and when the chosen one cannot be stored. The
  // test below tells them apart through selection.tee: the first lets every tee pass, the second
  // can match no round.
  const std::optional<std::string> tee =
      selection.tee ? storedName(*selection.tee) : std::optional<std::string>();
  if (!course || (selection.tee && !tee)) return {};
  std::vector<RoundOnCourse> chosen;
  for (const RoundOnCourse &r : rounds) {
    // An empty course lets any course pass, but a chosen tee of "" is a real choice and takes only
    // rounds whose trimmed tee is empty.
    if (!course->empty() && *course != trimmedText(r.round->COURSE)) continue;
    if (tee && *tee != trimmedText(r.round->TEES)) continue;
    // An undated round has no place in a range or among the latest, so it drops out once a bound
    // or a count is set and stays otherwise. Both ends of a range are included.
    if ((selection.fromDay || selection.toDay || selection.last > 0) && r.day <= 0) continue;
    if (selection.fromDay && r.day < *selection.fromDay) continue;
    if (selection.toDay && r.day > *selection.toDay) continue;
    chosen.push_back(r);
  }
  if (selection.last > 0 && chosen.size() > static_cast<std::size_t>(selection.last)) {
    // The most recent dated rounds (of one day, the later given), kept in
    // the order given.
    std::vector<std::size_t> byDay(chosen.size());
    // Positions are sorted instead of rounds, so the order given can be restored afterwards. With
    // days 30, 10, 20 and last = 2, byDay becomes 1, 2, 0, its tail 2, 0 is sorted to 0, 2, and
    // the rounds of days 30 and 20 remain in that order. The size test above keeps the tail within
    // the vector.
    std::iota(byDay.begin(), byDay.end(), 0);
    std::stable_sort(byDay.begin(), byDay.end(),
                     [&](std::size_t a, std::size_t b) { return chosen[a].day < chosen[b].day; });
    std::vector<std::size_t> kept(byDay.end() - selection.last, byDay.end());
    std::sort(kept.begin(), kept.end());
    std::vector<RoundOnCourse> recent;
    for (const std::size_t i : kept)
      recent.push_back(chosen[i]);
    chosen = std::move(recent);
  }
  return chosen;
}

void addFigures(FigureSums &s, const RoundOnCourse &r) {
  // Without a course there are no pars to count against, so such a round adds to courseMissing
  // alone and is not part of s.rounds.
  if (!r.course) {
    ++s.courseMissing;
    return;
  }
  ++s.rounds;
  const RoundRecord &round = *r.round;
  const bool eighteen = round.HOLES == kHoles;
  if (eighteen) ++s.rounds18;
  for (int h = 0; h < kHoles; ++h) {
    const int strokes = round.STROKES[h];
    // A hole without strokes was not played and must not enter any divisor, even if its flags or
    // putts are set.
    if (strokes <= 0) continue;
    const int par = r.course->HAND[h];
    const int putts = round.HOLEPUTTS[h];
    const bool green = round.GREEN[h] != 0;
    ++s.holes;
    if (green) ++s.greens, s.puttsOnGreens += putts;
    if (par >= 4) ++s.fairwayHoles, s.fairways += round.FAIRWAY[h] != 0;
    // The index is par - 3, so the range test also keeps it inside the three elements. A par-6
    // hole counts for fairways above but has no average of its own here.
    if (par >= 3 && par <= 5) ++s.parHoles[par - 3], s.parStrokes[par - 3] += strokes;
    // Holes without a par get no score class and no scramble or sand save, though they are already
    // in s.holes, the divisor of the score shares.
    if (par > 0) {
      const int over = strokes - par;
      if (over <= -2)
        ++s.eagles;
      else if (over == -1)
        ++s.birdies;
      else if (over == 0)
        ++s.pars;
      else if (over == 1)
        ++s.bogeys;
      else
        ++s.doubles;
      // Scrambles and sand saves need par or better: 4 strokes on a par 4 give over = 0 and count,
      // 5 strokes add only to the divisor.
      if (!green) ++s.missedGreens, s.scrambles += over <= 0;
      if (round.SAND[h]) ++s.bunkers, s.sandSaves += over <= 0;
    }
    if (round.DRIVE[h] > 0) {
      ++s.driveHoles;
      s.driveTotal += round.DRIVE[h];
      s.longestDrive = std::max<long>(s.longestDrive, round.DRIVE[h]);
    }
    // Per-round averages divide by rounds18, so only 18-hole rounds may add to these sums. A
    // shorter round would raise them without raising the divisor.
    if (eighteen) {
      s.putts18 += putts;
      s.threePutts18 += putts >= 3;
      s.penalties18 += round.WATER[h] + round.OOB[h] + round.LOST[h];
      s.strokes18 += strokes;
      s.toPar18 += strokes - par;
    }
  }
}

FigureSums sumFigures(const std::vector<RoundOnCourse> &rounds) {
  FigureSums s;
  for (const RoundOnCourse &r : rounds)
    addFigures(s, r);
  return s;
}

std::string ratioText(long numerator, long denominator, long scale, int decimals) {
  if (denominator == 0) return {};
  const long long n = static_cast<long long>(numerator) * scale;
  const long long d = denominator;
  const bool negative = (n < 0) != (d < 0) && n != 0;
  // Rounds to nearest in whole numbers, halves away from zero, by adding half the divisor before
  // dividing. For 5 of 9 as a percentage, n is 5000 and d is 9, so q = 10009 / 18 = 556, shown as
  // "55.6".
  const long long q = (2 * std::llabs(n) + std::llabs(d)) / (2 * std::llabs(d));
  long long unit = 1;
  for (int i = 0; i < decimals; ++i)
    unit *= 10;
  std::string fraction = std::to_string(q % unit);
  // Leading zeros of the fraction are lost in to_string and put back here: q = 1005 with two
  // decimals gives "5", then "05", and the text "10.05".
  fraction.insert(0, decimals - fraction.size(), '0');
  // A negative value that rounds to zero loses its sign: -1 over 300 in hundredths gives q = 0 and
  // "0.00", not "-0.00".
  return (negative && q != 0 ? "-" : "") + std::to_string(q / unit) +
         (decimals > 0 ? "." + fraction : "");
}

namespace {

std::string percent(long n, long d) {
  // The scale is 100 for the percentage times 10 for its one decimal, so it must change together
  // with the decimals.
  return ratioText(n, d, 1000, 1);
}
std::string average(long n, long d) {
  return ratioText(n, d, 100, 2);
}

} // namespace

// The list has the same length and order whatever the sums hold, which figureRows relies on when
// it pairs two of these lists by position. A figure whose divisor is 0 stays in the list with an
// empty value.
std::vector<Figure> figuresOf(const FigureSums &s) {
  return {
      {"rounds", "Rounds", std::to_string(s.rounds)},
      {"rounds_18_holes", "18-hole rounds", std::to_string(s.rounds18)},
      {"holes_played", "Holes played", std::to_string(s.holes)},
      {"greens_in_regulation_pct", "Greens in regulation %", percent(s.greens, s.holes)},
      {"fairways_hit_pct", "Fairways hit %", percent(s.fairways, s.fairwayHoles)},
      {"putts_per_green_in_regulation", "Putts per green in regulation",
       average(s.puttsOnGreens, s.greens)},
      {"putts_per_round", "Putts per round", average(s.putts18, s.rounds18)},
      {"three_putts_per_round", "Three-putts per round", average(s.threePutts18, s.rounds18)},
      {"scrambling_pct", "Scrambling %", percent(s.scrambles, s.missedGreens)},
      {"sand_saves_pct", "Sand saves %", percent(s.sandSaves, s.bunkers)},
      {"penalties_per_round", "Penalties per round", average(s.penalties18, s.rounds18)},
      {"average_score", "Average score", average(s.strokes18, s.rounds18)},
      {"average_to_par", "Average to par", average(s.toPar18, s.rounds18)},
      {"par3_average", "Par-3 holes, average strokes", average(s.parStrokes[0], s.parHoles[0])},
      {"par4_average", "Par-4 holes, average strokes", average(s.parStrokes[1], s.parHoles[1])},
      {"par5_average", "Par-5 holes, average strokes", average(s.parStrokes[2], s.parHoles[2])},
      {"eagles_or_better_pct", "Eagles or better %", percent(s.eagles, s.holes)},
      {"birdies_pct", "Birdies %", percent(s.birdies, s.holes)},
      {"pars_pct", "Pars %", percent(s.pars, s.holes)},
      {"bogeys_pct", "Bogeys %", percent(s.bogeys, s.holes)},
      {"double_bogeys_or_worse_pct", "Double bogeys or worse %", percent(s.doubles, s.holes)},
      {"average_drive", "Average drive", average(s.driveTotal, s.driveHoles)},
      {"longest_drive", "Longest drive", s.driveHoles ? std::to_string(s.longestDrive) : ""},
  };
}

std::vector<Figure> figuresOf(const HoleFigures &h) {
  return {
      {"hole", "Hole", std::to_string(h.hole)},
      {"par", "Par", std::to_string(h.par)},
      {"length", "Length", std::to_string(h.length)},
      {"played", "Played", std::to_string(h.played)},
      {"average", "Average", average(h.strokes, h.played)},
      {"to_par", "To par", average(h.strokes - h.par * h.played, h.played)},
      {"greens_pct", "Greens %", percent(h.greens, h.played)},
      {"putts", "Putts", average(h.putts, h.played)},
      {"cost_rank", "Costs most", h.costRank ? std::to_string(h.costRank) : ""},
  };
}

namespace {

// Ranks the holes played over par on average, the costliest first.
void rankByCost(std::vector<HoleFigures> &holes) {
  // These pointers reach into holes, so the ranks land in the caller's elements. The vector must
  // not grow or be reordered while they are in use.
  std::vector<HoleFigures *> over;
  for (HoleFigures &h : holes)
    if (h.played > 0 && h.strokes > h.par * h.played) over.push_back(&h);
  // a/b > c/d without a division: a*d > c*b (b, d > 0).
  std::stable_sort(over.begin(), over.end(), [](const HoleFigures *a, const HoleFigures *b) {
    // A hole 3 over in 2 rounds goes before one 4 over in 3, since 3 * 3 = 9 is more than 4 * 2 =
    // 8. Equal costs keep hole order because the sort is stable.
    return (a->strokes - a->par * a->played) * b->played >
           (b->strokes - b->par * b->played) * a->played;
  });
  for (std::size_t k = 0; k < over.size() && k < kCostliestHoles; ++k)
    over[k]->costRank = static_cast<int>(k) + 1;
}

} // namespace

std::vector<HoleFigures> holeFigures(const std::vector<RoundOnCourse> &rounds) {
  std::vector<HoleFigures> holes(kHoles);
  for (int h = 0; h < kHoles; ++h)
    holes[h].hole = h + 1;
  for (const RoundOnCourse &r : rounds) {
    if (!r.course) continue;
    for (int h = 0; h < kHoles; ++h) {
      HoleFigures &f = holes[h];
      // Par and length are overwritten by each round, so the rounds passed in must share one
      // course and tee. They are set before the strokes test, so a hole nobody played still shows
      // them.
      f.par = r.course->HAND[h];
      f.length = r.course->HOLELENGTH[h];
      if (r.round->STROKES[h] <= 0) continue;
      ++f.played;
      f.strokes += r.round->STROKES[h];
      f.greens += r.round->GREEN[h] != 0;
      f.putts += r.round->HOLEPUTTS[h];
    }
  }
  rankByCost(holes);
  return holes;
}

std::vector<RoundOnCourse> roundsOnCourses(const std::vector<RoundRecord> &rounds,
                                           const std::map<std::int32_t, CourseRecord> &courses) {
  std::vector<RoundOnCourse> on;
  on.reserve(rounds.size());
  for (const RoundRecord &r : rounds) {
    const std::int32_t number = r.NUMBER; // copied out: the packed field may be misaligned
    const auto course = courses.find(number);
    // The entries point into both arguments. The rounds vector and the course map must therefore
    // outlive the result, and the vector must not reallocate meanwhile.
    on.push_back({&r, course == courses.end() ? nullptr : &course->second, dayOfRound(r)});
  }
  return on;
}

GolferStatistics golferStatistics(const std::vector<RoundOnCourse> &rounds,
                                  const RoundSelection &selection) {
  GolferStatistics s;
  s.all = sumFigures(rounds);
  // With no restriction the sums of all rounds are reused instead of being added up again. A new
  // field in RoundSelection must be tested here too, or a selection by it alone would be ignored.
  const bool everyRound = selection.course.empty() && !selection.tee && !selection.fromDay &&
                          !selection.toDay && selection.last <= 0;
  s.chosen = everyRound ? rounds : selectRounds(rounds, selection);
  s.selected = everyRound ? s.all : sumFigures(s.chosen);
  s.oneTee = !selection.course.empty() && selection.tee.has_value();
  if (s.oneTee) s.holes = holeFigures(s.chosen);
  return s;
}

} // namespace rl
