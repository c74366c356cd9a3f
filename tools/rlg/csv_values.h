#pragma once
// Reading and writing the values of the CSV columns: whole numbers in a
// range, 0/1 flags, dates as YYYY-MM-DD, texts that fit their field (UTF-8
// in the CSV, the Windows character set in the files). A
// reader returns an empty text on success, else what was expected.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace rl::rlg {

std::string readWhole(std::string_view text, long min, long max, long &value);
std::string readFlag(std::string_view text, std::uint8_t &value);
// A UTF-8 text for a field of `width` characters, converted to the stored
// character set into `stored`; refuses a character the set cannot hold,
// naming it.
std::string readText(std::string_view text, std::size_t width, bool required, std::string &stored);
// The same stored into the field (left alone when it does not fit).
template <std::size_t N>
std::string readTextInto(char (&field)[N], std::string_view text, bool required) {
  std::string stored;
  std::string expected = readText(text, N, required, stored);
  if (expected.empty()) setText(field, stored);
  return expected;
}

// A date field holds the day number as digits; the CSV shows YYYY-MM-DD,
// empty for no date. Digits that are no day number are shown as they are.
std::string dateColumn(std::string_view dateField);
std::string readDate(std::string_view text, std::string &dateField);

} // namespace rl::rlg
