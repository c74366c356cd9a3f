#pragma once
// Comma-separated values as spreadsheets write them: a field holding a
// comma, a double quote or a line break is quoted, with quotes doubled.
// Lines end with "\n" (a "\r\n" is read as one).
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rl {

void appendCsvField(std::string &out, std::string_view text);
// Writes the digits of a number of a SHORT's range or smaller at `at`
// (room for 6 characters) and returns where they end; nearly every value of
// a round (flags, strokes, putts, drives) is below 1,000.
inline char *putCsvNumber(char *at, int number) {
  if (static_cast<unsigned>(number) < 10) {
    *at++ = static_cast<char>('0' + number);
    return at;
  }
  if (number < 0) {
    *at++ = '-';
    number = -number;
  }
  const int digits = number < 10      ? 1
                     : number < 100   ? 2
                     : number < 1000  ? 3
                     : number < 10000 ? 4
                                      : 5;
  char *const end = at + digits;
  for (char *p = end; p > at; number /= 10)
    *--p = static_cast<char>('0' + number % 10);
  return end;
}
void appendCsvNumber(std::string &out, long number);
std::string csvLine(const std::vector<std::string> &fields);

// Reads one record (which may span lines inside quotes); nullopt at the end
// of the input. lines counts the physical lines read. An unterminated quote
// sets error.
std::optional<std::vector<std::string>> readCsvRecord(std::istream &in, int &lines, bool &error);

} // namespace rl
