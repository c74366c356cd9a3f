#pragma once
// The font a page item is measured and drawn with: the layout's typeface
// through the program's font mapping, sized in thousandths of an inch (the
// page's own unit) and unhinted, so a text measures the same on every device.
#include "platform/gui/style.h"

#include <QFont>

namespace rl::report {

QFont pageFont(const ui::FontSpec &spec);

} // namespace rl::report
