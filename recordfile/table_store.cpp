// Tables inside a record file.
#include "recordfile/table_store.h"

#include <map>

#include "recordfile/process_state.h"
#include "recordfile/record_kinds.h"

namespace rl {

// Keeps tables as records of one RecordFile, found by headers built from a table number and a
// kind. The name record leads from a name to the number, and the definition chunks, counters and
// collation lie under that number. Counter access goes through readCounter() and writeCounter(),
// which use the copy in recordLayer() while counters are held for that file and the file itself
// otherwise.
int findTable(RecordFile &file, const std::string &name, std::optional<std::uint32_t> &table) {
  table.reset();
  std::optional<Record> record;
  if (int e = file.findExact(tableNameHeader(name), record)) return e;
  // A name record with fewer than 4 bytes of data counts as no table.
  if (record && record->data().size() >= 4) table = readBig32(record->data(), 0);
  return 0;
}

int createTable(RecordFile &file, const std::string &name, const TableDeclaration &declaration,
                const Collation &collation, std::uint32_t &table) {
  std::optional<std::uint32_t> old;
  if (int e = findTable(file, name, old)) return e;
  if (old) {
    // The name record lies outside the old number's prefix, so it needs a removal of its own.
    if (int e = file.remove(tableNameHeader(name))) return e;
    if (int e = removeWithPrefix(file, tablePrefix(*old))) return e;
  }
  if (int e = file.nextNumber(table)) return e;
  // The prefix stored as data is what findTable() later reads back as the big-endian table number.
  if (int e = file.insert(tableNameHeader(name), tablePrefix(table))) return e;
  const std::vector<std::string> chunks = definitionChunks(writeDefinition(declaration));
  for (std::size_t i = 0; i < chunks.size(); ++i)
    if (int e = file.insert(definitionHeader(table, static_cast<std::uint16_t>(i)), chunks[i]))
      return e;
  if (int e = file.insert(counterHeader(table, kind::Data), Counter{}.data())) return e;
  // Each key gets a counter under its index, next to the table's own under kind::Data.
  for (std::size_t k = 0; k < declaration.keys.size(); ++k)
    if (int e = file.insert(counterHeader(table, static_cast<std::uint8_t>(k)), Counter{}.data()))
      return e;
  return file.insert(collationHeader(table), collation.recordData());
}

int readTableDefinition(RecordFile &file, std::uint32_t table,
                        std::optional<StoredDefinition> &definition) {
  definition.reset();
  const std::string prefix = kindPrefix(table, kind::Definition);
  std::vector<Record> chunks;
  if (int e = recordsWithPrefix(file, prefix, chunks)) return e;
  std::string stream;
  for (const Record &chunk : chunks) {
    // A chunk header is the prefix plus a two-byte chunk number; other lengths are skipped.
    if (chunk.headerLength != prefix.size() + 2) continue;
    // Places the chunk by its number. With 512-byte chunks, if only 0 and 2 exist, the stream
    // grows from 512 to 1024 bytes with zeros before chunk 2 is appended.
    stream.resize(readLittle16(chunk.header(), prefix.size()) * kDefinitionChunkSize, '\0');
    stream.append(chunk.data());
  }
  definition = readDefinition(stream);
  return 0;
}

int readCollation(RecordFile &file, std::uint32_t table, std::optional<Collation> &collation) {
  collation.reset();
  std::optional<Record> record;
  if (int e = file.findExact(collationHeader(table), record)) return e;
  Collation c;
  // A record that does not decode is reported like a missing one, without an error.
  if (record && c.fromRecordData(record->data())) collation = c;
  return 0;
}

int writeCollation(RecordFile &file, std::uint32_t table, const Collation &collation) {
  std::optional<Record> record;
  if (int e = file.findExact(collationHeader(table), record)) return e;
  if (record) return file.replaceData(collationHeader(table), collation.recordData());
  return file.insert(collationHeader(table), collation.recordData());
}

void holdCounters(RecordFile &file) {
  // Starts empty: a counter enters the held set when it is first written, and until then reads
  // come from the file.
  recordLayer().heldCounters = {&file, {}};
}

int writeHeldCounters() {
  // Holding must end before the loop, as writeCounter() would otherwise put each value back into
  // memory instead of the file. After an error the remaining counters are gone, so callers must
  // not commit.
  HeldCounters held = std::move(recordLayer().heldCounters);
  recordLayer().heldCounters = {};
  for (const auto &[at, counter] : held.counters)
    if (int e = writeCounter(*held.file, at.first, at.second, counter)) return e;
  return 0;
}

void dropHeldCounters() {
  recordLayer().heldCounters = {};
}

int readCounter(RecordFile &file, std::uint32_t table, std::uint8_t subject, Counter &counter) {
  if (HeldCounters &held = recordLayer().heldCounters; held.file == &file) {
    if (auto it = held.counters.find({table, subject}); it != held.counters.end()) {
      counter = it->second;
      return 0;
    }
  }
  std::optional<Record> record;
  if (int e = file.findExact(counterHeader(table, subject), record)) return e;
  // A missing counter record reads as a fresh Counter, not as an error.
  counter = record ? Counter::fromData(record->data()) : Counter{};
  return 0;
}

// Every add and delete rewrites counters, so the existing record is replaced
// straight away; only a missing one costs a second search.
int writeCounter(RecordFile &file, std::uint32_t table, std::uint8_t subject,
                 const Counter &counter) {
  if (HeldCounters &held = recordLayer().heldCounters; held.file == &file) {
    held.counters[{table, subject}] = counter;
    return 0;
  }
  const std::string header = counterHeader(table, subject);
  const int e = file.replaceData(header, counter.data());
  return e == err::RecordNotFound ? file.insert(header, counter.data()) : e;
}

// Goes through the held copy when there is one, so repeated changes in a transaction add up in
// memory: a count of 5 with delta -1 becomes 4 without touching the file.
int addToCount(RecordFile &file, std::uint32_t table, std::uint8_t subject, int delta) {
  Counter counter;
  if (int e = readCounter(file, table, subject, counter)) return e;
  counter.count = static_cast<std::uint32_t>(static_cast<std::int64_t>(counter.count) + delta);
  return writeCounter(file, table, subject, counter);
}

std::string prefixEnd(std::string prefix) {
  // A last byte of FF cannot be raised, so it is dropped and the byte before it is raised: 01 FF
  // becomes 02.
  while (!prefix.empty()) {
    auto &last = reinterpret_cast<unsigned char &>(prefix.back());
    if (last != 0xFF) {
      ++last;
      return prefix;
    }
    prefix.pop_back();
  }
  return std::string(1, '\xFF');
}

bool hasPrefix(const std::optional<Record> &record, const std::string &prefix) {
  return record && record->header().substr(0, prefix.size()) == prefix;
}

int recordsWithPrefix(RecordFile &file, const std::string &prefix, std::vector<Record> &records) {
  std::string at = prefix;
  while (true) {
    std::optional<Record> record;
    if (int e = file.findSuccessor(at, record)) return e;
    if (!hasPrefix(record, prefix)) return 0;
    // The header is copied before the record is moved away, as the next search starts from it.
    at = std::string(record->header());
    records.push_back(std::move(*record));
  }
}

// Each removal takes away the last match, so searching again from the same end finds the one
// before it; the loop stops at the first record outside the prefix.
int removeWithPrefix(RecordFile &file, const std::string &prefix) {
  const std::string end = prefixEnd(prefix);
  while (true) {
    std::optional<Record> record;
    if (int e = file.findPredecessor(end, record)) return e;
    if (!hasPrefix(record, prefix)) return 0;
    if (int e = file.remove(record->header())) return e;
  }
}

} // namespace rl
