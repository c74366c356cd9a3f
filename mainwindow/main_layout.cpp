// The main window's layout table; see main_layout.h.
#include "mainwindow/main_layout.h"

#include "mainwindow/list_formats.h"
#include "mainwindow/main_controls.h"
#include "messages/maker.h"
#include "stats/window/statistic_rows.h"

namespace rl {

using namespace mainwin;
using ui::kBold;
using ui::kItalic;
using ui::kNatural;
using ui::kNavy;
using ui::kUnnumbered;

// Pads the quoted program name to 40 characters, then adds the file name without its trailing
// blanks. The quoted name has 13 characters, so 27 blanks follow it before " (Example.rlg)". A
// name that is empty or all blanks gives "()".
std::string mainWindowTitle(std::string_view playerFile) {
  std::string title = "'Roundledger'";
  title.resize(40, ' ');
  const auto last = playerFile.find_last_not_of(' ');
  const std::string_view name =
      last == std::string_view::npos ? "" : playerFile.substr(0, last + 1);
  return title + " (" + std::string(name) + ")";
}

namespace {

// An item's number decides what it runs: dispatchMainEvent handles Exit and About itself and looks
// up the others in kCommands, where a number without a row does nothing. Position in the menu is
// free, which is how Restore, numbered 602, can stand among items 3 to 5.
void addMenus(ui::Layout &l) {
  l.menu("&File", MENU_FILE);
  l.item("&New Player File...", ITEM_NEW_PLAYER_FILE);
  l.item("&Open Existing Player File ...", ITEM_OPEN_PLAYER_FILE);
  l.item("&Save Player File As ...", ITEM_SAVE_PLAYER_FILE_AS);
  l.item("&Restore from Backup...", ITEM_RESTORE_BACKUP);
  l.separator();
  l.item("E&xit", ITEM_EXIT);
  l.end();

  l.menu("&Course", kUnnumbered);
  l.item("Edit/Add Course", ITEM_EDIT_COURSE);
  l.item("Ratings...", ITEM_RATINGS);
  l.end();

  l.menu("&Round", MENU_ROUND);
  l.item("&New", ITEM_NEW_ROUND).keys("Ctrl+N");
  l.item("Edit Round", ITEM_EDIT_ROUND);
  l.item("&Delete", ITEM_DELETE_ROUND).keys("Ctrl+D");
  l.separator();
  l.item("&Handicap Index...", ITEM_HANDICAP_INDEX);
  l.item("&Statistics...", ITEM_STATISTICS);
  l.end();

  l.menu("&Reports", kUnnumbered);
  l.item("Print Rounds by Course", ITEM_PRINT_BY_COURSE);
  l.item("Print Rounds by Date", ITEM_PRINT_BY_DATE);
  l.item("Print Rounds by Score", ITEM_PRINT_BY_SCORE);
  l.separator();
  l.item("Print Selected Round Data", ITEM_PRINT_SELECTED_ROUND);
  l.separator();
  l.item("Print Totals", ITEM_PRINT_TOTALS);
  l.separator();
  l.item("Print Course List", ITEM_PRINT_COURSE_LIST);
  l.item("Print Selected Course", ITEM_PRINT_SELECTED_COURSE);
  l.item("Print Score Card for Course", ITEM_PRINT_SCORE_CARD);
  l.end();

  l.menu("&Photos", kUnnumbered);
  // View and New numbers must keep alternating from 19, because the dispatch computes the slot
  // from them: View Photo #2 is 21, and (21 - 19) / 2 + 1 = 2.
  l.item("View Main Photo #1", ITEM_VIEW_PHOTO1).keys("Ctrl+I");
  l.item("New Main Photo #1", ITEM_NEW_PHOTO1).keys("Ctrl+G");
  l.separator();
  l.item("View Photo #2", ITEM_VIEW_PHOTO2);
  l.item("New Photo #2", ITEM_NEW_PHOTO2);
  l.separator();
  l.item("View Photo #3", ITEM_VIEW_PHOTO3);
  l.item("New Photo #3", ITEM_NEW_PHOTO3);
  l.end();

  l.menu("&Help", MENU_HELP);
  l.item("&Search Roundledger Help...", ITEM_SEARCH_HELP);
  l.separator();
  l.item("&Go to Roundledger Home Page...", ITEM_HOME_PAGE);
  l.item(std::string(kMakerMenuText), ITEM_MAKER_SITE);
  l.separator();
  l.item("&About Roundledger ...", ITEM_ABOUT);
  l.end();
}

const ui::FontSpec kHeadingFont{"MS Sans Serif", 11, kBold | kItalic};

// Binds each value to the figures or record buffers themselves, so s and f must outlive the window
// built from this layout. Par and Green Fees come straight from the course and round buffers, not
// from the computed figures, and so follow whichever record those buffers hold.
void addStatistics(ui::Layout &l, ProgramState &s, Statistics &f) {
  OverallFigures &o = f.overall;
  RoundFigures &r = f.round;
  // Each row gives the value's control number, the label, the label's x, the value's x, their
  // shared y, the display picture and the binding. Rows lie 12 units apart in two columns, at x
  // 203 and 327. Those at y 41 to 65 belong to the overall heading, those from y 93 down to the
  // round heading.
  const StatisticRow rows[] = {
      {AVESTROKESOVER, "Handicap (avg strokes over par):", 203, 290, 41, "n-5.1",
       ui::bind(o.AVESTROKESOVER)},
      {AVESTROKES, "Average Strokes per round:", 203, 290, 53, "n_5.1", ui::bind(o.AVESTROKES)},
      {TOT18ROUNDS, "Number of Rounds:", 203, 266, 65, "n6", ui::bind(o.TOT18ROUNDS)},
      {TOTBEST, "Best Round:", 327, 370, 41, "n3", ui::bind(o.TOTBEST)},
      {TOTWORST, "Worst Round:", 327, 373, 53, "n3", ui::bind(o.TOTWORST)},
      {COU_RATING, "Par:", 327, 345, 93, "n3", ui::bind(s.COU, &CourseRecord::RATING)},
      {REAGLES, "Eagles:", 327, 350, 105, "n3", ui::bind(r.REAGLES)},
      {RBIRDIES, "Birdies:", 327, 352, 117, "n3", ui::bind(r.RBIRDIES)},
      {RPARS, "Pars:", 327, 345, 129, "n3", ui::bind(r.RPARS)},
      {RBOGIES, "Bogies:", 327, 355, 141, "n3", ui::bind(r.RBOGIES)},
      {RLG_MONEY, "Green Fees:", 327, 368, 153, "N$9.2B", ui::bind(s.RLG, &RoundRecord::MONEY)},
      {RSTROKES, "Strokes:", 203, 230, 93, "n3", ui::bind(r.RSTROKES)},
      {RPUTTS, "Putts:", 203, 226, 105, "n3", ui::bind(r.RPUTTS)},
      {RFAIR, "Fairway Shots:", 203, 253, 117, "n3", ui::bind(r.RFAIR)},
      {RDRIVE, "Drive Length:", 203, 245, 129, "n4", ui::bind(r.RDRIVE)},
      {RGREENS, "Greens in Regulation:", 203, 271, 141, "n3", ui::bind(r.RGREENS)},
      {RBUNKERS, "Bunkers:", 203, 233, 153, "n3", ui::bind(r.RBUNKERS)},
      {RWATER, "Water shots:", 203, 244, 165, "n3", ui::bind(r.RWATER)},
      {ROOB, "Out of Bounds:", 203, 251, 177, "n3", ui::bind(r.ROOB)},
      {RLB, "Lost Balls:", 203, 238, 189, "n3", ui::bind(r.RLB)},
      {RPAR3, "Par 3 Average:", 203, 253, 201, "N_5.2", ui::bind(r.RPAR3)},
      {RPAR4, "Par 4 Average:", 203, 253, 213, "N_5.2", ui::bind(r.RPAR4)},
      {RPAR5, "Par 5 Average:", 203, 253, 225, "N_5.2", ui::bind(r.RPAR5)},
  };
  addStatisticRows(l, rows, 8, 12);
}

void addToolbar(ui::Layout &l) {
  struct Tool {
    int number;
    const char *text, *icon, *tip;
    int x;
  };
  // The x values step by 37 for buttons 33 wide, which leaves gaps of 4. The last button ends at
  // 159 + 33 = 192, just short of the panel at 199, so a sixth would not fit in this row.
  const Tool tools[] = {
      {NEW, "New", "aghole.ICO", "Add New Round", 11},
      {EDITROUND, "Edit", "reedit.ICO", "View/Edit Round", 48},
      {COURSENEW, "Course", "course.ICO", "Create New Course", 85},
      {DELETE, "Delete", "cancel.ICO", "Delete Round", 122},
      {TOTALSBUTTON, "Totals", "total.ICO", "Display Totals", 159},
  };
  for (const Tool &t : tools)
    l.button(t.text, {t.x, 20, 33, 37}, t.number).withIcon(t.icon).tooltip(t.tip).fontSize(6);
}

void addPhotoButtons(ui::Layout &l) {
  const ui::FontSpec photoFont{"Ariel", 9, {}};
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string n = std::to_string(slot);
    // Slot 2 gives 594 + 2 = 596 for viewing and 597 for adding, matching IMAGEBUTTON2 and
    // ADDBUTTON2. The dispatch turns these numbers back into slots with the inverse formula, so
    // both must change together.
    const int view = IMAGEBUTTON + 2 * (slot - 1);
    l.button("Photo #" + n, {0, 0}, view)
        .withFont(photoFont)
        .textColour(kNavy)
        .tooltip("View Full Size Photograph #" + n);
    l.button("", {0, 0}, view + 1).withIcon("plus1.gif").tooltip("Add/Edit Photograph #" + n);
  }
}

} // namespace

