#pragma once
// The Statistics window's page printed through the report engine: whose
// rounds and which, the figures beside all rounds, the holes of the course
// and tee chosen, and the plot shown.
#include "stats/golfer_figures.h"
#include "stats/golfer_trends.h"

#include <string>

namespace rl::report {
class PageSink;
}

namespace rl::statisticswin {

struct StatisticsPage {
  std::string heading; // "Player file Me.RLG: The last 5 rounds, on 07/26/24"
  const GolferStatistics &statistics;
  const Trends &trends;
  Trend plot;
};

// Prints the page into the sink (Letter, portrait; a second page when the
// holes and the plot do not fit on the first).
void printPage(const StatisticsPage &page, report::PageSink &sink);

// Shows the print dialog and prints the page on the printer chosen there.
// Empty when printed or cancelled, else what went wrong.
std::string printStatistics(const StatisticsPage &page);

} // namespace rl::statisticswin
