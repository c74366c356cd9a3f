// Timers, pictures, status zones, focus, window-wide keys, controls made at
// run time, big lists and the answered dialogs, each on a small window.
#include "platform/ui/window.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/picture_source.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/widgets.h"
#include "tests/support/gui_app.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

using namespace rl;
using namespace rl::ui;

// Each test gets its own driver, so scripted steps and queued answers do not carry over. The GUI
// application has to exist before a test makes a widget or asks for a font.
class Runtime : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rl::test::ensureGuiApp(); }
  TestDriver driver;
};

TEST_F(Runtime, TimerTicksDriveAProgressBarUntilTheProcedureCloses) {
  std::uint8_t percent = 0;
  Layout layout("Progress...", {142, 59});
  layout.timer(1);
  layout.progress(bind(percent), {15, 15, 111, 12}); // 1
  layout.button("Cancel", {45, 35, 50, 15});         // 2
  Window window(layout);
  driver.when("Progress...").wait().wait().check([&](Driven &w) {
    // The bar is compared with the variable, not with a fixed number, so the check holds at
    // whichever tick the driver reaches it.
    EXPECT_EQ(static_cast<QProgressBar *>(w.window().widget(1))->value(), percent);
  });
  int ticks = 0;
  while (auto e = window.nextEvent()) {
    if (e->kind != EventKind::Timer) continue;
    percent = static_cast<std::uint8_t>(percent + 25);
    // Changing the bound variable does not by itself update the bar; display brings control 1 up
    // to date with it.
    window.display(1);
    // Four ticks of 25 bring percent from 0 to 100. After close, nextEvent returns nothing and the
    // loop ends.
    if (++ticks == 4) window.close();
  }
  EXPECT_EQ(percent, 100);
}

TEST_F(Runtime, PicturesReportTheirNaturalSizeAndClicksWhenTrapped) {
  QTemporaryDir dir;
  const QString path = dir.filePath("photo.png");
  QImage photo(120, 80, QImage::Format_RGB32);
  photo.fill(Qt::darkGreen);
  ASSERT_TRUE(photo.save(path));

  Layout layout("Display Graphic", {200, 150});
  layout.image("flag.gif", {0, 0}).alert({Key::MouseLeft}); // 1
  Window window(layout);
  const Rect flag = window.naturalSize(1);
  EXPECT_GT(flag.width, 0);
  EXPECT_EQ(window.position(1).width,
            flag.width); // a natural-size control takes its picture's size
  window.setPicture(1, path.toStdString());
  // The photo is 120 pixels wide, while sizes are reported in the window's layout units, hence the
  // conversion.
  EXPECT_EQ(window.naturalSize(1).width, window.units().toUnitsX(120));
  window.setPicture(1, "/no/such/picture.gif");
  EXPECT_EQ(window.naturalSize(1).width, 0); // unreadable: no picture, nothing reported
  ControlSpec zoom;
  zoom.kind = ControlKind::Image;
  // A control made at run time brings its own number, chosen here well away from the 1 that the
  // layout gave out.
  zoom.number = 102;
  zoom.at = {0, 0, 200, 150};
  zoom.text = path.toStdString();
  zoom.scrollBars = true;
  window.create(zoom);
  window.setPictureSize(102, 400, 300); // bigger than the control: it scrolls
  window.setScrollBars(102, false, true);
  // The widget takes the picture's width of 400 units, not the 200 of the control's rectangle; the
  // part that does not fit is reached by scrolling.
  EXPECT_EQ(window.widget(102)->width(), window.units().toPixelsX(400));
  // Control 1 was declared without scroll bars, so asking for them later is an error.
  EXPECT_THROW(window.setScrollBars(1, true, true), std::invalid_argument);
  driver.when("Display Graphic").then([](Driven &w) { w.clickImage(1); });
  // The first event is the window's opening, so the click on the picture is the second.
  auto open = window.nextEvent();
  auto click = window.nextEvent();
  EXPECT_EQ(click->kind, EventKind::AlertKey);
  EXPECT_EQ(click->key, Key::MouseLeft);
}

