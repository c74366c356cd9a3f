#pragma once
// The program's own pictures, vector drawings compiled in as Qt resources
// under ":/icons/<name>". Layouts name them with any letter case (".ico" and
// ".ICO" alike), so the lookup ignores case.
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>
#include <string_view>

class QPainter;
class QSvgRenderer;

namespace rl::ui {

// The resource path of a program image, or an empty string if there is none.
QString programImagePath(std::string_view name);

// A renderer over the image's vectors, keeping proportions when the target
// has another shape; an invalid renderer if there is no such program image.
std::unique_ptr<QSvgRenderer> programImageRenderer(std::string_view name);

// The program image's natural size in pixels; an invalid size if there is none.
QSize programImageSize(std::string_view name);

// Draws a program image as vectors into target (for printed pages); false if
// there is no such program image.
bool paintProgramImage(QPainter &painter, const QRectF &target, std::string_view name);

} // namespace rl::ui
