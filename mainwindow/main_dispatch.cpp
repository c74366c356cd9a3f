// The main window's dispatch table: which command each control's event runs.
#include "mainwindow/file_trouble.h"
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

// Commands that act only on an accepted event (item chosen, button pressed,
// radio changed).
// Whether the control's command changes the player file (or, for the course
// window, the course file).
bool changesPlayerFile(int control) {
  switch (control) {
  case c::ITEM_NEW_ROUND:
  case c::NEW:
  case c::ITEM_EDIT_ROUND:
  case c::EDITROUND:
  case c::ITEM_DELETE_ROUND:
  case c::DELETE:
  case c::ITEM_NEW_PHOTO1:
  case c::ITEM_NEW_PHOTO2:
  case c::ITEM_NEW_PHOTO3:
  case c::ADDBUTTON:
  case c::ADDBUTTON2:
  case c::ADDBUTTON3:
    return true;
  default:
    return false;
  }
}

// Whether the control's command works on the player file: it reads or
// changes its rounds, or (the reports) reopens it after.
bool needsPlayerFile(int control) {
  if (changesPlayerFile(control)) return true;
  switch (control) {
  case c::ITEM_SAVE_PLAYER_FILE_AS:
  case c::ITEM_PRINT_BY_COURSE:
  case c::ITEM_PRINT_BY_DATE:
  case c::ITEM_PRINT_BY_SCORE:
  case c::ITEM_PRINT_SELECTED_ROUND:
  case c::ITEM_PRINT_TOTALS:
  case c::ITEM_PRINT_COURSE_LIST:
  case c::ITEM_PRINT_SELECTED_COURSE:
  case c::ITEM_PRINT_SCORE_CARD:
  case c::ITEM_VIEW_PHOTO1:
  case c::ITEM_VIEW_PHOTO2:
  case c::ITEM_VIEW_PHOTO3:
  case c::IMAGEBUTTON:
  case c::IMAGEBUTTON2:
  case c::IMAGEBUTTON3:
  case c::ITEM_HANDICAP_INDEX:
    return true;
  default:
    return false;
  }
}

void dispatchAccepted(MainWindow &m, int control) {
  if (needsPlayerFile(control) && refusedNoPlayerFile(m)) return;
  const bool courseWindow = control == c::ITEM_EDIT_COURSE || control == c::COURSENEW;
  if ((changesPlayerFile(control) || courseWindow) && refusedReadOnly(m, courseWindow)) return;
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
    COURSECOMMAND(m);
    break;
  case c::ITEM_RATINGS: // refuses its own save when the course file is read-only
    RATINGSCOMMAND(m);
    break;
  case c::ITEM_NEW_ROUND:
  case c::NEW:
    NEWROUNDCOMMAND(m);
    break;
  case c::ITEM_EDIT_ROUND:
  case c::EDITROUND:
    EDITROUNDCOMMAND(m);
    break;
  case c::ITEM_DELETE_ROUND:
  case c::DELETE:
    DELETEROUNDCOMMAND(m);
    break;
  case c::ITEM_PRINT_BY_COURSE:
    COURSEREPORTCOMMAND(m);
    break;
  case c::ITEM_PRINT_BY_DATE:
    DATEREPORTCOMMAND(m);
    break;
  case c::ITEM_PRINT_BY_SCORE:
    SCOREREPORTCOMMAND(m);
    break;
  case c::ITEM_PRINT_SELECTED_ROUND:
    ROUNDREPORTCOMMAND(m);
    break;
  case c::ITEM_PRINT_TOTALS:
    TOTALSREPORTCOMMAND(m);
    break;
  case c::ITEM_PRINT_COURSE_LIST:
    COURSELISTREPORTCOMMAND(m);
    break;
  case c::ITEM_PRINT_SELECTED_COURSE:
    COURSEONLYREPORTCOMMAND(m);
    break;
  case c::ITEM_PRINT_SCORE_CARD:
    SCORECARDCOMMAND(m);
    break;
  // Viewing from the menu saves the round again (a new change stamp), unless
  // the file is open read-only; the photo buttons only show it.
  case c::ITEM_VIEW_PHOTO1:
  case c::ITEM_VIEW_PHOTO2:
  case c::ITEM_VIEW_PHOTO3:
    VIEWPHOTOCOMMAND(m, (control - c::ITEM_VIEW_PHOTO1) / 2 + 1, !m.state.PLAYERREADONLY);
    break;
  case c::IMAGEBUTTON:
  case c::IMAGEBUTTON2:
  case c::IMAGEBUTTON3:
    VIEWPHOTOCOMMAND(m, (control - c::IMAGEBUTTON) / 2 + 1, false);
    break;
  case c::ITEM_NEW_PHOTO1:
  case c::ITEM_NEW_PHOTO2:
  case c::ITEM_NEW_PHOTO3:
    PICKPHOTOCOMMAND(m, (control - c::ITEM_NEW_PHOTO1) / 2 + 1);
    break;
  case c::ADDBUTTON:
  case c::ADDBUTTON2:
  case c::ADDBUTTON3:
    PICKPHOTOCOMMAND(m, (control - c::ADDBUTTON) / 2 + 1);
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
  case c::TOTALSBUTTON:
    TOTALSWINDOW(m);
    break;
  case c::ITEM_HANDICAP_INDEX:
    HANDICAPINDEXCOMMAND(m);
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
