#pragma once
// The report runs: each counts itself a user of the files it reads (opening
// them through the file check when no other run has), walks its table in
// the progress window, shows the pages in the print preview, prints them
// when the player asks, and closes the files whose count returns to 0. The
// caller reopens and reloads what a run closed. GLOBALRESPONSE is 1 after a
// run that produced pages, 2 otherwise.
//
// What each prints is read from the buffers and figures when it starts:
// the round card prints the round CURRENTPOINTER names with the course in
// the course buffer and the round figures; the course report and the score
// card the courses named as the one in the course buffer; the totals page
// the overall figures.
#include "reports/core/report_kinds.h"

namespace rl {

struct DataFiles;
struct ProgramState;
struct Statistics;

void RUNREPORT(ReportKind kind, ProgramState &state, DataFiles &files, const Statistics &figures);

} // namespace rl
