// The main window's shared pieces; see main_context.h.
#include "mainwindow/main_context.h"

#include "mainwindow/list_formats.h"
#include "mainwindow/main_controls.h"
#include "records/table_declarations.h"

namespace rl {

// The column layouts name these field numbers between # signs (#2# is the score), so a new list
// order rearranges the columns while the mapping here stays fixed. A number other than 1 or 2
// gives the date.
ui::Value RoundListRows::field(std::size_t row, int field) const {
  const TabQueueEntry &entry = lists_.shownEntry(row);
  switch (field) {
  case 1:
    return std::string(fieldText(entry.COURSE));
  case 2:
    return Decimal(entry.SCORE);
  default:
    return std::string(fieldText(entry.DATE));
  }
}

MainContext::MainContext(ProgramState &s, Statistics &f, ui::Window &w, FileSystem &fs)
    : state(s), figures(f), window(w), ROUNDLEDGER(roundLedgerDeclaration(), &s.RLG, fs),
      COURSE(courseDeclaration(), &s.COU, fs), rows(s.rounds) {
  COURSE.setName(fs.currentDirectory() + "/" + std::string(kCourseFileName));
  namePlayerFile();
  // The window gets the address of a member, so this object must stay in place while the window
  // uses the list.
  window.setListSource(mainwin::GOLFLIST, &rows);
}

void MainContext::namePlayerFile() {
  ROUNDLEDGER.setName(trimmedText(state.ROUNDLEDGERFILE));
}

std::int16_t selectedTab(const MainContext &m) {
  // Position 1 gives 1 + 31 = 32, the ALL tab.
  const auto position = ui::valueNumber(m.window.value(mainwin::SHEET)).wholePart();
  return static_cast<std::int16_t>(position + mainwin::SHEET);
}

std::string tabCaption(const MainContext &m, int tab) {
  return m.window.has(tab) ? m.window.text(tab) : std::string();
}

void FEEDROUNDLIST(MainContext &m) {
  m.window.setListFormat(mainwin::GOLFLIST, std::string(roundListFormat(m.state.LISTBYSCORE)));
  m.window.display(mainwin::GOLFLIST);
}

} // namespace rl
