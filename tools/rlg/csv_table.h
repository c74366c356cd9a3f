#pragma once
// A CSV file of an import: a header line naming the columns, then one record
// per line. The header must give the expected columns in order, optionally
// followed by groups of further columns, each group whole and in order
// (say, the columns an export adds, or optional ratings). The file
// is read a record at a time, so an import of any size holds one line.
#include <fstream>
#include <string>
#include <vector>

namespace rl::rlg {

struct CsvRow {
  int line = 0; // line number in the file, from 1 (the header is line 1)
  std::vector<std::string> fields;
};

class CsvTable {
public:
  // Opens the file and reads its header line; false with a message naming
  // the file (and the line) when the file cannot be read, ends its lines
  // with CR only, or starts with another header.
  bool open(const std::string &path, const std::vector<std::string> &columns,
            const std::vector<std::vector<std::string>> &optionalGroups, std::string &error);
  // The next record, blank lines passed over. False at the end of the file,
  // or with a message naming the file and line when a quoted field is not
  // closed or the line has the wrong number of columns.
  bool next(CsvRow &row, std::string &error);

private:
  std::string path_;
  std::ifstream in_;
  int lines_ = 0;
  std::size_t width_ = 0;
};

// "FILE:LINE: column NAME: expected WHAT".
std::string columnError(const std::string &path, int line, const std::string &column,
                        const std::string &expected);

// Whether "--name" is among args (removed from them).
bool takeFlag(std::vector<std::string> &args, const std::string &name);
// The value of "--name VALUE" among args (removed from them), or fallback.
std::string takeOption(std::vector<std::string> &args, const std::string &name,
                       const std::string &fallback);

} // namespace rl::rlg
