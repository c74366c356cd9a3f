#pragma once
// The Statistics window: the figures golfers track for a selection of rounds
// (all, one course, one course and tee, a date range, the last 5, 10 or 20)
// each beside the same figure for all rounds, and for one course and tee each
// hole, and a plot over time of one figure of the selection. The figures are
// the ones rlg stats writes; the plot saves as PNG or PDF. It only reads the player
// file and the course file.
#include "platform/ui/layout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rl::statisticswin {

inline constexpr int CHOICE = 1;    // which rounds
inline constexpr int TEECHOICE = 2; // the course and tee, for the course choices
inline constexpr int FROMDATE = 3;  // the date range, for its choice
inline constexpr int TODATE = 4;
inline constexpr int SELECTIONNOTE = 5;
inline constexpr int FIGURELIST = 6; // caption, selection, all rounds
inline constexpr int HOLESTITLE = 7;
inline constexpr int HOLELIST = 8; // the course and tee chosen, hole by hole
inline constexpr int HELP = 9;
inline constexpr int CLOSE = 10;
inline constexpr int PLOTCHOICE = 11; // which figure the plot shows
inline constexpr int PLOT = 12;       // the chart, a custom control
inline constexpr int POINTSHOWN = 13; // the point under the mouse in the plot
inline constexpr int PLOTNOTE = 14;   // the rounds not plotted
inline constexpr int SAVEPLOT = 15;
inline constexpr int PRINT = 16; // the page through the report engine

// Shown under the plot while no point is pointed at.
inline constexpr const char *kHoverHint = "Point at a dot or the line to see its round.";

// The help page's keyword.
inline constexpr char kStatisticsHelp[] = "Statistics window";

// The boxes' variables.
struct Choices {
  std::string choice, tee, plot;
  std::int32_t fromDay = 0, toDay = 0;
};

// The tees offered as "Course (Tee)".
ui::Layout statisticsWindowLayout(const std::vector<std::string> &tees, Choices &choices);

// Reads the rounds and the courses and shows the window until it is closed;
// a file that cannot be read is named in a message box instead.
void showStatistics(const std::string &playerFile, const std::string &courseFile);

} // namespace rl::statisticswin
