#pragma once
// Who makes the program, as the About window, the splash and the Help menu
// name it. The program has no web site of its own: its home page is the
// start page of its bundled help.
#include <string>
#include <string_view>

#include "roundledger_version.h"

namespace rl {

inline constexpr std::string_view kMakerName = "The Roundledger Developers";
inline constexpr std::string_view kMakerMenuText = "The Roundledger &Developers";
inline constexpr std::string_view kMakerYearLine = "Copyright 2026 The Roundledger Developers";
// The maker's page: a page of the bundled help, shown by the help window.
inline constexpr std::string_view kMakerAddress = "Roundledger Help: About";
inline constexpr std::string_view kMakerTopic = "~makers";

// "Version 5.1", as the splash and the About window show it.
inline std::string versionText() {
  return std::string("Version ") + kVersion;
}

// The home page (the help's contents) and the maker's page.
void OPENHOMEPAGE();
void OPENMAKERPAGE();

} // namespace rl
