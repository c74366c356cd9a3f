// The main window's shared steps; see main_steps.h.
#include "mainwindow/main_steps.h"

#include "mainwindow/list_formats.h"
#include "mainwindow/main_commands.h"
#include "mainwindow/main_controls.h"

namespace rl {

void CLOSEFILES(MainWindow &m) {
  m.files.ROUNDLEDGER.close();
  m.files.COURSE.close();
}

std::int16_t selectedTab(const MainWindow &m) {
  const auto position = ui::valueNumber(m.window.value(mainwin::SHEET)).wholePart();
  return static_cast<std::int16_t>(position + mainwin::SHEET);
}

std::string tabCaption(const MainWindow &m, int tab) {
  return m.window.has(tab) ? m.window.text(tab) : std::string();
}

void FEEDROUNDLIST(MainWindow &m) {
  using mainwin::GOLFLIST;
  const std::size_t row = m.window.selectedRow(GOLFLIST);
  m.window.setListSource(GOLFLIST, m.state.rounds.showsAll() ? &m.allRows : &m.tabRows);
  m.window.setListFormat(GOLFLIST, std::string(roundListFormat(m.state.LISTBYSCORE)));
  m.window.display(GOLFLIST);
  m.window.select(GOLFLIST, row);
}

} // namespace rl
