#pragma once
// The two dialogs of the print preview, and the correction of a number typed
// outside a spin box's range that the preview and both dialogs share.
#include "platform/ui/layout.h"

#include <cstdint>
#include <string_view>

namespace rl::preview {

// The bound nearest to a typed value outside the range: the upper bound for
// a value too high, the lower for one too low; current when what was typed
// is no number at all.
std::int32_t nearestBound(const ui::Range &range, std::string_view typed, std::int32_t current);

// "Jump to a Report Page": the page to show, the chosen one after OK, else
// currentPage.
std::int32_t JUMPTOPAGE(std::int32_t currentPage, std::int32_t pageCount);

// "Change the Report Display": the spin boxes change the caller's variables
// directly, so every change stays when the dialog closes.
void SELECTDISPLAY(std::int32_t &pagesAcross, std::int32_t &pagesDown);

} // namespace rl::preview
