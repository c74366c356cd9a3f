// The Handicap Index window's wording; see handicap_texts.h.
#include "handicap/window/handicap_texts.h"

#include "platform/picture.h"

#include <algorithm>

namespace rl::handicapwin {

using handicap::HandicapFigures;
using handicap::kRecentScores;
using handicap::ScoredRound;
using handicap::tenthsText;

namespace {

// This must agree with the least number of differentials indexFromDifferentials makes an index
// from; here it only feeds the wording.
inline constexpr int kScoresForAnIndex = 3;

std::string dateText(std::int32_t day) {
  static const Picture date("d01");
  return date.format(Decimal(day));
}

// The bracket shows the reduction already taken off: 121 as played with -10 reads as 111 tenths,
// then -10 in brackets. A later exceptional score also lowers earlier ones, so a bracket can stand
// without the star, which marks the score that triggered a reduction.
std::string differentialText(const ScoredRound &s) {
  std::string text = tenthsText(s.usedDifferential());
  if (s.adjustmentTenths) text += " (" + tenthsText(s.adjustmentTenths) + ")";
  if (s.exceptional) text += "*";
  return text;
}

std::string courseAndTee(const handicap::RoundOfIndex &r) {
  return r.tee.empty() ? r.course : r.course + " (" + r.tee + ")";
}

// The scores the index is made of now: the most recent 20 at most.
std::size_t recentCount(const HandicapFigures &f) {
  // The minimum also keeps the callers' subtractions from the number of rounds from going below
  // zero.
  return std::min<std::size_t>(f.history.rounds.size(), kRecentScores);
}

} // namespace

// A plus handicap is held as a negative number and written with a plus sign: -12 becomes "+" and
// the text of 12 tenths.
std::string indexText(int tenths) {
  return tenths < 0 ? "+" + tenthsText(-tenths) : tenthsText(tenths);
}

std::string indexHeading(const HandicapFigures &f) {
  if (!f.history.indexTenths) return "No Handicap Index yet";
  return "Handicap Index: " + indexText(*f.history.indexTenths);
}

std::string indexNote(const HandicapFigures &f) {
  const std::size_t scores = recentCount(f);
  if (!f.history.indexTenths) {
    // Having no index means fewer than 3 scores, so the unsigned subtraction below cannot wrap.
    // One score gives "1 is recorded, 2 more are needed", two give "2 are recorded, 1 more is
    // needed".
    const std::string recorded =
        scores == 0 ? "none is recorded yet"
                    : std::to_string(scores) + (scores == 1 ? " is" : " are") + " recorded, " +
                          std::to_string(kScoresForAnIndex - scores) + " more " +
                          (kScoresForAnIndex - scores == 1 ? "is" : "are") + " needed";
    return "An index needs " + std::to_string(kScoresForAnIndex) +
           " scores of 18 holes: " + recorded + ".";
  }
  const auto counting = std::count_if(f.history.rounds.end() - long(scores), f.history.rounds.end(),
                                      [](const ScoredRound &s) { return s.counts; });
  const std::string of = scores == std::size_t(kRecentScores)
                             ? " of the " + std::to_string(scores) + " most recent"
                             : " of " + std::to_string(scores);
  // With 3 to 5 scores a single differential counts, so there is no average to speak of; with 20
  // it is the lowest 8.
  std::string note = counting == 1 ? "Your lowest" + of + " Score Differentials (marked)"
                                   : "The average of your lowest " + std::to_string(counting) + of +
                                         " Score Differentials (marked)";
  // These repeat the adjustments of countingRule in whs.cpp (-20 tenths for 3 scores, -10 for 4
  // and 6) and have to change along with them.
  if (scores == 3) note += ", less 2.0";
  if (scores == 4 || scores == 6) note += ", less 1.0";
  const ScoredRound &last = f.history.rounds.back();
  // The comma closes the "less 2.0" or "less 1.0" clause before the sentence goes on.
  const std::string uncapped = std::string(scores == 3 || scores == 4 || scores == 6 ? "," : "") +
                               " is " + indexText(last.uncappedIndexTenths.value_or(0));
  // The 0 is never shown: only the cap wordings use this text, and computeHistory stores the low
  // index before it sets either cap flag.
  const std::string low = indexText(last.lowIndexTenths.value_or(0));
  // The hard cap is tested first because a score it holds carries the soft cap's flag too. With a
  // low index of 100 tenths and 180 uncapped, the rise of 80 is softened to 55, then held at 50,
  // which sets both flags.
  if (last.hardCapped)
    note +=
        uncapped + "; the hard cap holds the index at 5.0 over your Low Handicap Index of " + low;
  else if (last.softCapped)
    note += uncapped +
            "; the soft cap halves its rise beyond 3.0 over your Low Handicap Index of " + low;
  else if (last.uncappedIndexTenths > handicap::kMaximumIndex)
    note += uncapped + "; an index is at most 54.0";
  return note + ".";
}

// Builds the rows newest first. Each entry of rows.scored is the history position of the row
// beside it, the number holeRows and roundText take, so both lists must grow together.
RecentRows recentRows(const HandicapFigures &f) {
  RecentRows rows;
  const std::size_t total = f.history.rounds.size();
  // k stays one above the position, so the unsigned count never passes below zero. With 25 rounds
  // it runs from 25 to 6, positions 24 to 5.
  for (std::size_t k = total; k > total - recentCount(f); --k) {
    const ScoredRound &s = f.history.rounds[k - 1];
    const handicap::RoundOfIndex &r = f.rounds[s.source];
    rows.cells.push_back({s.counts ? "Yes" : "", dateText(r.day), r.course, r.tee,
                          std::to_string(s.adjustedGross), differentialText(s),
                          r.rated ? "Rated" : "Unrated"});
    rows.scored.push_back(k - 1);
  }
  return rows;
}

std::string strokesText(int strokes) {
  return strokes < 0 ? "+" + std::to_string(-strokes) : std::to_string(strokes);
}

// The percentages are written out here and must match kStrokePlayAllowance and kFourBallAllowance.
std::string teeHandicapText(const handicap::TeeFigures &tee) {
  return "Course Handicap " + strokesText(tee.courseHandicap) + "; Playing Handicap " +
         strokesText(tee.playingStrokePlay) + " at 95 %, " + strokesText(tee.playingFourBall) +
         " at 85 %.";
}

std::string ninesHandicapText(int indexTenths, const handicap::TeeOfCourse &tee) {
  const auto front = handicap::nineCourseHandicapOf(indexTenths, tee, Nine::Front);
  const auto back = handicap::nineCourseHandicapOf(indexTenths, tee, Nine::Back);
  if (!front && !back) return "The nines of this tee have no ratings.";
  // Each nine can lack a figure on its own, so each case reads only the value it has checked.
  if (!back)
    return "9-hole Course Handicap: front nine " + strokesText(*front) +
           "; the back nine "
           "has no ratings.";
  if (!front)
    return "9-hole Course Handicap: back nine " + strokesText(*back) +
           "; the front "
           "nine has no ratings.";
  return "9-hole Course Handicap: front nine " + strokesText(*front) + ", back nine " +
         strokesText(*back) + ".";
}

std::string teeStrokesText(const handicap::TeeFigures &tee) {
  std::string text = "Strokes received on holes 1-18:";
  // A minus sign is kept here, unlike in strokesText: it marks a stroke given back on that hole. A
  // Course Handicap of -2 shows -1 on stroke indexes 17 and 18.
  for (const int s : tee.strokes)
    text += " " + std::to_string(s);
  return text;
}

std::string dropsOutText(const HandicapFigures &f, const handicap::ScoreToBeat &beat) {
  if (!beat.dropsOut) return "Every score stays in the record until it holds 20.";
  // dropsOut is a position in the history, not in f.rounds: 0 with 20 scores, 3 with 23.
  const ScoredRound &s = f.history.rounds[*beat.dropsOut];
  return "The next score pushes out " + tenthsText(s.usedDifferential()) + " of " +
         dateText(f.rounds[s.source].day) +
         (s.counts ? ", one that counts." : ", one that does not count.");
}

std::string scoreToBeatText(const HandicapFigures &f, const handicap::ScoreToBeat &beat) {
  // This comes first because beat.gross is empty without an index as well, and the next line would
  // then give the wrong reason.
  if (!f.history.indexTenths) return "Score to beat: none before the first index.";
  if (!beat.gross) return "Score to beat: no score on this tee lowers the index.";
  return "Score to beat: " + std::to_string(*beat.gross) +
         " or better on this tee lowers the index.";
}

std::vector<std::vector<std::string>> holeRows(const HandicapFigures &f, std::size_t scored) {
  const ScoredRound &s = f.history.rounds.at(scored);
  const handicap::PlayedRound &round = f.rounds[s.source].played;
  // The Course Handicap stored with the score gives the same hole counts computeHistory added up.
  // For two nines made into one score these are the later nine's holes only, so they come to less
  // than its adjusted gross.
  const auto counts = handicap::holeCounts(round, s.courseHandicap);
  std::vector<std::vector<std::string>> rows = {{"Par"},     {"Stroke index"}, {"Strokes received"},
                                                {"Maximum"}, {"Score"},        {"Counted"}};
  for (int h = 0; h < handicap::kHoles; ++h) {
    const handicap::HoleCount &c = counts[std::size_t(h)];
    // A hole of the round that was not played shows "-" as its score but still has a counted
    // figure, its net par.
    const bool played = round.strokes[std::size_t(h)] > 0;
    rows[0].push_back(std::to_string(round.par[std::size_t(h)]));
    rows[1].push_back(std::to_string(round.strokeIndex[std::size_t(h)]));
    // The other nine of a nine-hole round is not the round's.
    rows[2].push_back(c.inRound ? std::to_string(c.received) : "-");
    rows[3].push_back(c.inRound ? std::to_string(c.maximum) : "-");
    rows[4].push_back(played ? std::to_string(round.strokes[std::size_t(h)]) : "-");
    // The star marks a capped hole: a 9 on a par 4 with one stroke received has a maximum of 7 and
    // reads "7*".
    rows[5].push_back(c.inRound ? std::to_string(c.counted) + (c.capped ? "*" : "") : "-");
  }
  return rows;
}

std::string roundText(const HandicapFigures &f, std::size_t scored) {
  const ScoredRound &s = f.history.rounds.at(scored);
  const handicap::RoundOfIndex &r = f.rounds[s.source];
  std::string text = dateText(r.day) + " " + courseAndTee(r) + (r.rated ? ", rated" : ", unrated") +
                     ": adjusted gross " + std::to_string(s.adjustedGross) + ", differential " +
                     differentialText(s);
  // The pair is tested first, since its later round is a nine too and would otherwise be worded as
  // a front or back nine alone.
  if (s.pairedWith)
    text += ", with the nine of " + dateText(f.rounds[*s.pairedWith].day);
  else if (r.played.isNine())
    text += *r.played.nineFrom == 0 ? ", front nine" : ", back nine";
  else if (s.holesPlayed < handicap::kHoles)
    text += ", " + std::to_string(s.holesPlayed) + " holes played";
  if (s.exceptional) text += ", exceptional";
  if (s.counts) text += ", counts";
  if (s.indexTenths) text += ", index after it " + indexText(*s.indexTenths);
  return text;
}

} // namespace rl::handicapwin
