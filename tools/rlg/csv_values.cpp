// CSV column values.
#include "tools/rlg/csv_values.h"

#include <charconv>
#include <chrono>

#include "platform/charset.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace rl::rlg {

// Writes `value` even when it refuses: 0 for text that is no number, the parsed number when that
// is out of range. Use it only after an empty result.
std::string readWhole(std::string_view text, long min, long max, long &value) {
  text = withoutBlanks(text);
  value = 0;
  // The range decides whether a blank column passes: with min 0 it reads as 0, with min 1, as for
  // a stroke index, it is refused.
  bool fits = min <= 0 && 0 <= max; // an empty text is 0
  if (!text.empty()) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not belong, so 12x yields 12 without an
    // error; only the test of `end` refuses it.
    fits = ec == std::errc() && end == text.data() + text.size() && value >= min && value <= max;
  }
  if (fits) return {};
  return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

std::string readFlag(std::string_view text, std::uint8_t &value) {
  text = withoutBlanks(text);
  if (text == "0" || text.empty())
    value = 0;
  else if (text == "1")
    value = 1;
  else
    return "0 or 1";
  return {};
}

std::string readText(std::string_view text, std::size_t width, bool required, std::string &stored) {
  if (required && withoutBlanks(text).empty()) return "a text";
  Windows1252 converted = toWindows1252(text);
  if (converted.refused && converted.refused->malformedUtf8)
    return "UTF-8 text, not " + converted.refused->describe();
  if (converted.refused)
    return "Western European (Windows-1252) characters only; " + converted.refused->describe() +
           " cannot be stored";
  // The width counts converted bytes, one per character: é takes two bytes in UTF-8 but one here,
  // so this test has to follow the conversion.
  if (converted.bytes.size() > width) return "at most " + std::to_string(width) + " characters";
  stored = std::move(converted.bytes);
  return {};
}

std::string dateColumn(std::string_view dateField) {
  const std::string_view digits = withoutBlanks(dateField);
  if (digits.empty()) return {};
  std::int32_t day = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), day);
  if (ec != std::errc() || end != digits.data() + digits.size() || day <= 0)
    return std::string(digits);
  const std::chrono::year_month_day date = dateOfDay(day);
  std::string text = std::to_string(static_cast<int>(date.year())); // day 1 is in 1800
  if (text.size() < 4) text.insert(0, 4 - text.size(), '0');
  for (const unsigned part :
       {static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())}) {
    text += '-';
    text += static_cast<char>('0' + part / 10);
    text += static_cast<char>('0' + part % 10);
  }
  return text;
}

std::string readDate(std::string_view text, std::string &dateField) {
  text = withoutBlanks(text);
  // Cleared first, so a blank or refused date leaves the field empty.
  dateField.clear();
  if (text.empty()) return {};
  int year = 0;
  unsigned month = 0;
  unsigned day = 0;
  char tail = 0;
  const std::string copy(text);
  // The %c must find nothing: 2024-05-1x has ten characters but fills four items, so it is
  // refused, while 2024-5-17 fails on its nine characters.
  if (text.size() != 10 ||
      std::sscanf(copy.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &tail) != 3)
    return "a date as YYYY-MM-DD, or nothing";
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                         std::chrono::day(day)};
  // ok() refuses days the calendar lacks, such as 2023-02-29, which sscanf reads without
  // complaint.
  if (!date.ok() || year < 1801) return "a date as YYYY-MM-DD, or nothing";
  dateField = std::to_string(dayNumber(date));
  return {};
}

} // namespace rl::rlg
