#pragma once
// The refusal of a change to a data file that is open only for reading.
#include <string>

namespace rl {

// Says, naming the file, that the change cannot be saved; `what` is
// "player file" or "course file".
void refuseReadOnlyChange(const std::string &what, const std::string &path);

} // namespace rl
