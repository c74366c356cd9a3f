// Reading the CSV file of an import.
#include "tools/rlg/csv_table.h"

#include <algorithm>

#include "platform/csv.h"

namespace rl::rlg {

namespace {

// Whether the rest of the stream holds a CR but no LF: lines ended the old
// Mac way, which would read as one line. The read position stays where it
// was. Only a file without any LF is read to its end.
bool linesEndWithCrOnly(std::istream &in) {
  const std::streampos start = in.tellg();
  bool carriageReturn = false;
  bool lineFeed = false;
  char chunk[4096];
  while (!lineFeed && (in.read(chunk, sizeof chunk) || in.gcount() > 0)) {
    const std::string_view got(chunk, static_cast<std::size_t>(in.gcount()));
    lineFeed = got.find('\n') != std::string_view::npos;
    carriageReturn = carriageReturn || got.find('\r') != std::string_view::npos;
  }
  in.clear();
  in.seekg(start);
  return carriageReturn && !lineFeed;
}

} // namespace

bool CsvTable::open(const std::string &path, const std::vector<std::string> &columns,
                    const std::vector<std::vector<std::string>> &optionalGroups,
                    std::string &error) {
  path_ = path;
  in_.open(path, std::ios::binary);
  if (!in_) {
    error = path + ": cannot be read";
    return false;
  }
  // A failure inside a read (memory running out on a long line, a device
  // error) is thrown on, not taken for the end of the file: else the rows
  // read so far would be imported as if they were all.
  in_.exceptions(std::ios::badbit);
  // Spreadsheets often start a UTF-8 file with a byte-order mark.
  char mark[3] = {};
  if (!in_.read(mark, 3) || std::string_view(mark, 3) != "\xEF\xBB\xBF") {
    in_.clear();
    in_.seekg(0);
  }
  if (linesEndWithCrOnly(in_)) {
    error = path + ": its lines end with CR only; save it with LF or CR LF line ends";
    return false;
  }
  bool broken = false;
  const auto header = readCsvRecord(in_, lines_, broken);
  // The columns, then as many of the optional groups as the header names.
  std::vector<std::string> expected = columns;
  bool matches = header && *header == expected;
  for (auto group = optionalGroups.begin(); header && !matches && group != optionalGroups.end();
       ++group) {
    expected.insert(expected.end(), group->begin(), group->end());
    matches = *header == expected;
  }
  if (!matches) {
    std::string names;
    for (const std::string &c : columns)
      names += (names.empty() ? "" : ",") + c;
    error = path + ":1: expected the header line " + names;
    return false;
  }
  width_ = header->size();
  return true;
}

bool CsvTable::next(CsvRow &row, std::string &error) {
  while (true) {
    const int first = lines_ + 1;
    bool broken = false;
    auto fields = readCsvRecord(in_, lines_, broken);
    if (broken) {
      error = path_ + ":" + std::to_string(first) + ": a quoted field is not closed";
      return false;
    }
    if (!fields) return false;
    if (fields->size() == 1 && fields->front().empty()) continue; // a blank line
    if (fields->size() != width_) {
      error = path_ + ":" + std::to_string(first) + ": expected " + std::to_string(width_) +
              " columns, found " + std::to_string(fields->size());
      return false;
    }
    row = {first, std::move(*fields)};
    return true;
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
