// Reading the tables of a record file.
#include "tools/rlg/stored_tables.h"

#include "recordfile/record_kinds.h"
#include "recordfile/table_store.h"

namespace rl::rlg {

int listTables(RecordFile &file, std::vector<StoredTable> &tables) {
  const std::string prefix(1, static_cast<char>(kind::TableName));
  std::string at = prefix;
  while (true) {
    std::optional<Record> record;
    if (int e = file.findSuccessor(at, record)) return e;
    if (!hasPrefix(record, prefix)) return 0;
    at = std::string(record->header());
    StoredTable table;
    table.name = at.substr(1);
    table.numberReadable = record->data().size() == 4;
    if (table.numberReadable) {
      table.number = readBig32(record->data(), 0);
      if (int e = readTableDefinition(file, table.number, table.definition)) return e;
      if (int e = readCollation(file, table.number, table.collation)) return e;
    }
    tables.push_back(std::move(table));
  }
}

int tableRecords(RecordFile &file, std::uint32_t table, std::vector<Record> &records) {
  const std::string prefix = tablePrefix(table);
  std::string at = prefix;
  while (true) {
    std::optional<Record> record;
    if (int e = file.findSuccessor(at, record)) return e;
    if (!hasPrefix(record, prefix)) return 0;
    at = std::string(record->header());
    records.push_back(std::move(*record));
  }
}

int openForReading(const std::string &path, RecordFile *&file) {
  return RecordFile::open(systemFileSystem(), path, FileAccess::Read, FileShare::DenyNone, false,
                          file);
}

} // namespace rl::rlg
