// Renders the program's pictures into pixmaps, icons and cursors; other names
// are read as picture files by content.
#include "platform/ui/icons.h"

#include "platform/picturefiles/picture_file.h"

#include <QHash>
#include <QPainter>
#include <QPoint>
#include <QSvgRenderer>

#include <array>
#include <memory>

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

} // namespace

QPixmap programPixmap(std::string_view name, QSize size) {
  const auto renderer = programImageRenderer(name);
  if (!renderer->isValid()) return {};
  return QPixmap::fromImage(render(*renderer, size));
}

QIcon loadIcon(std::string_view name) {
  const auto renderer = programImageRenderer(name);
  if (!renderer->isValid()) {
    const QImage picture = loadPicture(name);
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
  }
  QIcon icon;
  for (int side : {16, 20, 24, 32, 40, 48, 64, 96, 128})
    icon.addPixmap(QPixmap::fromImage(render(*renderer, QSize(side, side))));
  return icon;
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
