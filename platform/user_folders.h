#pragma once
// The user's folders for this program, as the XDG base directories name
// them: settings under $XDG_CONFIG_HOME (default ~/.config), kept data such
// as the backups under $XDG_DATA_HOME (default ~/.local/share), each in a
// folder "Roundledger". A variable that is unset or not an absolute path is
// ignored, as the XDG rules ask.
#include <string>

namespace rl {

std::string programConfigFolder();
std::string programDataFolder();

} // namespace rl
