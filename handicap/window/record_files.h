#pragma once
// The scoring record of the Handicap Index window written out: as CSV, as a
// PDF through the report engine, or shown in the report preview, from which
// the golfer prints it or saves it as PDF as any report.
// Each page and file says whose record it is, the index and the day.
#include "handicap/handicap_rounds.h"

#include <string>

namespace rl::handicapwin {

// What heads the printed record and the saved plot: "Scoring record of
// Me.RLG: Handicap Index 13.0 (Low Handicap Index 11.3), on 07/26/24".
std::string recordHeading(const handicap::HandicapFigures &figures, const std::string &playerFile);

// Writes the record to the file, as CSV or, when the name ends in ".pdf",
// as PDF pages (replacing the file only once the new one is complete).
// Empty on success, else what went wrong, naming the file.
std::string saveRecord(const handicap::HandicapFigures &figures, const std::string &playerFile,
                       const std::string &path);

// The name the record is saved under: as chosen when it ends in ".csv" or
// ".pdf" (in any case), else with ".csv" added.
std::string recordFileName(const std::string &chosen);

// Shows the record's pages in the report preview, which prints them or
// saves them as PDF. Empty unless the pages could not be made: what went
// wrong.
std::string printRecord(const handicap::HandicapFigures &figures, const std::string &playerFile);

} // namespace rl::handicapwin
