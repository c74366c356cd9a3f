#pragma once
// The round selected in the list, read from the player file and shown with
// its course and its figures.
#include "mainwindow/main_commands.h"
#include "mainwindow/main_steps.h"

namespace rl {

// Shows slot 1 of the round in the record buffer in the photo box, sized to
// the picture within 165 by 90 (100 by 60 for the default picture).
void REFRESHPHOTOBOX(MainWindow &m);

} // namespace rl
