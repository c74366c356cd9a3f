#pragma once
// The player file and the course file as rlg reads and fills them: opening
// (or creating, with the placeholder first record the program writes), and
// the course list of the live courses the program would load, read without
// changing the file.
#include <cstdint>
#include <functional>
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

// "path: text (N)" for an error number, said of a file being read or (the
// default) written; damage (90) names the commands that check and salvage
// the file.
enum class Access { Read, Write };
std::string fileMessage(const std::string &path, int error, Access access = Access::Write);
// What to do with a damaged file at path.
std::string damageAdvice(const std::string &path);
// The messages of an import on stderr.
void reportFailure(const std::string &path, int error);
void reportAdded(std::size_t count, const char *what, const std::string &path);

// Opens the table for reading and writing, others allowed only to read;
// when the file or table is missing it is created and the placeholder record
// (copied into the table's buffer) is added first. created tells whether this
// call made the file.
template <class Record>
int openForWriting(Table &table, Record &buffer, const Record &placeholder, bool &created) {
  created = false;
  const int e = table.open(openmode::Program);
  if (e != err::FileNotFound) return e;
  return createWithPlaceholder(table, buffer, placeholder, stopAtFailure, ExistingFile::Keep,
                               &created);
}

// What the source of an import answers when asked for its next record:
// Refused when the record cannot be imported (the source said why on stderr).
enum class Imported { Record, End, Refused };
// The outcome of addInOneTransaction when the source refused a record.
inline constexpr int kRecordRefused = -1;

// Adds in one transaction, through the table's buffer, each record `next`
// puts into the buffer until it answers End; added counts them. When the
// source refuses a record or an add fails, the transaction is rolled back and
// nothing of it stays: the result is the add's error, or kRecordRefused. So
// it is when the source throws (memory ran out, a read failed): the
// exception goes on after the rollback.
// alsoStore, when given, runs after the last record inside the same
// transaction (changes to another table of the same file join it); its
// error rolls everything back too.
template <class Record, class Next>
int addInOneTransaction(Table &table, Record &buffer, Next &&next, std::size_t &added,
                        const std::function<int()> &alsoStore = {}) {
  if (int e = beginTransaction(table, 1)) return e;
  const auto abandon = [&] {
    table.rollback();
    table.unlock();
  };
  try {
    for (Imported got; (got = next(buffer)) != Imported::End; ++added) {
      const int e = got == Imported::Refused ? kRecordRefused : table.add();
      if (e) {
        abandon();
        return e;
      }
    }
    if (const int e = alsoStore ? alsoStore() : 0) {
      abandon();
      return e;
    }
  } catch (...) {
    abandon();
    throw;
  }
  return endTransaction(table);
}

// A source for addInOneTransaction that gives the records of a list in turn.
template <class Record> auto eachOf(const std::vector<Record> &records) {
  return [&records, at = std::size_t{0}](Record &buffer) mutable {
    if (at == records.size()) return Imported::End;
    buffer = records[at++];
    return Imported::Record;
  };
}

// Whether an import may write into the file at path, open for writing (so
// that no other writer is changing it and an interrupted save is complete):
// it must pass the structural check, unless forced. A refusal is explained
// on stderr.
bool mayImportInto(const std::string &path, bool force);

// An import: opens or creates the file and adds the records `next` gives
// (see addInOneTransaction) in one transaction, so that a record refused
// anywhere, the last one too, leaves the file as it was; a file the import
// created is removed again. Reports the outcome on stderr and returns the
// exit code.
template <class Record, class Next>
int storeImported(const TableDeclaration &declaration, const std::string &path,
                  const Record &placeholder, Next &&next, const char *what, bool force,
                  const std::function<int()> &alsoStore = {}) {
  Record buffer = placeholder;
  Table table(declaration, &buffer);
  table.setName(path);
  bool created = false;
  int e = openForWriting(table, buffer, placeholder, created);
  if (!e && !mayImportInto(table.name(), force)) {
    table.close();
    return 1;
  }
  const std::string name = table.name();
  const auto closeAfter = [&](int failed) {
    const int closed = table.close();
    if (!failed) failed = closed;
    if (failed && created) table.fileSystem().remove(name);
    return failed;
  };
  std::size_t added = 0;
  try {
    if (!e) e = addInOneTransaction(table, buffer, next, added, alsoStore);
  } catch (...) {
    closeAfter(kRecordRefused);
    throw;
  }
  if (!e) reportAdded(added, what, name);
  e = closeAfter(e);
  if (e && e != kRecordRefused) reportFailure(path, e);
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

// The course file used when --courses names none: CourseFl beside the
// player file, where the program looks for it too.
std::string courseFileBeside(const std::string &playerFile);

// Reads the live courses (not the first record, none marked deleted or
// without a name). A missing file is an empty list when allowMissing.
int loadCourses(const std::string &path, CourseList &courses, bool allowMissing);

} // namespace rl::rlg
