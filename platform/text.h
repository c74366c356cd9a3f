#pragma once
// Fixed-width text fields: n bytes, left-aligned, blank-padded, no terminator.
// Texts of different widths compare byte by byte as unsigned character codes,
// the shorter one extended with blanks, so "ab" equals "ab   " and upper-case
// letters sort before lower-case ones.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace rl {

// <0, 0 or >0 as a sorts before, with or after b.
inline int compareText(std::string_view a, std::string_view b) {
  const std::size_t width = std::max(a.size(), b.size());
  for (std::size_t i = 0; i < width; ++i) {
    const auto ca = static_cast<unsigned char>(i < a.size() ? a[i] : ' ');
    const auto cb = static_cast<unsigned char>(i < b.size() ? b[i] : ' ');
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return 0;
}

inline bool sameText(std::string_view a, std::string_view b) {
  return compareText(a, b) == 0;
}

// The whole field, padding included.
template <std::size_t N> std::string_view fieldText(const char (&field)[N]) {
  return std::string_view(field, N);
}

// The text without its trailing blanks.
inline std::string_view withoutTrailingBlanks(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1); // npos + 1 is 0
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
