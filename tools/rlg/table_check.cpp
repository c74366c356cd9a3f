// Checking the tables of a record file against their own definitions.
#include "tools/rlg/table_check.h"

#include <map>
#include <set>

#include "recordfile/key_upkeep.h"
#include "recordfile/key_value.h"
#include "recordfile/record_image.h"
#include "recordfile/record_kinds.h"
#include "recordfile/table_store.h"
#include "tools/rlg/stored_tables.h"

namespace rl::rlg {

namespace {

// Checks one table by rebuilding from its data records the key records they should give and
// comparing these with the stored ones. run() sorts the table's records by kind, compares counters
// and sizes, then goes through the keys; each finding passes through problem(), which writes a
// line and raises the total. checkTables makes one checker for each listed table and adds up the
// totals. A negative result means reading failed and ends the whole check.
class TableChecker {
public:
  TableChecker(RecordFile &file, const StoredTable &table, std::ostream &out)
      : file_(file), table_(table), out_(out) {}

  int run() {
    // problem() returns the running total, so an early exit can hand it straight back.
    if (!table_.numberReadable) return problem("its name record does not hold a table number");
    std::vector<Record> records;
    if (recordsWithPrefix(file_, tablePrefix(table_.number), records)) return -1;
    if (!table_.definition) return problem("its definition does not decode");
    const TableDeclaration &declaration = table_.definition->table;
    // A missing collation is counted as a problem, but the defaults stand in so that the keys can
    // still be compared.
    const Collation collation = table_.collation.value_or(Collation::defaults());
    if (!table_.collation) problem("it has no collation record");

    std::map<int, std::set<std::string>> keyRecords; // by key number
    std::map<int, Counter> counters;
    std::vector<Record> data;
    for (Record &r : records) {
      // A record starts with the four-byte table number, so the kind is at offset 4. Kinds up to
      // LastKeyNumber are themselves key numbers.
      const auto kindByte = static_cast<std::uint8_t>(r.bytes[4]);
      if (kindByte <= kind::LastKeyNumber)
        keyRecords[kindByte].insert(r.bytes.str());
      else if (kindByte == kind::Data)
        data.push_back(std::move(r));
      else if (kindByte == kind::Counter && r.headerLength == 6)
        counters[static_cast<std::uint8_t>(r.bytes[5])] = Counter::fromData(r.data());
    }
    checkCounter(counters, kind::Data, data.size(), "the table");
    for (const Record &r : data)
      if (r.headerLength != 9 || r.data().size() != declaration.recordSize)
        problem("data record " + std::to_string(recnoOf(r)) + " holds " +
                std::to_string(r.data().size()) + " bytes, not " +
                std::to_string(declaration.recordSize));
    // Keys are built only from a declaration within the limits; the problems found so far still
    // count.
    if (checkDeclarationLimits(declaration)) {
      problem("its definition cannot be used to build keys");
      return problems_;
    }

    const TableContext context{file_, table_.number, declaration, collation};
    std::map<int, std::set<std::string>> given; // the key records the data records give
    std::string bytes;
    for (const Record &r : data)
      if (r.data().size() == declaration.recordSize)
        forEachKeyRecord(context, bufferImage(declaration, collation, r.data()), recnoOf(r), bytes,
                         [&](std::size_t k, std::string_view bytes) {
                           given[static_cast<int>(k)].emplace(bytes);
                         });
    for (std::size_t k = 0; k < declaration.keys.size(); ++k) {
      const std::string label = "key " + std::to_string(k) + " (" + declaration.keys[k].label + ")";
      // Indexing adds an empty set for a key without records, so it is compared as holding 0. Keys
      // that isIndexKey picks out are then skipped, counter and contents alike.
      const std::set<std::string> &stored = keyRecords[static_cast<int>(k)];
      if (isIndexKey(declaration.keys[k])) continue;
      checkCounter(counters, static_cast<std::uint8_t>(k), stored.size(), label);
      const std::set<std::string> &expected = given[static_cast<int>(k)];
      // The sets must match both ways, but only missing records are counted: with 11 stored and
      // all 10 expected among them, the line says 11 are held and 0 of the 10 are missing.
      if (expected != stored)
        problem(label + " holds " + std::to_string(stored.size()) + " key records, " +
                std::to_string(countMissing(expected, stored)) + " of the " +
                std::to_string(expected.size()) + " its data records give are missing");
    }
    // With three declared keys, 0 to 2, records of key 3 are reported here, since the loop above
    // never reaches them.
    for (const auto &[k, records] : keyRecords)
      if (static_cast<std::size_t>(k) >= declaration.keys.size())
        problem("it holds key records of an undeclared key " + std::to_string(k));
    return problems_;
  }

private:
  // The record number follows the table number and the kind byte, which makes the nine-byte header
  // expected of data records.
  static std::uint32_t recnoOf(const Record &r) { return readBig32(r.bytes, 5); }

  static std::size_t countMissing(const std::set<std::string> &expected,
                                  const std::set<std::string> &stored) {
    std::size_t missing = 0;
    for (const std::string &r : expected)
      missing += stored.count(r) == 0;
    return missing;
  }

  // Reports at most one problem for a counter. The second value is looked at only when the count
  // agrees, and only for keys, where anything but 0 marks the key as incomplete.
  void checkCounter(const std::map<int, Counter> &counters, std::uint8_t subject,
                    std::size_t actual, const std::string &what) {
    const auto it = counters.find(subject);
    if (it == counters.end())
      problem(what + " has no counter record");
    else if (it->second.count != actual)
      problem(what + " counts " + std::to_string(it->second.count) + " records but holds " +
              std::to_string(actual));
    else if (subject != kind::Data && it->second.second != 0)
      problem(what + " is incomplete from record " + std::to_string(it->second.second));
  }

  int problem(const std::string &text) {
    out_ << "table \"" << table_.name << "\": " << text << "\n";
    return ++problems_;
  }

  // The file, table and stream are held by reference and must outlive the checker.
  RecordFile &file_;
  const StoredTable &table_;
  std::ostream &out_;
  int problems_ = 0;
};

} // namespace

int checkTables(RecordFile &file, std::ostream &problems) {
  std::vector<StoredTable> tables;
  if (listTables(file, tables)) return -1;
  int count = 0;
  for (const StoredTable &table : tables) {
    const int found = TableChecker(file, table, problems).run();
    // Lines already written stay in the output, but their count gives way to -1.
    if (found < 0) return -1;
    count += found;
  }
  return count;
}

} // namespace rl::rlg
