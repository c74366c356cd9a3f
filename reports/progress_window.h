#pragma once
// The progress window of a report run: a bar, the percentage as text and a
// Cancel button, over a pass that advances in slices from the window's
// timer so that the window repaints and Cancel is handled between slices.
#include "platform/ui/layout.h"

#include <cstdint>

namespace rl {

class ReportPass;

namespace progresswin {

// Control numbers, in declaration order.
enum : int { THERMOMETER = 1, USERSTRING, PCTTEXT, CANCEL };

// The window as it is declared: caption "Progress...", the bar bound to
// thermometer (0 to 100).
ui::Layout progressLayout(std::uint8_t &thermometer);

// Runs the pass in the progress window until it is exhausted, cancelled or
// the window is closed. True when the pass ran to its end (the pages go to
// the preview); false when nothing passed, the player cancelled or closed
// the window.
bool RUNPASS(ReportPass &pass);

} // namespace progresswin
} // namespace rl
