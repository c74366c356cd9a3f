#pragma once
// The Handicap Index window: today's index (or how many scores it still
// needs), the most recent 20 Score Differentials with the ones that count
// marked, what was left out, the plot of the index and each differential
// over time, the chosen round hole by hole, and for a tee the golfer
// chooses the Course and Playing Handicaps, the strokes on each hole and the
// score to beat. The plot saves as PNG or PDF, the scoring record as CSV or
// PDF, and the record prints. It only reads the player file and the course
// file.
#include "platform/ui/layout.h"

#include <string>
#include <vector>

namespace rl::handicapwin {

inline constexpr int INDEXHEADING = 1;
inline constexpr int INDEXNOTE = 2;
inline constexpr int LEFTOUT = 3;
inline constexpr int LISTTITLE = 4;
inline constexpr int DIFFERENTIALLIST = 5;
inline constexpr int PLOT = 6;       // the chart, a custom control
inline constexpr int ROUNDSHOWN = 7; // the round under the mouse in the plot, or chosen in the list
inline constexpr int SAVEPLOT = 8;
inline constexpr int CLOSE = 9;
inline constexpr int HOWITDIFFERS = 10;
inline constexpr int LEGEND = 11;
inline constexpr int HOLESTITLE = 12;
inline constexpr int HOLELIST = 13; // the chosen round, hole by hole
inline constexpr int TEECHOICE = 14;
inline constexpr int TEEHANDICAP = 15;
inline constexpr int TEESTROKES = 16;
inline constexpr int DROPSOUT = 17;
inline constexpr int SCORETOBEAT = 18;
inline constexpr int SAVERECORD = 19;
inline constexpr int PRINTRECORD = 20;
inline constexpr int TEENINES = 21; // the tee's 9-hole Course Handicaps

// Shown under the list while no round is pointed at or chosen.
inline constexpr const char *kHoverHint =
    "Point at a dot or the index line, or choose a row, to see its round.";

// The tees offered, as "Course (Tee)"; the one chosen is bound to `tee`.
ui::Layout handicapWindowLayout(const std::vector<std::string> &tees, std::string &tee);

// Reads the rounds, the courses and the tees' ratings and shows the window
// until it is closed; a file that cannot be read is named in a message box
// instead.
void showHandicapIndex(const std::string &playerFile, const std::string &courseFile);

} // namespace rl::handicapwin
