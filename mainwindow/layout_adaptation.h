#pragma once
// Enlargement of the main window's layout on wide screens.
//
// The main window is designed for a window 429 dialog units wide. When the
// maximized window is wider, its controls are moved (and some enlarged) by a
// factor of 1.55 and the statistics texts are raised to 10 points. Every new
// value is base x factor (x a further factor for two values), cut to its
// whole part: 203 x 1.55 = 314.65 gives 314.
//
// The sheet holds every other control, and at 1.55 it reaches 650 units to
// the right and 400 down: the layout drawn for a window maximized on a 1366
// by 768 desktop. Every adapted window shows that one layout, drawn larger or
// smaller as a whole (positions, sizes, fonts and pictures together) where
// the window is not the size it was drawn for: smaller until it fits a
// window too small for it, larger until it fills a window larger than the
// one it was drawn for. Room left across centres it, room left below
// lengthens the round list. A window too low to hold even the design
// layout's sheet keeps the design layout.
#include "platform/decimal.h"
#include "platform/ui/geometry.h"

#include <functional>
#include <optional>
#include <vector>

namespace rl {

inline constexpr int kDesignWindowWidth = 429;

// A control's rectangle as the layout declares it.
using DesignLayout = std::function<ui::Rect(int control)>;

// One assignment of the adaptation; unset members stay as they are.
struct ControlPlacement {
  int control = 0;
  std::optional<int> x{}, y{}, width{}, height{}, fontPoints{};
  friend bool operator==(const ControlPlacement &, const ControlPlacement &) = default;
};

// Whether a window this many dialog units wide is adapted (width / 429 > 1).
bool needsLayoutAdaptation(int windowWidth);

// The assignments at the given factor, in the order they are made: photo
// buttons, photo box, sheet, headings and list, statistics, list-order
// controls, toolbar buttons. Design positions come from the window layout.
// extraHeight units below lengthen the sheet and the round list, and move the
// list-order controls under the list down with it.
std::vector<ControlPlacement> resolutionPlacements(const Decimal &factor,
                                                   const DesignLayout &design, int extraHeight = 0);

// The client area (pixels) of a window maximized on the desktop the adapted
// layout was drawn for; up to this size it is drawn as it is.
inline constexpr int kDrawnForWidth = 1366;
inline constexpr int kDrawnForHeight = 768;

// The adaptation's factor.
inline const Decimal kLayoutFactor{"1.55"};

// How the main window is laid out in a client area of this many design
// units; beyondDrawnSize: the area is larger, in pixels, than the one the
// adapted layout was drawn for.
struct LayoutFit {
  bool adapted = false; // the layout at 1.55; else the design layout
  double zoom = 1;      // the whole layout drawn this much larger
  int shiftX = 0;       // units at the zoom: centres the layout across
  int extraHeight = 0;  // units at the zoom: room below, for the round list
  friend bool operator==(const LayoutFit &, const LayoutFit &) = default;
};
LayoutFit layoutFitFor(const DesignLayout &design, int clientWidth, int clientHeight,
                       bool beyondDrawnSize);

} // namespace rl
