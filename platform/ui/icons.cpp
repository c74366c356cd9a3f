// Renders the program's pictures into pixmaps, icons and cursors; other names
// are read as picture files by content.
#include "platform/ui/icons.h"

#include "platform/picturefiles/picture_file.h"

#include <QApplication>
#include <QCache>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPoint>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <array>
#include <memory>
#include <utility>

namespace rl::ui {
namespace {

QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QImage render(QSvgRenderer &renderer, QSize size) {
  if (size.isEmpty()) size = renderer.defaultSize();
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), size));
  return image;
}

struct HotSpot {
  std::string_view name;
  QPoint point; // in the image's own pixel grid
};
constexpr std::array kHotSpots{HotSpot{kZoomCursor, QPoint(12, 12)}};

// A program image as an icon, drawn from its vectors at whatever size is
// asked for, once per size and mode: a tool-bar button on a 4K screen gets a
// sharp picture, and a window that never shows a size never pays for it. The
// vectors are read once; only the last few sizes are kept, since a window
// dragged larger passes through a new size at every step.
class ProgramIconEngine : public QIconEngine {
public:
  explicit ProgramIconEngine(std::shared_ptr<QSvgRenderer> renderer)
      : renderer_(std::move(renderer)) {}

  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    if (size.isEmpty()) return {};
    const QString key = QString("%1x%2:%3").arg(size.width()).arg(size.height()).arg(mode);
    if (const QPixmap *found = made_.object(key)) return *found;
    QPixmap drawn;
    if (mode == QIcon::Disabled) {
      // The style's own disabled look, made from the normal picture.
      const QPixmap normal = pixmap(size, QIcon::Normal, state);
      QStyleOption option;
      option.palette = QApplication::palette();
      drawn = QApplication::style()->generatedIconPixmap(mode, normal, &option);
    } else {
      drawn = QPixmap::fromImage(render(*renderer_, size));
    }
    made_.insert(key, new QPixmap(drawn));
    return drawn;
  }

  QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
  QIconEngine *clone() const override { return new ProgramIconEngine(renderer_); }

private:
  static constexpr int kKeptPictures = 8; // sizes and modes
  std::shared_ptr<QSvgRenderer> renderer_;
  QCache<QString, QPixmap> made_{kKeptPictures};
};

} // namespace

QPixmap programPixmap(std::string_view name, QSize size) {
  const auto renderer = programImageRenderer(name);
  if (!renderer->isValid()) return {};
  return QPixmap::fromImage(render(*renderer, size));
}

QIcon loadIcon(std::string_view name) {
  std::shared_ptr<QSvgRenderer> renderer = programImageRenderer(name);
  if (!renderer->isValid()) {
    const QImage picture = loadPicture(name);
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
  }
  return QIcon(new ProgramIconEngine(std::move(renderer)));
}

QImage loadPicture(std::string_view nameOrPath) {
  if (const auto renderer = programImageRenderer(nameOrPath); renderer->isValid())
    return render(*renderer, {});
  const pictures::PictureFile file(toQString(nameOrPath));
  return file.image(file.naturalSize());
}

QCursor programCursor(std::string_view name) {
  // Made once per name: a grid of a hundred thumbnails shares one pointer.
  static QHash<QString, QCursor> made;
  const QString key = toQString(name).toLower();
  if (const auto found = made.constFind(key); found != made.constEnd()) return *found;
  const auto renderer = programImageRenderer(name);
  if (!renderer->isValid()) return QCursor(Qt::ArrowCursor);
  const QSize natural = renderer->defaultSize();
  QPoint hotSpot(natural.width() / 2, natural.height() / 2);
  for (const HotSpot &spot : kHotSpots)
    if (QString::compare(toQString(name), toQString(spot.name), Qt::CaseInsensitive) == 0)
      hotSpot = spot.point;
  return made[key] =
             QCursor(QPixmap::fromImage(render(*renderer, natural)), hotSpot.x(), hotSpot.y());
}

} // namespace rl::ui
