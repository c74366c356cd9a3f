// Run-length compression of records areas, bounded against damaged streams.
#include "recordfile/compression.h"

#include <cstdint>

#include "recordfile/record_file.h"

namespace rl {

namespace {

constexpr std::size_t kShortestRun = 4;

void appendCount(std::string &out, std::size_t count) {
  while (count >= 0x80) {
    out.push_back(static_cast<char>(0x80 | (count & 0x7F)));
    count >>= 7;
  }
  out.push_back(static_cast<char>(count));
}

// Reads a count at pos; false when the stream ends inside it or the value
// exceeds limit (a count never needs more than the bytes still to produce).
bool readCount(std::string_view stream, std::size_t &pos, std::size_t limit, std::size_t &count) {
  std::uint64_t value = 0;
  for (int shift = 0; pos < stream.size(); shift += 7) {
    const auto byte = static_cast<std::uint8_t>(stream[pos++]);
    value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if (value > limit) return false;
    if ((byte & 0x80) == 0) {
      count = static_cast<std::size_t>(value);
      return true;
    }
    if (shift >= 28) return false;
  }
  return false;
}

} // namespace

bool compressRuns(std::string_view input, std::string &out) {
  out.clear();
  std::size_t literalsFrom = 0;
  bool emitted = false;
  for (std::size_t i = 0; i < input.size();) {
    std::size_t j = i + 1;
    while (j < input.size() && input[j] == input[i])
      ++j;
    if (j - i >= kShortestRun) {
      appendCount(out, i + 1 - literalsFrom);
      out.append(input.substr(literalsFrom, i + 1 - literalsFrom));
      appendCount(out, j - i - 1);
      literalsFrom = j;
      emitted = true;
    }
    i = j;
  }
  if (!emitted) {
    out.clear();
    return false;
  }
  appendCount(out, input.size() - literalsFrom);
  out.append(input.substr(literalsFrom));
  return true;
}

int expandRuns(std::string_view stream, std::size_t produce, std::string &out) {
  out.clear();
  out.reserve(produce);
  std::size_t pos = 0;
  while (true) {
    std::size_t literals = 0;
    if (!readCount(stream, pos, produce - out.size(), literals) || literals > stream.size() - pos)
      return check::CompressedLiteralsTooLong;
    out.append(stream.substr(pos, literals));
    pos += literals;
    if (out.size() == produce) return 0;
    std::size_t copies = 0;
    if (!readCount(stream, pos, produce - out.size(), copies) || (copies > 0 && out.empty()))
      return check::CompressedRunTooLong;
    if (copies > 0) out.append(copies, out.back());
    if (out.size() == produce) return 0;
  }
}

} // namespace rl
