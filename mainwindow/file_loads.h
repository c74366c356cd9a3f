#pragma once
// The two loads that fill the working lists from the files, and the settings
// entry that remembers the player file.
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
// only a successful open is remembered in the settings file.
//
// Both passes run inside a transaction on their file.
#include "mainwindow/main_context.h"

#include <string_view>

namespace rl {

inline constexpr std::string_view kSettingsFile = "Roundledger.INI";
inline constexpr std::string_view kSettingsSection = "CurrentFile";
inline constexpr std::string_view kSettingsEntry = "RoundledgerFile";

void OPENCOURSE(MainContext &m);
void OPENROUNDLEDGER(MainContext &m);

// Creates the player file named by ROUNDLEDGERFILE with its placeholder
// record, reporting each failed step, and leaves it closed.
void CREATEPLAYERFILE(MainContext &m);

} // namespace rl
