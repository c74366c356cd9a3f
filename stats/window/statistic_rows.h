#pragma once
// The rows of figures of the main window's statistics panels and of the
// Totals window: a label, and after it the figure right-aligned in navy. The
// label takes the control number just before its figure's.
#include "platform/ui/layout.h"

#include <span>

namespace rl {

struct StatisticRow {
  int value; // control number of the figure; the label has the one before
  const char *label;
  int labelX, valueX, y;
  const char *picture;
  ui::Binding binding;
  int width = ui::kNatural, height = ui::kNatural; // of the figure
};

// Declares the rows; `points` sets the font size of labels and figures
// (0: the window's) and `rowHeight` the height of the labels and of the
// figures that do not give their own.
void addStatisticRows(ui::Layout &layout, std::span<const StatisticRow> rows, double points = 0,
                      int rowHeight = ui::kNatural);

} // namespace rl
