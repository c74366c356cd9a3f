#pragma once
// Draws a finished page onto any paint device (a printer, a PDF writer, an
// SVG generator, an image), the whole page scaled into target.
#include "platform/report/page.h"

#include <QRectF>

class QPainter;

namespace rl::report {

void drawPage(QPainter &painter, const Page &page, const QRectF &target);

} // namespace rl::report
