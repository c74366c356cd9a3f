#include "platform/report/page_images.h"

#include "example_report.h"
#include "platform/report/pdf_pages.h"
#include "platform/report/render.h"
#include "platform/report/report.h"
#include "tests/support/file_bytes.h"
#include "tests/support/gui_app.h"
#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using namespace rl;
using namespace rl::report;

// The characters the fonts of a PDF map their glyphs to, as a viewer copies
// them: the destinations of every "bfchar" pair and "bfrange" line.
std::set<std::string> mappedCharacters(const std::string &pdf) {
  std::set<std::string> characters;
  std::istringstream lines(pdf);
  bool chars = false, ranges = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("beginbfchar") != std::string::npos) chars = true;
    if (line.find("beginbfrange") != std::string::npos) ranges = true;
    if (line.find("endbf") != std::string::npos) chars = ranges = false;
    if (!chars && !ranges) continue;
    std::istringstream tokens(line);
    std::vector<std::string> all;
    for (std::string token; tokens >> token;)
      all.push_back(token);
    const std::size_t sources = chars ? 1 : 2;
    for (std::size_t i = sources; i < all.size(); ++i) {
      std::string token = all[i];
      std::erase_if(token, [](char c) { return c == '[' || c == ']'; });
      if (!token.empty()) characters.insert(token);
    }
  }
  return characters;
}

class PageImagesTest : public ::testing::Test {
protected:
  void SetUp() override { test::ensureGuiApp(); }

