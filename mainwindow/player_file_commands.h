#pragma once
// The File menu's three player-file commands. Each asks for a file name in a
// file dialog; cancelling it changes nothing. Otherwise the chosen file
// becomes the player file and is loaded (OPENROUNDLEDGER), which remembers it
// in the settings file once it opens.
#include "mainwindow/main_context.h"

namespace rl {

// The file dialogs' filter: the player files, and all files.
inline constexpr std::string_view kPlayerFileFilter = "Roundledger|*.RLG|ALL|*.*";

// "Create a New Roundledger File": a new player file holding only its
// placeholder record (an existing file is replaced only after the dialog's
// own confirmation).
void NEWPLAYERFILE(MainContext &m);
// "Open a Different Roundledger File": an existing file.
void OPENPLAYERFILE(MainContext &m);
// "Save Roundledger File As ...": the closed player file is copied to the
// chosen name, which is the player file from then on; the old file stays.
void SAVEPLAYERFILEAS(MainContext &m);

} // namespace rl
