// The ratings tables' reads and changes; see ratings_table.h.
#include "records/ratings_table.h"

#include "recordfile/error_text.h"
#include "records/table_declarations.h"

namespace rl {

// The record argument of these overloads only selects the table by its type. Its contents are not
// read, so the constructor can pass buffer_ before clearing it.
const TableDeclaration &declarationOf(const RatingsRecord &) {
  return ratingsDeclaration();
}
const TableDeclaration &declarationOf(const NineRatingsRecord &) {
  return nineRatingsDeclaration();
}
std::string tableNameOf(const RatingsRecord &, const std::string &courseFile) {
  return ratingsTableName(courseFile);
}
std::string tableNameOf(const NineRatingsRecord &, const std::string &courseFile) {
  return nineRatingsTableName(courseFile);
}

template <class Record>
TeeRatingsTable<Record>::TeeRatingsTable(const std::string &courseFile, FileSystem &fs)
    : table_(declarationOf(buffer_), &buffer_, fs) {
  clearRecord(buffer_);
  table_.setName(tableNameOf(buffer_, courseFile));
}

template <class Record> int TeeRatingsTable<Record>::read(ByNumber &ratings) {
  int e = table_.open(openmode::ReadOnly | openmode::DenyNone);
  // The caller's map is left as it was, and nothing was opened that would need closing.
  if (e == err::FileNotFound) return 0; // no tee rated yet
  if (e) return close(e);
  table_.set();
  // The map is not emptied first, and a later record with the same course number replaces an
  // earlier one.
  while ((e = table_.next()) == 0)
    ratings[std::int32_t{buffer_.NUMBER}] = buffer_;
  return close(e == err::RecordNotAvailable ? 0 : e);
}

template <class Record> int TeeRatingsTable<Record>::store(const std::vector<Record> &ratings) {
  if (int e = openForChange(true)) return close(e);
  if (int e = beginTransaction(table_)) return close(e);
  // Where each course number's ratings are stored now.
  std::map<std::int32_t, std::int32_t> recordOf;
  // The scan runs before any change and notes record numbers, so the loop below can tell a
  // replacement from an addition.
  table_.set();
  int e;
  while ((e = table_.next()) == 0)
    recordOf[std::int32_t{buffer_.NUMBER}] = table_.pointer();
  // Running out of records is the normal end of the scan. Any other code stays in e, skips the
  // loop and leads to the rollback.
  if (e == err::RecordNotAvailable) e = 0;
  for (auto r = ratings.begin(); !e && r != ratings.end(); ++r) {
    const auto stored = recordOf.find(r->NUMBER);
    if (stored == recordOf.end()) {
      buffer_ = *r;
      e = table_.add();
    } else if (!(e = table_.get(stored->second))) {
      // The new ratings are copied in only after get, which fills buffer_ with the stored record;
      // copied earlier, they would be overwritten and the old ones written back.
      buffer_ = *r;
      e = table_.put();
    }
  }
  // One failed record undoes the whole batch, so the table never keeps part of it.
  if (e) {
    abandonTransaction(table_);
    return close(e);
  }
  return close(endTransaction(table_));
}

template <class Record>
int TeeRatingsTable<Record>::erase(const std::function<bool(std::int32_t number)> &picked) {
  int e = openForChange(false);
  if (e == err::FileNotFound) return 0;
  if (e) return close(e);
  if ((e = beginTransaction(table_))) return close(e);
  table_.set();
  // A failed erase leaves its code in e and breaks out; a successful one leaves 0 and the scan
  // goes on. The loop therefore never ends with e at 0.
  while ((e = table_.next()) == 0)
    if (picked(buffer_.NUMBER) && (e = table_.erase())) break;
  if (e != err::RecordNotAvailable) {
    abandonTransaction(table_);
    return close(e);
  }
  return close(endTransaction(table_));
}

template <class Record> int TeeRatingsTable<Record>::openForChange(bool createMissing) {
  // A missing table is created and then opened in a second step. Without createMissing the
  // FileNotFound code reaches erase, which takes it as nothing to do.
  int e = table_.open(openmode::Program);
  if (e == err::FileNotFound && createMissing && !(e = table_.create()))
    e = table_.open(openmode::Program);
  return e;
}

template <class Record> int TeeRatingsTable<Record>::close(int error) {
  // The open itself may have failed, hence the isOpen test. An earlier error takes precedence over
  // one from closing.
  const int closed = table_.isOpen() ? table_.close() : 0;
  return error ? error : closed;
}

// The member bodies are visible only here, so another record type needs its own instantiation,
// besides its declarationOf and tableNameOf overloads.
template class TeeRatingsTable<RatingsRecord>;
template class TeeRatingsTable<NineRatingsRecord>;

} // namespace rl
