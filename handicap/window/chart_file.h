#pragma once
// The Handicap Index plot saved to a file: a PNG picture, or a PDF page when
// the name ends in ".pdf".
#include "handicap/handicap_rounds.h"

#include <string>

namespace rl::handicapwin {

// The name the plot is saved under: as given when it ends in ".png" or
// ".pdf" (in any case), else with ".png" added.
std::string plotFileName(const std::string &chosen);

// Writes the plot of the figures to the file under the heading (whose
// record, the index, the day), replacing the file only once the new one is
// complete. Empty on success, else what went wrong, naming the file.
std::string savePlot(const handicap::HandicapFigures &figures, const std::string &heading,
                     const std::string &path);

} // namespace rl::handicapwin
