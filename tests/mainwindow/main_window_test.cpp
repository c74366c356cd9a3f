// The main window driven headless on a 1280 by 800 screen: layout, menus and
// shortcuts, the dispatch of the commands that work without files, the
// wide-screen adaptation, and a screenshot.
#include "player_files_fixture.h"

#include "mainwindow/main_commands.h"
#include "mainwindow/main_controls.h"
#include "mainwindow/main_layout.h"
#include "mainwindow/main_window.h"
#include "mainwindow/resolution.h"
#include "messages/maker.h"
#include "platform/ui/help.h"
#include "platform/ui/test_driver.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <vector>

namespace rl {
namespace {

using namespace mainwin;
using ui::Driven;
using ui::Script;
using ui::TestDriver;

class MainWindowTest : public test::PlayerFilesTest {
protected:
  // Start-up opens an empty "Example.rlg" and shows no first-time notice.
  void SetUp() override {
    previousHelp_ = ui::setHelpHandler([this](const ui::HelpRequest &r) { help.push_back(r); });
    test::writePlayerFile("Example.rlg", {});
  }
  void TearDown() override { ui::setHelpHandler(previousHelp_); }

  // Runs the main window: the steps, then Exit.
  void run(const std::function<void(Script &)> &steps) { start(driver, steps); }

