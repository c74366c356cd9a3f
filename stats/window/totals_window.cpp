// The Totals window; see totals_window.h.
#include "stats/window/totals_window.h"

#include "platform/ui/window.h"
#include "stats/window/statistic_rows.h"

namespace rl::totalswin {

using ui::kBold;

// Lays out the window from a table of rows, each tying a control number to a place, a picture and
// one field of the figures. showTotals builds this layout afresh for each showing and runs the
// event loop over it.
ui::Layout totalsWindowLayout(OverallFigures &f) {
  ui::Layout l("Totals Window", {237, 146});
  l.icon("ghole2.ico").systemMenu(false).frame(ui::WindowFrame::Double).font({"Arial", 9, kBold});
  l.text("Totals and Averages", {69, 6}, HEADING).fontSize(16).textColour(ui::kNavy);
  // Two columns of nine rows, 10 units apart from y 28 to 108. The figures take the odd numbers 3
  // to 37 and their labels the even ones 2 to 36, so a new row needs a free pair that avoids
  // HEADING and BUTTON1. The last two numbers of the TOTLOST row are its figure's own width and
  // height.
  const StatisticRow rows[] = {
      {AVEGREENS, "Average Greens:", 5, 84, 28, "n-10.2", ui::bind(f.AVEGREENS)},
      {AVEWATER, "Average Water Shots:", 5, 84, 38, "n-10.2", ui::bind(f.AVEWATER)},
      {AVEOOB, "Average Out of Bounds:", 5, 84, 48, "n-10.2", ui::bind(f.AVEOOB)},
      {AVEFAIRWAY, "Average Fairway Shots:", 5, 84, 58, "n-10.2", ui::bind(f.AVEFAIRWAY)},
      {AVEBUNKERS, "Average Bunkers:", 5, 84, 68, "n-10.2", ui::bind(f.AVEBUNKERS)},
      {AVELOSTBALLS, "Average Lost Balls:", 5, 84, 78, "n-10.2", ui::bind(f.AVELOSTBALLS)},
      {AVEPUTTSROUND, "Average Putts per Round:", 5, 84, 88, "n-10.2", ui::bind(f.AVEPUTTSROUND)},
      {AVEPUTTSHOLE, "Average Putts Per Hole:", 5, 84, 98, "n-10.2", ui::bind(f.AVEPUTTSHOLE)},
      {AVEDRIVE, "Average Drive:", 5, 84, 108, "n-10.2", ui::bind(f.AVEDRIVE)},
      {TOTEAGLES, "Total Eagles:", 135, 185, 28, "n-14", ui::bind(f.TOTEAGLES)},
      {TOTBIRDIES, "Total Birdies:", 135, 185, 38, "n-14", ui::bind(f.TOTBIRDIES)},
      {TOTPARS, "Total Pars:", 135, 185, 48, "n-14", ui::bind(f.TOTPARS)},
      {TOTBOGIES, "Total Bogies:", 135, 185, 58, "n-14", ui::bind(f.TOTBOGIES)},
      {TOTLOST, "Total Lost Balls:", 135, 188, 68, "n-13", ui::bind(f.TOTLOST), 42, 10},
      {TOTMONEY, "Green Fees Total:", 135, 185, 78, "N$-14.2", ui::bind(f.TOTMONEY)},
      {AVEPAR3, "Average Par 3:", 135, 197, 88, "N-10.2", ui::bind(f.AVEPAR3)},
      {AVEPAR4, "Average Par 4:", 135, 197, 98, "N-10.2", ui::bind(f.AVEPAR4)},
      {AVEPAR5, "Average Par 5:", 135, 197, 108, "N-10.2", ui::bind(f.AVEPAR5)},
  };
  // With points and rowHeight left at their defaults, the rows keep the window's 9-point bold
  // font.
  addStatisticRows(l, rows);
  l.button("Done", {100, 126, 45, 14}, BUTTON1);
  return l;
}

void showTotals(OverallFigures &figures) {
  ui::Window window(totalsWindowLayout(figures));
  window.open();
  // Closing does not leave the loop by itself: it runs on until nextEvent gives no event. Events
  // other than Done being accepted are passed over here.
  while (auto e = window.nextEvent())
    if (e->kind == ui::EventKind::Accepted && e->control == BUTTON1) window.close();
}

} // namespace rl::totalswin
