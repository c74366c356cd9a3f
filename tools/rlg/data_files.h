#pragma once
// The player file and the course file as rlg reads and fills them: opening
// (or creating, with the placeholder first record the program writes), and
// the course list of the live courses the program would load, read without
// changing the file.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "recordfile/declaration.h"
#include "recordfile/error_text.h"
#include "recordfile/table.h"
#include "records/course_record.h"
#include "records/data_files.h"
#include "records/queues.h"

namespace rl::rlg {

// "path: text (N)" for an error number.
std::string fileMessage(const std::string &path, int error);
// The messages of an import on stderr.
void reportFailure(const std::string &path, int error);
void reportAdded(std::size_t count, const char *what, const std::string &path);

// Opens the table for reading and writing, others allowed only to read;
// when the file or table is missing it is created and the placeholder record
// (copied into the table's buffer) is added first.
template <class Record>
int openForWriting(Table &table, Record &buffer, const Record &placeholder) {
  const int e = table.open(openmode::Program);
  if (e != err::FileNotFound) return e;
  return createWithPlaceholder(table, buffer, placeholder, stopAtFailure);
}

// Adds the records through the table's buffer in one transaction; on a
// failure the transaction is rolled back and nothing of it stays.
template <class Record>
int addInOneTransaction(Table &table, Record &buffer, const std::vector<Record> &records) {
  if (int e = beginTransaction(table, 1)) return e;
  for (const Record &record : records) {
    buffer = record;
    if (int e = table.add()) {
      table.rollback();
      table.unlock();
      return e;
    }
  }
  return endTransaction(table);
}

// Whether an import may write into the file at path, open for writing (so
// that no other writer is changing it and an interrupted save is complete):
// it must pass the structural check, unless forced. A refusal is explained
// on stderr.
bool mayImportInto(const std::string &path, bool force);

// An import's last step: opens or creates the file and adds the records in
// one transaction; reports the outcome on stderr and returns the exit code.
template <class Record>
int storeImported(const TableDeclaration &declaration, const std::string &path,
                  const Record &placeholder, const std::vector<Record> &records, const char *what,
                  bool force) {
  Record buffer = placeholder;
  Table table(declaration, &buffer);
  table.setName(path);
  int e = openForWriting(table, buffer, placeholder);
  if (!e && !mayImportInto(table.name(), force)) {
    table.close();
    return 1;
  }
  if (!e) e = addInOneTransaction(table, buffer, records);
  if (!e) reportAdded(records.size(), what, table.name());
  const int closed = table.close();
  if (!e) e = closed;
  if (e) reportFailure(path, e);
  return e ? 1 : 0;
}

struct CourseList {
  CourseQueue queue{courseQueueOrder()};
  std::map<std::int32_t, CourseRecord> records; // by record number
  std::int32_t highestNumber = 0;               // COURSENUMBER after a load

  // The first course-list entry with this name and tee (each compared with
  // its surrounding blanks removed, as rounds hold them).
  std::optional<CourseQueueEntry> find(std::string_view name, std::string_view tee) const;
};

// Reads the live courses (not the first record, none marked deleted or
// without a name). A missing file is an empty list when allowMissing.
int loadCourses(const std::string &path, CourseList &courses, bool allowMissing);

} // namespace rl::rlg
