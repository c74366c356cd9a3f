#pragma once
// The main window's layout: menus, the sheet with its "ALL" tab, the round
// list, the toolbar, both statistics panels, the photo box and its buttons,
// and the "List By:" radio group, with the control numbers of main_controls.h.
// Positions are the design positions for a window 429 dialog units wide.
#include "platform/ui/layout.h"
#include "records/program_state.h"
#include "stats/statistics.h"

#include <string>
#include <string_view>

namespace rl {

// "'Roundledger'" padded with blanks to 40 characters, then " (", the player
// file's name without trailing blanks, and ")".
std::string mainWindowTitle(std::string_view playerFile);

// Statistics values and list-order radios are bound to the state and figures,
// which must outlive every window built from the layout.
ui::Layout mainWindowLayout(ProgramState &state, Statistics &figures);

} // namespace rl
