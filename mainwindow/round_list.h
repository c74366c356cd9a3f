#pragma once
// Upkeep of the round lists: a round joins ALLQUEUE in the current order,
// a round's entries leave the lists, a round added but not yet saved is
// taken back out of the file, the list order changes, and a round stays
// selected across a rebuild of the list.
#include "mainwindow/main_commands.h"
#include "mainwindow/main_steps.h"

namespace rl {

// Adds the round in the record buffer, the record the player file read or
// wrote last, to ALLQUEUE in the order of LISTBYSCORE. The list control is
// redrawn by the caller once its changes are done.
void INSERTQUEUE(MainWindow &m);

// Removes every ALLQUEUE entry of the player file's current record and, under
// a course tab, rebuilds TABQUEUE.
void DELETEQUEUE(MainWindow &m);
// Removes every ALLQUEUE entry of the round with that record number.
void removeRoundEntries(ProgramState &s, std::int32_t recordNumber);

// Takes the pending round PENDINGADD (if any) back out of the file and the
// lists: its transaction is rolled back, or, when it was added outside one,
// the record is deleted.
void DELETEPENDINGADD(MainWindow &m);

// Selects the shown round again after its list was rebuilt: the entry of
// CURRENTPOINTER when it is still listed, otherwise the entry at the
// position that was selected (or the last one when the list got shorter).
// The photo box shows the round in the record buffer.
void SELECTCURRENTENTRY(MainWindow &m);

} // namespace rl
