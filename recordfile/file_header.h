#pragma once
// The 512-byte file header of a record file and its block table.
//
// Pages are numbered in 256-byte units after the header: page n starts at
// 512 + 256 n. Block class i (1 to 59) holds the pages that are i units long,
// one every i numbers from start[i] up to end[i] (exclusive), without holes.
// Blocks lie in ascending class order without overlapping; block 1 starts at
// 0 and class 0 is never used. A page's size follows from its number alone.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rl {

inline constexpr std::size_t kHeaderSize = 512;
inline constexpr std::size_t kUnit = 256;
inline constexpr int kClassCount = 60; // classes 0 to 59; 0 is never used
inline constexpr int kLargestClass = 59;
inline constexpr std::size_t kLargestPage = 0x3b00;
inline constexpr char kMagic[] = "tOpS";

inline std::uint64_t pageOffset(std::int64_t number) {
  return kHeaderSize + kUnit * static_cast<std::uint64_t>(number);
}
inline std::size_t roundToUnit(std::size_t size) {
  return (size + kUnit - 1) / kUnit * kUnit;
}

struct FileHeader {
  std::uint32_t logStart = kHeaderSize;
  std::uint32_t logEnd = kHeaderSize;
  std::uint16_t reserved = 0; // offset 18, written back unchanged
  std::uint32_t lastIssued = 0;
  std::uint32_t changeCounter = 0;
  // Negative while the root has a temporary number (before the first commit
  // of a new file).
  std::int64_t root = 0;
  std::array<std::uint32_t, kClassCount> start{};
  std::array<std::uint32_t, kClassCount> end{};

  // Reads a header; false when the magic is missing.
  bool decode(std::string_view bytes);
  std::string encode() const;

  bool logArmed() const { return logStart != logEnd; }
  // The class of page number n, or 0 when n lies in no block (or not on a
  // page boundary of its block).
  int classOf(std::int64_t number) const;
  std::uint32_t pagesIn(int cls) const { return (end[cls] - start[cls]) / cls; }
  // Free units between block cls - 1 and block cls.
  std::uint32_t gapBelow(int cls) const { return start[cls] - end[cls - 1]; }
  // 512 + 256 end[k] for the highest non-empty class k, else 512.
  std::uint64_t endOfData() const;
  // Blocks ascending, aligned and not overlapping, block 1 at 0, class 0 unused.
  bool blocksConsistent() const;
};

} // namespace rl
