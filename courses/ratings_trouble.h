#pragma once
// What the player is told when the tee ratings of the course file cannot be
// read or written.
#include <string>

namespace rl {

// "<what> the course file "<path>": <error text> (<error>)." under the
// caption "Course Ratings"; what is, say, "The ratings of Oak (Red) could
// not be saved in".
void tellRatingsTrouble(const std::string &what, const std::string &path, int error);

} // namespace rl
