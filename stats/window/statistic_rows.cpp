// Rows of figures; see statistic_rows.h.
#include "stats/window/statistic_rows.h"

namespace rl {

// Each row makes two controls, label first, so the numbers of two figures must lie at least two
// apart: a figure numbered 3 puts its label at 2.
void addStatisticRows(ui::Layout &l, std::span<const StatisticRow> rows, double points,
                      int rowHeight) {
  for (const StatisticRow &row : rows) {
    const int height = row.height == ui::kNatural ? rowHeight : row.height;
    l.text(row.label, {row.labelX, row.y, ui::kNatural, rowHeight}, row.value - 1).fontSize(points);
    l.value(row.binding, row.picture, {row.valueX, row.y, row.width, height}, row.value)
        .fontSize(points)
        .textColour(ui::kNavy)
        .align(ui::Justify::Right);
  }
}

} // namespace rl
