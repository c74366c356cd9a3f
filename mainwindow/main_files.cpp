// The main window's files and shared steps; see main_files.h.
#include "mainwindow/main_files.h"

#include "mainwindow/list_formats.h"
#include "mainwindow/main_commands.h"
#include "mainwindow/main_controls.h"
#include "recordfile/error_text.h"
#include "records/table_declarations.h"

namespace rl {

MainFiles::MainFiles(ProgramState &state, FileSystem &fs)
    : ROUNDLEDGER(roundLedgerDeclaration(), &state.RLG, fs),
      COURSE(courseDeclaration(), &state.COU, fs) {
  COURSE.setName(fs.currentDirectory() + "/" + std::string(kCourseFileName));
  namePlayerFile(state);
}

void MainFiles::namePlayerFile(const ProgramState &state) {
  // The state's name field is padded with blanks, which are not part of the file name.
  ROUNDLEDGER.setName(trimmedText(state.ROUNDLEDGERFILE));
}

void CLOSEFILES(MainWindow &m) {
  m.files.ROUNDLEDGER.close();
  m.files.COURSE.close();
}

void passOverRecords(Table &table, const std::function<void()> &each) {
  beginTransaction(table);
  table.set();
  // This read consumes the placeholder; when it fails, as on an empty file, the loop is skipped. A
  // placeholder and two rounds give two calls of each, and the first result other than err::None
  // ends the pass.
  if (table.next() == err::None)
    while (table.next() == err::None)
      each();
  endTransaction(table);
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
  // The row is read before the source changes and selected again after the redraw, so a switch
  // between allRows and tabRows keeps the position, not necessarily the same round.
  const std::size_t row = m.window.selectedRow(GOLFLIST);
  m.window.setListSource(GOLFLIST, m.state.rounds.showsAll() ? &m.allRows : &m.tabRows);
  m.window.setListFormat(GOLFLIST, std::string(roundListFormat(m.state.LISTBYSCORE)));
  m.window.display(GOLFLIST);
  m.window.select(GOLFLIST, row);
}

} // namespace rl
