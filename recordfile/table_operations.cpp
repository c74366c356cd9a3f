// Operations on whole tables and files: open, create, close, copy, name,
// send, key rebuild and the transaction steps.
#include <chrono>
#include <filesystem>
#include <thread>

#include "recordfile/error_text.h"
#include "recordfile/key_build.h"
#include "recordfile/process_state.h"
#include "recordfile/record_kinds.h"
#include "recordfile/table_name.h"
#include "recordfile/table_state.h"
#include "recordfile/table_store.h"

namespace rl {

namespace {

// Runs the operations that concern a whole table or file: tableOperation() picks a helper by
// operation code, and the helper works on the TableState. Helpers mostly return a plain error
// number which fail() wraps, so fail(0) is a success. openTable() fills the state, and
// releaseFile() is the common way back to the closed state for failed opens and closes. The
// transaction steps share recordLayer(): LOGOUT sets its transaction table and starts holding
// counters, and COMMIT, ROLLBACK or a close of that table ends both.
OperationResult fail(int error) {
  return {error, 0, {}};
}
OperationResult done(std::string text = {}) {
  return {0, 0, std::move(text)};
}

// Reads the low two bits: 0 reads, 1 writes, and both 2 and 3 give read and write.
FileAccess accessOf(std::uint8_t mode) {
  switch (mode & 0x03) {
  case 0:
    return FileAccess::Read;
  case 1:
    return FileAccess::Write;
  default:
    return FileAccess::ReadWrite;
  }
}

// Reads bits 4 to 6. Mode 0x22 gives 2 here and 2 in accessOf(), so it opens for reading and
// writing while denying others the write; 0 and 4 to 7 deny nothing.
FileShare shareOf(std::uint8_t mode) {
  switch ((mode >> 4) & 0x07) {
  case 1:
    return FileShare::DenyAll;
  case 2:
    return FileShare::DenyWrite;
  case 3:
    return FileShare::DenyRead;
  default:
    return FileShare::DenyNone;
  }
}

// The file path and table name the name variable gives, the path completed.
int resolveName(TableState &t, TableName &name) {
  const std::string given = trimmedName(t.nameVariable);
  if (given.empty()) return err::InvalidFilename;
  name = splitTableName(given, *t.fs);
  name.path = completePath(name.path, *t.fs);
  // The limit applies to the completed path, because the current directory and the default
  // extension add to what was given.
  return name.path.size() > kMaxPathLength ? err::InvalidFilename : 0;
}

// Resets what belongs to one open. The name variable and fullBuild stay, so the table can be
// opened again with the same settings.
void forgetTable(TableState &t) {
  t.file = {};
  t.open = t.writeAccess = t.exclusive = t.openedExclusive = t.locked = false;
  t.current = false;
  t.walk = TableState::Walk::None;
  t.described = false;
}

// Checks everything into locals and fills the state only once all checks have passed. After the
// file itself is open, each step runs only while e is 0, so the first error is the one returned.
int openTable(TableState &t, std::uint8_t mode) {
  TableName name;
  if (int e = resolveName(t, name)) return e;
  if (int e = RecordFile::open(*t.fs, name.path, accessOf(mode), shareOf(mode), false, t.file))
    return e;
  RecordFile &file = *t.file;
  std::optional<std::uint32_t> table;
  int e = findTable(file, name.table, table);
  // A file that exists but lacks the table gives the same error as a missing file.
  if (!e && !table) e = err::FileNotFound;
  std::optional<StoredDefinition> definition;
  if (!e) e = readTableDefinition(file, *table, definition);
  // A stored definition that does not decode counts as a mismatch with the declaration.
  if (!e && (!definition || !definitionMatches(*definition, t.declaration)))
    e = err::InvalidRecordDeclaration;
  std::optional<Collation> collation;
  if (!e) e = readCollation(file, *table, collation);
  if (e) {
    // Nothing was changed, so there is nothing to commit; the result of the release is ignored in
    // favour of e.
    releaseFile(t, false);
    return e;
  }
  t.table = *table;
  t.collation = collation.value_or(Collation::defaults());
  // Without a usable collation record the defaults apply, but the character set flag comes from
  // the declaration.
  if (!collation) t.collation.oem = t.declaration.oem;
  t.completedPath = name.path;
  t.tableName = name.table;
  t.open = true;
  t.writeAccess = accessOf(mode) != FileAccess::Read;
  // Any denial of sharing counts as exclusive, so mode 0x22 does too.
  t.openedExclusive = t.exclusive = shareOf(mode) != FileShare::DenyNone;
  t.current = false;
  t.walk = TableState::Walk::None;
  return 0;
}

// Whether another table's running transaction holds the changes of this
// file: a create or a close on the same file then leaves the commit to the
// transaction's end, so everything stays one transaction.
bool joinsTransaction(const TableState &t, const RecordFile *file) {
  // The table's own transaction does not count as joined, so closing that table commits its
  // changes itself.
  const TableState *running = recordLayer().transaction.table;
  return running && running != &t && running->file.get() == file;
}

int createTableFile(TableState &t) {
  if (!t.declaration.createAttribute) return err::NoCreateAttribute;
  TableName name;
  if (int e = resolveName(t, name)) return e;
  OpenRecordFile file;
  if (int e = RecordFile::open(*t.fs, name.path, FileAccess::ReadWrite, FileShare::DenyNone, true,
                               file))
    return e;
  Collation collation = Collation::defaults();
  collation.oem = t.declaration.oem;
  std::uint32_t table = 0;
  int e = createTable(*file, name.table, t.declaration, collation, table);
  // When joined, neither the commit nor the discard below runs: a commit would make the other
  // table's unfinished changes permanent, and a discard would lose them.
  const bool joined = joinsTransaction(t, file.get());
  if (!e && !joined) e = file->commit();
  // The create failed: what it made in memory is dropped; the error told is the create's.
  if (e && !joined) static_cast<void>(file->discard());
  const int closed = file.close();
  t.described = false;
  return e ? e : closed;
}

// When failureCheck() gives a nonzero code, the file is released without a commit and the close
// reports 0, whatever the release returned.
int closeTable(TableState &t) {
  const bool marked = t.file->failureCheck() != 0;
  const int e = releaseFile(t, !marked);
  return marked ? 0 : e;
}

std::string baseName(const std::string &path) {
  return std::filesystem::path(path).filename().string();
}

int copyFile(TableState &t, const std::string &target) {
  t.described = false;
  // The name is kept as the player typed it (a case-sensitive file system
  // would otherwise put the copy under another name); only the blanks
  // around it are dropped.
  const std::string to = trimmedName(target);
  if (to.empty()) return err::InvalidFilename;
  TableName source;
  if (int e = resolveName(t, source)) return e;
  // The copy takes the whole file, so a name that picks a table inside it is refused on either
  // side. An explicit `\!UNNAMED` on the source passes, as it splits to the same name as none.
  if (source.table != kUnnamedTable || to.find(kTableSeparator) != std::string::npos)
    return err::UnsupportedFunction;
  // A directory as target keeps the source's file name: `/d/cust.TPS` copied to `/bak` becomes
  // `/bak/cust.TPS`.
  std::string destination = t.fs->isDirectory(to)
                                ? completePath(to + "/" + baseName(source.path), *t.fs)
                                : completePath(to, *t.fs);
  if (destination.size() > kMaxPathLength) return err::InvalidFilename;
  // Both paths are completed, so `./a` and `a` compare equal here; copying a file onto itself
  // succeeds without touching it.
  if (destination == source.path) return 0;
  return t.fs->copy(source.path, destination);
}

// Only text is folded to upper case, so word must be given in upper case.
bool beginsWithCaseless(std::string_view text, std::string_view word) {
  if (text.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[i])) != word[i]) return false;
  return true;
}