  TestDriver driver;
  ProgramState state;
  Statistics figures;
  std::vector<ui::HelpRequest> help;

private:
  ui::HelpHandler previousHelp_;
};

TEST(MainWindowTitle, PadsTheProgramNameAndTrimsTheFileName) {
  EXPECT_EQ(mainWindowTitle("C:/golf/Player1.RLG    "),
            "'Roundledger'                            (C:/golf/Player1.RLG)");
  EXPECT_EQ(mainWindowTitle("").size(), 43u);
}

TEST_F(MainWindowTest, MenusCarryTheirTextsAndShortcuts) {
  run([](Script &s) {
    s.check([](Driven &w) {
      const struct {
        int item;
        const char *text, *keys;
      } items[] = {
          {ITEM_NEW_PLAYER_FILE, "&New Player File...", ""},
          {ITEM_OPEN_PLAYER_FILE, "&Open Existing Player File ...", ""},
          {ITEM_SAVE_PLAYER_FILE_AS, "&Save Player File As ...", ""},
          {ITEM_EXIT, "E&xit", ""},
          {ITEM_EDIT_COURSE, "Edit/Add Course", ""},
          {ITEM_RATINGS, "Ratings...", ""},
          {ITEM_NEW_ROUND, "&New", "Ctrl+N"},
          {ITEM_EDIT_ROUND, "Edit Round", ""},
          {ITEM_DELETE_ROUND, "&Delete", "Ctrl+D"},
          {ITEM_PRINT_BY_COURSE, "Print Rounds by Course", ""},
          {ITEM_PRINT_SCORE_CARD, "Print Score Card for Course", ""},
          {ITEM_VIEW_PHOTO1, "View Main Photo #1", "Ctrl+I"},
          {ITEM_NEW_PHOTO1, "New Main Photo #1", "Ctrl+G"},
          {ITEM_NEW_PHOTO3, "New Photo #3", ""},
          {ITEM_SEARCH_HELP, "&Search Roundledger Help...", ""},
          {ITEM_HOME_PAGE, "&Go to Roundledger Home Page...", ""},
          {ITEM_MAKER_SITE, "The Roundledger &Developers", ""},
          {ITEM_ABOUT, "&About Roundledger ...", ""},
      };
      for (const auto &i : items) {
        SCOPED_TRACE(i.text);
        const QAction *action = w.window().action(i.item);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text().toStdString(), i.text);
        EXPECT_EQ(action->shortcut().toString().toStdString(), i.keys);
      }
      EXPECT_EQ(w.text(ALL), "ALL");
      EXPECT_EQ(w.window().tabCount(SHEET), 1);
      EXPECT_EQ(w.rowCount(GOLFLIST), 0u);
      EXPECT_EQ(w.window().headings(GOLFLIST),
                (std::vector<std::string>{"Course", "Score", "Date"}));
      EXPECT_EQ(w.text(TOTSTATS), "Overall Statistics - 18 Hole Rounds");
      EXPECT_EQ(w.text(TOTBEST - 1), "Best Round:");
      EXPECT_EQ(w.text(TOTBEST), "500"); // the reset value, through "n3"
      EXPECT_EQ(w.text(RLG_MONEY), "");  // "N$9.2B" is blank at zero
      EXPECT_EQ(w.text(NEW), "New");
      EXPECT_EQ(w.text(IMAGEBUTTON3), "Photo #3");
    });
  });
}

// Shortcuts reach the active window only: the main window must take the
// keyboard back by itself when the notice above it closes.
Script::Step keys(const char *sequence) {
  return [sequence](Driven &w) { w.shortcut(sequence); };
}

TEST_F(MainWindowTest, RoundCommandsWithEmptyListsShowTheirNotices) {
  struct Way {
    const char *what;
    Script::Step act;
    const char *notice;
    int ok;
  };
  const char *noCourses = "No Golf Courses Entered";
  const char *noRounds = "No Rounds to Edit Screen";
  const Way ways[] = {
      {"New button", [](Driven &w) { w.press(NEW); }, noCourses, 3},
      {"New menu item", [](Driven &w) { w.press(ITEM_NEW_ROUND); }, noCourses, 3},
      {"Ctrl+N", keys("Ctrl+N"), noCourses, 3},
      {"Insert in the list", [](Driven &w) { w.key(GOLFLIST, ui::Key::Insert); }, noCourses, 3},
      {"Edit button", [](Driven &w) { w.press(EDITROUND); }, noRounds, 2},
      {"Edit menu item", [](Driven &w) { w.press(ITEM_EDIT_ROUND); }, noRounds, 2},
      {"Delete button", [](Driven &w) { w.press(DELETE); }, noRounds, 2},
      {"Delete menu item", [](Driven &w) { w.press(ITEM_DELETE_ROUND); }, noRounds, 2},
      {"Ctrl+D", keys("Ctrl+D"), noRounds, 2},
      {"Delete in the list", [](Driven &w) { w.key(GOLFLIST, ui::Key::Delete); }, noRounds, 2},
  };
  std::vector<std::string> shown;
  run([&](Script &s) {
    for (const Way &way : ways) {
      s.then(way.act);
      driver.when(way.notice)
          .check([&shown, &way](Driven &) { shown.push_back(way.what); })
          .press(way.ok);
    }
  });
  std::vector<std::string> expected;
  for (const Way &way : ways)
    expected.push_back(way.what);
  EXPECT_EQ(shown, expected);
}

// Escape closes the windows over the main window (About here), never the
// main window itself.
TEST_F(MainWindowTest, HelpItemsAndAbout) {
  run([&](Script &s) {
    s.press(ITEM_SEARCH_HELP).press(ITEM_HOME_PAGE).press(ITEM_MAKER_SITE).press(ITEM_ABOUT);
    driver.when("About Roundledger").key(0, ui::Key::Escape);
    s.key(0, ui::Key::Escape).check([](Driven &w) { EXPECT_TRUE(w.window().isOpen()); });
  });
  ASSERT_EQ(help.size(), 3u);
  EXPECT_EQ(help[0].kind, ui::HelpRequest::Kind::Search);
  EXPECT_EQ(help[1].kind, ui::HelpRequest::Kind::Contents);
  EXPECT_EQ(help[2].kind, ui::HelpRequest::Kind::Topic);
  EXPECT_EQ(help[2].text, kMakerTopic);
}

// A window of the given client size, not maximized, after start-up's step.
class SizedWindow {
public:
  SizedWindow(const ui::Layout &layout, int width, int height) : layout_(unmaximized(layout)) {
    window.open();
    window.setSize(width, height);
    adaptMainLayout(window, layout_);
  }
  // A client area of this many pixels.
  SizedWindow(const ui::Layout &layout, QSize pixels) : layout_(unmaximized(layout)) {
    window.open();
    window.setSize(window.units().toUnitsX(pixels.width()),
                   window.units().toUnitsY(pixels.height()));
    adaptMainLayout(window, layout_);
  }
  ~SizedWindow() { window.close(); }
  ui::Layout layout_;
  ui::Window window{layout_};

private:
  static ui::Layout unmaximized(ui::Layout l) {
    l.maximized(false);
    return l;
  }
};

// Where the client area's widgets stand, in its pixels.
QRect shownAt(ui::Window &window, int control) {
  QWidget *widget = window.widget(control);
  return {widget->mapTo(window.widget(SHEET)->parentWidget(), QPoint(0, 0)), widget->size()};
}

// The layout spans the client area in the direction that limits it, and
// every control stays inside.
void expectFilled(ui::Window &window) {
  const QSize room = window.clientPixels();
  const QRect sheet = shownAt(window, SHEET);
  EXPECT_TRUE(sheet.width() >= 0.9 * room.width() || sheet.height() >= 0.9 * room.height())
      << sheet.width() << "x" << sheet.height() << " in " << room.width() << "x" << room.height();
  for (const int control : window.numbers()) {
    QWidget *widget = window.widget(control);
    if (!widget || !widget->isVisible() ||
        widget->parentWidget() != window.widget(SHEET)->parentWidget())
      continue;
    SCOPED_TRACE(control);
    EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(shownAt(window, control)));
  }
}

