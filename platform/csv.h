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
void appendCsvNumber(std::string &out, long number);
std::string csvLine(const std::vector<std::string> &fields);

// Reads one record (which may span lines inside quotes); nullopt at the end
// of the input. lines counts the physical lines read. An unterminated quote
// sets error.
std::optional<std::vector<std::string>> readCsvRecord(std::istream &in, int &lines, bool &error);

} // namespace rl
