#pragma once
// What the Handicap Index window says, worked out from the figures: the
// index, the note on what it is made of, the rows of the most recent
// differentials and the description of one round. No widgets, so the plot,
// the list and the tests share one wording.
#include "handicap/handicap_rounds.h"
#include "handicap/tee_figures.h"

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

// How this index differs from the main window's figure, in one line.
inline constexpr const char *kHowItDiffers =
    "This is the World Handicap System's index; the main window's \"Handicap (avg strokes over "
    "par):\" is the plain average of strokes over par.";

// What the marks of the list mean.
inline constexpr const char *kListLegend =
    "Counts: Yes marks the differentials the index is made of. (-1.0): an exceptional score "
    "reduction the differential carries; * marks the exceptional score that made it.";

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

// A handicap in whole strokes as golfers write it: "14", "+2".
std::string strokesText(int strokes);

// The chosen tee's figures: "Course Handicap 14; Playing Handicap 13 at 95 %,
// 12 at 85 %." (the allowances of individual and four-ball stroke play).
std::string teeHandicapText(const handicap::TeeFigures &tee);
// "9-hole Course Handicap: front nine 6, back nine 7.", naming a nine
// without ratings.
std::string ninesHandicapText(int indexTenths, const handicap::TeeOfCourse &tee);
// "Strokes received on holes 1-18: 1 1 0 ..."
std::string teeStrokesText(const handicap::TeeFigures &tee);
// Which score the next one pushes out, and the score to beat on the tee.
std::string dropsOutText(const handicap::HandicapFigures &figures,
                         const handicap::ScoreToBeat &beat);
std::string scoreToBeatText(const handicap::HandicapFigures &figures,
                            const handicap::ScoreToBeat &beat);

// The round of a scored round (position in history.rounds) hole by hole:
// the rows "Par", "Stroke index", "Strokes", "Maximum", "Score", "Counted",
// each a label and 18 holes; a hole capped at its maximum is marked "*", a
// hole not played shows "-" as its score and counts its net par.
std::vector<std::vector<std::string>> holeRows(const handicap::HandicapFigures &figures,
                                               std::size_t scored);

} // namespace rl::handicapwin
