#pragma once
// The small steps the main window's routines share: which tab is selected,
// its caption, and feeding the round list from the list that is on screen.
#include "mainwindow/main_window.h"
#include "records/data_files.h"

#include <cstdint>
#include <string>

namespace rl {

// Control number of the selected tab: 31 + its position on the sheet.
std::int16_t selectedTab(const MainWindow &m);
// Caption of the tab with that control number, in the stored character set
// like the course names it is compared with (empty when there is none).
std::string tabCaption(const MainWindow &m, int tab);

// Feeds the round list from the list on screen (ALLQUEUE or TABQUEUE) with
// the column layout of LISTBYSCORE, keeping the selected position.
void FEEDROUNDLIST(MainWindow &m);

} // namespace rl
