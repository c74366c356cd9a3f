/*
 * Checks the program's pictures through each way they are handed out: as path, pixmap, icon,
 * picture, cursor and drawing on a painter. One table of names drives both the rendering test and
 * the contact sheet, so a name added there reaches both. Other tests fix how names are told apart:
 * a program picture is found in any letter case, a path to a file is read from disk, and an
 * unknown name gives an empty result.
 */
#include "platform/ui/icons.h"

#include "tests/support/gui_app.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

namespace {

using namespace rl::ui;

// Every picture name the layouts use, spelled as they spell it.
const char *const kLayoutNames[] = {
    "ghole.ico",    "ghole2.ico",   "flag.gif",   "plus1.gif", "aghole.ICO",
    "reedit.ICO",   "course.ICO",   "cancel.ICO", "total.ICO", "check3.ICO",
    "cancel4.ICO",  "save.ICO",     "Help4.ICO",  "WHOLE.BMP", kPrinterIcon,
    kNoPrinterIcon, kMagnifierIcon, kZoomCursor,  kMakerLogo,
};

// Share of pixels that are not fully transparent.
double coverage(const QImage &image) {
  // Any alpha above zero counts, so faint smoothed edges add to the share. An image without pixels
  // gives 0.0 / 0, which is not a number and fails the callers' greater-than checks.
  int painted = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 0) ++painted;
  return double(painted) / (image.width() * image.height());
}

class ProgramImages : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rl::test::ensureGuiApp(); }
};

TEST_F(ProgramImages, EveryLayoutNameRendersVisibleArtInAnyLetterCase) {
  for (const char *name : kLayoutNames) {
    const std::string asWritten = name;
    for (const std::string &spelling :
         {asWritten, QString::fromStdString(asWritten).toUpper().toStdString(),
          QString::fromStdString(asWritten).toLower().toStdString()}) {
      SCOPED_TRACE(spelling);
      ASSERT_FALSE(programImagePath(spelling).isEmpty());
      const QPixmap pixmap = programPixmap(spelling, QSize(32, 32));
      ASSERT_EQ(pixmap.size(), QSize(32, 32));
      // At 32 by 32 there are 1024 pixels, so at least 103 must be painted; an empty or nearly
      // empty picture fails.
      EXPECT_GT(coverage(pixmap.toImage()), 0.10);
      const QIcon icon = loadIcon(spelling);
      ASSERT_FALSE(icon.isNull());
      EXPECT_GT(coverage(icon.pixmap(QSize(24, 24)).toImage()), 0.10);
      // loadPicture is given no size, so it must come out at the picture's natural one.
      EXPECT_EQ(loadPicture(spelling).size(), programImageSize(spelling));
    }
  }
}

TEST_F(ProgramImages, NaturalSizesAreThoseTheLayoutsRelyOn) {
  EXPECT_EQ(programImageSize("WHOLE.BMP"), QSize(32, 32));
  EXPECT_EQ(programImageSize("ghole.ico"), QSize(32, 32));
  // The photo box shows "flag.gif" in a box of 100 by 60 dialog units.
  EXPECT_GT(programImageSize("flag.gif").width(), 64);
}

TEST_F(ProgramImages, OtherNamesAreReadAsPictureFilesByContent) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The size tells the two sources apart: the program's own flag.gif is more than 64 pixels wide,
  // so 40 by 20 can only come from the saved file.
  QImage photo(40, 20, QImage::Format_RGB32);
  photo.fill(Qt::darkGreen);
  // A PNG saved under a name ending in ".gif", and one under the name of a
  // program image but in the player's folder: both are the player's files.
  for (const QString &file : {QStringLiteral("round.gif"), QStringLiteral("flag.gif")}) {
    const QString path = dir.filePath(file);
    // The format is named because save would otherwise go by the ".gif" ending.
    ASSERT_TRUE(photo.save(path, "PNG"));
    SCOPED_TRACE(path.toStdString());
    EXPECT_TRUE(programImagePath(path.toStdString()).isEmpty());
    EXPECT_EQ(loadPicture(path.toStdString()).size(), QSize(40, 20));
    EXPECT_FALSE(loadIcon(path.toStdString()).isNull());
  }
}