ui::Layout mainWindowLayout(ProgramState &s, Statistics &f) {
  // The view covers the whole fixed-width field by its size, so no terminating null is needed;
  // mainWindowTitle cuts the padding.
  ui::Layout l(mainWindowTitle(std::string_view(s.ROUNDLEDGERFILE, sizeof s.ROUNDLEDGERFILE)));
  l.font({"MS Sans Serif", 8, ui::kPlain}).icon("ghole.ico").systemMenu().maximizeBox().maximized();
  l.escapeCloses(false); // the program ends through Exit or the title bar only
  addMenus(l);

  l.image("flag.gif", {320, 170}, GHOLE);
  l.sheet({3, 3, 417, 245}, SHEET).use("?SHEET");
  // Only this tab is declared here. Course tab i takes number 32 + i at run time, and the numbers
  // up to LISTTITLE at 533 leave room for 500 of them, 33 to 532.
  l.tab(std::string(kAllTabText), ALL).use("?ALL");
  l.end();

  l.text("Round Listing", {70, 60}, LISTTITLE).withFont(kHeadingFont).textColour(kNavy);
  // One list serves the ALL tab and the course tabs: FEEDROUNDLIST later swaps its rows and
  // replaces this initial column layout when the order changes. The alerted keys reach
  // dispatchMainEvent, which acts on Insert and Delete only.
  l.list({9, 73, 185, 152}, GOLFLIST)
      .use("?GOLFLIST")
      .style(kBold)
      .fontSize(8)
      .listFormat(std::string(roundListFormat(s.LISTBYSCORE)))
      .alert({ui::Key::Insert, ui::Key::Delete, ui::Key::Enter, ui::Key::MouseDouble});
  l.panel({199, 20, 215, 223}, PANEL);
  l.text("Overall Statistics - 18 Hole Rounds", {220, 25}, TOTSTATS)
      .withFont(kHeadingFont)
      .textColour(kNavy);
  l.text("Round Statistics", {265, 79}, STATS).withFont(kHeadingFont).textColour(kNavy);
  addStatistics(l, s, f);

  l.prompt("List By:", {12, 231}, LISTBY).withFont({"MS Sans Serif", 11, kBold});
  // The radio values are the numbers of ListOrder, so the enumerators and the values 1 to 3 below
  // must stay in step. A choice is stored through setListOrder, not assigned to LISTBYSCORE
  // directly; the accepted event then runs LISTORDERCHANGE, which refills the list in the new
  // order.
  ui::Binding order([&s] { return ui::Value(Decimal(static_cast<int>(s.LISTBYSCORE))); },
                    [&s](const ui::Value &v) {
                      s.setListOrder(static_cast<ListOrder>(ui::valueNumber(v).wholePart()));
                    },
                    true);
  l.radioGroup(order, {12, 231}, LISTBYSCORE).use("?LISTBYSCORE");
  l.radio("Course", Decimal(1), {57, 232}, LISTBY_COURSE);
  l.radio("Score", Decimal(2), {107, 232}, LISTBY_SCORE);
  l.radio("Date", Decimal(3), {157, 232}, LISTBY_DATE);

  addToolbar(l);
  addPhotoButtons(l);
  return l;
}

} // namespace rl
