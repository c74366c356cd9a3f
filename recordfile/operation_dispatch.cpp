// The common course of every record operation: description, failure mark,
// state rules, the operation, the commit outside a transaction, and the
// error code left for the program.
#include "recordfile/operation_dispatch.h"

#include "recordfile/definition.h"
#include "recordfile/error_text.h"
#include "recordfile/process_state.h"
#include "recordfile/table.h"
#include "recordfile/table_state.h"

namespace rl {

namespace {

// The states an operation needs or refuses.
enum State : unsigned {
  // Each state is a bit of its own, so that a rule can hold several in one mask.
  Open = 1,
  Current = 2,
  Sequence = 4,
  Write = 8,
  Exclusive = 16,
  Locked = 32,
  InTransaction = 64,
};

// States are masks of State bits. An unmet rule is not always an error: checkState turns some into
// a success that does nothing.
struct Rule {
  unsigned needs = 0;
  unsigned forbids = 0;
  bool usesKey = false;
};

// The rules are only looked up here; checkState decides which error, if any, a broken one gives.
Rule ruleOf(int operation) {
  switch (operation) {
  case op::OPEN:
  case op::CREATE:
  case op::COPY:
    return {0, Open};
  case op::CLOSE:
    return {Open, InTransaction};
  case op::SETfile:
  case op::RESETfile:
  case op::RECORDSfile:
  case op::BYTES:
  case op::GETfileptr:
  case op::REGETfile:
  case op::NOMEMO:
    return {Open, 0};
  // The third value makes run check the key number, which happens before the state check: a bad
  // key number on a closed table gives InvalidKeyFile, not FileNotOpen.
  case op::SETkey:
  case op::SETkeykey:
  case op::RESETkey:
  case op::RECORDSkey:
  case op::REGETkey:
    return {Open, 0, true};
  case op::NEXT:
  case op::PREVIOUS:
    return {Open | Sequence, 0};
  case op::POINTERfile:
  case op::POSITIONfile:
    return {Open | Current, 0};
  case op::POSITIONkey:
    return {Open | Current, 0, true};
  case op::ADD:
    return {Open | Write, 0};
  case op::PUT:
  case op::DELETE:
    return {Open | Current | Write, 0};
  case op::BUILDfile:
    // Open is left out on purpose of the rule: checkState drops the Write and Exclusive needs
    // while the table is closed, so the operation then runs.
    return {Write | Exclusive, InTransaction};
  case op::LOCKfilesec:
    // Locking a locked table succeeds without doing anything, since checkState has no error for
    // Locked.
    return {Open, Locked};
  case op::LOGOUT:
    return {Open, InTransaction};
  case op::COMMIT:
  // Outside a transaction these succeed and do nothing, because a missing InTransaction has no
  // error of its own.
  case op::ROLLBACK:
    return {Open | InTransaction, 0};
  case op::UNLOCK:
    return {Open | Locked, InTransaction};
  default: // NAME, SEND, QUERY_VIEW
    return {0, 0};
  }
}

unsigned statesOf(const TableState &t) {
  unsigned s = 0;
  if (t.open) s |= Open;
  if (t.current) s |= Current;
  if (t.walk != TableState::Walk::None) s |= Sequence;
  if (t.writeAccess) s |= Write;
  if (t.exclusive) s |= Exclusive;
  if (t.locked) s |= Locked;
  if (t.inTransaction()) s |= InTransaction;
  return s;
}

// -1: the operation runs; 0: it does nothing and succeeds; else the error.
int checkState(const Rule &rule, const TableState &t) {
  const unsigned have = statesOf(t);
  unsigned missing = rule.needs & ~have;
  const unsigned present = rule.forbids & have;
  // Access rights mean something only on an open table. For BUILDfile on a closed one, missing
  // goes from 24 to 0 and the operation runs.
  if (!(have & Open) && !(rule.needs & Open)) missing &= ~(Write | Exclusive);
  // The order of the tests picks the error when several states are missing: PUT on a closed table
  // lacks Open, Current and perhaps Write, and reports FileNotOpen.
  if (missing & Open) return err::FileNotOpen;
  if (missing & (Current | Sequence)) return err::RecordNotAvailable;
  if (missing & Exclusive) return err::ExclusiveAccessRequired;
  if (missing & Write) return err::AccessDenied;
  if (present & Open) return err::FileAlreadyOpen;
  if (present & InTransaction) return err::LogoutAlreadyActive;
  // What can remain is a missing Locked or InTransaction, or a Locked that is forbidden: nothing
  // to do, so the call succeeds.
  return missing || present ? 0 : -1;
}

// When one of these succeeds, fileOperation leaves the previous error code standing, so asking for
// a value does not wipe it; a failure is still recorded.
bool reportsValueOnly(int operation) {
  return operation == op::NAME || operation == op::POINTERfile || operation == op::RECORDSfile ||
         operation == op::RECORDSkey || operation == op::NOMEMO || operation == op::QUERY_VIEW;
}

// This has to be asked before ruleOf, whose default would let an unknown number through without
// any rule.
bool isKnown(int operation) {
  return isRecordOperation(operation) || operation == op::OPEN || operation == op::CREATE ||
         operation == op::CLOSE || operation == op::COPY || operation == op::NAME ||
         operation == op::SEND || operation == op::BUILDfile || operation == op::LOCKfilesec ||
         operation == op::LOGOUT || operation == op::COMMIT || operation == op::ROLLBACK ||
         operation == op::UNLOCK || operation == op::QUERY_VIEW;
}

OperationResult run(int operation, TableState &t, const OperationArgs &args) {
  if (!isKnown(operation)) return {err::UnsupportedFunction, 0, {}};
  // The limits are checked once per table. A failed check leaves described unset, so the next
  // operation checks again.
  if (!t.described) {
    if (int e = checkDeclarationLimits(t.declaration)) return {e, 0, {}};
    t.described = true;
  }
  // A failure-marked table may still be closed, named, and have its
  // transaction rolled back, which drops what the failure left in memory.
  const bool exempt = operation == op::CLOSE || operation == op::NAME || operation == op::ROLLBACK;
  // t.open comes first so that the file is only touched while the table is open.
  if (t.open && t.file->failureCheck() && !exempt) return {err::FileSystemError, 0, {}};
  if (t.building && !exempt) return {err::BuildInProgress, 0, {}};
  const Rule rule = ruleOf(operation);
  if (rule.usesKey &&
      (args.key < 0 || static_cast<std::size_t>(args.key) >= t.declaration.keys.size()))
    return {err::InvalidKeyFile, 0, {}};
  if (const int refused = checkState(rule, t); refused >= 0) return {refused, 0, {}};

  OperationResult result = isRecordOperation(operation) ? recordOperation(operation, t, args)
                                                        : tableOperation(operation, t, args);
  // The transaction is looked up after the operation, so this sees the state the operation left.
  // Files are compared, not tables: another table sharing the transaction's file also has its
  // commit put off.
  const Transaction &running = recordLayer().transaction;
  const bool deferred = running.table && running.table->file.get() == t.file.get();
  if (t.open && !deferred && !t.file->failureCheck()) {
    // The commit also follows an operation that failed; its own error is reported only when the
    // operation had none.
    const int committed = t.file->commit();
    if (!result.error) result.error = committed;
  }
  return result;
}

} // namespace

OperationResult fileOperation(int operation, Table &table, const OperationArgs &args) {
  TableState &t = *table.state_;
  OperationResult result = run(operation, t, args);
  // The check number is read while the file is still held (a failed open
  // releases it).
  const std::string fileCheck = t.file ? t.file->fileErrorCode() : std::string();
  const bool file = static_cast<bool>(t.file);
  LastError &last = recordLayer().lastError;
  // A success clears the code here, except for the operations that only report a value.
  if (result.error || !reportsValueOnly(operation)) last.code = result.error;
  if (result.error == err::FileSystemError) last.filePath = file ? t.file->path() : std::string();
  if (result.error == err::FileSystemError && file) last.fileErrorCode = fileCheck;
  return result;
}

// Only the code changes; the stored path and check number stay and are shown only while the code
// is FileSystemError.
void setErrorCode(int code) {
  recordLayer().lastError.code = code;
}

int errorCode() {
  return recordLayer().lastError.code;
}
std::string errorCodeText() {
  return errorText(recordLayer().lastError.code);
}
// Empty for every other code, so details kept from an earlier file system error do not show up
// beside a later one.
std::string fileErrorCode() {
  return recordLayer().lastError.code == err::FileSystemError
             ? recordLayer().lastError.fileErrorCode
             : std::string();
}
std::string fileErrorPath() {
  return recordLayer().lastError.code == err::FileSystemError ? recordLayer().lastError.filePath
                                                              : std::string();
}

std::string fileError() {
  return recordLayer().lastError.code == err::FileSystemError ? std::string(kCorruptionText)
                                                              : std::string();
}

} // namespace rl
