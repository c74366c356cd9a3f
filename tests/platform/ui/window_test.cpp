// The demo window driven headless as a person would: pictures, rejected
// entries, lists, run-time tabs, menus, closing, nesting, positions, a PNG.
#include "platform/ui/window.h"

#include "demo_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/widgets.h"
#include "tests/support/gui_app.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace rl;
using namespace rl::ui;
using namespace rl::test;

// The course field is blank-padded with no zero terminator: memset fills it with spaces and memcpy
// copies just the characters. Nothing checks the length, so the text must fit COURSE, and the
// score is narrowed to one byte, so it must stay within 0 to 255.
DemoRow row(const char *course, int score, int date) {
  DemoRow r{};
  std::memset(r.COURSE, ' ', sizeof r.COURSE);
  std::memcpy(r.COURSE, course, std::strlen(course));
  r.SCORE = static_cast<std::uint8_t>(score);
  r.DATE = date;
  return r;
}

class DemoWindow : public ::testing::Test {
protected:
  static void SetUpTestSuite() { ensureGuiApp(); }
  // The rows go in out of course order, so a test that finds them sorted proves the work of the
  // list source and not of the insertion order.
  void SetUp() override {
    std::memset(state.name, ' ', sizeof state.name);
    state.fees = Decimal(12);
    state.played = 80'000;
    state.rows.add(row("Pebble Creek", 88, 80'001));
    state.rows.add(row("Augusta Pines", 79, 80'010));
    state.rows.add(row("Oak Hollow", 95, 79'990));
  }

  // Runs the window until it closes, keeping every event it reported.
  std::vector<Event> run(Window &window) {
    // The accepted SAVE or EXITITEM is stored before the window closes, so it is in the result
    // too. A script handed to this loop has to end with one of the two, since waiting with nothing
    // left to play raises an error.
    std::vector<Event> events;
    while (auto e = window.nextEvent()) {
      events.push_back(*e);
      if (e->kind == EventKind::Accepted && (e->control == SAVE || e->control == EXITITEM))
        window.close();
    }
    return events;
  }

  // The state must stay declared before the source: members are initialised in declaration order,
  // and the source's initialiser names state.rows.
  DemoState state;
  SortedListSource<DemoRow> source{state.rows, &DemoRow::COURSE, &DemoRow::SCORE, &DemoRow::DATE};
  TestDriver driver;
};

// The key takes part in the match. With the default it finds events that carry no key, so a
// trapped key is found only when the caller names it.
bool has(const std::vector<Event> &events, EventKind kind, int control, Key key = Key::None) {
  for (const auto &e : events)
    if (e.kind == kind && e.control == control && e.key == key) return true;
  return false;
}

TEST_F(DemoWindow, ShowsBoundVariablesThroughTheirPicturesAndWritesWhatIsTyped) {
  Window window(demoLayout(state));
  // This only queues the script. The steps and their lambdas run later, inside run(), so whatever
  // they capture by reference must still be alive then.
  driver.when("Demo Window")
      .check([](Driven &w) {
        EXPECT_EQ(w.text(FEES), "$12.00");
        EXPECT_EQ(w.text(NAME), "");
        EXPECT_EQ(w.text(PLAYED), "1/09/20"); // day 80000
      })
      .type(FEES, "7.5")
      .type(NAME, "Jo Smith")
      .type(PLAYED, "3/15/24")
      .check([&](Driven &w) {
        // The variable is written as soon as the entry is accepted, and the field is then drawn
        // again from it: typed "7.5" is stored as 7.5 and shown as "$7.50".
        EXPECT_EQ(state.fees, Decimal("7.5"));
        EXPECT_EQ(std::string(state.name, 8), "Jo Smith");
        EXPECT_EQ(w.text(FEES), "$7.50");
      })
      .type(FEES, "0")
      .check([](Driven &w) { EXPECT_EQ(w.text(FEES), ""); }) // "B": blank when zero
      .press(SAVE);
  const auto events = run(window);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().kind, EventKind::Open);
  // Typing starts by entering the field, as a person's click or Tab does.
  const auto at = [&](EventKind kind, int control) {
    // This finds the first event of that kind for the control. Without any Focus event it gives
    // end(), which is not less than any other position, so the order check below fails.
    return std::find_if(events.begin(), events.end(),
                        [&](const Event &e) { return e.kind == kind && e.control == control; });
  };
  EXPECT_LT(at(EventKind::Focus, FEES), at(EventKind::Accepted, FEES));
  EXPECT_TRUE(has(events, EventKind::Accepted, NAME));
  EXPECT_TRUE(has(events, EventKind::Accepted, PLAYED));
  // The stored day number is checked by formatting it back. 3/15/24 lies 1461 + 66 days after
  // 1/09/20, which is day 80000, so the variable holds 81527.
  EXPECT_EQ(Picture("d1").format(Decimal(state.played)), "3/15/24");
  EXPECT_TRUE(driver.finished()) << driver.unfinished();
}

TEST_F(DemoWindow, TextThatDoesNotFitThePictureIsRejectedAndLeavesTheVariable) {
  Window window(demoLayout(state));
  // The fee has one decimal more than its picture shows, and February has no 30th day. Neither
  // rejection ends the loop, so SAVE is still pressed afterwards.
  driver.when("Demo Window").type(FEES, "12.345").type(PLAYED, "2/30/24").press(SAVE);
  const auto events = run(window);
  std::vector<std::string> rejected;
  for (const auto &e : events)
    if (e.kind == EventKind::Rejected) rejected.push_back(e.text);
  EXPECT_EQ(rejected, (std::vector<std::string>{"12.345", "2/30/24"}));
  EXPECT_EQ(state.fees, Decimal(12));
  EXPECT_EQ(state.played, 80'000);
  EXPECT_FALSE(has(events, EventKind::Accepted, FEES));
}

// A number the picture shows but the variable cannot hold is refused, not
// wrapped: 40000 fits "n-7" but not a SHORT.
TEST_F(DemoWindow, NumberOutsideItsIntegerVariableIsRejected) {
  std::int16_t length = 400;
  std::uint8_t par = 4;
  Layout layout("Limits", {100, 40});
  layout.entry(bind(length), "n-7", {5, 5, 40, 10}, 1);
  // 256 has three digits, so it passes the picture "n3" and is stopped only by the range of the
  // byte behind it.
  layout.entry(bind(par), "n3", {5, 20, 40, 10}, 2);
  layout.button("Done", {60, 5, 30, 14}, 3);
  Window window(layout);
  std::vector<std::string> rejected;
  // Each limit is tried from both sides where it matters. The lowest value is checked at once,
  // because the 32767 typed next overwrites it.
  driver.when("Limits")
      .type(1, "40000")
      .check([&](Driven &) { EXPECT_EQ(length, 400); })
      .type(1, "-32768")
      .check([&](Driven &) { EXPECT_EQ(length, -32768); })
      .type(1, "32767")
      .type(2, "256")
      .type(2, "255")
      .press(3);
  // This window has its own control numbers, with 3 as its closing button, so it needs its own
  // loop instead of run().
  while (auto e = window.nextEvent()) {
    if (e->kind == EventKind::Rejected) rejected.push_back(e->text);
    if (e->kind == EventKind::Accepted && e->control == 3) window.close();
  }
  EXPECT_EQ(rejected, (std::vector<std::string>{"40000", "256"}));
  EXPECT_EQ(length, 32767);
  EXPECT_EQ(par, 255);
  EXPECT_TRUE(driver.finished()) << driver.unfinished();
}

TEST_F(DemoWindow, ListShowsSortedRowsThroughItsFormatAndReportsSelectionAndTrappedKeys) {
  Window window(demoLayout(state));
  window.setListSource(LIST, &source);
  // Row 1 is selected before the window opens, so that choosing row 2 in the script is a real
  // change of selection.
  window.select(LIST, 1);
  driver.when("Demo Window")
      .check([](Driven &w) {
        // A failed ASSERT leaves only this lambda, which is enough to keep the row reads below
        // from running on a list of the wrong length.
        ASSERT_EQ(w.rowCount(LIST), 3u);
        // Rows count from 1 and stand in course order: Augusta Pines, Oak Hollow, Pebble Creek.
        // Day 80010 is ten days after 1/09/20, hence 01/19/20.
        EXPECT_EQ(w.row(LIST, 1), (std::vector<std::string>{"Augusta Pines", "79", "01/19/20"}));
        EXPECT_EQ(w.row(LIST, 3), (std::vector<std::string>{"Pebble Creek", "88", "01/10/20"}));
        EXPECT_EQ(w.window().headings(LIST), (std::vector<std::string>{"Course", "Score", "Date"}));
      })
      .chooseRow(LIST, 2)
      .check([](Driven &w) { EXPECT_EQ(w.selectedRow(LIST), 2u); })
      .key(LIST, Key::Insert)
      .key(LIST, Key::Enter) // not trapped: nothing reported
      .then([](Driven &w) { w.doubleClickRow(LIST, 3); })
      .then([](Driven &w) {
        // A new format changes the columns, not the order of the rows. By score Pebble Creek (88)
        // would stand between 79 and 95, yet it is still row 3.
        w.window().setListFormat(LIST, kByScore);
        EXPECT_EQ(w.row(LIST, 3), (std::vector<std::string>{"88", "Pebble Creek"}));
        EXPECT_EQ(w.selectedRow(LIST), 3u); // the selection stays on its row
      })
      .press(SAVE);
  const auto events = run(window);
  EXPECT_TRUE(has(events, EventKind::NewSelection, LIST));
  EXPECT_TRUE(has(events, EventKind::AlertKey, LIST, Key::Insert));
  EXPECT_TRUE(has(events, EventKind::AlertKey, LIST, Key::MouseDouble));
  EXPECT_FALSE(has(events, EventKind::AlertKey, LIST, Key::Enter));
}

TEST_F(DemoWindow, ProgramChangesReportNoEventsAndDisplayRefreshesFromTheList) {
  Window window(demoLayout(state));
  window.setListSource(LIST, &source);
  window.open();
  // The Open event is taken out first. After that, an empty answer at the end shows that none of
  // the program's own changes left an event behind.
  ASSERT_EQ(window.nextEvent()->kind, EventKind::Open);
  window.select(LIST, 2);
  window.setValue(SHEET, Decimal(2));
  window.setText(NAME, "typed by the program");
  // The row goes straight into the list behind the source, and display() makes the window show it.
  // "Birch Run" sorts after "Augusta Pines", so it becomes row 2 of 4.
  state.rows.add(row("Birch Run", 101, 80'100));
  window.display();
  EXPECT_EQ(window.rowCount(LIST), 4u);
  EXPECT_EQ(window.row(LIST, 2)[0], "Birch Run");
  // setText() changed the control alone. state.name is still all blanks, and that is what
  // display() brings back.
  EXPECT_EQ(window.text(NAME), ""); // display() shows the variable again
  driver.when("Demo Window");       // nothing scripted: waiting now is a fault
  // Once the window is closed, nextEvent() answers empty at once instead of waiting, so the
  // missing script does no harm.
  window.close();
  EXPECT_FALSE(window.nextEvent());
}

TEST_F(DemoWindow, TabsAreCreatedRenamedAndDestroyedAtRunTimeAndTheirControlsFollowTheSelection) {
  Window window(demoLayout(state));
  // A tab is a control with a number of its own, apart from its position. The layout brings two
  // tabs, so these two stand at positions 3 and 4.
  window.createTab(SHEET, FIRSTCOURSETAB + 1, "Augusta Pines");
  window.createTab(SHEET, FIRSTCOURSETAB + 2, "Pebble Creek");
  driver.when("Demo Window")
      .check([](Driven &w) {
        EXPECT_EQ(w.window().tabCount(SHEET), 4);
        EXPECT_EQ(w.window().tabAt(SHEET, 3), FIRSTCOURSETAB + 1);
        EXPECT_TRUE(w.hidden(NOTE));
      })
      .chooseTab(SHEET, 2)
      .check([](Driven &w) {
        // NOTE belongs to the second tab: it is hidden until that tab is chosen and hidden again
        // when another one is.
        EXPECT_FALSE(w.hidden(NOTE));
        EXPECT_EQ(valueNumber(w.window().value(SHEET)), Decimal(2));
      })
      .chooseTab(SHEET, 4)
      .then([](Driven &w) {
        EXPECT_TRUE(w.hidden(NOTE));
        w.window().setText(FIRSTCOURSETAB + 1, "Oak Hollow");
        // The tab destroyed here is the selected one, so the sheet has to select another by
        // itself. That move is the program's doing and must not count as a TabChange.
        w.window().destroy(FIRSTCOURSETAB + 2);
        EXPECT_EQ(w.window().tabCount(SHEET), 3);
        EXPECT_EQ(w.text(FIRSTCOURSETAB + 1), "Oak Hollow");
        EXPECT_FALSE(w.window().has(FIRSTCOURSETAB + 2));
      })
      .press(SAVE);
  const auto events = run(window);
  int tabChanges = 0;
  for (const auto &e : events)
    tabChanges += e.kind == EventKind::TabChange && e.control == SHEET;
  EXPECT_EQ(tabChanges, 2); // the player's two choices; the destroyed tab reports nothing
}

// Tabs made or destroyed together (each text measured once, the row laid
// out when all are done) stand where tabs made or destroyed one by one
// stand, on a shown window.
TEST_F(DemoWindow, TabsMadeTogetherStandWhereTabsMadeOneByOneStand) {
  const std::vector<std::pair<int, std::string>> tabs{{FIRSTCOURSETAB + 1, "Augusta Pines"},
                                                      {FIRSTCOURSETAB + 2, "Pebble Creek"},
                                                      {FIRSTCOURSETAB + 3, "Oak Hollow"}};
  // The index is the flag of the loop below: placed[false] holds the tabs made one by one,
  // placed[true] those made together.
  std::vector<QRect> placed[2];
  for (const bool together : {false, true}) {
    Window window(demoLayout(state));
    driver.when("Demo Window")
        .then([&](Driven &w) {
          if (together)
            w.window().createTabs(SHEET, tabs);
          else
            for (const auto &[number, text] : tabs)
              w.window().createTab(SHEET, number, text);
          // Qt may put off layout work until its events are handled. Without this call the
          // positions could be read before the tab row has settled.
          QCoreApplication::processEvents();
          const QTabBar *bar = static_cast<QTabWidget *>(w.window().widget(SHEET))->tabBar();
          const auto note = [&] {
            EXPECT_TRUE(bar->isVisible());
            placed[together].push_back(bar->geometry());
            for (int i = 0; i < bar->count(); ++i)
              placed[together].push_back(bar->tabRect(i));
          };
          note();
          EXPECT_EQ(w.window().tabAt(SHEET, 5), FIRSTCOURSETAB + 3);
          EXPECT_EQ(w.text(FIRSTCOURSETAB + 2), "Pebble Creek");
          // The last and the first of the new tabs go, in descending order, so the one between
          // them has to move up from position 4 to 3.
          const std::vector<int> gone{FIRSTCOURSETAB + 3, FIRSTCOURSETAB + 1};
          if (together)
            w.window().destroyTabs(SHEET, gone);
          else
            for (const int tab : gone)
              w.window().destroy(tab);
          QCoreApplication::processEvents();
          EXPECT_EQ(w.window().tabCount(SHEET), 3);
          EXPECT_EQ(w.window().tabAt(SHEET, 3), FIRSTCOURSETAB + 2);
          note();
        })
        .press(SAVE);
    run(window);
  }
  // The size is 1 + 5 + 1 + 3. Checking it first keeps the comparison below from passing on two
  // empty lists, as when the script never ran.
  ASSERT_EQ(placed[true].size(), 10u); // the bar and its five tabs, then its three
  EXPECT_EQ(placed[false], placed[true]);
}

// A sheet's own tab row draws as the tab row of Qt's tab widget does: no
// base line of its own under the tabs.
TEST(Sheet, DrawsAsATabWidgetDoes) {
  ensureGuiApp();
  QTabWidget plain;
  SheetWidget sheet(nullptr);
  QImage drawn[2];
  QTabWidget *const widgets[2] = {&plain, &sheet};
  for (int i = 0; i < 2; ++i) {
    // addTab() gives each page to the tab widget as its parent, which deletes it, so the bare new
    // needs no matching delete.
    for (const char *text : {"ALL", "Augusta Pines", "Pebble Creek"})
      widgets[i]->addTab(new QWidget, text);
    // Both widgets get the same size before they are drawn, since images of different sizes never
    // compare equal. grab() draws them without their being shown.
    widgets[i]->resize(420, 160);
    drawn[i] = widgets[i]->grab().toImage();
  }
  EXPECT_EQ(drawn[0], drawn[1]);
}

TEST_F(DemoWindow, MenusShortcutsRadiosCheckBoxesSpinsAndCombosWriteTheirVariables) {
  Window window(demoLayout(state));
  driver.when("Demo Window")
      .check([](Driven &w) {
        EXPECT_TRUE(w.checked(BYCOURSE));
        EXPECT_FALSE(w.checked(BOLDITEM));
      })
      .then([](Driven &w) { w.shortcut("Ctrl+N"); })
      .press(BOLDITEM)
      .then([](Driven &w) {
        // Disabling the menu puts its items out of reach as well. The failed press must not toggle
        // the item a second time, which is why state.bold is still 1 further down.
        w.window().disable(VIEWMENU);
        EXPECT_FALSE(w.enabled(BOLDITEM));
        EXPECT_THROW(w.press(BOLDITEM), std::runtime_error); // out of reach in a disabled menu
        w.window().enable(VIEWMENU);
      })
      .press(BYSCORE)
      .press(BYSCORE)
      .tick(WALKED)
      .then([](Driven &w) { w.spinUp(PAGES, 3); })
      .chooseValue(TEE, "White")
      .check([&](Driven &w) {
        EXPECT_EQ(state.bold, 1);
        EXPECT_EQ(state.order, 2);
        EXPECT_EQ(state.walked, 1);
        EXPECT_EQ(state.pages, 4);
        EXPECT_EQ(state.tee, "White");
        // Twenty steps up from 4 would pass the end of the range, so the value stops at 10. The 25
        // typed later is rejected and leaves that 10 in place.
        w.spinUp(PAGES, 20); // the arrows stop at the range's end
        EXPECT_EQ(state.pages, 10);
      })
      .type(PAGES, "25") // typed past the range: rejected for the program to settle
      .press(EXITITEM);
  const auto events = run(window);
  EXPECT_TRUE(has(events, EventKind::Accepted, NEWITEM));
  // This counts events of any kind for ORDER, so a second report of whatever sort would fail it,
  // though BYSCORE is pressed twice.
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const Event &e) { return e.control == ORDER; }),
            1); // the group, not the radio; the radio that was on already reports nothing
  EXPECT_TRUE(has(events, EventKind::Accepted, WALKED));
  EXPECT_TRUE(has(events, EventKind::NewSelection, PAGES));
  EXPECT_TRUE(has(events, EventKind::Rejected, PAGES));
  EXPECT_EQ(state.pages, 10);
}

TEST_F(DemoWindow, ClosingThroughTheSystemMenuEndsTheLoopUnlessTheProcedureKeepsItOpen) {
  Window window(demoLayout(state));
  driver.when("Demo Window").closeWindow().closeWindow();
  int requests = 0;
  // The first request is cancelled and the loop goes on. The second is left unanswered, which
  // closes the window, and nextEvent() then returns empty.
  while (auto e = window.nextEvent())
    if (e->kind == EventKind::CloseRequest && ++requests == 1) window.cancelClose();
  EXPECT_EQ(requests, 2);
  EXPECT_FALSE(window.isOpen());
}

TEST_F(DemoWindow, ModalWindowsNestAndDialogsTakeQueuedAnswers) {
  Layout inner("Inner", {100, 40});
  inner.button("OK", {30, 10, 40, 14}).defaultButton();
  Window window(demoLayout(state));
  // Scripts are picked by window title. The outer one waits after SAVE until the inner window and
  // the message are done, and only then presses EXITITEM.
  driver.when("Demo Window").press(SAVE).press(EXITITEM);
  driver.when("Inner")
      .check([](Driven &) { EXPECT_EQ(Window::openWindows().size(), 2u); })
      .press(1);
  // The answer must be queued beforehand, because message() is called from within the event loop
  // and returns only once it has one.
  driver.answerMessage(kButtonNo);
  int answer = 0;
  while (auto e = window.nextEvent()) {
    if (e->kind != EventKind::Accepted) continue;
    if (e->control == EXITITEM) window.close();
    if (e->control != SAVE) continue;
    // The inner loop runs to its end before the outer window gets its next event. The window is
    // already closed when the message appears.
    Window modal(inner);
    while (auto m = modal.nextEvent())
      if (m->kind == EventKind::Accepted) modal.close();
    answer = message("Save the round?|It is new.", "Question", MessageIcon::Question,
                     kButtonYes + kButtonNo);
  }
  EXPECT_EQ(answer, kButtonNo);
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].text, "Save the round?|It is new.");
  EXPECT_TRUE(driver.finished()) << driver.unfinished();
}

TEST_F(DemoWindow, AWindowOrDialogNobodyAnswersFailsInsteadOfHanging) {
  Window window(demoLayout(state));
  // The loop is needed because events such as Open are delivered first. The error comes only when
  // the window would have to wait for someone.
  EXPECT_THROW(
      {
        while (window.nextEvent()) {
        }
      },
      std::runtime_error);
  EXPECT_THROW(message("Gone", "Halt"), std::runtime_error);
  EXPECT_THROW(openFileDialog({"Pick", "All|*.*", "", true, true}), std::runtime_error);
}

TEST_F(DemoWindow, PositionsAreDialogUnitsOfTheWindowFont) {
  Window window(demoLayout(state));
  const DialogUnits &du = window.units();
  EXPECT_GT(du.charWidth(), 3);
  EXPECT_EQ(window.position(LIST), (Rect{8, 72, 230, 80}));
  // Positions are kept in dialog units while Qt works in pixels. The pixel size depends on the
  // font, so the expected values are converted with the window's own units and not written as
  // numbers.
  EXPECT_EQ(window.widget(LIST)->x(), du.toPixelsX(8));
  EXPECT_EQ(window.widget(LIST)->height(), du.toPixelsY(80));
  window.setPosition(LIST, {12, 111, 286, 235});
  EXPECT_EQ(window.widget(LIST)->width(), du.toPixelsX(286));
  EXPECT_EQ(window.width(), 300);
  const Rect natural = window.position(WALKED);
  EXPECT_EQ(natural.x, 250);
  EXPECT_GT(natural.width, 10); // a natural size comes back in dialog units
}

TEST_F(DemoWindow, RendersAsAPng) {
  Window window(demoLayout(state));
  window.setListSource(LIST, &source);
  window.createTab(SHEET, FIRSTCOURSETAB + 1, "Augusta Pines");
  const std::string path = QDir::temp().filePath("roundledger-demo-window.png").toStdString();
  // The picture must be saved before SAVE is pressed, because that press makes run() close the
  // window.
  driver.when("Demo Window").chooseRow(LIST, 2).chooseTab(SHEET, 2).savePng(path).press(SAVE);
  run(window);
  const QImage saved(QString::fromStdString(path));
  ASSERT_FALSE(saved.isNull());
  // The picture is measured in device pixels and the widget in logical ones. At a ratio of 2, a
  // widget of 600 by 400 gives a picture of 1200 by 800.
  EXPECT_EQ(saved.size(), window.widget()->size() * window.widget()->devicePixelRatio());
}

} // namespace