TEST_F(Runtime, PanelsDrawAllFourSidesOfTheirFrame) {
  Layout layout("Panels", {120, 50});
  layout.panel({5, 5, 50, 40});           // 1
  layout.panel({65, 5, 50, 40}).raised(); // 2
  Window window(layout);
  driver.when("Panels").check([](Driven &w) {
    QWidget *top = w.window().widget();
    const QImage shot = top->grab().toImage();
    for (const int panel : {1, 2}) {
      SCOPED_TRACE(panel);
      QWidget *frame = w.window().widget(panel);
      const QRect r(frame->mapTo(top, QPoint(0, 0)), frame->size());
      // The centre of the panel serves as the reference for brightness. Each side of the frame is
      // sampled at its midpoint, away from the corners where two sides meet.
      const QRgb inside = shot.pixel(r.center());
      const QPoint edges[] = {{r.center().x(), r.top()},
                              {r.center().x(), r.bottom()},
                              {r.left(), r.center().y()},
                              {r.right(), r.center().y()}};
      // On the grey scale of 0 to 255 a side must be more than 20 darker than the inside: with an
      // inside of 240, a side of 219 passes and one of 220 fails. The test thus does not depend on
      // the exact colours of the desktop's style.
      for (const QPoint &edge : edges)
        EXPECT_GT(qGray(inside) - qGray(shot.pixel(edge)), 20) << edge.x() << "," << edge.y();
    }
    w.window().close();
  });
  // The check closes the window itself, so this loop merely keeps events moving until then.
  while (window.nextEvent()) {
  }
}

TEST_F(Runtime, StatusZonesShowTextsAndTheHintsOfMenuItemsAndControls) {
  Layout layout("Report Preview", {300, 200});
  layout.statusZones({-1, 90, 70});
  layout.menu("&File");                                 // 1
  layout.item("&Print").statusHint("Print the report"); // 2
  layout.end();
  // The spin box is bound to no variable; the test needs it just to take the focus and show its
  // hint.
  layout.spin({}, "n4", {1, 12}, {85, 3, 33, 12}).statusHint("Select a page"); // 3
  Window window(layout);
  window.setStatus(2, "Page 1 of 12");
  window.setStatus(3, "No Zoom");
  driver.when("Report Preview")
      .then([](Driven &w) {
        EXPECT_EQ(w.status(2), "Page 1 of 12");
        EXPECT_EQ(w.status(3), "No Zoom");
        // Hovering the action shows its hint in zone 1 without opening the menu. Focusing the spin
        // box then replaces that hint, while zones 2 and 3 keep the texts set by the program.
        w.window().action(2)->hover();
        EXPECT_EQ(w.status(1), "Print the report");
        w.focus(3);
        EXPECT_EQ(w.status(1), "Select a page");
      })
      .closeWindow();
  std::vector<Event> events;
  while (auto e = window.nextEvent())
    events.push_back(*e);
  // The opening comes first and the spin box's focus second. The size is asserted first because
  // events[1] would otherwise be read past the end.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[1].kind, EventKind::Focus);
  EXPECT_EQ(events[1].control, 3);
}

TEST_F(Runtime, WindowWideKeysAreReportedByTheWindow) {
  Layout layout("Keys", {100, 50});
  layout.alert({Key::PageUp, Key::PageDown});
  layout.button("OK", {10, 10, 40, 14});
  Window window(layout);
  // Control number 0 stands for the window itself, both in the script and in the events that come
  // back.
  driver.when("Keys").key(0, Key::PageDown).key(0, Key::PageUp).closeWindow();
  std::vector<Key> keys;
  while (auto e = window.nextEvent())
    if (e->kind == EventKind::AlertKey && e->control == 0) keys.push_back(e->key);
  EXPECT_EQ(keys, (std::vector<Key>{Key::PageDown, Key::PageUp}));
}

TEST_F(Runtime, OnlyThePlayerResizingAResizableWindowReportsIt) {
  Layout layout("Report Preview", {200, 100});
  layout.resizable();
  Window window(layout);
  // The first step uses the window's own setSize, in layout units. The second resizes the Qt
  // widget directly, in pixels, and so stands in for a person dragging the frame.
  driver.when("Report Preview")
      .then([](Driven &w) {
        w.window().setSize(250, 120); // the program's own change
        EXPECT_EQ(w.window().width(), 250);
      })
      .then([](Driven &w) { w.window().widget()->resize(700, 500); })
      .closeWindow();
  std::vector<EventKind> kinds;
  while (auto e = window.nextEvent())
    kinds.push_back(e->kind);
  // Two changes of size were made but a single Resized is expected, the one made on the widget.
  // Comparing the full list also catches a second report of the same resize.
  EXPECT_EQ(kinds,
            (std::vector<EventKind>{EventKind::Open, EventKind::Resized, EventKind::CloseRequest}));
}

