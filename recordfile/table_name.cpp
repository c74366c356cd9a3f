// Splitting and completing table names.
#include "recordfile/table_name.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace rl {

// Turns the text a program gives as a table's name into a path and a table name, and back. A
// caller splits the name first, which asks the file system about directories, and completes only
// the path part afterwards. Completion adds the extension before making the path absolute.
std::string trimmedName(std::string_view name) {
  const auto first = name.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = name.find_last_not_of(" \t\r\n");
  return std::string(name.substr(first, last - first + 1));
}

TableName splitTableName(std::string_view name, FileSystem &fs) {
  const std::string whole = trimmedName(name);
  name = whole;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = name.find(kTableSeparator, from);
    if (at == std::string_view::npos) return {std::string(name), std::string(kUnnamedTable)};
    const std::string left(name.substr(0, at));
    // The left part is taken from the start of the name each time. If `data` is a directory,
    // `data\!x\!cust` is passed over at the first separator and splits into `data\!x` and `CUST`.
    if (!fs.isDirectory(left)) {
      std::string table(name.substr(at + kTableSeparator.size()));
      std::transform(table.begin(), table.end(), table.begin(),
                     [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
      return {left, table};
    }
    from = at + kTableSeparator.size();
  }
}

std::string withDefaultExtension(std::string_view path) {
  // Only the last component counts, so `/a.b/cust` still becomes `/a.b/cust.TPS`.
  const std::size_t slash = path.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (last.find('.') != std::string_view::npos) return std::string(path);
  return std::string(path) + std::string(kDefaultExtension);
}

std::string completePath(std::string_view path, FileSystem &fs) {
  std::filesystem::path full(withDefaultExtension(path));
  if (full.is_relative()) full = std::filesystem::path(fs.currentDirectory()) / full;
  return full.lexically_normal().string();
}

std::string completedName(const std::string &completedPath, const std::string &table) {
  if (table == kUnnamedTable) return completedPath;
  return completedPath + std::string(kTableSeparator) + table;
}

} // namespace rl