// The text after "=" that follows position at, if there is one.
std::optional<std::string> assignedValue(const std::string &text, std::size_t at) {
  if (at < text.size() && text[at] == '=') return text.substr(at + 1);
  return std::nullopt;
}

// Answers with the value from before the request, then applies what follows "=". The order of the
// tests matters: "TCF" is looked for anywhere in the request and wins over the others, while
// FULLBUILD and FLAGS must begin it. An unknown request gives empty text and no error.
OperationResult send(TableState &t, const std::string &request) {
  if (const auto at = request.find("TCF"); at != std::string::npos) {
    std::string before = recordLayer().transactionControlFile;
    if (const auto value = assignedValue(request, at + 3))
      recordLayer().transactionControlFile = *value;
    return done(before);
  }
  if (beginsWithCaseless(request, "FULLBUILD")) {
    const std::string before = t.fullBuild ? "ON" : "OFF";
    // The 9 is the length of FULLBUILD, so in `FULLBUILD=ON` the "=" is found there. A value that
    // does not begin with ON, such as 1, switches it off.
    if (const auto value = assignedValue(request, 9))
      t.fullBuild = beginsWithCaseless(*value, "ON");
    return done(before);
  }
  if (beginsWithCaseless(request, "FLAGS")) {
    if (!t.open) return done();
    Counter counter;
    if (int e = readCounter(*t.file, t.table, kind::Data, counter)) return fail(e);
    const std::string before = std::to_string(counter.second);
    if (const auto value = assignedValue(request, 5)) {
      // Text that is not a number becomes 0.
      counter.second = static_cast<std::uint32_t>(std::strtoul(value->c_str(), nullptr, 10));
      if (int e = writeCounter(*t.file, t.table, kind::Data, counter)) return fail(e);
    }
    return done(before);
  }
  if (const auto at = request.find("PNM="); at != std::string::npos) {
    if (!t.open) return done();
    // Finds the table name that follows the given one in the file, so sending each answer back
    // walks through the names. A record of another kind, or none, ends the walk with empty text;
    // substr(1) drops the kind byte.
    std::optional<Record> next;
    if (int e = t.file->findSuccessor(tableNameHeader(request.substr(at + 4)), next))
      return fail(e);
    if (!next || static_cast<std::uint8_t>(next->bytes[0]) != kind::TableName) return done();
    return done(std::string(next->header().substr(1)));
  }
  return done();
}

