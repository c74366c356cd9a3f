// Finds the program's pictures among the compiled-in resources under
// ":/icons" by case-insensitive name and draws them with the SVG renderer.
#include "platform/gui/program_images.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace rl::ui {
namespace {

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

} // namespace

QString programImagePath(std::string_view name) {
  const QString key = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  return imageIndex().value(key.toLower());
}

std::unique_ptr<QSvgRenderer> programImageRenderer(std::string_view name) {
  auto renderer = std::make_unique<QSvgRenderer>();
  const QString path = programImagePath(name);
  if (path.isEmpty()) return renderer;
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) renderer->load(file.readAll());
  renderer->setAspectRatioMode(Qt::KeepAspectRatio);
  return renderer;
}

QSize programImageSize(std::string_view name) {
  // Asked each time a picture or a button is placed: read once per name.
  static QHash<QString, QSize> sizes;
  const QString key = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower();
  if (const auto found = sizes.constFind(key); found != sizes.constEnd()) return *found;
  const auto renderer = programImageRenderer(name);
  return sizes[key] = renderer->isValid() ? renderer->defaultSize() : QSize();
}

bool paintProgramImage(QPainter &painter, const QRectF &target, std::string_view name) {
  const auto renderer = programImageRenderer(name);
  if (!renderer->isValid()) return false;
  renderer->render(&painter, target);
  return true;
}

} // namespace rl::ui
