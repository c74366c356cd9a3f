// Applying the layout adaptation; see resolution.h.
#include "mainwindow/resolution.h"

#include "mainwindow/layout_adaptation.h"
#include "mainwindow/main_controls.h"

namespace rl {

namespace {

// The returned function keeps a reference to the layout, so it must not outlive it; both users
// here finish with it within their own call.
DesignLayout designOf(const ui::Layout &layout) {
  return [&layout](int control) { return layout.control(control).at; };
}

// Values the placement leaves out come from the design layout, not from the control's present
// position, so repeated calls do not add up.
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

void RESOLUTION(ui::Window &window, const ui::Layout &layout, const Decimal &factor,
                int extraHeight) {
  for (const ControlPlacement &p : resolutionPlacements(factor, designOf(layout), extraHeight))
    place(window, layout, p);
}

void adaptMainLayout(ui::Window &window, const ui::Layout &layout) {
  const ui::DialogUnits &units = window.designUnits();
  const QSize room = window.clientPixels();
  // The window's room is compared in dialog units, but the drawn-for size in pixels; exceeding it
  // in one direction is enough.
  const LayoutFit fit =
      layoutFitFor(designOf(layout), units.toUnitsX(room.width()), units.toUnitsY(room.height()),
                   room.width() > kDrawnForWidth || room.height() > kDrawnForHeight);
  if (fit.adapted) {
    RESOLUTION(window, layout, kLayoutFactor, fit.extraHeight);
  } else {
    // The design layout, as a window made smaller again needs it back; the
    // photo buttons have no design position of their own.
    for (const ControlPlacement &p : resolutionPlacements(Decimal(1), designOf(layout))) {
      // An earlier adaptation may have enlarged this font, and setting the position alone would
      // leave it so.
      window.setFont(p.control, layout.control(p.control).font);
      // The test relies on the photo controls having consecutive numbers from IMAGEBUTTON to
      // ADDBUTTON3.
      if (p.control >= mainwin::IMAGEBUTTON && p.control <= mainwin::ADDBUTTON3)
        place(window, layout, p);
      else
        window.setPosition(p.control, layout.control(p.control).at);
    }
  }
  // Set after both branches, so that a zoom or shift from an earlier window size does not linger.
  window.setZoom(fit.zoom, fit.shiftX);
}

} // namespace rl
