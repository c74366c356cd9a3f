// Page images are SVG files written through Qt's SVG generator and read back
// through its renderer, so a page keeps its vectors and texts at any scale.
#include "platform/report/page_images.h"

#include "platform/report/pdf_pages.h"
#include "platform/report/render.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <algorithm>

namespace rl::report {
namespace {

// A page image's size in thousandths of an inch: its view box.
QRectF pageBox(const QSvgRenderer &renderer) {
  return renderer.viewBoxF();
}

} // namespace

PageImages::PageImages()
    : folder_(QDir::temp().filePath(QStringLiteral("roundledger-pages-XXXXXX"))) {}

PageImages::~PageImages() = default;

void PageImages::addPage(const Page &page) {
  if (!folder_.isValid()) {
    if (error_.isEmpty())
      error_ = QStringLiteral("No temporary folder for the report's pages could be made in %1.")
                   .arg(QDir::tempPath());
    return;
  }
  const QString file = folder_.filePath(
      QStringLiteral("page-%1.svg").arg(files_.size() + 1, 4, 10, QLatin1Char('0')));
  {
    QSvgGenerator generator;
    generator.setFileName(file);
    generator.setResolution(1000);
    generator.setSize(QSize(page.width, page.height));
    generator.setViewBox(QRect(0, 0, page.width, page.height));
    generator.setTitle(QStringLiteral("Page %1").arg(page.number));
    QPainter painter;
    if (painter.begin(&generator)) {
      drawPage(painter, page, QRectF(0, 0, page.width, page.height));
      painter.end();
    }
  }
  if (QFileInfo(file).size() > 0) {
    files_.append(file);
  } else if (error_.isEmpty()) {
    error_ = QStringLiteral("The report's page %1 could not be written to %2.")
                 .arg(page.number)
                 .arg(file);
  }
}

void drawPageImage(QPainter &painter, const QString &file, const QRectF &target) {
  QSvgRenderer renderer(file);
  if (!renderer.isValid()) return;
  renderer.setAspectRatioMode(Qt::KeepAspectRatio);
  renderer.render(&painter, target);
}

bool printPageImages(const QStringList &files, QPrinter &printer, QString *error) {
  printer.setFullPage(true);
  int first = 1, last = static_cast<int>(files.size());
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = std::max(first, printer.fromPage());
    last = std::min(last, printer.toPage() > 0 ? printer.toPage() : last);
  }
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (error)
      *error = QStringLiteral("The printer %1 could not be started.").arg(printer.printerName());
    return false;
  }
  const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
  const double dotsPerMil = printer.resolution() / 1000.0;
  for (int number = first; number <= last; ++number) {
    if (number > first) printer.newPage();
    QSvgRenderer renderer(files[number - 1]);
    if (!renderer.isValid()) continue;
    // At its own size, smaller only when the paper is.
    QSizeF size = pageBox(renderer).size() * dotsPerMil;
    if (size.width() > paper.width() || size.height() > paper.height())
      size.scale(paper.size(), Qt::KeepAspectRatio);
    const QPointF corner = paper.center() - QPointF(size.width() / 2, size.height() / 2);
    renderer.render(&painter, QRectF(corner, size));
  }
  painter.end();
  return true;
}

bool writePageImagesPdf(const QStringList &files, const QString &pdfPath, QString *error) {
  PdfPages pdf(pdfPath);
  for (const QString &file : files) {
    QSvgRenderer renderer(file);
    const QRectF box = renderer.isValid() ? pageBox(renderer) : QRectF(0, 0, 8500, 11000);
    QRectF target;
    QPainter *painter = pdf.beginPage(qRound(box.width()), qRound(box.height()), &target);
    if (!painter) break;
    if (renderer.isValid()) renderer.render(painter, target);
  }
  return pdf.finish(error);
}

} // namespace rl::report
