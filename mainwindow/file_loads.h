#pragma once
// The settings entry that remembers the player file, and the making of a new
// player file. The loads themselves are declared with the commands
// (main_commands.h).
#include "mainwindow/main_steps.h"
#include "records/data_files.h"

#include <string_view>

namespace rl {

inline constexpr std::string_view kSettingsFile = "Roundledger.INI";
inline constexpr std::string_view kSettingsSection = "CurrentFile";
inline constexpr std::string_view kSettingsEntry = "RoundledgerFile";
// The course file last used from another folder than its player file's.
inline constexpr std::string_view kCourseFileEntry = "CourseFile";

// The first player file's names.
inline constexpr std::string_view kExampleFile = "Example.rlg";
inline constexpr std::string_view kFirstPlayerFile = "Player1.RLG";

// Creates the player file named by ROUNDLEDGERFILE with its placeholder
// record, reporting each failed step, and leaves it closed. An existing file
// of that name is kept or replaced as `existing` says. True when the file
// was made.
bool CREATEPLAYERFILE(MainWindow &m, ExistingFile existing);

} // namespace rl
