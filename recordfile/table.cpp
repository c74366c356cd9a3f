// The typed table API over the entry point, and the transaction pair.
#include "recordfile/table.h"

#include "recordfile/error_text.h"
#include "recordfile/process_state.h"
#include "recordfile/table_state.h"

namespace rl {

namespace {

// Fields not set here keep the defaults of OperationArgs, so an operation sees just the key.
OperationArgs keyArgs(int key) {
  OperationArgs a;
  a.key = key;
  return a;
}

// The text is copied into a string of its own, so the view need only stay valid during this call.
// Key 0 is what the overloads without a key pass.
OperationArgs textArgs(std::string_view text, int key = 0) {
  OperationArgs a;
  a.text = std::string(text);
  a.key = key;
  return a;
}

} // namespace

Table::Table(const TableDeclaration &declaration, void *buffer, FileSystem &fs)
    : state_(std::make_unique<TableState>(declaration, buffer, fs)) {
  state_->nameVariable = declaration.name;
}

// A transaction still open is rolled back, not committed, and the rollback comes before the unlock
// so that the changes are undone while the lock is still held. Closing comes last. The results are
// dropped, as a destructor has no way to return them.
Table::~Table() {
  if (state_->inTransaction()) {
    fileOperation(op::ROLLBACK, *this);
    fileOperation(op::UNLOCK, *this);
  }
  if (state_->open) fileOperation(op::CLOSE, *this);
}

// Pads with blanks up to declaredLength and never cuts: "abc" with length 5 becomes "abc" plus two
// blanks, while a five-character name with length 3 stays whole.
void Table::setName(std::string_view name, std::size_t declaredLength) {
  state_->nameVariable = std::string(name);
  if (state_->nameVariable.size() < declaredLength)
    state_->nameVariable.resize(declaredLength, ' ');
}

const TableDeclaration &Table::declaration() const {
  return state_->declaration;
}
FileSystem &Table::fileSystem() const {
  return *state_->fs;
}
bool Table::isOpen() const {
  return state_->open;
}

int Table::open(std::uint8_t mode) {
  OperationArgs a;
  a.mode = mode;
  return fileOperation(op::OPEN, *this, a).error;
}
int Table::create() {
  return fileOperation(op::CREATE, *this).error;
}
int Table::close() {
  return fileOperation(op::CLOSE, *this).error;
}
int Table::copy(std::string_view target) {
  return fileOperation(op::COPY, *this, textArgs(target)).error;
}
// Only the text is returned; an error of the operation does not show in the return value. The same
// holds for send and position.
std::string Table::name() {
  return fileOperation(op::NAME, *this).text;
}
std::string Table::send(std::string_view request) {
  return fileOperation(op::SEND, *this, textArgs(request)).text;
}
int Table::build() {
  return fileOperation(op::BUILDfile, *this).error;
}

int Table::set() {
  return fileOperation(op::SETfile, *this).error;
}
int Table::setKey(int key) {
  return fileOperation(op::SETkey, *this, keyArgs(key)).error;
}
int Table::setKeyKey(int key) {
  return fileOperation(op::SETkeykey, *this, keyArgs(key)).error;
}
int Table::next() {
  return fileOperation(op::NEXT, *this).error;
}
int Table::previous() {
  return fileOperation(op::PREVIOUS, *this).error;
}
int Table::get(std::int32_t recno) {
  OperationArgs a;
  a.recno = recno;
  return fileOperation(op::GETfileptr, *this, a).error;
}
int Table::add() {
  return fileOperation(op::ADD, *this).error;
}
int Table::put() {
  return fileOperation(op::PUT, *this).error;
}
int Table::erase() {
  return fileOperation(op::DELETE, *this).error;
}

// The value is narrowed to 32 bits here and in pointer, while bytes passes on all 64.
std::int32_t Table::records() {
  return static_cast<std::int32_t>(fileOperation(op::RECORDSfile, *this).value);
}
std::int32_t Table::records(int key) {
  return static_cast<std::int32_t>(fileOperation(op::RECORDSkey, *this, keyArgs(key)).value);
}
std::int32_t Table::pointer() {
  return static_cast<std::int32_t>(fileOperation(op::POINTERfile, *this).value);
}
std::int64_t Table::bytes() {
  return fileOperation(op::BYTES, *this).value;
}
std::string Table::position() {
  return fileOperation(op::POSITIONfile, *this).text;
}
std::string Table::position(int key) {
  return fileOperation(op::POSITIONkey, *this, keyArgs(key)).text;
}
int Table::reset(const std::string &position) {
  return fileOperation(op::RESETfile, *this, textArgs(position)).error;
}
// textArgs takes the text first and the key second, the reverse of this parameter list.
int Table::reset(int key, const std::string &position) {
  return fileOperation(op::RESETkey, *this, textArgs(position, key)).error;
}
int Table::reget(const std::string &position) {
  return fileOperation(op::REGETfile, *this, textArgs(position)).error;
}
int Table::reget(int key, const std::string &position) {
  return fileOperation(op::REGETkey, *this, textArgs(position, key)).error;
}

// Goes to the file directly instead of through fileOperation. Holds do not nest: a second call
// returns 0 without taking another, so one releaseAccess ends them all. A closed table also gives
// 0, with nothing held.
int Table::holdAccess() {
  TableState &t = *state_;
  if (!t.open || t.holdsAccess) return 0;
  const int e = t.file->holdAccess();
  // After a failure the flag stays false, so a later releaseAccess does not give back a hold that
  // was never obtained.
  t.holdsAccess = e == 0;
  return e;
}
void Table::releaseAccess() {
  TableState &t = *state_;
  if (t.holdsAccess) t.file->releaseAccess();
  t.holdsAccess = false;
}

int Table::lock(int seconds) {
  OperationArgs a;
  a.seconds = seconds;
  return fileOperation(op::LOCKfilesec, *this, a).error;
}
int Table::logout() {
  return fileOperation(op::LOGOUT, *this).error;
}
int Table::commit() {
  return fileOperation(op::COMMIT, *this).error;
}
int Table::rollback() {
  return fileOperation(op::ROLLBACK, *this).error;
}
int Table::unlock() {
  return fileOperation(op::UNLOCK, *this).error;
}

namespace {

// Both state checks come before the lock, so a refusal there leaves nothing to undo. The lock is
// taken before logout, and 0 means that both succeeded.
int startOn(Table &table, int seconds) {
  if (recordLayer().transaction.table) return err::LogoutAlreadyActive;
  if (!table.isOpen()) return err::FileNotOpen;
  int e = table.lock(seconds);
  // Only a lock held elsewhere is reported as a failure to log the transaction; other lock errors
  // reach the caller unchanged.
  if (e) return e == err::FileAlreadyLocked ? err::UnableToLogTransaction : e;
  e = table.logout();
  if (e) {
    // Gives back the lock taken above. Its result is ignored, so the error from logout decides
    // what is returned.
    table.unlock();
    return e == err::LogoutAlreadyActive ? e : err::UnableToLogTransaction;
  }
  return 0;
}

int endOn(Table &table) {
  if (!recordLayer().transaction.table) return err::LogoutNotActive;
  const int e = table.commit();
  // Runs even when the commit failed, so the lock is not kept; the commit's error then wins over
  // that of the unlock.
  const int unlocked = table.unlock();
  return e ? e : unlocked;
}

} // namespace

int beginTransaction(Table &table, int seconds) {
  const int e = startOn(table, seconds);
  // Set last, so the error code matches the returned value, whatever the inner calls left there.
  setErrorCode(e);
  return e;
}

int endTransaction(Table &table) {
  const int e = endOn(table);
  setErrorCode(e);
  return e;
}

void abandonTransaction(Table &table) {
  // Saved before the rollback and unlock and put back after them, so the caller can still read the
  // error that led to abandoning the transaction.
  const int e = errorCode();
  table.rollback();
  table.unlock();
  setErrorCode(e);
}

} // namespace rl
