#pragma once
// A full check of a stored record file, read as bytes without the engine:
// header, block table and log fields; every page's own offset, class, fill
// bytes and records; order and uniqueness of records; separators equal to the
// first headers of their children; levels; every page of the blocks reached
// exactly once from the root. It never stops at the first problem and never
// reads outside the bytes it is given.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rl {

struct FileCheckReport {
  std::vector<std::string> problems;
  std::size_t pages = 0;   // pages reached from the root
  std::size_t records = 0; // records in leaves, the empty record not counted
  std::size_t levels = 0;  // levels of the tree (1: the root is a leaf)

  bool sound() const { return problems.empty(); }
};

FileCheckReport checkRecordFile(std::string_view contents);

} // namespace rl
