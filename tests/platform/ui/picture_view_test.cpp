// Large pictures in an image control: decoded by a worker thread while the
// window goes on, shown when they are there, and never shown once replaced;
// program images drawn once per size, and again for a new picture.
#include "platform/ui/widgets.h"
#include "tests/support/gui_app.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using rl::ui::PictureView;

class LargePictures : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rl::test::ensureGuiApp(); }

  // A JPEG of one colour, over the size decoded in the window's thread.
  std::string photo(const QString &name, QColor colour) {
    QImage image(2000, 1500, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, "JPEG"));
    return path.toStdString();
  }

  // The colour in the middle of the view, as drawn now.
  static QColor middle(PictureView &view) {
    return view.grab().toImage().pixelColor(view.width() / 2, view.height() / 2);
  }

  // Lets the window's thread take what the worker hands back, until
  // `done` or for at most `most` milliseconds.
  static void settle(const std::function<bool()> &done, int most) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < most)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }

  QTemporaryDir dir;
};

bool near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 &&
         std::abs(a.blue() - b.blue()) < 8;
}

TEST_F(LargePictures, AreDrawnOnceTheWorkerHasDecodedThem) {
  const QColor green(40, 160, 60);
  PictureView view(nullptr);
  view.resize(200, 150);
  view.setPicture(photo("green.jpg", green));
  const QColor before = middle(view); // the first drawing starts the decode
  EXPECT_FALSE(near(before, green));
  EXPECT_TRUE(view.decoding());
  settle([&] { return !view.decoding(); }, 10000);
  ASSERT_FALSE(view.decoding());
  EXPECT_TRUE(near(middle(view), green)) << middle(view).name().toStdString();
}

TEST_F(LargePictures, AReplacedPictureIsNotShownWhenItsDecodeEnds) {
  const QColor green(40, 160, 60), blue(30, 60, 200);
  const std::string first = photo("green.jpg", green), second = photo("blue.jpg", blue);
  PictureView view(nullptr);
  view.resize(200, 150);
  view.setPicture(first);
  middle(view);
  view.setPicture(second); // while the first decode runs, at the same size
  middle(view);
  settle([&] { return !view.decoding(); }, 10000);
  EXPECT_TRUE(near(middle(view), blue));

  // A view that goes while decoding waits for its worker and takes nothing.
  auto leaving = std::make_unique<PictureView>(nullptr);
  leaving->resize(200, 150);
  leaving->setPicture(first);
  middle(*leaving);
  leaving.reset();
  settle([] { return false; }, 100);
}

// A program image is drawn from its vectors once for the size it is shown
// at; a new picture or a new size is drawn anew, as a fresh view draws it.
TEST(ProgramPictures, AreDrawnAgainForANewPictureOrSize) {
  rl::test::ensureGuiApp();
  const auto drawn = [](const std::string &name, double zoom, PictureView *into = nullptr) {
    PictureView fresh(nullptr);
    PictureView &view = into ? *into : fresh;
    view.resize(200, 150);
    view.setZoom(zoom);
    view.setPicture(name);
    return view.grab().toImage();
  };
  PictureView view(nullptr);
  const QImage course = drawn("course.ICO", 1, &view);
  EXPECT_EQ(view.grab().toImage(), course); // drawn again from what it kept
  // The same size as the picture before.
  EXPECT_EQ(drawn("total.ICO", 1, &view), drawn("total.ICO", 1));
  EXPECT_NE(view.grab().toImage(), course);
  EXPECT_EQ(drawn("total.ICO", 2, &view), drawn("total.ICO", 2));
}

} // namespace
