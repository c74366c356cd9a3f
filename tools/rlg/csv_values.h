#pragma once
// Reading and writing the values of the CSV columns: whole numbers in a
// range, 0/1 flags, dates as YYYY-MM-DD, texts that fit their field. A
// reader returns an empty text on success, else what was expected.
#include <cstdint>
#include <string>
#include <string_view>

namespace rl::rlg {

std::string readWhole(std::string_view text, long min, long max, long &value);
std::string readFlag(std::string_view text, std::uint8_t &value);
std::string readText(std::string_view text, std::size_t width, bool required);

// A date field holds the day number as digits; the CSV shows YYYY-MM-DD,
// empty for no date. Digits that are no day number are shown as they are.
std::string dateColumn(std::string_view dateField);
std::string readDate(std::string_view text, std::string &dateField);

} // namespace rl::rlg
