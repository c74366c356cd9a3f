#pragma once
// Fixed-width text fields: n bytes, left-aligned, blank-padded, no terminator.
// Texts of different widths compare byte by byte as unsigned character codes,
// the shorter one extended with blanks, so "ab" equals "ab   " and upper-case
// letters sort before lower-case ones.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace rl {

namespace detail {
// The first eight bytes at p as a number whose order is the bytes' order.
inline std::uint64_t eightBytes(const char *p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
  return v;
}

// The rest of a longer text against the blanks the shorter one is extended with.
inline int compareWithBlanks(std::string_view rest) {
  for (const char c : rest)
    if (c != ' ') return static_cast<unsigned char>(c) < static_cast<unsigned char>(' ') ? -1 : 1;
  return 0;
}
} // namespace detail

// <0, 0 or >0 as a sorts before, with or after b. Compares eight bytes at a
// time: blank-padded names that are equal or share a long beginning are the
// common case in sorted lists.
inline int compareText(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  std::size_t i = 0;
  for (; i + 8 <= common; i += 8) {
    const std::uint64_t x = detail::eightBytes(a.data() + i), y = detail::eightBytes(b.data() + i);
    if (x != y) return x < y ? -1 : 1;
  }
  for (; i < common; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() > common) return detail::compareWithBlanks(a.substr(common));
  if (b.size() > common) return -detail::compareWithBlanks(b.substr(common));
  return 0;
}

inline bool sameText(std::string_view a, std::string_view b) {
  return compareText(a, b) == 0;
}

// The whole field, padding included.
template <std::size_t N> std::string_view fieldText(const char (&field)[N]) {
  return std::string_view(field, N);
}

// The text without its trailing blanks. Padded fields are mostly blanks, so
// eight of them are passed over at a time.
inline std::string_view withoutTrailingBlanks(std::string_view text) {
  constexpr std::uint64_t kEightBlanks = 0x2020202020202020u;
  std::size_t end = text.size();
  for (std::uint64_t v; end >= 8; end -= 8) {
    std::memcpy(&v, text.data() + end - 8, sizeof v);
    if (v != kEightBlanks) break;
  }
  while (end > 0 && text[end - 1] == ' ')
    --end;
  return text.substr(0, end);
}

// The text without its leading and trailing blanks.
inline std::string_view withoutBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view()
                                         : withoutTrailingBlanks(text.substr(first));
}

// The field without its trailing blanks.
template <std::size_t N> std::string_view trimmedText(const char (&field)[N]) {
  return withoutTrailingBlanks(fieldText(field));
}

// Stores text left-aligned, cut to the field's width and padded with blanks.
template <std::size_t N> void setText(char (&field)[N], std::string_view text) {
  const std::size_t used = std::min(N, text.size());
  std::memcpy(field, text.data(), used);
  std::memset(field + used, ' ', N - used);
}

template <std::size_t N> bool isBlank(const char (&field)[N]) {
  return trimmedText(field).empty();
}

} // namespace rl
