// Applying the layout adaptation; see resolution.h.
#include "mainwindow/resolution.h"

#include "mainwindow/layout_adaptation.h"
#include "mainwindow/main_controls.h"

namespace rl {

namespace {

DesignLayout designOf(const ui::Layout &layout) {
  return [&layout](int control) { return layout.control(control).at; };
}

void place(ui::Window &window, const ui::Layout &layout, const ControlPlacement &p) {
  if (p.fontPoints) window.setFontSize(p.control, *p.fontPoints);
  ui::Rect at = layout.control(p.control).at; // natural sizes stay natural
  at.x = p.x.value_or(at.x);
  at.y = p.y.value_or(at.y);
  at.width = p.width.value_or(at.width);
  at.height = p.height.value_or(at.height);
  window.setPosition(p.control, at);
}

} // namespace

void RESOLUTION(ui::Window &window, const ui::Layout &layout, const Decimal &factor) {
  for (const ControlPlacement &p : resolutionPlacements(factor, designOf(layout)))
    place(window, layout, p);
}

void adaptMainLayout(ui::Window &window, const ui::Layout &layout) {
  if (needsLayoutAdaptation(window.width())) {
    if (const auto factor = layoutFactorFor(designOf(layout), window.width(), window.height())) {
      RESOLUTION(window, layout, *factor);
      return;
    }
  }
  for (const ControlPlacement &p : resolutionPlacements(Decimal(1), designOf(layout)))
    if (p.control >= mainwin::IMAGEBUTTON && p.control <= mainwin::ADDBUTTON3)
      place(window, layout, p);
}

} // namespace rl
