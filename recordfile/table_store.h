#pragma once
// Tables inside one record file: finding a table by name, creating or
// re-creating it (definition chunks, counters, collation, name record),
// reading its stored definition and collation, its counters, and removing
// every record of a table. All changes are made in memory; the caller
// commits.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "recordfile/collation.h"
#include "recordfile/declaration.h"
#include "recordfile/definition.h"
#include "recordfile/record_file.h"
#include "recordfile/record_kinds.h"

namespace rl {

// Table number of the named table, or nullopt (err stays 0) when the file
// holds no table of that name.
int findTable(RecordFile &file, const std::string &name, std::optional<std::uint32_t> &table);

// Creates the table, replacing one of the same name, under a new table
// number; other tables of the file are untouched.
int createTable(RecordFile &file, const std::string &name, const TableDeclaration &declaration,
                const Collation &collation, std::uint32_t &table);

// The definition stream assembled from its chunks (a missing chunk reads as
// 512 zero bytes) and decoded; nullopt when it does not decode.
int readTableDefinition(RecordFile &file, std::uint32_t table,
                        std::optional<StoredDefinition> &definition);

// The collation record; nullopt when the table has none.
int readCollation(RecordFile &file, std::uint32_t table, std::optional<Collation> &collation);
int writeCollation(RecordFile &file, std::uint32_t table, const Collation &collation);

// Counter records: subject kind::Data for the table, or a key number.
int readCounter(RecordFile &file, std::uint32_t table, std::uint8_t subject, Counter &counter);
int writeCounter(RecordFile &file, std::uint32_t table, std::uint8_t subject,
                 const Counter &counter);
// Adds delta to the count of a counter record.
int addToCount(RecordFile &file, std::uint32_t table, std::uint8_t subject, int delta);

// While a transaction runs on a file, its counters are read and changed in
// memory (every add or delete changes one counter per key) and written to
// the file once, just before the transaction commits. Only one file's
// counters are held at a time, as only one transaction runs.
void holdCounters(RecordFile &file);
// Writes the held counters into the file (not yet committed) and stops
// holding them.
int writeHeldCounters();
// Forgets the held counters (the transaction's changes are dropped).
void dropHeldCounters();

// Every record whose header begins with prefix, in file order.
int recordsWithPrefix(RecordFile &file, const std::string &prefix, std::vector<Record> &records);

// Removes, from the last backwards, every record whose header begins with
// prefix (the table name record of a table is not among them).
int removeWithPrefix(RecordFile &file, const std::string &prefix);

// The header just above every header that begins with prefix.
std::string prefixEnd(std::string prefix);

// True when the record's header begins with prefix.
bool hasPrefix(const std::optional<Record> &record, const std::string &prefix);

} // namespace rl