// No two controls side by side cover each other; the frames and the radio
// group hold the controls drawn over them.
void expectNoOverlaps(ui::Window &window) {
  const std::set<int> holders = {SHEET, PANEL, LISTBYSCORE};
  std::vector<std::pair<int, QRect>> shown;
  for (const int control : window.numbers()) {
    QWidget *widget = window.widget(control);
    if (!widget || !widget->isVisible() || holders.count(control) ||
        widget->parentWidget() != window.widget(SHEET)->parentWidget())
      continue;
    shown.emplace_back(control, shownAt(window, control));
  }
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(shown[i].second.intersects(shown[j].second))
          << shown[i].first << " and " << shown[j].first;
}

TEST_F(MainWindowTest, WindowOfTheDesktopItWasDrawnForGetsTheFixedFactorLayout) {
  // Maximized on a 1366 by 768 desktop, below a panel, a title and a menu bar.
  SizedWindow sized(mainWindowLayout(state, figures), QSize(1366, 690));
  ui::Window &w = sized.window;
  ASSERT_GE(w.width(), 650);
  EXPECT_EQ(w.zoom(), 1.0);
  const struct {
    int control, x, y;
  } at[] = {
      {TOT18ROUNDS, 412, 100}, {RPAR5, 392, 348},      {TOTALSBUTTON, 246, 31},
      {SHEET, 4, 4},           {GOLFLIST, 13, 113},    {TOTSTATS, 358, 38},
      {IMAGEBUTTON, 465, 356}, {ADDBUTTON3, 578, 375}, {LISTBY_DATE, 243, 359},
  };
  for (const auto &a : at) {
    SCOPED_TRACE(a.control);
    EXPECT_EQ(w.position(a.control).x, a.x);
    EXPECT_EQ(w.position(a.control).y, a.y);
    EXPECT_EQ(w.widget(a.control)->pos(), w.units().toPixels(a.x, a.y));
  }
  EXPECT_EQ(w.position(SHEET).width, 646);
  EXPECT_EQ(w.position(SHEET).height, 396);
  EXPECT_EQ(w.position(NEW).width, 33); // sizes other than the exceptions stay
  expectNoOverlaps(w);
  // The photo buttons stand inside the statistics frame.
  const ui::Rect frame = w.position(PANEL);
  for (const int button : {IMAGEBUTTON, ADDBUTTON, ADDBUTTON2, ADDBUTTON3}) {
    const ui::Rect r = w.position(button);
    EXPECT_LE(r.x + r.width, frame.x + frame.width) << button;
    EXPECT_LE(r.y + r.height, frame.y + frame.height) << button;
  }
}

TEST_F(MainWindowTest, NarrowWindowGetsTheAdaptedLayoutDrawnSmallerToFit) {
  SizedWindow sized(mainWindowLayout(state, figures), 520, 360);
  ui::Window &window = sized.window;
  ASSERT_EQ(window.clientPixels().width(), window.designUnits().toPixelsX(520));
  EXPECT_LT(window.zoom(), 1.0);
  EXPECT_EQ(window.position(SHEET).width, 646);
  EXPECT_GT(shownAt(window, SHEET).width(), window.designUnits().toPixelsX(417));
  expectFilled(window);
  expectNoOverlaps(window);
}

