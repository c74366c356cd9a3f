#pragma once
// The tables a record file holds, as their name records, stored definitions
// and collation records describe them, and the records of one table.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "recordfile/collation.h"
#include "recordfile/definition.h"
#include "recordfile/record_file.h"

namespace rl::rlg {

struct StoredTable {
  std::string name;
  std::uint32_t number = 0;
  bool numberReadable = true; // the name record holds four bytes
  std::optional<StoredDefinition> definition;
  std::optional<Collation> collation;
};

int listTables(RecordFile &file, std::vector<StoredTable> &tables);

// Opens a record file for reading without changing it.
int openForReading(const std::string &path, OpenRecordFile &file);

} // namespace rl::rlg
