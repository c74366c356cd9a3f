#pragma once
// The round selected in the list, read from the player file and shown with
// its course and its figures.
#include "mainwindow/main_commands.h"
#include "mainwindow/main_steps.h"

namespace rl {

// DISPLAYSELECTION (main_commands.h) reads the selected round into the record buffer
// (CURRENTPOINTER, and CURRENTRECORD as read), the last course-list entry with its course name and
// tee into the course buffer, computes the round's figures and redraws the
// window. A course tab whose list has become empty is removed. With no
// rounds at all the round figures are zero. LISTSELECTION runs it when the
// player selects another entry of the list.

// Shows slot 1 of the round in the record buffer in the photo box, sized to
// the picture within 165 by 90 (100 by 60 for the default picture).
void REFRESHPHOTOBOX(MainWindow &m);

} // namespace rl
