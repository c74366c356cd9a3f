#pragma once
// The Handicap Index window: today's index (or how many scores it still
// needs), the most recent 20 Score Differentials with the ones that count
// marked, what was left out, and the plot of the index and each differential
// over time, which "Save as PNG/PDF..." writes to a file. It only reads the
// player file and the course file.
#include "platform/ui/layout.h"

#include <string>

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

// Shown under the list while no round is pointed at or chosen.
inline constexpr const char *kHoverHint =
    "Point at a dot or the index line, or choose a row, to see its round.";

ui::Layout handicapWindowLayout();

// Reads the rounds, the courses and the tees' ratings and shows the window
// until it is closed; a file that cannot be read is named in a message box
// instead.
void showHandicapIndex(const std::string &playerFile, const std::string &courseFile);

} // namespace rl::handicapwin