TEST_F(ProgramImages, UnknownNamesGiveNothing) {
  // The last name ends in that of a program picture, which shows that the folder is not simply
  // stripped before the lookup.
  for (const char *name : {"", "nosuch.ico", "/no/such/folder/flag.gif"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(programImagePath(name).isEmpty());
    EXPECT_TRUE(programPixmap(name, QSize(32, 32)).isNull());
    EXPECT_TRUE(loadIcon(name).isNull());
    EXPECT_TRUE(loadPicture(name).isNull());
    // A cursor has no empty state to test for, so the plain arrow stands for "nothing found".
    EXPECT_EQ(programCursor(name).shape(), Qt::ArrowCursor);
    QImage page(10, 10, QImage::Format_ARGB32);
    QPainter painter(&page);
    EXPECT_FALSE(paintProgramImage(painter, QRectF(0, 0, 10, 10), name));
  }
}

TEST_F(ProgramImages, ZoomPointerPointsWithTheLensCentre) {
  const QCursor cursor = programCursor(kZoomCursor);
  EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
  EXPECT_EQ(cursor.hotSpot(), QPoint(12, 12));
}

TEST_F(ProgramImages, PrintedImageIsDrawnInsideItsTarget) {
  QImage page(100, 100, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  ASSERT_TRUE(paintProgramImage(painter, QRectF(50, 50, 32, 32), "whole.bmp"));
  // Drawing must be finished before the pixels of the page are read.
  painter.end();
  QImage blank(50, 100, QImage::Format_RGB32);
  blank.fill(Qt::white);
  // The target starts at x = 50, so the left half of the page must still be pure white; one stray
  // pixel makes the images differ.
  EXPECT_EQ(page.copy(0, 0, 50, 100), blank);
  int coloured = 0;
  for (int y = 50; y < 82; ++y)
    for (int x = 50; x < 82; ++x)
      if (page.pixel(x, y) != qRgb(255, 255, 255)) ++coloured;
  // The target covers 32 * 32 = 1024 pixels, of which more than 100 must have changed from white.
  EXPECT_GT(coloured, 100);
}

// Set ROUNDLEDGER_CONTACT_SHEET to a file name to get every picture side by
// side at 16, 32 and 64 pixels on a light and a dark ground, for looking at.
TEST_F(ProgramImages, ContactSheet) {
  const char *target = std::getenv("ROUNDLEDGER_CONTACT_SHEET");
  if (!target)
    FAIL() << "ROUNDLEDGER_CONTACT_SHEET not set: a picture maker, run by the pictures target";
  const int sizes[] = {16, 32, 64};
  const int cell = 72;
  const int columns = int(std::size(kLayoutNames));
  // One column for each name and six rows of cells, with 20 pixels below for the names: nineteen
  // names give 1368 by 452.
  QImage sheet(columns * cell, 6 * cell + 20, QImage::Format_ARGB32);
  sheet.fill(QColor(240, 240, 240));
  QPainter painter(&sheet);
  painter.fillRect(0, 3 * cell, sheet.width(), 3 * cell, QColor(60, 60, 60));
  for (int c = 0; c < columns; ++c) {
    for (int row = 0; row < 6; ++row) {
      // The three sizes run through twice, rows 0 to 2 on the light ground and rows 3 to 5 on the
      // dark one, which starts at y = 3 * 72 = 216.
      const int side = sizes[row % 3];
      // Centres the picture in its cell: 16 pixels in a cell of 72 leave a margin of (72 - 16) / 2
      // = 28 on each side.
      painter.drawPixmap(c * cell + (cell - side) / 2, row * cell + (cell - side) / 2,
                         programPixmap(kLayoutNames[c], QSize(side, side)));
    }
    painter.setPen(Qt::black);
    painter.drawText(QRect(c * cell, 6 * cell, cell, 20), Qt::AlignCenter, kLayoutNames[c]);
  }
  painter.end();
  ASSERT_TRUE(sheet.save(QString::fromLocal8Bit(target)));
}

} // namespace
