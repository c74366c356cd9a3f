#pragma once
// Applies the wide-screen layout adaptation to the open main window.
#include "platform/decimal.h"
#include "platform/ui/layout.h"
#include "platform/ui/window.h"

namespace rl {

// Moves, enlarges and re-fonts the controls by the factor (see
// layout_adaptation.h), with extraHeight units more for the round list;
// layout is the one the window was built from.
void RESOLUTION(ui::Window &window, const ui::Layout &layout, const Decimal &factor,
                int extraHeight = 0);

// Start-up's step, and again whenever the window changes size: a window
// wider than the design is adapted, drawn smaller where it would not fit and
// larger where the window is larger than the one the layout was drawn for.
// A window left as designed gets its photo buttons at their design positions
// below the photo box.
void adaptMainLayout(ui::Window &window, const ui::Layout &layout);

} // namespace rl
