#pragma once
// A table as the program uses it: bound to its declaration, its record
// buffer and its name, with one method per record operation. Each method
// goes through fileOperation() and so leaves the error code errorCode()
// reads; the methods that give a value return it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/file.h"
#include "recordfile/declaration.h"
#include "recordfile/operation_dispatch.h"

namespace rl {

struct TableState;

class Table {
public:
  // buffer holds declaration.recordSize bytes and outlives the table.
  Table(const TableDeclaration &declaration, void *buffer, FileSystem &fs = systemFileSystem());
  ~Table();
  Table(const Table &) = delete;
  Table &operator=(const Table &) = delete;

  // The name variable: the text, blank-padded to its declared length when
  // one is given (NAME of a closed table reports it unchanged).
  void setName(std::string_view name, std::size_t declaredLength = 0);
  const TableDeclaration &declaration() const;
  FileSystem &fileSystem() const;
  bool isOpen() const;

  int open(std::uint8_t mode = openmode::Program);
  int create();
  int close();
  int copy(std::string_view target);
  std::string name();
  std::string send(std::string_view request);
  int build();

  int set();
  int setKey(int key);
  int setKeyKey(int key);
  int next();
  int previous();
  int get(std::int32_t recno);
  int add();
  int put();
  int erase();

  std::int32_t records();
  std::int32_t records(int key);
  std::int32_t pointer();
  std::int64_t bytes();
  std::string position();
  std::string position(int key);
  int reset(const std::string &position);
  int reset(int key, const std::string &position);
  int reget(const std::string &position);
  int reget(int key, const std::string &position);

  // Keeps the file's reader slot across the operations from holdAccess() to
  // releaseAccess() or close() (see RecordFile::holdAccess); a second hold
  // of the same table does nothing.
  int holdAccess();
  void releaseAccess();

  int lock(int seconds);
  int logout();
  int commit();
  int rollback();
  int unlock();

private:
  friend OperationResult fileOperation(int operation, Table &table, const OperationArgs &args);
  std::unique_ptr<TableState> state_;
};

// The runtime's transaction start on one table: LOCKfilesec with the wait
// given, then LOGOUT; a lock not taken in time is 48, and a failed LOGOUT
// gives the lock back.
int beginTransaction(Table &table, int seconds = 1);
// COMMIT then UNLOCK; 91 when no transaction runs on the table.
int endTransaction(Table &table);
// ROLLBACK then UNLOCK: the transaction's changes are discarded. The error
// code stays the one of the failure that made the caller give up.
void abandonTransaction(Table &table);

} // namespace rl
