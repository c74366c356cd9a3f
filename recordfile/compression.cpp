// Run-length compression of records areas, bounded against damaged streams.
#include "recordfile/compression.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "recordfile/record_file.h"
#include "recordfile/short_copy.h"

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

// The end of the run of input[i]: eight bytes at a time, as records are
// mostly long runs of blanks and zeros.
std::size_t runEnd(std::string_view input, std::size_t i) {
  const char *const p = input.data();
  const std::uint64_t repeated = 0x0101010101010101ull * static_cast<unsigned char>(p[i]);
  std::size_t j = i + 1;
  for (; j + 8 <= input.size(); j += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + j, 8);
    if (const std::uint64_t differ = word ^ repeated) {
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(differ)
                                                                 : std::countl_zero(differ);
      return j + static_cast<std::size_t>(bit / 8);
    }
  }
  while (j < input.size() && p[j] == p[i])
    ++j;
  return j;
}

// The first position from i on where kShortestRun equal bytes begin, or the
// input's size. From a position where a run of equal bytes begins, that is
// where the next run long enough to encode begins. Eight bytes are looked at
// once: for each of the first five, whether it equals the three after it.
std::size_t nextRunStart(std::string_view input, std::size_t i) {
  static_assert(kShortestRun == 4);
  const char *const p = input.data();
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  for (; i + 8 <= input.size(); i += 5) {
    std::uint64_t word;
    std::memcpy(&word, p + i, 8);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    // Byte k of pairs is zero when bytes k and k + 1 are equal; equal marks
    // those bytes with their top bit.
    const std::uint64_t pairs = word ^ (word >> 8);
    const std::uint64_t equal = ~(((pairs & kLow7) + kLow7) | pairs | kLow7);
    const std::uint64_t runs = equal & (equal >> 8) & (equal >> 16) & 0x0000008080808080ull;
    if (runs) return i + static_cast<std::size_t>(std::countr_zero(runs) / 8);
  }
  for (; i + kShortestRun <= input.size(); ++i)
    if (p[i] == p[i + 1] && p[i] == p[i + 2] && p[i] == p[i + 3]) return i;
  return input.size();
}

} // namespace

bool compressRuns(std::string_view input, std::string &out) {
  out.clear();
  out.reserve(input.size() + input.size() / 64 + 8);
  std::size_t literalsFrom = 0;
  bool emitted = false;
  for (std::size_t i = 0; (i = nextRunStart(input, i)) < input.size();) {
    const std::size_t j = runEnd(input, i);
    appendCount(out, i + 1 - literalsFrom);
    out.append(input.substr(literalsFrom, i + 1 - literalsFrom));
    appendCount(out, j - i - 1);
    literalsFrom = j;
    emitted = true;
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

namespace {

// Most counts are below 128, one byte; the rest go the long way.
bool nextCount(std::string_view stream, std::size_t &pos, std::size_t limit, std::size_t &count) {
  if (pos < stream.size() && (static_cast<std::uint8_t>(stream[pos]) & 0x80) == 0) {
    count = static_cast<std::uint8_t>(stream[pos++]);
    return count <= limit;
  }
  return readCount(stream, pos, limit, count);
}

} // namespace

int RunReader::take(std::size_t n, char *dest) {
  return dest ? takeOrSkip<true>(n, dest) : takeOrSkip<false>(n, nullptr);
}

// Copying and skipping are compiled apart: the skip of a record's rest, as
// the check of every loaded leaf makes it, then only reads the counts.
template <bool kCopy> int RunReader::takeOrSkip(std::size_t n, char *dest) {
  // Locals, not members: stores through dest may alias any member, which
  // would make every step reload them.
  const std::string_view stream = stream_;
  const char *const data = stream.data();
  const std::size_t size = stream.size();
  std::size_t pos = pos_, literals = literals_, copies = copies_, left = left_;
  bool produced = produced_, literalsNext = literalsNext_;
  char last = last_;
  int failed = 0;
  while (n > 0) {
    // Whole groups (literals, then their run) that fit go in one step; a
    // group that does not fit, or does not read, goes the long way below,
    // which tells the damage. When n is at most what is left to produce (n
    // and left go down together), a group that fits in n needs no check of
    // its counts against what is left.
    if (n <= left)
      while (n > 0 && literals == 0 && copies == 0 && literalsNext) {
        std::size_t at = pos, literalCount = 0, runCount = 0;
        if (!nextCount(stream, at, n, literalCount) || literalCount > size - at) break;
        const char *const from = data + at;
        at += literalCount;
        if (!nextCount(stream, at, n - literalCount, runCount) ||
            (runCount > 0 && !produced && literalCount == 0))
          break;
        if (literalCount > 0) {
          if constexpr (kCopy) copyShort(dest, from, literalCount);
          last = from[literalCount - 1];
          produced = true;
        }
        if constexpr (kCopy) {
          fillShort(dest + literalCount, last, runCount);
          dest += literalCount + runCount;
        }
        pos = at;
        n -= literalCount + runCount;
        left -= literalCount + runCount;
      }
    if (n == 0) break;
    if (literals == 0 && copies == 0) {
      // The next group's count; what it produces is taken from left at
      // once, so a count never exceeds the bytes still to produce.
      std::size_t count = 0;
      if (literalsNext) {
        if (!nextCount(stream, pos, left, count) || count > size - pos) {
          failed = check::CompressedLiteralsTooLong;
          break;
        }
        literals = count;
        produced = produced || count > 0;
      } else {
        if (!nextCount(stream, pos, left, count) || (count > 0 && !produced)) {
          failed = check::CompressedRunTooLong;
          break;
        }
        copies = count;
      }
      literalsNext = !literalsNext;
      left -= count;
    }
    if (literals > 0) {
      const std::size_t k = std::min(n, literals);
      if constexpr (kCopy) copyShort(dest, data + pos, k), dest += k;
      pos += k;
      literals -= k;
      last = data[pos - 1];
      n -= k;
    } else if (copies > 0) {
      const std::size_t k = std::min(n, copies);
      if constexpr (kCopy) fillShort(dest, last, k), dest += k;
      copies -= k;
      n -= k;
    }
  }
  pos_ = pos, literals_ = literals, copies_ = copies, left_ = left;
  produced_ = produced, literalsNext_ = literalsNext, last_ = last;
  return failed;
}

// The whole stream at once: the same groups and checks as RunReader, without
// its bookkeeping for groups taken in parts.
int expandRuns(std::string_view stream, std::size_t produce, std::string &out) {
  out.resize(produce);
  char *dest = out.data();
  const char *const data = stream.data();
  std::size_t pos = 0, left = produce;
  bool produced = false, literalsNext = true;
  char last = 0;
  while (left > 0) {
    std::size_t count = 0;
    if (literalsNext) {
      if (!nextCount(stream, pos, left, count) || count > stream.size() - pos) {
        out.clear();
        return check::CompressedLiteralsTooLong;
      }
      if (count > 0) {
        copyShort(dest, data + pos, count);
        pos += count;
        last = data[pos - 1];
        produced = true;
      }
    } else {
      if (!nextCount(stream, pos, left, count) || (count > 0 && !produced)) {
        out.clear();
        return check::CompressedRunTooLong;
      }
      fillShort(dest, last, count);
    }
    dest += count;
    left -= count;
    literalsNext = !literalsNext;
  }
  return 0;
}

} // namespace rl
