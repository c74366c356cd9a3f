#pragma once
// A plot saved to a file: a PNG picture, or a PDF page when the name ends in
// ".pdf".
#include <string>

class QChart;
class QImage;

namespace rl::chart {

// The name a plot is saved under: as given when it ends in ".png" or ".pdf"
// (in any case), else with ".png" added.
std::string plotFileName(const std::string &chosen);

// Writes the chart (which the call takes and deletes) to the file, with the
// heading (whose plot, of what, the day) under its title and documentTitle
// as the PDF's title, replacing the file only once the new one is complete.
// Empty on success, else what went wrong, naming the file.
std::string saveChart(QChart *chart, const std::string &documentTitle, const std::string &heading,
                      const std::string &path);

// The chart (which the call takes and deletes) with the heading under its
// title, as the picture saveChart writes: 1600 by 1000 pixels.
QImage chartImage(QChart *chart, const std::string &heading);

} // namespace rl::chart