int buildTable(TableState &t) {
  const bool openedHere = !t.open;
  // A closed table is opened just for the build and closed again below, which also commits the
  // rebuilt keys.
  if (openedHere)
    if (int e = openTable(t, 0x22)) return e;
  if (t.fullBuild) {
    const bool oem = t.collation.oem;
    // A full build goes back to the default collation but keeps the character set flag. This must
    // happen before context() hands the collation to buildKeys().
    t.collation = Collation::defaults();
    t.collation.oem = oem;
  }
  t.building = true;
  KeyBuildOptions options;
  options.full = t.fullBuild;
  int e = buildKeys(t.context(), options);
  t.building = false;
  // A duplicate key is reported, yet what the build wrote is kept; other errors drop it.
  if (e && e != err::DuplicateKey)
    static_cast<void>(t.file->discard()); // the build's error is told
  if (openedHere) {
    const int closed = closeTable(t);
    if (!e) e = closed;
  }
  return e;
}

// Tries first and looks at the clock afterwards, so 0 or a negative wait still makes one attempt.
// With 2 seconds the tries come at about 0, 1 and 2 seconds, and the third failure gives
// FileAlreadyLocked. Errors other than a busy lock return at once.
int lockTable(TableState &t, int seconds) {
  const std::uint32_t started = tickCount();
  while (true) {
    const int e = t.file->lockNumber(t.table);
    if (e == 0) {
      t.locked = t.exclusive = true;
      return 0;
    }
    if (e != kLockBusy) return e;
    if (tickCount() - started >= static_cast<std::uint32_t>(std::max(seconds, 0)) * 1000u)
      return err::FileAlreadyLocked;
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
}

} // namespace

// Safe to call with no file open. The first error is kept, but the later steps still run, so the
// state ends up closed even when the commit fails.
int releaseFile(TableState &t, bool commitFirst) {
  // A walk's check reads the file on threads of its own until it ends.
  t.tally.stop();
  int e = 0;
  if (t.file) {
    if (t.holdsAccess) t.file->releaseAccess();
    t.holdsAccess = false;
    // Held counters must reach the file before the commit below, or the committed records would
    // disagree with their counts.
    if (recordLayer().transaction.table == &t) {
      if (commitFirst)
        e = writeHeldCounters();
      else
        dropHeldCounters();
    }
    if (commitFirst && !e && !joinsTransaction(t, t.file.get())) e = t.file->commit();
    // The lock goes with the file's handle anyway.
    if (t.locked) static_cast<void>(t.file->unlockNumber(t.table));
    const int closed = t.file.close();
    if (!e) e = closed;
  }
  // Left set, the pointer would make the next LOGOUT fail with LogoutAlreadyActive.
  if (recordLayer().transaction.table == &t) recordLayer().transaction.table = nullptr;
  // Comes last, since the steps above still need the file and the flags.
  forgetTable(t);
  return e;
}

OperationResult tableOperation(int operation, TableState &t, const OperationArgs &args) {
  switch (operation) {
  case op::OPEN:
    return fail(openTable(t, args.mode));
  case op::CREATE:
    return fail(createTableFile(t));
  case op::CLOSE:
    return fail(closeTable(t));
  case op::COPY:
    return fail(copyFile(t, args.text));
  case op::NAME:
    return done(t.open ? completedName(t.completedPath, t.tableName) : t.nameVariable);
  case op::SEND:
    return send(t, args.text);
  case op::BUILDfile:
    return fail(buildTable(t));
  case op::LOCKfilesec:
    return fail(lockTable(t, args.seconds));
  case op::LOGOUT:
    // One transaction runs at a time across all tables, not one per table.
    if (recordLayer().transaction.table) return fail(err::LogoutAlreadyActive);
    recordLayer().transaction.table = &t;
    holdCounters(*t.file);
    return done();
  case op::COMMIT: {
    // Cleared first, so the transaction is over even when the commit fails.
    recordLayer().transaction.table = nullptr;
    // Counters that cannot be written leave the file as it was.
    if (const int e = writeHeldCounters()) {
      static_cast<void>(t.file->discard()); // the counters' error is told
      return fail(e);
    }
    return fail(t.file->commit());
  }
  case op::ROLLBACK:
    t.tally.stop(); // the records read may be gone with the changes
    recordLayer().transaction.table = nullptr;
    dropHeldCounters();
    return fail(t.file->discard());
  case op::UNLOCK:
    // A number not locked by this open is simply not locked afterwards.
    static_cast<void>(t.file->unlockNumber(t.table));
    t.locked = false;
    // A table opened with sharing denied stays exclusive after its lock is gone.
    t.exclusive = t.openedExclusive;
    return done();
  case op::QUERY_VIEW:
    return done();
  default:
    return fail(err::UnsupportedFunction);
  }
}

bool TableState::inTransaction() const {
  return open && recordLayer().transaction.table == this;
}

} // namespace rl