// A dialog taller or wider than the screen (a small screen, a large desktop
// scale) opens drawn smaller as a whole, inside the screen and whole; one
// that fits opens as declared.
TEST_F(Runtime, AWindowLargerThanTheScreenIsDrawnSmallerUntilItFits) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Converts the screen's pixels to layout units with the application's font, so the oversized
  // cases are derived from whatever screen runs the test.
  const DialogUnits design(QFont(QApplication::font()));
  const struct {
    int width, height;
    // The second case is half as wide as the screen and twice as high, the third the reverse, so
    // each exceeds the screen in one direction and both must still shrink as a whole.
    bool shrinks;
  } cases[] = {{150, 100, false},
               {design.toUnitsX(screen.width()) / 2, design.toUnitsY(screen.height()) * 2, true},
               {design.toUnitsX(screen.width()) * 2, design.toUnitsY(screen.height()) / 2, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    Layout layout("Big", {c.width, c.height});
    layout.systemMenu();
    layout.text("Bottom right", {c.width - 60, c.height - 12, 56, 10}); // 1
    layout.button("OK", {4, 4, 40, 14});                                // 2
    Window window(layout);
    // Read before open, because the window is fitted to the screen as it opens; this is the font
    // size at zoom 1.
    const double points = window.widget(1)->font().pointSizeF();
    window.open();
    // The frame geometry includes the title bar and borders, so it is the whole window that must
    // lie within the screen and not just its client area.
    const QRect frame = window.widget()->frameGeometry();
    EXPECT_TRUE(screen.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_EQ(window.zoom() < 1, c.shrinks);
    // Its numbers stay the layout's, and every control is inside the client.
    EXPECT_EQ(window.position(1), (Rect{c.width - 60, c.height - 12, 56, 10}));
    const QWidget *client = window.widget(1)->parentWidget();
    for (const int control : {1, 2})
      EXPECT_TRUE(client->rect().contains(window.widget(control)->geometry()));
    // The texts shrink by the same factor as the window: a 10 point font at a zoom of 0.5 must
    // come out at 5 points.
    EXPECT_NEAR(window.widget(1)->font().pointSizeF(), points * window.zoom(), 0.01);
    window.close();
  }
}

// Drawn larger, a window's radio buttons and scroll bars grow with its
// texts; drawn smaller, they keep the desktop's size.
TEST_F(Runtime, RadioIndicatorsAndScrollBarsFollowAWindowDrawnLarger) {
  std::uint8_t order = 1;
  Layout layout("Zoomed", {200, 150});
  layout.radioGroup(bind(order), {5, 5});                       // 1
  layout.radio("Course", Decimal(1), {5, 5});                   // 2
  layout.list({5, 30, 190, 110}).listFormat("100L~Name~@s20@"); // 3
  Window window(layout);
  window.open();
  QWidget *radio = window.widget(2);
  QScrollBar *bar = static_cast<QAbstractScrollArea *>(window.widget(3))->verticalScrollBar();
  // The radio button is passed to the style so that the size found is the one that applies to this
  // widget, not a general one for the application.
  const auto indicator = [radio] {
    return radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio);
  };
  const int designIndicator = indicator(), designBar = bar->sizeHint().width();
  for (const double zoom : {2.0, 0.75}) {
    SCOPED_TRACE(zoom);
    window.setZoom(zoom);
    // Zooms below 1 count as 1. A 16 pixel indicator is expected at 32 for a zoom of 2.0 and still
    // at 16 for 0.75, give or take a pixel of rounding.
    const double grows = std::max(zoom, 1.0);
    EXPECT_NEAR(indicator(), designIndicator * grows, 1);
    EXPECT_NEAR(bar->sizeHint().width(), designBar * grows, 1);
    // The button's height must keep up with its indicator, or the larger circle would be cut off.
    EXPECT_GE(radio->sizeHint().height(), indicator());
  }
  window.close();
}

