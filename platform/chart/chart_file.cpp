// Saving a plot; see chart_file.h.
#include "platform/chart/chart_file.h"

#include "platform/output_file.h"

#include <QChart>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>

namespace rl::chart {

namespace {

// The plot is laid out at this size whatever the window's, so saved files
// look alike, and drawn twice as large in a picture (1600 by 1000 pixels) or
// scaled to fill an A4 landscape page.
const QSizeF kPlotSize(800, 500);

bool isPdf(const QString &path) {
  return QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) == 0;
}

void draw(QGraphicsScene &scene, QPainter &painter, const QRectF &target) {
  painter.setRenderHint(QPainter::Antialiasing);
  scene.render(&painter, target, scene.sceneRect(), Qt::KeepAspectRatio);
}

// Puts the chart into the scene (which owns it from then on) at the plot's
// size, the heading under its title: a saved or printed plot leaves the
// window, so it says whose it is and of what.
void stage(QGraphicsScene &scene, QChart *chart, const std::string &heading) {
  scene.addItem(chart);
  chart->setTitle(chart->title().toHtmlEscaped() + "<br><span style=\"font-weight:normal\">" +
                  QString::fromStdString(heading).toHtmlEscaped() + "</span>");
  chart->setGeometry(QRectF(QPointF(0, 0), kPlotSize));
  scene.setSceneRect(chart->geometry());
}

QImage imageOf(QGraphicsScene &scene) {
  QImage image(2 * kPlotSize.toSize(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  draw(scene, painter, image.rect());
  return image;
}

} // namespace

std::string plotFileName(const std::string &chosen) {
  const QString suffix = QFileInfo(QString::fromStdString(chosen)).suffix();
  const bool known = suffix.compare("png", Qt::CaseInsensitive) == 0 ||
                     suffix.compare("pdf", Qt::CaseInsensitive) == 0;
  return known ? chosen : chosen + ".png";
}

std::string saveChart(QChart *chart, const std::string &documentTitle, const std::string &heading,
                      const std::string &path) {
  QGraphicsScene scene;
  stage(scene, chart, heading);

  const QString name = QString::fromStdString(path);
  OutputFile out(path);
  if (!out.refusal().empty()) return out.refusal();
  QFile file(QString::fromStdString(out.temporaryPath()));
  if (!file.open(QIODevice::WriteOnly))
    return path + " cannot be written: " + file.errorString().toStdString();
  if (isPdf(name)) {
    QPdfWriter pdf(&file);
    pdf.setTitle(QString::fromStdString(documentTitle + " - " + heading));
    pdf.setCreator("Roundledger");
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setResolution(300);
    QPainter painter(&pdf);
    draw(scene, painter, QRectF(painter.viewport()));
  } else {
    QImageWriter writer(&file, "png");
    if (!writer.write(imageOf(scene)))
      return path + " cannot be written: " + writer.errorString().toStdString();
  }
  file.close();
  if (file.error() != QFileDevice::NoError)
    return path + " cannot be written: " + file.errorString().toStdString();
  return out.commit();
}

QImage chartImage(QChart *chart, const std::string &heading) {
  QGraphicsScene scene;
  stage(scene, chart, heading);
  return imageOf(scene);
}

} // namespace rl::chart
