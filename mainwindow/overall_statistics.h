#pragma once
// The overall figures of the selected tab, computed from the player file and
// the course file, and the figures of the shown round. TOTALS runs the pass
// over the player file inside a transaction on it; the course records it
// needs come from the course file by record number. CURRENTTAB is set to the
// selected tab on the way.
#include "mainwindow/main_context.h"

namespace rl {

void TOTALS(MainContext &m);
void ZEROTOTALS(MainContext &m);

// TOTALS, or only ZEROTOTALS when ALLQUEUE is empty, as the main window's
// commands recompute the figures after a change.
void RECOMPUTETOTALS(MainContext &m);

// ROUNDADD on the round and course buffers.
void ROUNDADD(MainContext &m);

} // namespace rl