// A column too narrow in its format for its texts takes room left over in
// the list, at any zoom: drawn larger, the texts still fit.
TEST_F(Runtime, AColumnWiderThanItsFormatKeepsItsTextsWholeAtAnyZoom) {
  const TextListSource rows({{"Championship Course", "Blue"}, {"Oak Hills", "Red"}});
  Layout layout("Columns", {200, 150});
  // Twenty units are too few for "Championship Course", while the two columns together ask for 50
  // of the list's 190 units, so there is room to give.
  layout.list({5, 5, 190, 140}).listFormat("20L~Course~@s40@30L~Tee~@s10@"); // 1
  Window window(layout);
  window.setListSource(1, &rows);
  window.open();
  auto *view = dynamic_cast<ListView *>(window.widget(1));
  ASSERT_NE(view, nullptr);
  // Ending with 1.5 after 3.0 also covers going back to a smaller size, where widths kept from the
  // larger zoom would have to be worked out again.
  for (const double zoom : {1.0, 2.0, 3.0, 1.5}) {
    SCOPED_TRACE(zoom);
    window.setZoom(zoom);
    EXPECT_GE(view->columnWidth(0), view->textWidth(0));
    // The column must be wider than the format's 20 units at this zoom, which shows that it did
    // take some of the room left over.
    EXPECT_GT(view->columnWidth(0), window.units().toPixelsX(20));
  }
  window.close();
}

// A list drawn larger takes its new row height and column widths at once:
// it is drawn once, with the scroll range of the new rows, not a second time
// after the window's drawing (a resize of the main window lays out 100,000
// rows).
TEST_F(Runtime, AListDrawnLargerIsLaidOutBeforeItIsDrawnOnce) {
  std::vector<std::vector<std::string>> texts;
  for (int i = 0; i < 500; ++i)
    texts.push_back({"Course " + std::to_string(i), std::to_string(70 + i % 30)});
  const TextListSource rows(texts);
  Layout layout("Rows", {200, 150});
  layout.list({5, 5, 190, 140}).listFormat("30L~Course~@s40@20L~Score~@s10@"); // 1
  Window window(layout);
  window.setListSource(1, &rows);
  window.open();
  auto *view = dynamic_cast<ListView *>(window.widget(1));
  ASSERT_NE(view, nullptr);
  // Several rounds of event handling with short waits, about 50 ms in all, let delayed layouts and
  // repaints happen, so that a late second drawing is counted too.
  const auto settle = [] {
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::processEvents();
      QTest::qWait(10);
    }
  };
  // The drawing caused by opening must be over before the counting starts.
  settle();
  struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override {
      // The comparison adds 1 for a paint event and 0 for another. Returning false lets the event
      // go on to the list, which is drawn as usual.
      paints += event->type() == QEvent::Paint;
      return false;
    }
  } count;
  // A scroll area draws its contents on its viewport, so the filter has to be installed there and
  // not on the view.
  view->viewport()->installEventFilter(&count);
  const int designHeight = view->rowHeight(0);
  // The last zoom returns to 1, where the row height must equal the one measured at the start.
  for (const double zoom : {2.0, 3.0, 1.0}) {
    SCOPED_TRACE(zoom);
    count.paints = 0;
    window.setZoom(zoom);
    settle();
    EXPECT_EQ(count.paints, 1);
    const int rowHeight = view->rowHeight(0);
    if (zoom == 1)
      EXPECT_EQ(rowHeight, designHeight);
    else
      EXPECT_GT(rowHeight, designHeight * zoom * 0.8);
    // The last row must have the new height as well, since the scroll range is worked out over the
    // 500 rows.
    EXPECT_EQ(view->rowHeight(499), rowHeight);
    // The range is counted in rows. With a viewport of 280 pixels and rows of 20, 14 rows fit and
    // the maximum is 486; the division drops a row that is partly visible.
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 500 - view->viewport()->height() / rowHeight);
  }
  window.close();
}