TEST_F(MainWindowTest, DesignWidthWindowKeepsItsLayoutAndPlacesThePhotoButtons) {
  SizedWindow sized(mainWindowLayout(state, figures), 429, 300);
  ui::Window &window = sized.window;
  ASSERT_EQ(window.width(), 429);
  EXPECT_EQ(window.position(SHEET), (ui::Rect{3, 3, 417, 245}));
  EXPECT_EQ(window.position(TOT18ROUNDS).x, 266);
  EXPECT_EQ(window.position(IMAGEBUTTON).x, 300);
  EXPECT_EQ(window.position(IMAGEBUTTON).y, 230);
  EXPECT_EQ(window.position(ADDBUTTON3).x, 373);
}

TEST_F(MainWindowTest, LargerScreensDrawTheWholeLayoutLarger) {
  for (const QSize room : {QSize(1916, 990), QSize(2556, 1350), QSize(3836, 2070)}) {
    SCOPED_TRACE(std::to_string(room.width()) + "x" + std::to_string(room.height()));
    SizedWindow sized(mainWindowLayout(state, figures), room);
    ui::Window &w = sized.window;
    EXPECT_GT(w.zoom(), 1.0);
    expectFilled(w);
    expectNoOverlaps(w);
    // The layout's numbers stay the adaptation's; fonts and icons grow with it.
    EXPECT_EQ(w.position(TOT18ROUNDS).x, 412);
    EXPECT_NEAR(w.widget(TOT18ROUNDS)->font().pointSizeF(), 10 * w.zoom(), 0.01);
    EXPECT_NEAR(w.widget(GOLFLIST)->font().pointSizeF(), 8 * w.zoom(), 0.01);
    EXPECT_NEAR(shownAt(w, GHOLE).width(), w.units().toPixelsX(w.position(GHOLE).width), 2);
    EXPECT_GT(static_cast<QToolButton *>(w.widget(NEW))->iconSize().width(), 32 * (w.zoom() - 0.2));
  }
}

TEST_F(MainWindowTest, AResizeLaysTheWindowOutAgain) {
  run([&](Script &s) {
    s.then([](Driven &w) { w.resizeWindow(2000, 1100); })
        .check([](Driven &w) {
          EXPECT_GT(w.window().zoom(), 1.5);
          expectFilled(w.window());
        })
        .then([](Driven &w) { w.resizeWindow(1100, 1400); })
        .check([](Driven &w) {
          // Narrow and tall: the width limits, and the round list takes the
          // room below.
          EXPECT_GT(w.position(GOLFLIST).height, 235);
          EXPECT_GT(w.position(LISTBY_DATE).y, 359);
          expectFilled(w.window());
        })
        .then([](Driven &w) { w.resizeWindow(600, 500); })
        .check([](Driven &w) {
          // Back to a window too small for the design: as declared.
          EXPECT_EQ(w.window().zoom(), 1.0);
          EXPECT_EQ(w.position(SHEET), (ui::Rect{3, 3, 417, 245}));
          EXPECT_EQ(w.position(TOT18ROUNDS).x, 266);
          EXPECT_EQ(w.window().widget(TOT18ROUNDS)->font().pointSizeF(), 8);
        });
  });
}

// The picture is written in the test's own folder, so one left by an
// earlier run cannot pass for it, and holds the window as drawn.
TEST_F(MainWindowTest, Screenshot) {
  const std::string png = path("mainwindow.png");
  QSize size;
  run([&](Script &s) {
    s.check([&](Driven &w) { size = w.window().widget()->size(); }).savePng(png);
  });
  const QImage shot(QString::fromStdString(png));
  ASSERT_FALSE(shot.isNull()) << png;
  EXPECT_EQ(shot.size(), size);
  std::set<QRgb> colours; // a drawn window, not an empty picture
  for (int y = 0; y < shot.height(); y += 7)
    colours.insert(shot.pixel(shot.width() / 2, y));
  EXPECT_GT(colours.size(), 2u);
}

} // namespace
} // namespace rl
