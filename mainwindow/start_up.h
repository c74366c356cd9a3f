#pragma once
// From an open main window to its event loop, and back out: the player file
// is chosen (the remembered one, else "Example.rlg", else a new
// "Player1.RLG"), both files are loaded, the splash is shown and, after a
// first-time creation, the "New File Opened" notice.
#include "mainwindow/main_context.h"

namespace rl {

// The first player file's names.
inline constexpr std::string_view kExampleFile = "Example.rlg";
inline constexpr std::string_view kFirstPlayerFile = "Player1.RLG";

// Start-up from the choice of tab and list order to the notice. A
// "Player1.RLG" that exists already is opened, never created over.
void STARTUP(MainContext &m);

// Closes the player file and the course file (which commits them).
void SHUTDOWN(MainContext &m);

} // namespace rl