  // The page drawn at 100 pixels per inch.
  static QImage drawn(const std::function<void(QPainter &, const QRectF &)> &draw) {
    QImage image(850, 1100, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    draw(painter, QRectF(0, 0, 850, 1100));
    return image;
  }

  test::ExampleReport example;
};

TEST_F(PageImagesTest, OneSvgFilePerPageInPageOrderRemovedWithTheImages) {
  QStringList files;
  {
    PageImages images;
    example.printRounds(images, 23);
    files = images.files();
    ASSERT_EQ(files.size(), 2);
    EXPECT_TRUE(images.error().isEmpty());
    EXPECT_TRUE(files[0].endsWith("page-0001.svg"));
    EXPECT_TRUE(files[1].endsWith("page-0002.svg"));
    QFile svg(files[0]);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    // Sized as a Letter page, its view box in thousandths of an inch.
    EXPECT_TRUE(text.contains("viewBox=\"0 0 8500 11000\"")) << text.left(600).toStdString();
    EXPECT_TRUE(text.contains("Course 1"));
  }
  for (const QString &file : files)
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(PageImagesTest, PageImageDrawsLikeThePageItself) {
  PageList pages;
  PageImages images;
  example.printRounds(pages, 3);
  images.addPage(pages.pages()[0]);
  const QImage direct = drawn([&](QPainter &painter, const QRectF &target) {
    drawPage(painter, pages.pages()[0], target);
  });
  const QImage fromFile = drawn([&](QPainter &painter, const QRectF &target) {
    drawPageImage(painter, images.files()[0], target);
  });
  // The heading box is light grey (E1E1E1 is the same in either colour order)
  // and the page around it white.
  EXPECT_EQ(direct.pixelColor(400, 180), QColor(0xE1, 0xE1, 0xE1));
  EXPECT_EQ(fromFile.pixelColor(400, 180), QColor(0xE1, 0xE1, 0xE1));
  EXPECT_EQ(fromFile.pixelColor(50, 50), QColor(Qt::white));
  // Scores are red: blue-green-red 0000FF.
  bool red = false;
  for (int y = 235; y < 260 && !red; ++y)
    for (int x = 640; x < 700 && !red; ++x) {
      const QColor pixel = fromFile.pixelColor(x, y);
      red = pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80;
    }
  EXPECT_TRUE(red);
  // The black frame of the heading box.
  EXPECT_LT(direct.pixelColor(400, 160).lightness(), 100);
  // Without the page data beside it the SVG file alone draws the page.
  QString data = images.files()[0];
  data.replace(".svg", ".page");
  ASSERT_TRUE(QFile::remove(data));
  const QImage svgOnly = drawn([&](QPainter &painter, const QRectF &target) {
    drawPageImage(painter, images.files()[0], target);
  });
  EXPECT_EQ(svgOnly.pixelColor(400, 180), QColor(0xE1, 0xE1, 0xE1));
  EXPECT_EQ(svgOnly.pixelColor(50, 50), QColor(Qt::white));
}

// A picture the program made (a plot) keeps its proportions in its place,
// centred, and survives the page file the printer draws from.
TEST_F(PageImagesTest, AMadePictureIsDrawnInItsPlaceKeepingItsProportions) {
  auto red = std::make_shared<QImage>(200, 100, QImage::Format_RGB32);
  red->fill(Qt::red);
  ReportLayout layout;
  layout.detailArea = {0, 0, 8500, 11000};
  layout.detail = Band({0, 0, 8500, 5000});
  layout.detail.picture({1000, 1000, 4000, 4000}, red); // 4000 x 2000 from y 2000
  PageList pages;
  PageImages images;
  {
    Report report(layout, pages);
    report.print(layout.detail);
    report.end();
  }
  images.addPage(pages.pages()[0]);
  const QImage fromFile = drawn([&](QPainter &painter, const QRectF &target) {
    drawPageImage(painter, images.files()[0], target);
  });
  EXPECT_EQ(fromFile.pixelColor(300, 300), QColor(Qt::red));   // 3 in, 3 in
  EXPECT_EQ(fromFile.pixelColor(300, 150), QColor(Qt::white)); // above the picture
  EXPECT_EQ(fromFile.pixelColor(300, 450), QColor(Qt::white)); // below it
}

TEST_F(PageImagesTest, PdfFromPagesAndFromPageImagesHoldTheTexts) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
  QTemporaryDir out;
  const QString direct = out.filePath("direct.pdf"), viaImages = out.filePath("images.pdf");
  PdfPages pdf(direct);
  example.printRounds(pdf, 23);
  QString error;
  ASSERT_TRUE(pdf.finish(&error)) << error.toStdString();
  PageImages images;
  example.printRounds(images, 23);
  ASSERT_TRUE(writePageImagesPdf(images.files(), viaImages, &error)) << error.toStdString();
  for (const QString &file : {direct, viaImages}) {
    const QString text = test::pdfText(file);
    // The space glyph is mapped to the space: copied text is "Course 22",
    // never "Course\t22" in a viewer that trusts the font's map.
    const std::set<std::string> mapped = mappedCharacters(test::bytesOfFile(file.toStdString()));
    EXPECT_TRUE(mapped.count("<0020>")) << file.toStdString();
    EXPECT_FALSE(mapped.count("<0009>")) << file.toStdString();
    EXPECT_TRUE(text.contains("Course 22")) << file.toStdString();
    EXPECT_TRUE(text.contains("Course 23")) << file.toStdString();
    EXPECT_TRUE(text.contains("Page   2")) << file.toStdString();
    EXPECT_EQ(text.count('\f'), 2) << "two pages";
  }
}

// A printer set to A4 (a queue's default, or the print dialog) prints the
// Letter pages at their size on Letter paper, not shrunk to A4; printed to
// a file, the text copies as printed.
TEST_F(PageImagesTest, PrintedPagesKeepTheirPaperAndTheirText) {
  if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "pdfinfo missing";
  QTemporaryDir out;
  PageImages images;
  example.printRounds(images, 1);
  QPrinter printer(QPrinter::HighResolution);
  preparePrinter(printer, images.files(), "Rounds");
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(out.filePath("printed.pdf"));
  printer.setPageSize(QPageSize(QPageSize::A4));
  QString error;
  ASSERT_TRUE(printPageImages(images.files(), printer, &error)) << error.toStdString();
  QProcess pdfinfo;
  pdfinfo.start("pdfinfo", {out.filePath("printed.pdf")});
  ASSERT_TRUE(pdfinfo.waitForFinished(20000));
  EXPECT_TRUE(pdfinfo.readAllStandardOutput().contains("612 x 792 pts (letter)"));
  const std::set<std::string> mapped =
      mappedCharacters(test::bytesOfFile(out.filePath("printed.pdf").toStdString()));
  EXPECT_TRUE(mapped.count("<0020>"));
  EXPECT_FALSE(mapped.count("<0009>"));
  EXPECT_TRUE(test::pdfText(out.filePath("printed.pdf")).contains("Course 1"));
  EXPECT_EQ(paperNote(images.files()), "Letter, 8.5 x 11 in");
}

TEST_F(PageImagesTest, PdfThatCannotBeWrittenSaysWhichFile) {
  PageImages images;
  example.printRounds(images, 1);
  QString error;
  EXPECT_FALSE(writePageImagesPdf(images.files(), "/nonexistent-folder/out.pdf", &error));
  EXPECT_TRUE(error.contains("/nonexistent-folder/out.pdf")) << error.toStdString();
  EXPECT_FALSE(writePageImagesPdf({}, QDir::temp().filePath("empty.pdf"), &error));
}

} // namespace
