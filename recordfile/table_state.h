#pragma once
// What the record layer keeps per table between operations (internal to
// recordfile/): the description built from the declaration, the open file,
// the state bits the state rules test, the current record and the walk.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/file.h"
#include "recordfile/collation.h"
#include "recordfile/declaration.h"
#include "recordfile/key_tally.h"
#include "recordfile/key_upkeep.h"
#include "recordfile/operation_dispatch.h"
#include "recordfile/record_file.h"

namespace rl {

struct TableState {
  TableState(const TableDeclaration &d, void *b, FileSystem &f)
      : declaration(d), buffer(static_cast<std::uint8_t *>(b)), fs(&f) {}

  const TableDeclaration &declaration;
  std::uint8_t *buffer;
  FileSystem *fs;
  // The name variable as the program holds it, declared length included.
  std::string nameVariable;
  bool described = false;

  OpenRecordFile file;
  std::uint32_t table = 0;
  std::string completedPath;
  std::string tableName;
  Collation collation = Collation::defaults();

  bool open = false;
  bool writeAccess = false;
  bool exclusive = false;
  bool openedExclusive = false; // by the open mode, kept across LOCKfilesec and UNLOCK
  bool locked = false;
  bool building = false;
  bool fullBuild = false;
  bool holdsAccess = false; // Table::holdAccess

  bool current = false;
  std::uint32_t recno = 0;
  Record copy; // the record as last read or written, in its stored form

  enum class Walk { None, Begin, From, After };
  Walk walk = Walk::None;
  int order = -1;                // -1: record-number order, else the key number
  std::string position;          // From: search header; After: header of the last record read
  bool searchNeedsRecno = false; // From: append record number 0 (forward) or FFFFFFFF (backward)
  // Whether the key records agree with the records a walk over all of them read.
  KeyTally tally;
  // Records a walk or read finds, kept so that their storage is reused.
  std::optional<Record> found, data;

  TableContext context() const { return {*file, table, declaration, collation}; }
  std::string_view image() const {
    return {reinterpret_cast<const char *>(buffer), declaration.recordSize};
  }
  // Puts a stored record's data into the buffer and makes the record the
  // copy (taking its storage, which the record gets back in exchange).
  void loadImage(Record &stored);
  // The copy as the record buffer held it.
  std::string copyImage() const;
  // The table joined the running transaction.
  bool inTransaction() const;
};

// Operation bodies, called by fileOperation after the state rules.
OperationResult recordOperation(int operation, TableState &t, const OperationArgs &args);
OperationResult tableOperation(int operation, TableState &t, const OperationArgs &args);
bool isRecordOperation(int operation);

// Sets the error code the program reads (transaction start and end).
void setErrorCode(int code);

// Releases the open file without further checks (failed open, close).
int releaseFile(TableState &t, bool commitFirst);

} // namespace rl
