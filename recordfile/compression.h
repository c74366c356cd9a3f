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

// Reads the bytes a stream expands to, in order and on demand, with the same
// checks as expandRuns: a page's records can be searched or skipped without
// expanding the whole area first.
class RunReader {
public:
  RunReader(std::string_view stream, std::size_t produce) : stream_(stream), left_(produce) {}
  // Copies the next n bytes to dest, or skips them when dest is null. 0, 522
  // or 530; asking for more than the stream produces is 530 or 522 as well.
  int take(std::size_t n, char *dest);
  // Bytes still to produce.
  std::size_t left() const { return left_ + literals_ + copies_; }
  // Stream bytes not read so far.
  std::size_t unread() const { return stream_.size() - pos_; }
  // Whether the next stream byte is a 0 count, as an encoder writes one
  // after a final run.
  bool nextIsZeroCount() const { return pos_ < stream_.size() && stream_[pos_] == 0; }

private:
  template <bool kCopy> int takeOrSkip(std::size_t n, char *dest);

  std::string_view stream_;
  std::size_t left_; // still to produce beyond the current group
  std::size_t pos_ = 0;
  std::size_t literals_ = 0; // of the current group, not yet taken
  std::size_t copies_ = 0;   // of the current run, not yet taken
  bool produced_ = false;    // a byte exists to repeat
  bool literalsNext_ = true; // the next count read is a literal count
  char last_ = 0;
};

} // namespace rl
