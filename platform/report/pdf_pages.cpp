/*
 * Writes pages to a temporary PDF through one writer and one painter, both made by the first
 * beginPage; later calls only change the layout and start another page. addPage draws a Page on
 * the painter that beginPage hands out, and other callers may draw on it themselves. finish closes
 * the document, mends its space mapping and only then commits it.
 */
#include "platform/report/pdf_pages.h"

#include "platform/report/pdf_text.h"
#include "platform/report/render.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace rl::report {
namespace {

// Thousandths become inches: 8500 is 8.5.
QPageLayout pageLayoutOf(int width, int height) {
  const QPageSize size(QSizeF(width / 1000.0, height / 1000.0), QPageSize::Inch, QString(),
                       QPageSize::FuzzyMatch);
  return QPageLayout(size, width > height ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF());
}

} // namespace

PdfPages::PdfPages(const QString &path) : path_(path), out_(path.toStdString()) {}

// Ends the painter while its writer still exists. Nothing is committed here; only finish does
// that.
PdfPages::~PdfPages() {
  if (painter_) painter_->end();
}

QPainter *PdfPages::beginPage(int width, int height, QRectF *target) {
  if (failed_ || !out_.refusal().empty()) return nullptr;
  const QPageLayout layout = pageLayoutOf(width, height);
  if (!writer_) {
    writer_ = std::make_unique<QPdfWriter>(QString::fromStdString(out_.temporaryPath()));
    writer_->setCreator(QStringLiteral("Roundledger"));
    writer_->setTitle(QFileInfo(path_).completeBaseName());
    writer_->setPageLayout(layout);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get())) {
      // Later calls now return at once, and finish gives the reason.
      failed_ = true;
      return nullptr;
    }
  } else {
    // Set before newPage, so that the new page takes this size.
    writer_->setPageLayout(layout);
    writer_->newPage();
  }
  ++pages_;
  *target = layout.fullRectPixels(writer_->resolution());
  return painter_.get();
}

void PdfPages::addPage(const Page &page) {
  QRectF target;
  if (QPainter *painter = beginPage(page.width, page.height, &target))
    drawPage(*painter, page, target);
}

QString PdfPages::refusal() const {
  return QString::fromStdString(out_.refusal());
}

bool PdfPages::finish(QString *error) {
  if (painter_ && painter_->isActive()) painter_->end();
  // The painter goes before the writer it draws on, and both go before the file is measured and
  // mended below.
  painter_.reset();
  writer_.reset();
  QString reason = refusal();
  if (reason.isEmpty()) {
    if (failed_)
      reason = QStringLiteral("The PDF file %1 could not be created.").arg(path_);
    else if (pages_ == 0)
      reason = QStringLiteral("There are no pages to write to %1.").arg(path_);
    else if (const QString written = QString::fromStdString(out_.temporaryPath());
             QFileInfo(written).size() == 0 || !mendSpaceMapping(written))
      reason = QStringLiteral("The PDF file %1 could not be written.").arg(path_);
    else
      reason = QString::fromStdString(out_.commit());
  }
  if (reason.isEmpty()) return true;
  if (error) *error = reason;
  return false;
}

} // namespace rl::report
