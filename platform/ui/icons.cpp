// Finds the program's pictures among the compiled-in resources under
// ":/icons" by case-insensitive name and renders them with the SVG renderer;
// other names are read as picture files by content.
#include "platform/ui/icons.h"

#include "platform/picturefiles/picture_file.h"

#include <QDir>
#include <QFile>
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

// Lower-case name -> resource path, read once from the resource tree.
const QHash<QString, QString> &imageIndex() {
  static const QHash<QString, QString> index = [] {
    QHash<QString, QString> names;
    const QDir dir(QStringLiteral(":/icons"));
    for (const QString &file : dir.entryList(QDir::Files))
      names.insert(file.toLower(), dir.filePath(file));
    return names;
  }();
  return index;
}

// A renderer over the image's vectors, keeping proportions when the target
// has another shape; an invalid renderer if there is no such program image.
std::unique_ptr<QSvgRenderer> rendererFor(std::string_view name) {
  auto renderer = std::make_unique<QSvgRenderer>();
  const QString path = programImagePath(name);
  if (path.isEmpty()) return renderer;
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) renderer->load(file.readAll());
  renderer->setAspectRatioMode(Qt::KeepAspectRatio);
  return renderer;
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

QString programImagePath(std::string_view name) {
  return imageIndex().value(toQString(name).toLower());
}

QSize programImageSize(std::string_view name) {
  const auto renderer = rendererFor(name);
  return renderer->isValid() ? renderer->defaultSize() : QSize();
}

QPixmap programPixmap(std::string_view name, QSize size) {
  const auto renderer = rendererFor(name);
  if (!renderer->isValid()) return {};
  return QPixmap::fromImage(render(*renderer, size));
}

QIcon loadIcon(std::string_view name) {
  const auto renderer = rendererFor(name);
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
  if (const auto renderer = rendererFor(nameOrPath); renderer->isValid())
    return render(*renderer, {});
  const pictures::PictureFile file(toQString(nameOrPath));
  return file.image(file.naturalSize());
}

QCursor programCursor(std::string_view name) {
  const auto renderer = rendererFor(name);
  if (!renderer->isValid()) return QCursor(Qt::ArrowCursor);
  const QSize natural = renderer->defaultSize();
  QPoint hotSpot(natural.width() / 2, natural.height() / 2);
  for (const HotSpot &spot : kHotSpots)
    if (QString::compare(toQString(name), toQString(spot.name), Qt::CaseInsensitive) == 0)
      hotSpot = spot.point;
  return QCursor(QPixmap::fromImage(render(*renderer, natural)), hotSpot.x(), hotSpot.y());
}

bool paintProgramImage(QPainter &painter, const QRectF &target, std::string_view name) {
  const auto renderer = rendererFor(name);
  if (!renderer->isValid()) return false;
  renderer->render(&painter, target);
  return true;
}

} // namespace rl::ui
