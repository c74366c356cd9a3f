// "Display Graphic" driven headless on a 1280 by 800 screen: its size from
// the picture's, the place of "OK", pictures larger than the screen, blank
// slots and files that cannot be read.
#include "mainwindow/view_graphic.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/window.h"
#include "records/photo_slots.h"
#include "tests/support/gui_app.h"

#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace rl {
namespace {

using namespace viewgraphicwin;
using ui::Driven;
using ui::TestDriver;

// Opens the picture window through VIEWGRAPHIC and inspects it from inside by a script. A test
// hands view() a path and a check; view() puts the path into the shared ProgramState, queues the
// script on the shared driver and only then makes the call, because the script has to be waiting
// when the window appears. Positions and window sizes are in dialog units, while QSize and QRect
// values are pixels, so the two meet only through units(). TearDown fails a test whose script did
// not run to its end.
std::string sample(const char *name) {
  return std::string(ROUNDLEDGER_TEST_DATA "/pictures/") + name;
}

class ViewGraphicTest : public ::testing::Test {
protected:
  // Runs once, before the first fixture is built: Qt needs its application object before any
  // widget, and the scaling test depends on the size of the screen.
  static void SetUpTestSuite() { test::ensureWideScreenApp(); }
  void TearDown() override { EXPECT_TRUE(driver.finished()) << driver.unfinished(); }

  // Shows slot 2 holding path; check sees the window before "OK" is pressed.
  void view(const std::string &path, std::function<void(Driven &)> check) {
    // A true result ends view() before the window opens, so check never runs. ASSERT leaves only
    // this function; the calling test goes on.
    ASSERT_FALSE(storeFileName(state.RLG.GRAPHICFILE2, path));
    // Must name the slot filled just above; the closing test pairs GRAPHICFILE1 with 1 in the same
    // way.
    state.GRAPHICNUMBER = 2;
    driver.when("Display Graphic").check(std::move(check)).press(OKAY);
    VIEWGRAPHIC(state);
  }

  // A JPEG made here, width by height pixels.
  std::string photo(int width, int height) {
    // A new QImage holds uninitialised pixels, so fill() has to come before save().
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 60));
    const std::string path = dir.filePath("photo.jpg").toStdString();
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(image.save(QString::fromStdString(path)));
    return path;
  }

  QTemporaryDir dir;
  ProgramState state;
  TestDriver driver;
};

TEST_F(ViewGraphicTest, ABlankSlotOpensTheSmallestWindowWithOnlyOk) {
  view("", [](Driven &w) {
    EXPECT_EQ(w.window().width(), 100);
    // Without a picture the least picture height of 60 applies: 60 + 30 = 90. "OK" then stands at
    // y 60 + 8 = 68 and x 100 / 2 - 15 = 35.
    EXPECT_EQ(w.window().height(), 90);
    EXPECT_EQ(w.window().naturalSize(IMAGE).width, 0);
    EXPECT_TRUE(w.hidden(NOTREAD));
    EXPECT_EQ(w.position(OKAY).x, 35);
    EXPECT_EQ(w.position(OKAY).y, 68);
  });
}

TEST_F(ViewGraphicTest, EachKindOpensAtItsNaturalSize) {
  const struct {
    const char *file;
    QSize pixels;
  } kinds[] = {{"sample.gif", {48, 32}}, {"sample.jpg", {60, 40}}, {"sample.bmp", {36, 24}},
               {"sample.pcx", {50, 30}}, {"sample.wmf", {96, 64}}, {"sample.ico", {48, 48}}};
  for (const auto &kind : kinds) {
    SCOPED_TRACE(kind.file);
    view(sample(kind.file), [&](Driven &w) {
      const ui::Rect natural = w.window().naturalSize(IMAGE);
      EXPECT_EQ(w.window().widget(IMAGE)->size(), kind.pixels);
      EXPECT_EQ(w.position(IMAGE).width, natural.width);
      EXPECT_EQ(w.position(IMAGE).height, natural.height);
      // The samples are small: the window keeps its least size.
      EXPECT_EQ(w.window().width(), 100);
      // A picture lower than 60 units still gets 60, which makes the window 90 high; a higher one
      // would add its own height to the 30 for "OK".
      EXPECT_EQ(w.window().height(), std::max(natural.height, 60) + 30);
    });
  }
}

TEST_F(ViewGraphicTest, TheWindowTakesThePicturesSizeWithOkCentredUnderIt) {
  view(photo(400, 300), [](Driven &w) {
    const ui::Rect natural = w.window().naturalSize(IMAGE);
    EXPECT_EQ(natural.width, w.window().units().toUnitsX(400));
    EXPECT_EQ(w.position(IMAGE), (ui::Rect{0, 0, natural.width, natural.height}));
    EXPECT_EQ(w.window().width(), natural.width);
    EXPECT_EQ(w.window().height(), natural.height + 30);
    EXPECT_EQ(w.position(OKAY).x, natural.width / 2 - 15);
    EXPECT_EQ(w.position(OKAY).y, natural.height + 8);
  });
}

TEST_F(ViewGraphicTest, APictureLargerThanTheScreenIsScaledDownToFit) {
  view(photo(4000, 3000), [](Driven &w) {
    const ui::Rect room = w.window().roomOnScreen();
    const ui::Rect shown = w.position(IMAGE);
    EXPECT_LE(w.window().width(), room.width);
    EXPECT_LE(w.window().height(), room.height);
    EXPECT_EQ(w.window().height(), shown.height + 30);
    const ui::DialogUnits &units = w.window().units();
    // Compared in pixels, since a dialog unit need not be as wide as it is high. 4000 by 3000 is
    // 4:3, and the tolerance takes up the rounding to whole units.
    EXPECT_NEAR(double(units.toPixelsX(shown.width)) / units.toPixelsY(shown.height), 4.0 / 3.0,
                0.02);
    // "OK" stays inside the window, on the screen.
    EXPECT_LE(w.position(OKAY).y + w.position(OKAY).height, w.window().height());
    // frameGeometry() includes the title bar and borders, so this is stricter than comparing the
    // client size with the screen.
    const QRect frame = w.window().widget()->frameGeometry();
    EXPECT_TRUE(w.window().widget()->screen()->availableGeometry().contains(frame));
  });
}

TEST_F(ViewGraphicTest, AFileThatCannotBeReadIsNamedInTheWindow) {
  const std::string gone = dir.filePath("gone.jpg").toStdString();
  view(gone, [&](Driven &w) {
    EXPECT_EQ(w.window().naturalSize(IMAGE).width, 0);
    EXPECT_FALSE(w.hidden(NOTREAD));
    EXPECT_EQ(w.text(NOTREAD), "This picture file could not be read:\n" + gone);
    EXPECT_GE(w.window().width(), w.position(NOTREAD).x + w.position(NOTREAD).width);
    EXPECT_GT(w.position(OKAY).y, w.position(NOTREAD).y + w.position(NOTREAD).height);
  });
}

TEST_F(ViewGraphicTest, ClosingFromTheSystemMenuOrEscapeEndsIt) {
  // No step here presses "OK": each VIEWGRAPHIC call has to return from the close request or the
  // key alone. The slot is filled once and serves both openings.
  ASSERT_FALSE(storeFileName(state.RLG.GRAPHICFILE1, sample("sample.gif")));
  state.GRAPHICNUMBER = 1;
  driver.when("Display Graphic").closeWindow();
  VIEWGRAPHIC(state);
  driver.when("Display Graphic").key(0, ui::Key::Escape);
  VIEWGRAPHIC(state);
}

} // namespace
} // namespace rl
