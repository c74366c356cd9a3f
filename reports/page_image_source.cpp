// Page images as pictures; see page_image_source.h.
#include "reports/page_image_source.h"

#include "platform/report/page_images.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QThread>

#include <algorithm>
#include <vector>

namespace rl::preview {

namespace {

// Thumbnails kept, by their size in bytes: a few screens of a 10 x 10 grid.
constexpr qsizetype kKeptBytes = 96 * 1024 * 1024;

std::vector<const PageImageSource *> &sources() {
  static std::vector<const PageImageSource *> all;
  return all;
}

double screenDpi() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInch() : 96.0;
}

// Also called by the worker threads: the engine's drawing reads the page
// afresh each time and shares nothing between calls.
void drawPage(QPainter &painter, const QString &file, const QRectF &target) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  report::drawPageImage(painter, file, target);
}

QString keyOf(const QString &file, QSize pixels) {
  return file + QLatin1Char('@') + QString::number(pixels.width()) + QLatin1Char('x') +
         QString::number(pixels.height());
}

} // namespace

PageImageSource::PageImageSource(Drawing drawing) : drawing_(drawing), kept_(kKeptBytes) {
  // A core or more stays free for the window itself.
  workers_.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 3));
  sources().push_back(this);
}

PageImageSource::~PageImageSource() {
  workers_.clear();
  workers_.waitForDone();
  std::erase(sources(), this);
}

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
  if (drawing_ == Drawing::Vectors) return drawPage(painter, name, target);
  const qreal ratio = painter.device()->devicePixelRatioF();
  const QSize pixels = target.size() * ratio;
  const QString key = keyOf(name, pixels);
  if (const QPixmap *thumbnail = kept_.object(key))
    painter.drawPixmap(target, *thumbnail);
  else
    request(name, pixels, ratio, key); // blank until then
}

void PageImageSource::request(const QString &file, QSize pixels, qreal ratio,
                              const QString &key) const {
  if (asked_.contains(key) || pixels.isEmpty()) return;
  asked_.insert(key);
  const std::string name = file.toStdString();
  auto *self = this;
  workers_.start(
      [self, file, pixels, ratio, key, name, generation = generation_.load()] {
        QImage image;
        // A request the display has moved past is handed back undone; its
        // cell, if still shown, asks again.
        if (generation == self->generation_) {
          image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
          image.setDevicePixelRatio(ratio);
          image.fill(Qt::white);
          QPainter painter(&image);
          drawPage(painter, file, QRectF(QPointF(0, 0), QSizeF(pixels) / ratio));
        }
        QMetaObject::invokeMethod(
            const_cast<QObject *>(&self->receiver_),
            [self, key, name, image = std::move(image)] {
              self->asked_.remove(key);
              if (!image.isNull()) {
                ++self->drawn_;
                self->kept_.insert(key, new QPixmap(QPixmap::fromImage(image)),
                                   image.sizeInBytes());
              }
              self->changed(name);
            },
            Qt::QueuedConnection);
      },
      ++requests_);
}

void PageImageSource::finishThumbnails() const {
  while (!asked_.isEmpty()) {
    workers_.waitForDone();
    QCoreApplication::sendPostedEvents(const_cast<QObject *>(&receiver_));
  }
}

void PageImageSource::finishAllThumbnails() {
  for (const PageImageSource *source : sources())
    source->finishThumbnails();
}

} // namespace rl::preview
