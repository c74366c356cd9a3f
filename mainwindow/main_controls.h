#pragma once
// Control numbers of the main window. They follow the order in which the
// window declares its controls and are binding: course tabs are created at
// run time as ALL + i, and several routines compute with these numbers.
namespace rl::mainwin {

// Menu bar: the menus and their items.
inline constexpr int MENU_FILE = 1;
inline constexpr int ITEM_NEW_PLAYER_FILE = 2;
inline constexpr int ITEM_OPEN_PLAYER_FILE = 3;
inline constexpr int ITEM_SAVE_PLAYER_FILE_AS = 4;
inline constexpr int ITEM_EXIT = 5;
inline constexpr int ITEM_EDIT_COURSE = 6;
inline constexpr int MENU_ROUND = 7;
inline constexpr int ITEM_NEW_ROUND = 8;
inline constexpr int ITEM_EDIT_ROUND = 9;
inline constexpr int ITEM_DELETE_ROUND = 10;
inline constexpr int ITEM_PRINT_BY_COURSE = 11;
inline constexpr int ITEM_PRINT_BY_DATE = 12;
inline constexpr int ITEM_PRINT_BY_SCORE = 13;
inline constexpr int ITEM_PRINT_SELECTED_ROUND = 14;
inline constexpr int ITEM_PRINT_TOTALS = 15;
inline constexpr int ITEM_PRINT_COURSE_LIST = 16;
inline constexpr int ITEM_PRINT_SELECTED_COURSE = 17;
inline constexpr int ITEM_PRINT_SCORE_CARD = 18;
inline constexpr int ITEM_VIEW_PHOTO1 = 19;
inline constexpr int ITEM_NEW_PHOTO1 = 20;
inline constexpr int ITEM_VIEW_PHOTO2 = 21;
inline constexpr int ITEM_NEW_PHOTO2 = 22;
inline constexpr int ITEM_VIEW_PHOTO3 = 23;
inline constexpr int ITEM_NEW_PHOTO3 = 24;
inline constexpr int MENU_HELP = 25;
inline constexpr int ITEM_SEARCH_HELP = 26; // the help viewer's own search command
inline constexpr int ITEM_HOME_PAGE = 27;
inline constexpr int ITEM_MAKER_SITE = 28;
inline constexpr int ITEM_ABOUT = 29;

// Window controls.
inline constexpr int GHOLE = 30; // the photo box
inline constexpr int SHEET = 31;
inline constexpr int ALL = 32; // the "ALL" tab; course tab i is ALL + i
inline constexpr int LISTTITLE = 533;
inline constexpr int GOLFLIST = 534;
inline constexpr int PANEL = 535;
inline constexpr int TOTSTATS = 536;
inline constexpr int STATS = 537;

// Statistics values (each label has the number just before its value).
inline constexpr int AVESTROKESOVER = 539;
inline constexpr int AVESTROKES = 541;
inline constexpr int TOT18ROUNDS = 543;
inline constexpr int TOTBEST = 545;
inline constexpr int TOTWORST = 547;
inline constexpr int COU_RATING = 549;
inline constexpr int REAGLES = 551;
inline constexpr int RBIRDIES = 553;
inline constexpr int RPARS = 555;
inline constexpr int RBOGIES = 557;
inline constexpr int RLG_MONEY = 559;
inline constexpr int RSTROKES = 561;
inline constexpr int RPUTTS = 563;
inline constexpr int RFAIR = 565;
inline constexpr int RDRIVE = 567;
inline constexpr int RGREENS = 569;
inline constexpr int RBUNKERS = 571;
inline constexpr int RWATER = 573;
inline constexpr int ROOB = 575;
inline constexpr int RLB = 577;
inline constexpr int RPAR3 = 579;
inline constexpr int RPAR4 = 581;
inline constexpr int RPAR5 = 583;
inline constexpr int FIRST_STATISTIC = 538;
inline constexpr int LAST_STATISTIC = 583;

inline constexpr int LISTBY = 584;
inline constexpr int LISTBYSCORE = 585; // radio group; value 1 course, 2 score, 3 date
inline constexpr int LISTBY_COURSE = 586;
inline constexpr int LISTBY_SCORE = 587;
inline constexpr int LISTBY_DATE = 588;

inline constexpr int NEW = 589;
inline constexpr int EDITROUND = 590;
inline constexpr int COURSENEW = 591;
inline constexpr int DELETE = 592;
inline constexpr int TOTALSBUTTON = 593; // ?TOTALS, opens the Totals window
inline constexpr int IMAGEBUTTON = 594;
inline constexpr int ADDBUTTON = 595;
inline constexpr int IMAGEBUTTON2 = 596;
inline constexpr int ADDBUTTON2 = 597;
inline constexpr int IMAGEBUTTON3 = 598;
inline constexpr int ADDBUTTON3 = 599;

// Menu items added after the window's first design, numbered after its
// controls so that no number above changes.
inline constexpr int ITEM_RATINGS = 600;        // Course menu
inline constexpr int ITEM_HANDICAP_INDEX = 601; // Round menu
inline constexpr int ITEM_RESTORE_BACKUP = 602; // File menu
inline constexpr int ITEM_STATISTICS = 603;     // Round menu

} // namespace rl::mainwin