TEST_F(Runtime, ControlsCreatedAtRunTimeShowAndGoWithTheirNumbers) {
  Layout layout("Thumbnails", {200, 150});
  layout.button("Exit", {150, 130, 40, 14}); // 1
  Window window(layout);
  // Picture 205 does not exist yet when the click is scripted. The loop below creates it before
  // the first call of nextEvent.
  driver.when("Thumbnails").then([](Driven &w) { w.clickImage(205); });
  // The window is opened first so that the controls are added to a window already on screen, where
  // they must appear without a further call.
  window.open();
  // Makes four pairs: boxes 104 to 107, and pictures 204 to 207 on the same rectangles. Each
  // picture starts as a copy of its box's description and changes what differs.
  for (int k = 0; k < 4; ++k) {
    ControlSpec frame;
    frame.kind = ControlKind::Box;
    frame.number = 104 + k;
    frame.at = {1 + k * 40, 1, 37, 50};
    frame.colour = kBlack;
    frame.background = kWhite;
    window.create(frame);
    ControlSpec page = frame;
    page.kind = ControlKind::Image;
    page.number = 204 + k;
    page.text = "flag.gif";
    page.alerts = {Key::MouseLeft};
    window.create(page);
  }
  EXPECT_TRUE(window.widget(107)->isVisible());
  // Picture 206 is the one for k = 2, so its left edge is 1 + 2 * 40 = 81.
  EXPECT_EQ(window.position(206), (Rect{81, 1, 37, 50}));
  window.destroy(107);
  window.destroy(207);
  EXPECT_FALSE(window.has(207));
  // Once destroyed, a number is unknown to the window, and asking for its text throws instead of
  // returning an empty string.
  EXPECT_THROW(window.text(207), std::out_of_range);
  window.nextEvent(); // Open
  const auto click = window.nextEvent();
  EXPECT_EQ(click->control, 205);
  window.close();
}

TEST_F(Runtime, ACustomControlHoldsTheProgramsWidgetInItsDeclaredRectangle) {
  Layout layout("Custom", {200, 150});
  layout.custom({10, 20, 120, 80}); // 1
  Window window(layout);
  EXPECT_EQ(window.content(1), nullptr);
  // A QPointer turns null when its widget is deleted, which is how the test can tell that the
  // replaced widget is gone without touching freed memory.
  QPointer<QWidget> first = new QLineEdit;
  window.setContent(1, first);
  auto *second = new QFrame;
  window.setContent(1, second); // replaces and deletes the first
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(window.content(1), second);
  window.open();
  const DialogUnits &du = window.units();
  EXPECT_EQ(window.widget(1)->geometry(),
            QRect(du.toPixelsX(10), du.toPixelsY(20), du.toPixelsX(120), du.toPixelsY(80)));
  // The program's widget was never given a size here; the control stretches it over its whole
  // rectangle.
  EXPECT_EQ(second->size(), window.widget(1)->size());
  EXPECT_TRUE(second->isVisible());
  window.close();
}

