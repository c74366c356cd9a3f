// One renderer for every device: the painter is scaled so that one unit is a
// thousandth of an inch of the page, and fonts are sized in that unit.
#include "platform/report/render.h"

#include "platform/gui/program_images.h"
#include "platform/report/page_font.h"

#include <QImage>
#include <QPainter>
#include <QPen>

namespace rl::report {
namespace {

QRectF rectOf(const Rect &at) {
  return QRectF(at.x, at.y, at.width, at.height);
}

Qt::Alignment alignmentOf(Justify justify) {
  switch (justify) {
  case Justify::Right:
    return Qt::AlignRight;
  case Justify::Centre:
    return Qt::AlignHCenter;
  default:
    return Qt::AlignLeft;
  }
}

// The thickness is in page units and scales with the page: 10 is a hundredth of an inch. Qt draws
// a width of 0 as one device pixel at any scale. Flat caps end a line exactly at its end points.
QPen penOf(Colour colour, int thickness) {
  QPen pen(ui::toQColor(colour));
  pen.setWidthF(thickness);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

void draw(QPainter &painter, const PageText &text) {
  painter.setFont(pageFont(text.font));
  painter.setPen(ui::toQColor(text.colour));
  painter.drawText(rectOf(text.at),
                   alignmentOf(text.justify) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                   text.text);
}

void draw(QPainter &painter, const PageLine &line) {
  painter.setPen(penOf(line.colour, line.thickness));
  // A box at 1000, 2000 with width 3000 and height 0 gives a level line from (1000, 2000) to
  // (4000, 2000).
  const QPointF from(line.at.x, line.at.y);
  painter.drawLine(from, from + QPointF(line.at.width, line.at.height));
}

void draw(QPainter &painter, const PageBox &box) {
  const QRectF rect = rectOf(box.at);
  // The fill goes first, since it would otherwise cover the inner half of the frame's stroke.
  if (box.fill) painter.fillRect(rect, ui::toQColor(*box.fill));
  if (box.frame) {
    painter.setPen(penOf(*box.frame, box.thickness));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
  }
}

void draw(QPainter &painter, const PagePicture &picture) {
  if (!picture.image) {
    ui::paintProgramImage(painter, rectOf(picture.at), picture.name);
    return;
  }
  // The image keeps its proportions: 200 x 100 pixels in a 1000 x 1000 box become 1000 x 500,
  // centred with 250 free above and below.
  const QSizeF size =
      QSizeF(picture.image->size()).scaled(rectOf(picture.at).size(), Qt::KeepAspectRatio);
  QRectF target(QPointF(), size);
  target.moveCenter(rectOf(picture.at).center());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, *picture.image);
}

} // namespace

// Save and restore keep the scaling from piling up when one painter draws several pages. Width and
// height scale separately, so a target of other proportions stretches the page.
void drawPage(QPainter &painter, const Page &page, const QRectF &target) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.translate(target.topLeft());
  painter.scale(target.width() / page.width, target.height() / page.height);
  // White paper is laid under the items and covers whatever the target held.
  painter.fillRect(QRectF(0, 0, page.width, page.height), Qt::white);
  for (const PageItem &item : page.items)
    std::visit([&painter](const auto &each) { draw(painter, each); }, item);
  painter.restore();
}

} // namespace rl::report
