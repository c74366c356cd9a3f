// Reading the CSV file of an import.
#include "tools/rlg/csv_table.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/rlg/csv.h"

namespace rl::rlg {

bool readCsvTable(const std::string &path, const std::vector<std::string> &columns,
                  const std::vector<std::string> &ignoredTail, std::vector<CsvRow> &rows,
                  std::string &error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = path + ": cannot be read";
    return false;
  }
  std::ostringstream whole;
  whole << file.rdbuf();
  std::string text = whole.str();
  // Spreadsheets often start a UTF-8 file with a byte-order mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  if (text.find('\n') == std::string::npos && text.find('\r') != std::string::npos) {
    error = path + ": its lines end with CR only; save it with LF or CR LF line ends";
    return false;
  }
  std::istringstream in(text);
  int lines = 0;
  bool broken = false;
  const auto header = readCsvRecord(in, lines, broken);
  std::vector<std::string> withTail = columns;
  withTail.insert(withTail.end(), ignoredTail.begin(), ignoredTail.end());
  if (!header || (*header != columns && *header != withTail)) {
    std::string names;
    for (const std::string &c : columns)
      names += (names.empty() ? "" : ",") + c;
    error = path + ":1: expected the header line " + names;
    return false;
  }
  const std::size_t width = header->size();
  while (true) {
    const int first = lines + 1;
    auto fields = readCsvRecord(in, lines, broken);
    if (broken) {
      error = path + ":" + std::to_string(first) + ": a quoted field is not closed";
      return false;
    }
    if (!fields) return true;
    if (fields->size() == 1 && fields->front().empty()) continue; // a blank line
    if (fields->size() != width) {
      error = path + ":" + std::to_string(first) + ": expected " + std::to_string(width) +
              " columns, found " + std::to_string(fields->size());
      return false;
    }
    rows.push_back({first, std::move(*fields)});
  }
}

std::string columnError(const std::string &path, int line, const std::string &column,
                        const std::string &expected) {
  return path + ":" + std::to_string(line) + ": column " + column + ": expected " + expected;
}

bool takeFlag(std::vector<std::string> &args, const std::string &name) {
  const auto at = std::find(args.begin(), args.end(), name);
  if (at == args.end()) return false;
  args.erase(at);
  return true;
}

std::string takeOption(std::vector<std::string> &args, const std::string &name,
                       const std::string &fallback) {
  const auto at = std::find(args.begin(), args.end(), name);
  if (at == args.end() || at + 1 == args.end()) return fallback;
  std::string value = *(at + 1);
  args.erase(at, at + 2);
  return value;
}

} // namespace rl::rlg
