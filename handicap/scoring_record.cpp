// The scoring record's columns and rows; see scoring_record.h.
#include "handicap/scoring_record.h"

namespace rl::handicap {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<RecordColumn> &scoringRecordColumns() {
  static const std::vector<RecordColumn> columns = {
      {"Date", "date"},
      {"Course", "course"},
      {"Tee", "tee"},
      {"Holes", "holes"},
      {"Rated", "rated"},
      {"Course Rating", "course_rating"},
      {"Slope", "slope"},
      {"Adj. Gross", "adjusted_gross"},
      {"Differential", "differential"},
      {"Reduction", "exceptional_reduction"},
      {"Exceptional", "exceptional"},
      {"Counts", "counts"},
      {"Index", "index_after"},
      {"Low Index", "low_index"},
  };
  return columns;
}

// The history is walked backwards to put the last score on top. Each score finds its round through
// `source`, so `f` must keep the rounds its history was computed from, in the same order.
std::vector<std::vector<std::string>>
scoringRecordRows(const HandicapFigures &f,
                  const std::function<std::string(std::int32_t day)> &date) {
  std::vector<std::vector<std::string>> rows;
  for (auto s = f.history.rounds.rbegin(); s != f.history.rounds.rend(); ++s) {
    const RoundOfIndex &r = f.rounds[s->source];
    // A nine shows its own ratings, the ones its differential is made of;
    // two nines made into one score before the first index, both.
    std::string rating =
        tenthsText(r.played.isNine() ? r.played.nineRatingTenths : r.played.ratingTenths);
    std::string slope = std::to_string(r.played.isNine() ? r.played.nineSlope : r.played.slope);
    // The earlier nine comes first: nines rated 35.6 and 36.1 with slopes 120 and 125 show
    // "35.6+36.1" and "120/125".
    if (s->pairedWith) {
      const PlayedRound &first = f.rounds[*s->pairedWith].played;
      rating = tenthsText(first.nineRatingTenths) + "+" + rating;
      slope = std::to_string(first.nineSlope) + "/" + slope;
    }
    // Only position ties a value to its caption, so these must stay in the order of
    // scoringRecordColumns. Figures the score does not have come out blank through tenthsText.
    rows.push_back(
        {date(r.day), r.course, r.tee, std::to_string(s->holesPlayed), r.rated ? "Yes" : "No",
         rating, slope, std::to_string(s->adjustedGross), tenthsText(s->differentialTenths),
         s->adjustmentTenths ? tenthsText(s->adjustmentTenths) : "", s->exceptional ? "Yes" : "No",
         s->counts ? "Yes" : "No", tenthsText(s->indexTenths), tenthsText(s->lowIndexTenths)});
  }
  return rows;
}

} // namespace rl::handicap
