#pragma once
// Run-length compression of a page's records area.
//
// The stream is a sequence of groups: a count of literal bytes, the literals,
// then a count of further copies of the last literal. Counts are written in
// 7-bit groups, least significant first, bit 7 set when another byte follows.
// Only runs of at least 4 equal bytes are encoded as runs.
#include <cstddef>
#include <string>
#include <string_view>

namespace rl {

// Compresses input into out. Returns false (out left empty) when the input
// holds no run worth encoding, so the caller stores it as it is.
bool compressRuns(std::string_view input, std::string &out);

// Expands a stream into exactly `produce` bytes. Returns 0, or the
// consistency check of the damage: 522 for literals (or a literal count) that
// do not fit, 530 for a run that does not fit or has no byte to repeat.
int expandRuns(std::string_view stream, std::size_t produce, std::string &out);

} // namespace rl
