// Encoding of the file header and block table arithmetic.
#include "recordfile/file_header.h"

#include <cstring>

#include "recordfile/record_kinds.h"

namespace rl {

namespace {
// Converts the file header between its 512 stored bytes and FileHeader, and answers questions
// about page numbers from the block table. decode() and encode() must agree on each position and
// byte order. The lookups assume a table that passes blocksConsistent().
constexpr std::size_t kStartTable = 32;
// 32 + 4 * 60 = 272, and another 240 bytes end exactly at 512.
constexpr std::size_t kEndTable = kStartTable + 4 * kClassCount;
} // namespace

bool FileHeader::decode(std::string_view bytes) {
  if (bytes.size() < kHeaderSize || bytes.substr(14, 4) != kMagic) return false;
  logStart = readLittle32(bytes, 6);
  logEnd = readLittle32(bytes, 10);
  reserved = readLittle16(bytes, 18);
  // This counter is big-endian, unlike the numbers around it; encode() matches.
  lastIssued = readBig32(bytes, 20);
  changeCounter = readLittle32(bytes, 24);
  root = readLittle32(bytes, 28);
  for (int i = 0; i < kClassCount; ++i) {
    start[i] = readLittle32(bytes, kStartTable + 4 * i);
    end[i] = readLittle32(bytes, kEndTable + 4 * i);
  }
  return true;
}

// Positions follow from the order of the appends alone, so moving or resizing one shifts all that
// follow.
std::string FileHeader::encode() const {
  std::string out;
  out.reserve(kHeaderSize);
  appendLittle32(out, 0);
  appendLittle16(out, kHeaderSize);
  appendLittle32(out, logStart);
  appendLittle32(out, logEnd);
  out.append(kMagic, 4);
  appendLittle16(out, reserved);
  appendBig32(out, lastIssued);
  appendLittle32(out, changeCounter);
  appendLittle32(out, static_cast<std::uint32_t>(root));
  for (auto value : start)
    appendLittle32(out, value);
  for (auto value : end)
    appendLittle32(out, value);
  return out;
}

int FileHeader::classOf(std::int64_t number) const {
  if (number < 0) return 0;
  for (int i = 1; i <= kLargestClass; ++i) {
    // With class 3 from 10 to 16, number 13 gives 3 but 14 gives 0, being inside a page.
    if (number >= start[i] && number < end[i]) return (number - start[i]) % i == 0 ? i : 0;
  }
  return 0;
}

std::uint64_t FileHeader::endOfData() const {
  for (int i = kLargestClass; i >= 1; --i) {
    if (end[i] != start[i]) return pageOffset(end[i]);
  }
  return kHeaderSize;
}

bool FileHeader::blocksConsistent() const {
  if (start[0] != 0 || end[0] != 0 || start[1] != 0) return false;
  for (int i = 1; i <= kLargestClass; ++i) {
    // Testing start against end first keeps the unsigned subtraction from wrapping. Gaps between
    // blocks are allowed.
    if (start[i] > end[i] || (end[i] - start[i]) % i != 0 || end[i - 1] > start[i]) return false;
  }
  // Page offsets must stay within what the header's 32-bit log fields reach.
  return pageOffset(end[kLargestClass]) <= 0xFFFFFFFFu - kHeaderSize;
}

} // namespace rl
