// Picture files of every kind the photo dialog offers: natural sizes from the
// header, pixels at the shown size, upright, and refusals of what is not a
// readable picture. The samples in tests/data/pictures are made by
// make-pictures.sh there: blue, a red left half, a green square top left.
#include "platform/picturefiles/picture_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <string>

namespace rl::pictures {
namespace {

QString sample(const char *name) {
  return QStringLiteral(ROUNDLEDGER_TEST_DATA "/pictures/") + name;
}

// Which of the three colours of the pattern dominates at a point given in
// fractions of the picture's size.
char colourAt(const QImage &image, double fx, double fy) {
  const QColor c =
      image.pixelColor(static_cast<int>(fx * image.width()), static_cast<int>(fy * image.height()));
  if (c.red() > 160 && c.green() < 100 && c.blue() < 100) return 'r';
  if (c.green() > 160 && c.red() < 100 && c.blue() < 100) return 'g';
  if (c.blue() > 160 && c.red() < 100 && c.green() < 100) return 'b';
  return '?';
}

// The pattern as it shows upright: green top left, red left, blue right.
std::string pattern(const QImage &image) {
  return {colourAt(image, 0.03, 0.03), colourAt(image, 0.25, 0.75), colourAt(image, 0.75, 0.5)};
}

class PictureFiles : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "platform_picturefiles_tests";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
  }
};

TEST_F(PictureFiles, EachKindHasItsNaturalSizeAndShowsItsPixels) {
  const struct {
    const char *file;
    QSize natural;
  } kinds[] = {
      {"sample.gif", {48, 32}}, {"sample.jpg", {60, 40}}, {"sample.bmp", {36, 24}},
      {"sample.pcx", {50, 30}}, {"sample.wmf", {96, 64}}, // 1 by 2/3 inch at 96 dots per inch
      {"sample.ico", {48, 48}},                           // the larger of its two images
  };
  for (const auto &kind : kinds) {
    SCOPED_TRACE(kind.file);
    const PictureFile file(sample(kind.file));
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(file.naturalSize(), kind.natural);
    const QImage shown = file.image(kind.natural);
    EXPECT_EQ(shown.size(), kind.natural);
    EXPECT_EQ(pattern(shown), "grb");
  }
}

TEST_F(PictureFiles, PixelsAreDecodedAtTheShownSize) {
  // Smaller: decoded at that size. Larger: a bitmap stays at its own size
  // for the painter to enlarge; a metafile is drawn at the size, sharp.
  const struct {
    const char *file;
    QSize asked, decoded;
  } cases[] = {
      {"sample.jpg", {30, 20}, {30, 20}},     {"sample.pcx", {25, 15}, {25, 15}},
      {"sample.gif", {24, 16}, {24, 16}},     {"sample.wmf", {48, 32}, {48, 32}},
      {"sample.jpg", {120, 80}, {60, 40}},    {"sample.pcx", {100, 60}, {50, 30}},
      {"sample.wmf", {288, 192}, {288, 192}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.asked.width()));
    const QImage shown = PictureFile(sample(c.file)).image(c.asked);
    EXPECT_EQ(shown.size(), c.decoded);
    EXPECT_EQ(pattern(shown), "grb");
  }
  // The metafile's edge between red and blue stays one pixel wide when drawn
  // large, as vectors do.
  const QImage large = PictureFile(sample("sample.wmf")).image({288, 192});
  EXPECT_EQ(colourAt(large, 143.0 / 288, 0.5), 'r');
  EXPECT_EQ(colourAt(large, 145.0 / 288, 0.5), 'b');
}

TEST_F(PictureFiles, PhotosAreShownUprightAsTheirOrientationSays) {
  // Stored 60 by 40 with the orientation "turn 90 degrees clockwise".
  const PictureFile file(sample("sample-rotated.jpg"));
  EXPECT_EQ(file.naturalSize(), QSize(40, 60));
  for (const QSize size : {QSize(40, 60), QSize(20, 30)}) {
    SCOPED_TRACE(size.width());
    const QImage shown = file.image(size);
    EXPECT_EQ(shown.size(), size);
    // The stored top left corner is now top right; red is on top.
    EXPECT_EQ(colourAt(shown, 0.95, 0.03), 'g');
    EXPECT_EQ(colourAt(shown, 0.5, 0.25), 'r');
    EXPECT_EQ(colourAt(shown, 0.5, 0.75), 'b');
  }
}

TEST_F(PictureFiles, TheContentDecidesNotTheName) {
  QTemporaryDir dir;
  const QString misnamed = dir.filePath("holiday.jpg");
  ASSERT_TRUE(QFile::copy(sample("sample.pcx"), misnamed));
  EXPECT_EQ(PictureFile(misnamed).naturalSize(), QSize(50, 30));
  const QString metafile = dir.filePath("CLUBHOUSE.GIF");
  ASSERT_TRUE(QFile::copy(sample("sample.wmf"), metafile));
  EXPECT_EQ(PictureFile(metafile).naturalSize(), QSize(96, 64));
}

TEST_F(PictureFiles, WhatIsNotAReadablePictureIsNull) {
  QTemporaryDir dir;
  const auto write = [&](const char *name, const QByteArray &bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  };
  const auto head = [](const char *name, int bytes) {
    QFile file(sample(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.read(bytes);
  };
  const QString marker = dir.filePath("ran");
  const QString unreadable[] = {
      QString(),
      dir.filePath("gone.jpg"),
      dir.path(), // a folder
      write("notes.gif", "Fairways hit: 9 of 14\n"),
      write("empty.bmp", ""),
      write("cut.pcx", head("sample.pcx", 8)),   // a PCX header and nothing more
      write("cut.wmf", head("sample.wmf", 12)),  // a metafile cut inside its header
      write("cut.jpg", head("sample.jpg", 100)), // before the JPEG's frame header
      // The decoders get bytes, never a name to interpret: a name that asks
      // for a command is only a file that is not there.
      "|touch " + marker,
  };
  for (const QString &path : unreadable) {
    SCOPED_TRACE(path.toStdString());
    const PictureFile file(path);
    EXPECT_TRUE(file.isNull());
    EXPECT_TRUE(file.naturalSize().isEmpty());
    EXPECT_TRUE(file.image({40, 30}).isNull());
  }
  EXPECT_FALSE(QFile::exists(marker));
}

} // namespace
} // namespace rl::pictures
