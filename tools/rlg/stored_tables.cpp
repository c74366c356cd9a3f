// Reading the tables of a record file.
#include "tools/rlg/stored_tables.h"

#include "recordfile/record_kinds.h"
#include "recordfile/table_store.h"

namespace rl::rlg {

// Finds tables through their name records, then reads the definition and collation stored under
// each table's number. A name record without a four-byte number is still listed, with neither of
// them. The first error is returned at once, leaving in the list the tables already added.
int listTables(RecordFile &file, std::vector<StoredTable> &tables) {
  std::vector<Record> names;
  if (int e = recordsWithPrefix(file, std::string(1, static_cast<char>(kind::TableName)), names))
    return e;
  for (const Record &record : names) {
    StoredTable table;
    // The header is the kind byte followed by the name.
    table.name = std::string(record.header().substr(1));
    table.numberReadable = record.data().size() == 4;
    if (table.numberReadable) {
      table.number = readBig32(record.data(), 0);
      if (int e = readTableDefinition(file, table.number, table.definition)) return e;
      if (int e = readCollation(file, table.number, table.collation)) return e;
    }
    tables.push_back(std::move(table));
  }
  return 0;
}

int openForReading(const std::string &path, OpenRecordFile &file) {
  return RecordFile::open(systemFileSystem(), path, FileAccess::Read, FileShare::DenyNone, false,
                          file);
}

} // namespace rl::rlg
