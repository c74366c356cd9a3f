#pragma once
// The settings entry that remembers the player file, and the making of a new
// player file. The loads themselves (main_commands.h):
//
// OPENCOURSE opens the course file (creating it, with its placeholder, when
// it does not exist), purges the records marked deleted or without a name,
// and rebuilds CQUEUE and COURSENUMBER.
//
// OPENROUNDLEDGER reopens the player file named by ROUNDLEDGERFILE, purges
// its superseded records, re-links every round to its course (writing back
// what changed), and rebuilds ALLQUEUE, COURSEQUEUE, the course tabs, the
// overall figures and the shown round. When the file cannot be opened it
// posts the "New Player File" command and leaves the lists as they were;
// only a successful open is remembered in the settings file, by its full
// name.
//
// Both passes run inside a transaction on their file.
#include "mainwindow/main_steps.h"

#include <string_view>

namespace rl {

inline constexpr std::string_view kSettingsFile = "Roundledger.INI";
inline constexpr std::string_view kSettingsSection = "CurrentFile";
inline constexpr std::string_view kSettingsEntry = "RoundledgerFile";

// The first player file's names.
inline constexpr std::string_view kExampleFile = "Example.rlg";
inline constexpr std::string_view kFirstPlayerFile = "Player1.RLG";

// Creates the player file named by ROUNDLEDGERFILE with its placeholder
// record, reporting each failed step, and leaves it closed.
void CREATEPLAYERFILE(MainWindow &m);

} // namespace rl
