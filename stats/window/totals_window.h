#pragma once
// The Totals window: the overall figures of the selected tab as the last
// pass left them, averages on the left and totals on the right. It only
// shows them; "Done" closes it.
#include "platform/ui/layout.h"
#include "stats/statistics.h"

namespace rl::totalswin {

// Control numbers: the heading, then each label followed by its value.
inline constexpr int HEADING = 1;
inline constexpr int AVEGREENS = 3;
inline constexpr int AVEWATER = 5;
inline constexpr int AVEOOB = 7;
inline constexpr int AVEFAIRWAY = 9;
inline constexpr int AVEBUNKERS = 11;
inline constexpr int AVELOSTBALLS = 13;
inline constexpr int AVEPUTTSROUND = 15;
inline constexpr int AVEPUTTSHOLE = 17;
inline constexpr int AVEDRIVE = 19;
inline constexpr int TOTEAGLES = 21;
inline constexpr int TOTBIRDIES = 23;
inline constexpr int TOTPARS = 25;
inline constexpr int TOTBOGIES = 27;
inline constexpr int TOTLOST = 29;
inline constexpr int TOTMONEY = 31;
inline constexpr int AVEPAR3 = 33;
inline constexpr int AVEPAR4 = 35;
inline constexpr int AVEPAR5 = 37;
inline constexpr int BUTTON1 = 38; // "Done"

// The values are bound to the figures, which must outlive the window.
ui::Layout totalsWindowLayout(OverallFigures &figures);

// Shows the window modally until "Done" is pressed.
void showTotals(OverallFigures &figures);

} // namespace rl::totalswin
