// The style that follows a window's zoom; see zoom_style.h.
#include "platform/ui/zoom_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QWidget>

#include <cmath>

namespace rl::ui {

namespace {

// Enlarges the style's indicator and scroll bar sizes by a zoom kept as a property on the
// top-level window: setStyleZoom writes it, and ZoomStyle, installed once by useZoomStyle, reads
// it on each query for those sizes.
constexpr char kZoomProperty[] = "roundledgerZoom";

class ZoomStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;

  int pixelMetric(PixelMetric metric, const QStyleOption *option,
                  const QWidget *widget) const override {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
      // A size of 13 at zoom 1.5 is 19.5 and becomes 20.
      return int(std::lround(size * zoomOf(widget)));
    default:
      return size;
    }
  }

private:
  static double zoomOf(const QWidget *widget) {
    if (!widget) return 1;
    const double zoom = widget->window()->property(kZoomProperty).toDouble();
    // A window without the property reads as 0, so it counts as 1, as does a zoom of 0.8.
    return zoom > 1 ? zoom : 1;
  }
};

} // namespace

void useZoomStyle() {
  if (dynamic_cast<ZoomStyle *>(QApplication::style())) return;
  // The application's own style beneath, as the desktop chose it.
  QApplication::setStyle(new ZoomStyle(QApplication::style()->name()));
}

void setStyleZoom(QWidget &top, double zoom) {
  top.setProperty(kZoomProperty, zoom);
}

} // namespace rl::ui
