// Record-level operations on an open table: walks in record-number or key
// order, reads by record number, add, change, delete, counts and positions.
// A walk only remembers where it stands (the header of the last record read,
// or a search header), so records may be changed or deleted under it.
#include <cstring>

#include "recordfile/error_text.h"
#include "recordfile/key_upkeep.h"
#include "recordfile/record_image.h"
#include "recordfile/record_kinds.h"
#include "recordfile/table_state.h"
#include "recordfile/table_store.h"

namespace rl {

namespace {

// Carries out record operations on one open table; recordOperation picks the function for an
// operation code. Setting or resetting a walk only stores the order, the walk state and a search
// header in TableState. The next call of walk turns these into a search, loads the record and
// keeps its header as the new position. Changes and deletes work on the current record number
// under a lock, and update the key records along with the data. The tally accompanies a forward
// walk by record number. Each function reports through an OperationResult, whose error is 0 on
// success.
OperationResult fail(int error) {
  return {error, 0, {}};
}
OperationResult done(std::int64_t value = 0, std::string text = {}) {
  return {0, value, std::move(text)};
}

// A negative order means record-number order. Otherwise the key number itself is the kind byte, so
// key 1 of table 2 walks the prefix 00 00 00 02 01.
std::string walkPrefix(const TableState &t) {
  return kindPrefix(t.table, t.order < 0 ? kind::Data : static_cast<std::uint8_t>(t.order));
}

// The key must be a valid index into the declaration's keys; the -1 of record-number order must
// not get here.
bool keyHasDuplicates(const TableState &t, int key) {
  return t.declaration.keys[static_cast<std::size_t>(key)].has(KeyFlag::Duplicates);
}

// Puts a stored data record into the buffer and makes it the current record.
// A record of another length than the record size is damage, never read as
// a record filled up with zeros.
int load(TableState &t, Record &record) {
  if (record.data().size() != t.declaration.recordSize)
    return t.file->reportDamage(check::RecordWrongLength);
  // Four table bytes and one kind byte come before the record number. It has to be read before
  // loadImage, which swaps the record's contents away.
  t.recno = readBig32(record.header(), 5);
  t.loadImage(record);
  t.current = true;
  return 0;
}

int readData(TableState &t, std::uint32_t recno, std::optional<Record> &record) {
  return t.file->findExact(dataHeader(t.table, recno), record);
}

// The next record of the walk in its direction, inside the walk's range.
int walkStep(TableState &t, bool forward, std::optional<Record> &found) {
  const std::string prefix = walkPrefix(t);
  RecordFile &file = *t.file;
  int e = 0;
  switch (t.walk) {
  case TableState::Walk::None:
    break;
  case TableState::Walk::Begin:
    e = forward ? file.findSuccessor(prefix, found)
                : file.findPredecessor(prefixEnd(prefix), found);
    break;
  case TableState::Walk::From: {
    std::string search = t.position;
    // Here the search header ends with the key value, but the key records also carry a record
    // number. Adding the lowest number going forward, or the highest going backward, starts the
    // walk at the first or last of equal keys.
    if (t.searchNeedsRecno) appendBig32(search, forward ? 0u : 0xFFFFFFFFu);
    e = file.findExact(search, found);
    // The exact search comes first because a successor or predecessor search leaves out the header
    // it starts from.
    if (!e && !found)
      e = forward ? file.findSuccessor(search, found) : file.findPredecessor(search, found);
    // A reset past the last record by number lands on the last one.
    if (!e && t.order < 0 && !hasPrefix(found, prefix))
      e = file.findPredecessor(prefixEnd(prefix), found);
    break;
  }
  case TableState::Walk::After:
    e = forward ? file.findSuccessor(t.position, found) : file.findPredecessor(t.position, found);
    break;
  }
  // All tables and kinds share one order in the file, so a search at the edge of the range can
  // return a neighbour's record; dropping it ends the walk.
  if (!e && !hasPrefix(found, prefix)) found.reset();
  return e;
}

OperationResult walk(TableState &t, bool forward) {
  std::optional<Record> &found = t.found;
  int e = walkStep(t, forward, found);
  if (!e && !found) e = err::RecordNotAvailable;
  if (!e && t.order >= 0) {
    // The number is the last thing in a key record, whether it ends the header (key with
    // duplicates) or the data, so the last four bytes serve both.
    const std::uint32_t recno = readBig32(found->bytes, found->bytes.size() - 4);
    t.position.assign(found->header());
    t.walk = TableState::Walk::After;
    std::optional<Record> &data = t.data;
    e = readData(t, recno, data);
    // A key record whose data record is missing gets a different error from the plain end of the
    // walk.
    if (!e && !data) e = err::RecordNotFound;
    if (!e) e = load(t, *data);
  } else if (!e) {
    // The position must be taken before load, which leaves the former copy in found.
    t.position.assign(found->header());
    t.walk = TableState::Walk::After;
    e = load(t, *found);
  }
  // A walk by record number that read every record ends with the check
  // that the key records agree with them.
  const bool checked = forward && t.order < 0;
  if (e == err::RecordNotAvailable && checked) {
    // Damage found by the tally replaces the ordinary end-of-walk error.
    if (const int damage = t.tally.finish(t.context())) e = damage;
  } else if (!e && checked) {
    // This has to follow load, so that the image and number are those of the record just read.
    t.tally.read(t.image(), t.recno);
  }
  if (e) {
    t.tally.stop();
    t.current = false;
    t.walk = TableState::Walk::None;
    return fail(e);
  }
  return done();
}

OperationResult get(TableState &t, std::int64_t recno) {
  std::optional<Record> &data = t.data;
  if (recno > 0)
    if (int e = readData(t, static_cast<std::uint32_t>(recno), data))
      return t.current = false, fail(e);
  if (!data) {
    t.current = false;
    return fail(err::RecordNotFound);
  }
  if (int e = load(t, *data)) return t.current = false, fail(e);
  return done();
}

OperationResult add(TableState &t) {
  std::uint32_t recno = 0;
  if (int e = t.file->nextNumber(recno)) return fail(e);
  const TableContext context = t.context();
  // Keys go first: if they fail, neither the data record nor the count has been written.
  if (int e = addKeys(context, t.image(), recno)) return fail(e);
  const std::string stored = storedImage(t.declaration, t.collation, t.image());
  if (int e = t.file->insert(dataHeader(t.table, recno), stored)) return fail(e);
  if (int e = addToCount(*t.file, t.table, kind::Data, 1)) return fail(e);
  t.current = true;
  t.recno = recno;
  // This copy holds the data alone, hence header length 0, while load leaves a copy that still has
  // its header.
  t.copy = Record{stored, 0};
  return done();
}

// Runs body with the current record locked against other processes.
template <typename Body> OperationResult withRecordLock(TableState &t, int busy, Body body) {
  const int locked = t.file->lockNumber(t.recno);
  if (locked == kLockBusy) return fail(busy);
  if (locked) return fail(locked);
  // A body that returns an error still reaches the unlock below.
  OperationResult result = body();
  static_cast<void>(t.file->unlockNumber(t.recno)); // the body's result is told
  return result;
}

// A change of any record but the one a checked walk stands on, or one that
// failed half-way, leaves the walk unchecked.
void followChange(TableState &t, bool following, const OperationResult &result) {
  if (!following || result.error) t.tally.stop();
}

OperationResult put(TableState &t) {
  const bool following = t.tally.follows(t.recno);
  OperationResult result = withRecordLock(t, err::AccessDenied, [&t, following] {
    std::optional<Record> stored;
    if (int e = readData(t, t.recno, stored)) return fail(e);
    if (!stored) return fail(err::RecordNotAvailable);
    // The old key values come from the record as it is stored now, not from t.copy, which may be
    // older than the file.
    const std::string before = bufferImage(t.declaration, t.collation, stored->data());
    if (before == t.image()) return done();
    if (int e = changeKeys(t.context(), before, t.image(), t.recno)) return fail(e);
    const std::string changed = storedImage(t.declaration, t.collation, t.image());
    if (int e = t.file->replaceData(dataHeader(t.table, t.recno), changed)) return fail(e);
    if (following) t.tally.changed(t.context(), before, t.image());
    t.copy = Record{changed, 0};
    return done();
  });
  followChange(t, following, result);
  return result;
}

OperationResult erase(TableState &t) {
  const bool following = t.tally.follows(t.recno);
  // A busy lock is told as RecordNotAvailable here, while put tells it as AccessDenied.
  OperationResult result = withRecordLock(t, err::RecordNotAvailable, [&t, following] {
    std::optional<Record> stored;
    if (int e = readData(t, t.recno, stored)) return fail(e);
    if (!stored) return fail(err::RecordNotAvailable);
    const std::string image = bufferImage(t.declaration, t.collation, stored->data());
    if (int e = t.file->remove(stored->header())) return fail(e);
    if (int e = deleteKeys(t.context(), image, t.recno)) return fail(e);
    if (int e = addToCount(*t.file, t.table, kind::Data, -1)) return fail(e);
    // Table, memo kind and record number are the common start of all memo pieces of the record:
    // for table 2, record 7 it is 00 00 00 02 FC 00 00 00 07.
    std::string memos = kindPrefix(t.table, kind::Memo);
    appendBig32(memos, t.recno);
    if (int e = removeWithPrefix(*t.file, memos)) return fail(e);
    if (following) t.tally.changed(t.context(), image, std::nullopt);
    return done();
  });
  followChange(t, following, result);
  // After a failed delete the record stays current.
  if (!result.error) t.current = false;
  return result;
}

OperationResult count(TableState &t, std::uint8_t subject) {
  Counter counter;
  if (int e = readCounter(*t.file, t.table, subject, counter)) return fail(e);
  return done(counter.count);
}

std::string recnoBytes(std::uint32_t recno) {
  std::string out;
  appendBig32(out, recno);
  return out;
}

// An empty position counts as blank too.
bool isBlank(const std::string &position) {
  return position.find_first_not_of(' ') == std::string::npos;
}

// The key record header a key position names (record number last when the
// key has duplicates).
std::string keyPositionHeader(const TableState &t, int key, const std::string &position) {
  std::string header = kindPrefix(t.table, static_cast<std::uint8_t>(key));
  // A position has the record number first, a key header has it last. Number 7 with value AB
  // becomes the prefix, AB, then 00 00 00 07; a key without duplicates leaves the number out.
  header.append(position.substr(4));
  if (keyHasDuplicates(t, key)) header.append(position.substr(0, 4));
  return header;
}

// Nothing is searched yet. The next walk step looks for this header and, if that record is gone,
// takes its neighbour in the direction of the step.
OperationResult reset(TableState &t, int key, const std::string &position) {
  if (isBlank(position) || position.size() < 4) return fail(err::RecordNotFound);
  t.order = key;
  t.walk = TableState::Walk::From;
  t.searchNeedsRecno = false;
  t.position =
      key < 0 ? dataHeader(t.table, readBig32(position, 0)) : keyPositionHeader(t, key, position);
  return done();
}

OperationResult reget(TableState &t, int key, const std::string &position) {
  if (isBlank(position) || position.size() < 4) return fail(err::RecordNotFound);
  const std::uint32_t recno = readBig32(position, 0);
  if (key >= 0) {
    std::optional<Record> keyRecord;
    if (int e = t.file->findExact(keyPositionHeader(t, key, position), keyRecord)) return fail(e);
    // Without duplicates the header does not contain the number, so another record may hold this
    // key value by now; only a matching number counts.
    if (!keyRecord || readBig32(keyRecord->bytes, keyRecord->bytes.size() - 4) != recno)
      return fail(err::RecordNotFound);
  }
  return get(t, recno);
}

} // namespace

// The swap saves copying the record, but leaves the caller's one with the former copy, so callers
// must take what they need from it beforehand.
void TableState::loadImage(Record &stored) {
  copyToBuffer(declaration, collation, stored.data(), reinterpret_cast<char *>(buffer));
  std::swap(copy, stored);
}

std::string TableState::copyImage() const {
  return bufferImage(declaration, collation, copy.data());
}

// The cases are the same as those of recordOperation; a new operation has to be added to both, or
// it ends there as UnsupportedFunction.
bool isRecordOperation(int operation) {
  switch (operation) {
  case op::ADD:
  case op::DELETE:
  case op::GETfileptr:
  case op::NEXT:
  case op::POINTERfile:
  case op::PUT:
  case op::PREVIOUS:
  case op::RECORDSfile:
  case op::RECORDSkey:
  case op::SETfile:
  case op::SETkey:
  case op::SETkeykey:
  case op::BYTES:
  case op::POSITIONfile:
  case op::POSITIONkey:
  case op::RESETfile:
  case op::RESETkey:
  case op::NOMEMO:
  case op::REGETfile:
  case op::REGETkey:
    return true;
  default:
    return false;
  }
}

// Whether an operation leaves a walk's key check as it stands: reading on,
// counts and positions, and the changes put and erase follow themselves.
bool keepsKeyCheck(int operation) {
  switch (operation) {
  case op::NEXT:
  case op::PUT:
  case op::DELETE:
  case op::POINTERfile:
  case op::RECORDSfile:
  case op::RECORDSkey:
  case op::BYTES:
  case op::POSITIONfile:
  case op::POSITIONkey:
  case op::NOMEMO:
    return true;
  default:
    return false;
  }
}

OperationResult recordOperation(int operation, TableState &t, const OperationArgs &args) {
  if (!keepsKeyCheck(operation)) t.tally.stop();
  switch (operation) {
  case op::SETfile:
    t.order = -1;
    t.walk = TableState::Walk::Begin;
    // This must come after the stop at the top, which also runs for SETfile. The key orders start
    // no tally, as walk feeds it only in record-number order.
    t.tally.start(t.context());
    return done();
  case op::SETkey:
    t.order = args.key;
    t.walk = TableState::Walk::Begin;
    return done();
  case op::SETkeykey: {
    const KeyDeclaration &key = t.declaration.keys[static_cast<std::size_t>(args.key)];
    t.order = args.key;
    t.walk = TableState::Walk::From;
    // The value comes from the buffer as it stands, so the program fills in the key fields before
    // this call.
    t.position = kindPrefix(t.table, static_cast<std::uint8_t>(args.key)) +
                 keyValue(t.declaration, key, t.image(), t.collation);
    // Set when the stored position lacks the record number that walkStep then adds for its
    // direction.
    t.searchNeedsRecno = key.has(KeyFlag::Duplicates);
    return done();
  }
  case op::NEXT:
    return walk(t, true);
  case op::PREVIOUS:
    return walk(t, false);
  case op::GETfileptr:
    return get(t, args.recno);
  case op::ADD:
    return add(t);
  case op::PUT:
    return put(t);
  case op::DELETE:
    return erase(t);
  case op::RECORDSfile:
    return count(t, kind::Data);
  case op::RECORDSkey:
    return count(t, static_cast<std::uint8_t>(args.key));
  case op::POINTERfile:
    return done(t.recno);
  case op::BYTES: {
    // With a current record the answer is the size of one record, otherwise that of all records: 3
    // records of 100 bytes give 300.
    if (t.current) return done(t.declaration.recordSize);
    OperationResult records = count(t, kind::Data);
    records.value *= t.declaration.recordSize;
    return records;
  }
  case op::POSITIONfile:
    return done(0, recnoBytes(t.recno));
  case op::POSITIONkey: {
    const KeyDeclaration &key = t.declaration.keys[static_cast<std::size_t>(args.key)];
    // The key value is taken from the copy of the record, not from the buffer, which the program
    // may have changed since; the position thus still names the stored key record.
    return done(0, recnoBytes(t.recno) + keyValue(t.declaration, key, t.copyImage(), t.collation));
  }
  case op::RESETfile:
    return reset(t, -1, args.text);
  case op::RESETkey:
    return reset(t, args.key, args.text);
  case op::REGETfile:
    return reget(t, -1, args.text);
  case op::REGETkey:
    return reget(t, args.key, args.text);
  case op::NOMEMO:
    return done();
  default:
    return fail(err::UnsupportedFunction);
  }
}

} // namespace rl
