#pragma once
// A CSV file of an import: a header line naming the columns, then one record
// per line. The header must give the expected columns in order, optionally
// followed by the columns an export adds (whose values are ignored).
#include <string>
#include <vector>

namespace rl::rlg {

struct CsvRow {
  int line = 0; // line number in the file, from 1 (the header is line 1)
  std::vector<std::string> fields;
};

// False with a message naming the file and line when the file cannot be
// read or a line has the wrong number of columns.
bool readCsvTable(const std::string &path, const std::vector<std::string> &columns,
                  const std::vector<std::string> &ignoredTail, std::vector<CsvRow> &rows,
                  std::string &error);

// "FILE:LINE: column NAME: expected WHAT".
std::string columnError(const std::string &path, int line, const std::string &column,
                        const std::string &expected);

// Whether "--name" is among args (removed from them).
bool takeFlag(std::vector<std::string> &args, const std::string &name);
// The value of "--name VALUE" among args (removed from them), or fallback.
std::string takeOption(std::vector<std::string> &args, const std::string &name,
                       const std::string &fallback);

} // namespace rl::rlg
