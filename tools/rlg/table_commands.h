#pragma once
// The table-level commands of rlg. Each takes the arguments after its name
// and returns the process exit code (0 on success, 1 when the work failed,
// 2 for wrong usage), writing results to stdout and messages to stderr.
#include <string>
#include <vector>

namespace rl::rlg {

using Arguments = std::vector<std::string>;

int checkCommand(const Arguments &args);
int dumpCommand(const Arguments &args);
int exportRoundsCommand(const Arguments &args);
int importRoundsCommand(const Arguments &args);
int importCoursesCommand(const Arguments &args);
int reportCommand(const Arguments &args);
int handicapCommand(const Arguments &args);
int statsCommand(const Arguments &args);
int salvageCommand(const Arguments &args);
int backupsCommand(const Arguments &args);
int restoreCommand(const Arguments &args);

} // namespace rl::rlg
