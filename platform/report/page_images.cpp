// Page images are SVG files written through Qt's SVG generator, so any viewer
// shows them. Qt's SVG renderer draws texts as outlines, though, which would
// leave printed and PDF pages without searchable text; so beside each image
// ("page-0001.svg") the page itself is kept as data ("page-0001.page") and
// drawn again by the renderer. The functions below draw from the page data
// when it is there and from the SVG file otherwise.
#include "platform/report/page_images.h"

#include "platform/report/pdf_text.h"

#include "platform/report/page_file.h"
#include "platform/report/pdf_pages.h"
#include "platform/report/render.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <algorithm>
#include <memory>
#include <optional>

namespace rl::report {
namespace {

QString pageDataOf(const QString &file) {
  const QFileInfo info(file);
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".page"));
}

// One page image, read once: its size in thousandths of an inch and a way to
// draw it into any rectangle.
class PageImage {
public:
  explicit PageImage(const QString &file) : page_(loadPage(pageDataOf(file))) {
    if (page_) {
      box_ = QRectF(0, 0, page_->width, page_->height);
      return;
    }
    svg_ = std::make_unique<QSvgRenderer>(file);
    if (svg_->isValid()) box_ = svg_->viewBoxF();
  }

  bool isValid() const { return !box_.isEmpty(); }
  QSizeF size() const { return box_.size(); }

  void draw(QPainter &painter, const QRectF &target) const {
    if (page_) {
      drawPage(painter, *page_, target);
    } else if (svg_->isValid()) {
      svg_->render(&painter, target);
    }
  }

private:
  std::optional<Page> page_;
  std::unique_ptr<QSvgRenderer> svg_;
  QRectF box_;
};

// The largest rectangle of the image's proportions centred in within.
QRectF fitted(QSizeF size, const QRectF &within) {
  size.scale(within.size(), Qt::KeepAspectRatio);
  return QRectF(within.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

bool writeSvg(const Page &page, const QString &file) {
  QSvgGenerator generator;
  generator.setFileName(file);
  generator.setResolution(1000);
  generator.setSize(QSize(page.width, page.height));
  generator.setViewBox(QRect(0, 0, page.width, page.height));
  generator.setTitle(QStringLiteral("Page %1").arg(page.number));
  QPainter painter;
  if (!painter.begin(&generator)) return false;
  drawPage(painter, page, QRectF(0, 0, page.width, page.height));
  return painter.end() && QFileInfo(file).size() > 0;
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
  if (writeSvg(page, file) && savePage(page, pageDataOf(file))) {
    files_.append(file);
  } else if (error_.isEmpty()) {
    error_ = QStringLiteral("The report's page %1 could not be written to %2.")
                 .arg(page.number)
                 .arg(file);
  }
}

void drawPageImage(QPainter &painter, const QString &file, const QRectF &target) {
  const PageImage image(file);
  if (image.isValid()) image.draw(painter, fitted(image.size(), target));
}

namespace {

// The paper of the report's first page, whatever the printer's own paper.
void keepPageSize(QPrinter &printer, const QStringList &files) {
  printer.setFullPage(true);
  if (files.isEmpty()) return;
  const PageImage first(files.first());
  if (!first.isValid()) return;
  const QSizeF size = first.size();
  printer.setPageLayout(QPageLayout(
      QPageSize(size / 1000.0, QPageSize::Inch, QString(), QPageSize::FuzzyMatch),
      size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
}

} // namespace

void preparePrinter(QPrinter &printer, const QStringList &files, const QString &documentName) {
  printer.setDocName(documentName);
  keepPageSize(printer, files);
}

QString paperNote(const QStringList &files) {
  if (files.isEmpty()) return {};
  const PageImage first(files.first());
  if (!first.isValid()) return {};
  const QSizeF inches = first.size() / 1000.0;
  const QPageSize size(inches, QPageSize::Inch, QString(), QPageSize::FuzzyMatch);
  QString name = size.name();
  name = name.left(name.indexOf(" /")); // "Letter / ANSI A": the first name
  return QStringLiteral("%1, %2 x %3 in")
      .arg(name)
      .arg(inches.width(), 0, 'g', 4)
      .arg(inches.height(), 0, 'g', 4);
}

bool printPageImages(const QStringList &files, QPrinter &printer, QString *error) {
  // The pages keep their size: the paper a queue or the print dialog chose
  // (A4 for a Letter report) would otherwise shrink them to fit.
  keepPageSize(printer, files);
  int first = 1, last = static_cast<int>(files.size());
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = std::max(first, printer.fromPage());
    if (printer.toPage() > 0) last = std::min(last, printer.toPage());
  }
  if (first > last) return true;
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (error)
      *error = QStringLiteral("The printer %1 could not be started.").arg(printer.printerName());
    return false;
  }
  const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
  const double dotsPerThousandth = printer.resolution() / 1000.0;
  for (int number = first; number <= last; ++number) {
    if (number > first) printer.newPage();
    const PageImage image(files[number - 1]);
    if (!image.isValid()) continue;
    // At its own size, smaller only when the paper is.
    QSizeF size = image.size() * dotsPerThousandth;
    if (size.width() > paper.width() || size.height() > paper.height())
      size.scale(paper.size(), Qt::KeepAspectRatio);
    image.draw(painter,
               QRectF(paper.center() - QPointF(size.width() / 2, size.height() / 2), size));
  }
  painter.end();
  // Printing to a file: copied text must read as printed.
  if (printer.outputFormat() == QPrinter::PdfFormat &&
      !mendSpaceMapping(printer.outputFileName())) {
    if (error) *error = QStringLiteral("%1 could not be written.").arg(printer.outputFileName());
    return false;
  }
  return true;
}

bool writePageImagesPdf(const QStringList &files, const QString &pdfPath, QString *error) {
  PdfPages pdf(pdfPath);
  for (const QString &file : files) {
    const PageImage image(file);
    const QSizeF size = image.isValid() ? image.size() : QSizeF(8500, 11000);
    QRectF target;
    QPainter *painter = pdf.beginPage(qRound(size.width()), qRound(size.height()), &target);
    if (!painter) break;
    image.draw(*painter, target);
  }
  return pdf.finish(error);
}

} // namespace rl::report
