// The main window's dispatch table: which command each control's event runs,
// and what the window rebuilds afterwards.
#include "mainwindow/main_commands.h"
#include "mainwindow/main_controls.h"
#include "mainwindow/main_window.h"
#include "messages/maker.h"
#include "messages/notices.h"
#include "platform/ui/help.h"

namespace rl {

namespace c = mainwin;
using ui::EventKind;

namespace {

bool noCourses(const MainWindow &m) {
  return m.state.CQUEUE.count() == 0;
}
bool noRounds(const MainWindow &m) {
  return m.state.rounds.ALLQUEUE.count() == 0;
}

void viewPhoto(MainWindow &m, int slot) {
  m.state.GRAPHICNUMBER = static_cast<std::int16_t>(slot);
  VIEWGRAPHIC(m);
}

void pickPhoto(MainWindow &m, int slot) {
  m.state.GRAPHICNUMBER = static_cast<std::int16_t>(slot);
  PICKGRAPHIC(m);
}

// Commands that act only on an accepted event (item chosen, button pressed,
// radio changed).
void dispatchAccepted(MainWindow &m, int control) {
  switch (control) {
  case c::ITEM_NEW_PLAYER_FILE:
    NEWPLAYERFILE(m);
    break;
  case c::ITEM_OPEN_PLAYER_FILE:
    OPENPLAYERFILE(m);
    break;
  case c::ITEM_SAVE_PLAYER_FILE_AS:
    SAVEPLAYERFILEAS(m);
    break;
  case c::ITEM_EDIT_COURSE:
  case c::COURSENEW:
    COURSE2(m);
    RECOMPUTETOTALS(m);
    DISPLAYSELECTION(m);
    m.window.display();
    break;
  case c::ITEM_NEW_ROUND:
  case c::NEW:
    if (noCourses(m))
      NOCOURSES();
    else
      NEWROUNDCOMMAND(m);
    break;
  case c::ITEM_EDIT_ROUND:
  case c::EDITROUND:
    if (noRounds(m))
      NOROUNDS();
    else
      EDITROUNDCOMMAND(m);
    break;
  case c::ITEM_DELETE_ROUND:
  case c::DELETE:
    if (noRounds(m))
      NOROUNDS();
    else
      DELETEROUNDCOMMAND(m);
    break;
  // Report runs close the files they opened; the main window reopens them.
  case c::ITEM_PRINT_BY_COURSE:
    COURSEREPORT(m);
    OPENROUNDLEDGER(m);
    break;
  case c::ITEM_PRINT_BY_DATE:
    DATEREPORT(m);
    OPENROUNDLEDGER(m);
    break;
  case c::ITEM_PRINT_BY_SCORE:
    SCOREREPORT(m);
    OPENROUNDLEDGER(m);
    break;
  case c::ITEM_PRINT_SELECTED_ROUND:
    ROUNDREPORT(m);
    OPENCOURSE(m);
    OPENROUNDLEDGER(m);
    break;
  case c::ITEM_PRINT_TOTALS:
    TOTALSREPORT(m);
    OPENCOURSE(m);
    break;
  case c::ITEM_PRINT_COURSE_LIST:
    COURSELISTREPORT(m);
    OPENCOURSE(m);
    break;
  case c::ITEM_PRINT_SELECTED_COURSE:
    COURSEONLYREPORT(m);
    OPENCOURSE(m);
    break;
  case c::ITEM_PRINT_SCORE_CARD:
    m.state.PRINTED = false;
    CHOOSEPRINTCOURSE(m);
    if (m.state.PRINTED) OPENCOURSE(m);
    break;
  // Viewing from the menu saves the round again (a new change stamp); the
  // photo buttons only show it.
  case c::ITEM_VIEW_PHOTO1:
  case c::ITEM_VIEW_PHOTO2:
  case c::ITEM_VIEW_PHOTO3:
    viewPhoto(m, (control - c::ITEM_VIEW_PHOTO1) / 2 + 1);
    SAVERECORD(m);
    break;
  case c::IMAGEBUTTON:
  case c::IMAGEBUTTON2:
  case c::IMAGEBUTTON3:
    viewPhoto(m, (control - c::IMAGEBUTTON) / 2 + 1);
    break;
  case c::ITEM_NEW_PHOTO1:
  case c::ITEM_NEW_PHOTO2:
  case c::ITEM_NEW_PHOTO3:
    pickPhoto(m, (control - c::ITEM_NEW_PHOTO1) / 2 + 1);
    break;
  case c::ADDBUTTON:
  case c::ADDBUTTON2:
  case c::ADDBUTTON3:
    pickPhoto(m, (control - c::ADDBUTTON) / 2 + 1);
    break;
  case c::ITEM_SEARCH_HELP:
    ui::showHelpSearch();
    break;
  case c::ITEM_HOME_PAGE:
    OPENHOMEPAGE();
    break;
  case c::ITEM_MAKER_SITE:
    OPENMAKERPAGE();
    break;
  case c::LISTBYSCORE:
    LISTORDERCHANGE(m);
    break;
  case c::TOTALS:
    TOTALSWINDOW(m);
    break;
  default:
    break;
  }
}

} // namespace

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