TEST_F(Runtime, AListOfThirtyThousandRowsFormatsOnlyWhatItShows) {
  struct Entry {
    char NAME[20];
    std::int32_t NUMBER;
  };
  SortedList<Entry> entries;
  for (int i = 1; i <= 30'000; ++i) {
    Entry e{};
    // Names are padded with blanks to the width of the field and carry no terminating null.
    std::memset(e.NAME, ' ', sizeof e.NAME);
    std::memcpy(e.NAME, "Round ", 6);
    // The size of 6 leaves room for five digits and the null that snprintf always writes. That
    // null lands at index 11, where the next line turns it back into a blank. Row 42 becomes
    // "Round 00042".
    std::snprintf(e.NAME + 6, 6, "%05d", i);
    e.NAME[11] = ' ';
    e.NUMBER = i;
    entries.append(e);
  }
  SortedListSource<Entry> source(entries, &Entry::NAME, &Entry::NUMBER);
  Layout layout("Big List", {200, 150});
  layout.list({5, 5, 190, 140}).listFormat("100L~Name~@s20@60R~Number~@n-7@"); // 1
  Window window(layout);
  window.setListSource(1, &source);
  // Goes straight to the last row of a window that has not been opened, so the rows before it have
  // not been on screen.
  window.select(1, 30'000);
  EXPECT_EQ(window.rowCount(1), 30'000u);
  EXPECT_EQ(window.selectedRow(1), 30'000u);
  // The name comes back without its padding, and the number with the comma its picture puts
  // between thousands.
  EXPECT_EQ(window.row(1, 30'000), (std::vector<std::string>{"Round 30000", "30,000"}));
}

TEST_F(Runtime, FileDialogAnswersMoveTheCurrentDirectoryToTheChosenFolder) {
  QTemporaryDir dir;
  // The current directory belongs to the whole process, so it is saved here for the tests that run
  // later.
  const QString before = QDir::currentPath();
  const std::string chosen = QDir(dir.path()).filePath("Player2.RLG").toStdString();
  // Answers are used up in the order given: the path goes to the save dialog, and the empty one
  // cancels the open dialog.
  driver.answerFile(chosen);
  driver.answerFile(std::nullopt);
  const FileDialog dialog{"Save Player File As", "Roundledger Files|*.rlg", "Player1.RLG", false,
                          true};
  EXPECT_EQ(saveFileDialog(dialog), chosen);
  // The canonical path is compared because the temporary folder may be reached through a symbolic
  // link, which the current directory shows resolved.
  EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());
  EXPECT_EQ(openFileDialog(dialog), std::nullopt); // cancelled: the directory stays
  EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());
  ASSERT_EQ(driver.fileDialogs().size(), 2u);
  EXPECT_EQ(driver.fileDialogs()[0].title, "Save Player File As");
  // Goes back before the temporary folder is removed at the end of the test, so the process is not
  // left in a deleted directory.
  QDir::setCurrent(before);
}

TEST_F(Runtime, MessageAndPopUpAnswersMustBeOnesThePersonCouldGive) {
  driver.answerPopup(3);
  EXPECT_EQ(popupMenu("-No Zoom|-|+Page Width|-50%"), 3);
  EXPECT_EQ(driver.popups(), (std::vector<std::string>{"-No Zoom|-|+Page Width|-50%"}));
  // The box below offers OK alone, so a queued Yes is an answer nobody could give, and message
  // throws. The answer still counts as used, which is why the driver is finished at the end.
  driver.answerMessage(kButtonYes);
  EXPECT_THROW(message("Deleted?", "Delete Check", MessageIcon::Question, kButtonOk),
               std::runtime_error);
  EXPECT_TRUE(driver.finished()) << driver.unfinished();
}

// Without a driver the real box is shown; a timer plays the person.
TEST(MessageBoxes, ShowLinesButtonsAndTheDefaultAndAnswerTheButtonPressed) {
  rl::test::ensureGuiApp();
  QString shown;
  QString defaultText;
  // The message call blocks until the box is answered, so the timer is set beforehand and fires
  // inside the box's own event loop. The captured variables are still alive at that point.
  QTimer::singleShot(0, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // The texts are copied out now, since the click below ends the box and message returns.
    shown = box->text();
    defaultText = box->defaultButton()->text();
    box->button(QMessageBox::Yes)->click();
  });
  const int answer = message("Delete this round?|It cannot be undone.", "Delete Check",
                             MessageIcon::Question, kButtonYes + kButtonNo, kButtonNo);
  EXPECT_EQ(answer, kButtonYes);
  EXPECT_EQ(shown, "Delete this round?\nIt cannot be undone.");
  // The expected label is taken from a fresh box's own No button, so the check holds whatever
  // language or shortcut mark the platform gives it.
  EXPECT_EQ(defaultText, QMessageBox().addButton(QMessageBox::No)->text());
}

// The desktop draws the caption in the title bar with the frame's buttons:
// a box with a short text must still be wide enough for all of it. The box
// offers neither minimize nor maximize.
TEST(MessageBoxes, AreWideEnoughForTheirWholeCaptionAndOfFixedSize) {
  rl::test::ensureGuiApp();
  const std::string caption = "Can't Select Roundledger - File System Error";
  // The width is measured in the desktop's title bar font, which may differ from the font used
  // inside the box.
  const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
  // Beyond the caption itself, room of three title heights must remain for what else stands in the
  // title bar.
  EXPECT_GT(captionWidth(caption),
            title.horizontalAdvance(QString::fromStdString(caption)) + 3 * title.height());
  int width = 0;
  QTimer::singleShot(0, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    width = box->width();
    EXPECT_FALSE(box->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are what keep the person from resizing the box.
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    box->button(QMessageBox::Ok)->click();
  });
  message("Not found.", caption, MessageIcon::Exclamation);
  EXPECT_GE(width, captionWidth(caption));
}

} // namespace

namespace {

// Draws a filled square for every name and counts what it was asked.
struct SquareSource : rl::ui::PictureSource {
  // An empty name stands for no picture and gives an invalid size; another name gives 300 by 400
  // pixels, whatever it says.
  QSize naturalSize(const std::string &name) const override {
    return name.empty() ? QSize() : QSize(300, 400);
  }
  void draw(QPainter &painter, const std::string &, const QRect &target) const override {
    ++draws;
    lastTarget = target;
    painter.fillRect(target, Qt::red);
  }
  // Both records are mutable because draw is const in the interface, yet the test has to see how
  // often and where it was asked to draw.
  mutable int draws = 0;
  mutable QRect lastTarget;
};

} // namespace

namespace rl {
namespace {

TEST(ToolBarsAndPictureSources, ToolBarControlsStandAboveTheClientAndSourcesDrawPictures) {
  rl::test::ensureGuiApp();
  using namespace rl::ui;
  Layout layout("Tools", {200, 100});
  layout.background(Colour{0x808080});
  layout.toolBar(18);
  // Declared between toolBar and end, the button belongs to the tool bar; the image after end goes
  // into the client area.
  layout.button("Print", {3, 2, 40, 14}); // 1
  layout.end();
  layout.image("", {0, 0, 200, 100}); // 2
  Window window(layout);
  SquareSource squares;
  window.setPictureSource(2, &squares);
  window.setPicture(2, "page one");
  window.open();
  EXPECT_EQ(window.height(), 100); // the tool bar is not part of the client area
  QWidget *button = window.widget(1);
  QWidget *picture = window.widget(2);
  // The button's parent is the strip itself, so its height must be the 18 units declared for the
  // tool bar.
  EXPECT_EQ(button->parentWidget()->height(), window.units().toPixelsY(18));
  // Both positions are mapped to the window because each control's own coordinates are relative to
  // a different parent.
  EXPECT_LT(button->mapTo(window.widget(), QPoint(0, 0)).y(),
            picture->mapTo(window.widget(), QPoint(0, 0)).y());
  EXPECT_EQ(window.naturalSize(2).width, window.units().toUnitsX(300));
  // Gives the picture a size unlike both its natural one and the control's 200 by 100, so the
  // rectangle passed to the source shows which of them was used.
  window.setPictureSize(2, 50, 60);
  // Grabbing the window makes it draw, so the source's count and last rectangle are read after
  // this.
  const QImage shot = window.grab();
  EXPECT_GT(squares.draws, 0);
  EXPECT_EQ(squares.lastTarget.size(),
            QSize(window.units().toPixelsX(50), window.units().toPixelsY(60)));
  const QPoint centre = picture->mapTo(window.widget(), picture->rect().center());
  EXPECT_EQ(QColor(shot.pixel(centre)), QColor(Qt::red));
  // The background is the client area's, not the tool bar's.
  const QPoint strip = button->parentWidget()->mapTo(window.widget(), QPoint(100, 2));
  EXPECT_NE(QColor(shot.pixel(strip)), QColor(0x80, 0x80, 0x80));
  window.close();
}

} // namespace
} // namespace rl

namespace rl {
namespace {

TEST(SpinBoxes, ANumberTypedAndEnteredWithTheKeyIsTakenOrRejected) {
  rl::test::ensureGuiApp();
  using namespace rl::ui;
  std::int32_t page = 1;
  Layout layout("Pages", {100, 40});
  layout.spin(bind(page), "n4", {1, 40}, {10, 10, 40, 12}); // 1
  Window window(layout);
  window.open();
  auto *box = window.widget(1);
  box->setFocus();
  std::vector<Event> events;
  // 35 lies within the range of 1 to 40 and 77 outside it, so one entry should be taken and the
  // other rejected.
  for (const char *typed : {"35", "77"}) {
    QLineEdit *line = textLineOf(box);
    // Selecting the old text makes the typing replace it; otherwise "35" would be added to the "1"
    // already there.
    line->selectAll();
    QTest::keyClicks(line, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  // Posted after the typing, so the loop gets the two entries first and then has a reason to end.
  window.post(EventKind::CloseRequest, 0);
  while (auto e = window.nextEvent())
    if (e->kind != EventKind::Open && e->kind != EventKind::CloseRequest) events.push_back(*e);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, EventKind::Accepted);
  EXPECT_EQ(events[1].kind, EventKind::Rejected);
  EXPECT_EQ(events[1].text, "77");
  // The rejected 77 did not reach the variable, which keeps the last number that was accepted.
  EXPECT_EQ(page, 35);
}

} // namespace
} // namespace rl
