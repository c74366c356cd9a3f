// Page images as pictures; see page_image_source.h.
#include "reports/page_image_source.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

namespace rl::preview {

namespace {

// Thumbnails kept, by their size in bytes: a few screens of a 10 x 10 grid.
constexpr qsizetype kKeptBytes = 96 * 1024 * 1024;

double screenDpi() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInch() : 96.0;
}

void drawPage(QPainter &painter, const QString &file, const QRectF &target) {
  QSvgRenderer page(file);
  if (page.isValid()) page.render(&painter, target);
}

} // namespace

PageImageSource::PageImageSource(Drawing drawing) : drawing_(drawing), kept_(kKeptBytes) {}

QSize PageImageSource::naturalSize(const std::string &file) const {
  // Page images measure their view box in thousandths of an inch.
  QSizeF inches(8.5, 11);
  const QSvgRenderer page(QString::fromStdString(file));
  if (page.isValid() && !page.viewBoxF().isEmpty()) inches = page.viewBoxF().size() / 1000.0;
  const double dpi = screenDpi();
  return QSize(qRound(inches.width() * dpi), qRound(inches.height() * dpi));
}

void PageImageSource::draw(QPainter &painter, const std::string &file, const QRect &target) const {
  painter.fillRect(target, Qt::white);
  const QString name = QString::fromStdString(file);
  if (drawing_ == Drawing::Vectors) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawPage(painter, name, target);
    return;
  }
  const qreal ratio = painter.device()->devicePixelRatioF();
  const QSize pixels = target.size() * ratio;
  const QString key = name + QLatin1Char('@') + QString::number(pixels.width()) + 'x' +
                      QString::number(pixels.height());
  QPixmap *thumbnail = kept_.object(key);
  if (!thumbnail) {
    auto made = std::make_unique<QPixmap>(pixels);
    made->setDevicePixelRatio(ratio);
    made->fill(Qt::white);
    QPainter onThumbnail(made.get());
    onThumbnail.setRenderHint(QPainter::Antialiasing);
    onThumbnail.setRenderHint(QPainter::TextAntialiasing);
    drawPage(onThumbnail, name, QRectF(QPointF(0, 0), QSizeF(target.size())));
    onThumbnail.end();
    ++drawn_;
    const qsizetype bytes = qsizetype(pixels.width()) * pixels.height() * 4;
    thumbnail = made.get();
    if (!kept_.insert(key, made.release(), bytes)) thumbnail = nullptr; // too big to keep
    if (!thumbnail) return drawPage(painter, name, target);
  }
  painter.drawPixmap(target, *thumbnail);
}

} // namespace rl::preview
