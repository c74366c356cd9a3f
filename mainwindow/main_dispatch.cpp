// The main window's command table and the routing of its events.
#include "mainwindow/file_trouble.h"
#include "mainwindow/main_command_table.h"
#include "mainwindow/main_commands.h"
#include "mainwindow/main_controls.h"
#include "mainwindow/main_window.h"
#include "mainwindow/restore_backup.h"
#include "messages/maker.h"
#include "messages/notices.h"
#include "platform/ui/help.h"
#include "reports/choose_print_course.h"
#include "reports/report_run.h"

#include <algorithm>

namespace rl {

namespace c = mainwin;
using ui::EventKind;

namespace {

// A command that needs only the window.
template <void (*COMMAND)(MainWindow &)> void run(MainWindow &m, int) {
  COMMAND(m);
}

// The photo slot (1 to 3) of a control of a View/New pair or button pair,
// whose numbers alternate from the first slot's.
template <int FIRST_OF_SLOT_1> int slotOf(int control) {
  return (control - FIRST_OF_SLOT_1) / 2 + 1;
}

// Viewing from the menu saves the round again (a new change stamp), unless
// the file is open read-only; the photo buttons only show it.
void viewPhotoFromMenu(MainWindow &m, int control) {
  VIEWPHOTOCOMMAND(m, slotOf<c::ITEM_VIEW_PHOTO1>(control), !m.state.PLAYERREADONLY);
}
void viewPhotoButton(MainWindow &m, int control) {
  VIEWPHOTOCOMMAND(m, slotOf<c::IMAGEBUTTON>(control), false);
}
void newPhotoFromMenu(MainWindow &m, int control) {
  PICKPHOTOCOMMAND(m, slotOf<c::ITEM_NEW_PHOTO1>(control));
}
void newPhotoButton(MainWindow &m, int control) {
  PICKPHOTOCOMMAND(m, slotOf<c::ADDBUTTON>(control));
}

// A report run closes the files no other run uses; the window then reloads
// what the report read.
enum Reload { COURSES = 1, ROUNDS = 2 };
template <ReportKind KIND, int RELOAD> void report(MainWindow &m, int) {
  RUNREPORT(KIND, m.state, m.files, m.figures);
  if (RELOAD & COURSES) OPENCOURSE(m);
  if (RELOAD & ROUNDS) OPENROUNDLEDGER(m);
}

// CHOOSEPRINTCOURSE sets PRINTED when it printed a score card.
void scoreCard(MainWindow &m, int) {
  m.state.PRINTED = false;
  CHOOSEPRINTCOURSE(m.state, m.files, m.figures);
  if (m.state.PRINTED) OPENCOURSE(m);
}

void searchHelp(MainWindow &, int) {
  ui::showHelpSearch();
}
void homePage(MainWindow &, int) {
  OPENHOMEPAGE();
}
void makerSite(MainWindow &, int) {
  OPENMAKERPAGE();
}

constexpr Needs NONE = Needs::Nothing;
constexpr Needs PLAYER = Needs::PlayerFile;
constexpr Changes NOTHING = Changes::Nothing;
constexpr Changes ROUND = Changes::PlayerFile;
constexpr Changes COURSE = Changes::CourseAndPlayerFile;
constexpr Changes IF_WRITABLE = Changes::OnlyWhenWritable;

using K = ReportKind;

constexpr MainCommand kCommands[] = {
    // File
    {c::ITEM_NEW_PLAYER_FILE, NONE, NOTHING, run<NEWPLAYERFILE>},
    {c::ITEM_OPEN_PLAYER_FILE, NONE, NOTHING, run<OPENPLAYERFILE>},
    {c::ITEM_SAVE_PLAYER_FILE_AS, PLAYER, NOTHING, run<SAVEPLAYERFILEAS>},
    {c::ITEM_RESTORE_BACKUP, PLAYER, ROUND, run<RESTOREBACKUPCOMMAND>},
    // Course
    {c::ITEM_EDIT_COURSE, NONE, COURSE, run<COURSECOMMAND>},
    {c::ITEM_RATINGS, NONE, IF_WRITABLE, run<RATINGSCOMMAND>},
    // Round
    {c::ITEM_NEW_ROUND, PLAYER, ROUND, run<NEWROUNDCOMMAND>},
    {c::ITEM_EDIT_ROUND, PLAYER, ROUND, run<EDITROUNDCOMMAND>},
    {c::ITEM_DELETE_ROUND, PLAYER, ROUND, run<DELETEROUNDCOMMAND>},
    {c::ITEM_PRINT_BY_COURSE, PLAYER, NOTHING, report<K::RoundsByCourse, ROUNDS>},
    {c::ITEM_PRINT_BY_DATE, PLAYER, NOTHING, report<K::RoundsByDate, ROUNDS>},
    {c::ITEM_PRINT_BY_SCORE, PLAYER, NOTHING, report<K::RoundsByScore, ROUNDS>},
    {c::ITEM_PRINT_SELECTED_ROUND, PLAYER, NOTHING, report<K::Round, COURSES | ROUNDS>},
    {c::ITEM_PRINT_TOTALS, PLAYER, NOTHING, report<K::Totals, COURSES>},
    {c::ITEM_PRINT_COURSE_LIST, PLAYER, NOTHING, report<K::CourseList, COURSES>},
    {c::ITEM_PRINT_SELECTED_COURSE, PLAYER, NOTHING, report<K::CourseOnly, COURSES>},
    {c::ITEM_PRINT_SCORE_CARD, PLAYER, NOTHING, scoreCard},
    {c::ITEM_VIEW_PHOTO1, PLAYER, IF_WRITABLE, viewPhotoFromMenu},
    {c::ITEM_NEW_PHOTO1, PLAYER, ROUND, newPhotoFromMenu},
    {c::ITEM_VIEW_PHOTO2, PLAYER, IF_WRITABLE, viewPhotoFromMenu},
    {c::ITEM_NEW_PHOTO2, PLAYER, ROUND, newPhotoFromMenu},
    {c::ITEM_VIEW_PHOTO3, PLAYER, IF_WRITABLE, viewPhotoFromMenu},
    {c::ITEM_NEW_PHOTO3, PLAYER, ROUND, newPhotoFromMenu},
    {c::ITEM_HANDICAP_INDEX, PLAYER, NOTHING, run<HANDICAPINDEXCOMMAND>},
    {c::ITEM_STATISTICS, PLAYER, NOTHING, run<STATISTICSCOMMAND>},
    // Help
    {c::ITEM_SEARCH_HELP, NONE, NOTHING, searchHelp},
    {c::ITEM_HOME_PAGE, NONE, NOTHING, homePage},
    {c::ITEM_MAKER_SITE, NONE, NOTHING, makerSite},
    // Window controls
    {c::LISTBYSCORE, NONE, NOTHING, run<LISTORDERCHANGE>},
    {c::NEW, PLAYER, ROUND, run<NEWROUNDCOMMAND>},
    {c::EDITROUND, PLAYER, ROUND, run<EDITROUNDCOMMAND>},
    {c::COURSENEW, NONE, COURSE, run<COURSECOMMAND>},
    {c::DELETE, PLAYER, ROUND, run<DELETEROUNDCOMMAND>},
    {c::TOTALSBUTTON, NONE, NOTHING, run<TOTALSWINDOW>},
    {c::IMAGEBUTTON, PLAYER, NOTHING, viewPhotoButton},
    {c::ADDBUTTON, PLAYER, ROUND, newPhotoButton},
    {c::IMAGEBUTTON2, PLAYER, NOTHING, viewPhotoButton},
    {c::ADDBUTTON2, PLAYER, ROUND, newPhotoButton},
    {c::IMAGEBUTTON3, PLAYER, NOTHING, viewPhotoButton},
    {c::ADDBUTTON3, PLAYER, ROUND, newPhotoButton},
};

// Runs the control's command (an accepted event: item chosen, button
// pressed, radio changed) unless what it needs or changes refuses it.
void dispatchAccepted(MainWindow &m, int control) {
  const auto row = std::ranges::find(kCommands, control, &MainCommand::control);
  if (row == std::end(kCommands)) return;
  if (row->needs == Needs::PlayerFile && refusedNoPlayerFile(m)) return;
  if (row->changes == Changes::PlayerFile && refusedReadOnly(m, false)) return;
  if (row->changes == Changes::CourseAndPlayerFile && refusedReadOnly(m, true)) return;
  row->run(m, control);
}

} // namespace

std::span<const MainCommand> mainCommands() {
  return kCommands;
}

// The events that are not a command: the window's own items act on any
// event, the sheet and the list report what the player did.
void dispatchMainEvent(MainWindow &m, const ui::Event &e) {
  switch (e.control) {
  case c::ITEM_EXIT:
    m.window.close();
    return; // any event of the item
  case c::ITEM_ABOUT:
    ABOUTROUNDLEDGER();
    return;
  case c::SHEET:
    if (e.kind == EventKind::TabChange) TABCHANGE(m);
    return;
  case c::GOLFLIST:
    if (e.kind == EventKind::NewSelection) LISTSELECTION(m);
    // Insert and Delete in the list act as the menu items; Enter and a
    // double click are trapped so that they do nothing.
    if (e.kind == EventKind::AlertKey && e.key == ui::Key::Insert)
      m.window.post(EventKind::Accepted, c::ITEM_NEW_ROUND);
    if (e.kind == EventKind::AlertKey && e.key == ui::Key::Delete)
      m.window.post(EventKind::Accepted, c::ITEM_DELETE_ROUND);
    return;
  default:
    if (e.kind == EventKind::Accepted) dispatchAccepted(m, e.control);
  }
}

} // namespace rl
