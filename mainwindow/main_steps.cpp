// The main window's shared steps; see main_steps.h.
#include "mainwindow/main_steps.h"

#include "mainwindow/list_formats.h"
#include "mainwindow/main_commands.h"
#include "mainwindow/main_controls.h"
#include "platform/charset.h"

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
  // Tabs show course names as characters; the caption is compared with the
  // stored names, so it goes back to the stored set (which always holds it).
  return m.window.has(tab) ? toWindows1252(m.window.text(tab)).bytes : std::string();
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
