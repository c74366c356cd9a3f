#pragma once
// Copies and fills of a few bytes, as the groups of a compressed records area
// and the lengths of a record are: two overlapping word stores instead of a
// library call or a byte loop; longer ones (above 32 bytes) go to the library.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace rl {

namespace detail {

template <typename Word> void storeEnds(char *dest, std::size_t n, Word first, Word last) {
  std::memcpy(dest, &first, sizeof(Word));
  std::memcpy(dest + n - sizeof(Word), &last, sizeof(Word));
}

template <typename Word> Word loadWord(const char *from) {
  Word word;
  std::memcpy(&word, from, sizeof(Word));
  return word;
}

struct Sixteen {
  std::uint64_t low, high;
};

} // namespace detail

inline void copyShort(char *dest, const char *from, std::size_t n) {
  if (n > 32) {
    std::memcpy(dest, from, n);
  } else if (n > 16) {
    detail::storeEnds(dest, n, detail::loadWord<detail::Sixteen>(from),
                      detail::loadWord<detail::Sixteen>(from + n - 16));
  } else if (n >= 8) {
    detail::storeEnds(dest, n, detail::loadWord<std::uint64_t>(from),
                      detail::loadWord<std::uint64_t>(from + n - 8));
  } else if (n >= 4) {
    detail::storeEnds(dest, n, detail::loadWord<std::uint32_t>(from),
                      detail::loadWord<std::uint32_t>(from + n - 4));
  } else if (n > 0) {
    dest[0] = from[0];
    dest[n / 2] = from[n / 2];
    dest[n - 1] = from[n - 1];
  }
}

inline void fillShort(char *dest, char byte, std::size_t n) {
  const std::uint64_t word = 0x0101010101010101ull * static_cast<unsigned char>(byte);
  if (n > 32) {
    std::memset(dest, byte, n);
  } else if (n > 16) {
    detail::storeEnds(dest, n, detail::Sixteen{word, word}, detail::Sixteen{word, word});
  } else if (n >= 8) {
    detail::storeEnds(dest, n, word, word);
  } else if (n >= 4) {
    detail::storeEnds(dest, n, static_cast<std::uint32_t>(word), static_cast<std::uint32_t>(word));
  } else if (n > 0) {
    dest[0] = dest[n / 2] = dest[n - 1] = byte;
  }
}

} // namespace rl
