#pragma once
// What the record layer keeps for the whole process rather than per table or
// per file (internal to recordfile/), and why each is per process:
// - the open files: two tables naming the same file on the same file system
//   share one RecordFile, its pages in memory and its locks, so that a change
//   through one is seen through the other and the file locks no one out of
//   itself;
// - the last error: the program reads the error code and its text after an
//   operation of any table, as one value;
// - the running transaction: one at a time in the program, on one table;
// - the transaction-control name: a setting of the program, not of a table;
// - the held counters: the counters the running transaction changed, written
//   with its commit and dropped with its rollback;
// - the first-write watcher: the program's one keeper of backups, told of
//   every file a commit is about to change first (committed_copy.h).
// Everything else lives in a TableState or a RecordFile.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "recordfile/committed_copy.h"
#include "recordfile/record_file.h"
#include "recordfile/record_kinds.h"

namespace rl {

class FileSystem;
struct TableState;

struct LastError {
  int code = 0;
  std::string fileErrorCode; // the check number of a 90
  std::string filePath;      // the file a 90 was met in, when it was open
};

struct Transaction {
  TableState *table = nullptr;
};

struct HeldCounters {
  RecordFile *file = nullptr;
  std::map<std::pair<std::uint32_t, std::uint8_t>, Counter> counters;
};

struct RecordLayerState {
  // One object per file system and exact path, owned here: the last use's
  // close takes it out.
  std::map<std::pair<const FileSystem *, std::string>, std::unique_ptr<RecordFile>> openFiles;
  LastError lastError;
  Transaction transaction;
  std::string transactionControlFile;
  HeldCounters heldCounters;
  FirstWriteWatcher firstWriteWatcher;
};

RecordLayerState &recordLayer();

} // namespace rl
