#pragma once
// What the Handicap Index window says, worked out from the figures: the
// index, the note on what it is made of, the rows of the most recent
// differentials and the description of one round. No widgets, so the plot,
// the list and the tests share one wording.
#include "handicap/handicap_rounds.h"

#include <cstddef>
#include <string>
#include <vector>

namespace rl::handicapwin {

// "Handicap Index: 11.4" (a plus index as golfers write it: "+1.5"), or
// "No Handicap Index yet".
std::string indexHeading(const handicap::HandicapFigures &figures);

// What the index is made of ("The average of your lowest 8 of the 20 most
// recent Score Differentials (marked)."), or how many scores are still needed.
std::string indexNote(const handicap::HandicapFigures &figures);

// The columns of one list row, in the list's order.
enum Column {
  Counts = 1,
  Date,
  Course,
  Tee,
  AdjustedGross,
  Differential,
  Rated,
  ColumnCount = Rated
};

// The most recent differentials (at most 20), newest first: each row's
// texts by column, and the scored round (position in history.rounds) it shows.
struct RecentRows {
  std::vector<std::vector<std::string>> cells;
  std::vector<std::size_t> scored;
};
RecentRows recentRows(const handicap::HandicapFigures &figures);

// One scored round (position in history.rounds) in words, as the plot's
// hover shows it: "03/15/24 Pine Valley (Blue), rated: adjusted gross 86,
// differential 12.3, index after it 11.4".
std::string roundText(const handicap::HandicapFigures &figures, std::size_t scored);

// An index as the window shows it: "11.4", "+1.5" for a plus index.
std::string indexText(int tenths);

} // namespace rl::handicapwin
