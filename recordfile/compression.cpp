// Run-length compression of records areas, bounded against damaged streams.
#include "recordfile/compression.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

int RunReader::take(std::size_t n, char *dest) {
  while (n > 0) {
    if (literals_ > 0) {
      const std::size_t k = std::min(n, literals_);
      if (dest) std::memcpy(dest, stream_.data() + pos_, k), dest += k;
      pos_ += k;
      literals_ -= k;
      last_ = stream_[pos_ - 1];
      n -= k;
      continue;
    }
    if (copies_ > 0) {
      const std::size_t k = std::min(n, copies_);
      if (dest) std::memset(dest, last_, k), dest += k;
      copies_ -= k;
      n -= k;
      continue;
    }
    // The next group's count; what it produces is taken from left_ at once,
    // so a count never exceeds the bytes still to produce.
    std::size_t count = 0;
    if (literalsNext_) {
      if (!readCount(stream_, pos_, left_, count) || count > stream_.size() - pos_)
        return check::CompressedLiteralsTooLong;
      literals_ = count;
      produced_ = produced_ || count > 0;
    } else {
      if (!readCount(stream_, pos_, left_, count) || (count > 0 && !produced_))
        return check::CompressedRunTooLong;
      copies_ = count;
    }
    literalsNext_ = !literalsNext_;
    left_ -= count;
  }
  return 0;
}

int expandRuns(std::string_view stream, std::size_t produce, std::string &out) {
  out.resize(produce);
  RunReader reader(stream, produce);
  const int failed = reader.take(produce, out.data());
  if (failed) out.clear();
  return failed;
}

} // namespace rl
