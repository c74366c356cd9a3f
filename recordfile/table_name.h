#pragma once
// The name given to a table's file declaration: the file path, optionally
// followed by "\!" and the table's name inside the file. Paths receive the
// default extension ".TPS" when they have none and are made absolute against
// the current directory. Paths compare case-sensitively, as Linux does.
#include <string>
#include <string_view>

#include "platform/file.h"

namespace rl {

inline constexpr std::string_view kDefaultExtension = ".TPS";
inline constexpr std::string_view kUnnamedTable = "UNNAMED";
inline constexpr std::string_view kTableSeparator = "\\!";
// Longest completed path a table may have.
inline constexpr std::size_t kMaxPathLength = 259;

struct TableName {
  std::string path;  // as given (not completed)
  std::string table; // upper case; "UNNAMED" when the name names none
};

// The name without the blanks, tabs and line breaks around it.
std::string trimmedName(std::string_view name);

// Splits at the first "\!" whose left part is not an existing directory.
// Surrounding blanks of the whole name are ignored.
TableName splitTableName(std::string_view name, FileSystem &fs);

// Adds ".TPS" when the last path component has no extension.
std::string withDefaultExtension(std::string_view path);

// Default extension, then absolute against the current directory, with "."
// and ".." components resolved.
std::string completePath(std::string_view path, FileSystem &fs);

// What NAME reports for an open table: the completed path, followed by "\!"
// and the table name unless it is "UNNAMED".
std::string completedName(const std::string &completedPath, const std::string &table);

} // namespace rl
