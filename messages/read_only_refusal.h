#pragma once
// The refusal of a change to a data file that cannot be written (open only
// for reading, or never made in a folder that may not be written).
#include <string>

namespace rl {

// Says, naming the file, that the change cannot be saved; `what` is
// "player file" or "course file".
void refuseReadOnlyChange(const std::string &what, const std::string &path);

} // namespace rl
