// The notices, the About window and the splash; see notices.h.
#include "messages/notices.h"

#include "messages/maker.h"
#include "platform/ui/window.h"

namespace rl {

using ui::EventKind;
using ui::kBold;
using ui::kItalic;
using ui::kNatural;

namespace {

inline constexpr ui::Colour kRed{0x0000FF};

// Runs a notice until its OK button is pressed, or until it is closed from
// its system menu when it has one.
void runNotice(const ui::Layout &layout, int ok) {
  // The loop ends when nextEvent has nothing more to give, which is after the window has closed.
  // The number in ok must be the one the layout gave its button, or pressing the button would do
  // nothing.
  ui::Window window(layout);
  window.open();
  while (auto e = window.nextEvent()) {
    if (e->kind == EventKind::Accepted && e->control == ok) window.close();
  }
}

} // namespace

ui::Layout noRoundsLayout() {
  ui::Layout l("No Rounds to Edit Screen", {198, 56});
  // With no system menu, the OK button is the way out of this notice.
  l.systemMenu(false).frame(ui::WindowFrame::Double);
  l.text("There are no Rounds to Edit or Delete.", {10, 9}, notice::TEXT).withFont({"", 11, kBold});
  l.button("OK", {78, 32, 35, 14}, notice::OK).defaultButton();
  return l;
}

ui::Layout noCoursesLayout() {
  ui::Layout l("No Golf Courses Entered", {185, 67});
  l.systemMenu(false).frame(ui::WindowFrame::Double);
  l.text("There are no Golf Courses entered.", {23, 9}, notice::TEXT).withFont({"", 9, kBold});
  // This second line has no number of its own. It stands between TEXT (1) and the button, which is
  // why OK is 3 here and not 2.
  l.text("Please enter one using the Course button.", {13, 24}).withFont({"", 9, kBold});
  l.button("OK", {75, 42, 35, 14}, notice::NOCOURSES_OK).defaultButton();
  return l;
}

ui::Layout newFileOpenedLayout() {
  ui::Layout l("New File Opened", {202, 180});
  l.systemMenu().frame(ui::WindowFrame::Double).icon("ghole.ico").font({"MS Sans Serif", 8, kBold});
  l.prompt("First Time User", {60, 8}, notice::TEXT)
      .withFont({"Ariel", 14, kBold})
      .textColour(kRed);
  // Lines of one paragraph are 10 units apart and paragraphs 20, as from 37 to 57. The file name
  // is written out here, so it has to be kept equal to kFirstPlayerFile by hand.
  const struct {
    int y;
    const char *text;
  } lines[] = {
      {27, "A New Roundledger File was opened using the name"},
      {37, "'Player1.RLG'.  "},
      {57, "If you would like to rename this file, use the File"},
      {67, "Menu command 'Save Player File As..' and give"},
      {77, "the file a different name."},
      {97, "If you would like to open an existing file, use the"},
      {107, "File Menu command 'Open Player File'."},
      {127, "When you open this program in the future, it will"},
      {137, "automatically open the last Player file you used."},
  };
  for (const auto &line : lines)
    l.prompt(line.text, {12, line.y});
  // The heading and the nine lines come first, so the button is the eleventh control, matching
  // NEWFILE_OK. Adding or removing a line means changing that constant too.
  l.button("&OK", {80, 157, 40, 14}, notice::NEWFILE_OK).defaultButton();
  return l;
}

ui::Layout pressAddLayout() {
  ui::Layout l("How to Add Golf Course Entries", {155, 65});
  l.systemMenu().frame(ui::WindowFrame::Double).icon("ghole.ico").font({"MS Sans Serif", 8, kBold});
  l.prompt("Please press NEW to enter a new Course.", {12, 14}, notice::TEXT);
  l.button("&OK", {57, 45, 40, 14}, notice::PRESSADD_OK).defaultButton();
  return l;
}

ui::Layout aboutLayout() {
  ui::Layout l("About Roundledger", {240, 160});
  l.systemMenu().frame(ui::WindowFrame::Double).icon("ghole.ico");
  // The white panel lies behind the texts, which are filled white themselves so that they blend
  // into it.
  l.panel({5, 5, 230, 132}, about::PANEL).fill(ui::kWhite);
  l.text("Roundledger " + versionText(), {50, 12}, about::TITLE)
      .withFont({"Ariel", 14, kBold})
      .textColour(ui::kNavy)
      .fill(ui::kWhite);
  l.text("Written by:", {129, 48}, about::WRITTEN_BY).withFont({"", 8, kBold}).fill(ui::kWhite);
  l.image("logo.gif", {15, 35}, about::LOGO);
  l.text(std::string(kMakerName), {129, 60}, about::MAKER)
      .withFont({"", 8, kBold})
      .fill(ui::kWhite);
  // A flat button in place of a text, so that pressing it arrives as an Accepted event, which
  // ABOUTROUNDLEDGER answers with the maker's page.
  l.button(std::string(kMakerAddress), {53, 110, 150, kNatural}, about::WEB)
      .flat()
      .withFont({"MS Sans Serif", 12, kBold})
      .textColour(kRed);
  l.text(std::string(kMakerYearLine), {56, 123}, about::YEAR_LINE).style(kBold).fill(ui::kWhite);
  l.button("OK", {105, 142}, about::OK).defaultButton();
  return l;
}

ui::Layout splashLayout() {
  ui::Layout l("Roundledger", {204, 94});
  // The time is in hundredths of a second: 500 is 5 seconds. The window has no frame, system menu
  // or button, so it depends on this timer and the mouse keys below to close.
  l.systemMenu(false).frame(ui::WindowFrame::None).timer(500);
  l.alert({ui::Key::MouseLeft, ui::Key::MouseRight, ui::Key::MouseDouble});
  // Title, version and maker line are the third, fifth and seventh controls added, in step with
  // their numbers in notices.h. A control inserted between them would upset that order.
  l.panel({0, 0, 204, 95}).raised();
  l.panel({7, 6, 191, 83});
  l.text("Roundledger", {90, 18, 105, 22}, splash::TITLE)
      .withFont({"Arial", 20, kBold | kItalic})
      .textColour(ui::kNavy)
      .align(ui::Justify::Centre);
  l.image("flag.gif", {10, 8});
  l.text(versionText(), {122, 43, 49, 11}, splash::VERSION).withFont({"Arial", 8, kBold});
  l.panel({12, 59, 182, 12});
  l.text(std::string(kMakerYearLine), {11, 74, 182, 12}, splash::MAKER_LINE)
      .align(ui::Justify::Centre);
  return l;
}

// Each of the four notices pairs a layout with that layout's own OK number: 2, 3, 11 and 2. Mixing
// up a pair leaves a button that does not close its window.
void NOROUNDS() {
  runNotice(noRoundsLayout(), notice::OK);
}
void NOCOURSES() {
  runNotice(noCoursesLayout(), notice::NOCOURSES_OK);
}
void NEWFILEOPENED() {
  runNotice(newFileOpenedLayout(), notice::NEWFILE_OK);
}
void PRESSADD() {
  runNotice(pressAddLayout(), notice::PRESSADD_OK);
}

void ABOUTROUNDLEDGER() {
  // Has a loop of its own because runNotice knows only one button, and here the web button must
  // leave the window open.
  ui::Window window(aboutLayout());
  window.open();
  while (auto e = window.nextEvent()) {
    if (e->kind != EventKind::Accepted) continue;
    if (e->control == about::WEB) OPENMAKERPAGE();
    if (e->control == about::OK) window.close();
  }
}

void GOLFSPLASH() {
  ui::Window window(splashLayout());
  window.open();
  while (auto e = window.nextEvent()) {
    // The timer and a mouse click end the splash in the same way: a close request is posted to the
    // window, and the loop runs on until nextEvent reports the end.
    if (e->kind == EventKind::Timer || e->kind == EventKind::AlertKey)
      window.post(EventKind::CloseRequest, 0);
  }
}

} // namespace rl
