#pragma once
// The RATINGS and NINERATINGS tables of a course file as the program reads
// and changes them, one record per course number. Each lives beside the
// course table, which its changes never touch, and is created when the
// first tee's ratings are stored: a course file without it has no tee rated
// that way. Each change runs in one transaction, and the table is
// closed again after each call, so the course file is shared with the open
// course table only for that long.
#include "recordfile/table.h"
#include "records/ratings_record.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace rl {

template <class Record> class TeeRatingsTable {
public:
  using ByNumber = std::map<std::int32_t, Record>;

  // courseFile as the course table's name gives it.
  explicit TeeRatingsTable(const std::string &courseFile, FileSystem &fs = systemFileSystem());

  // Every tee's ratings by course number; none when the file has no such
  // table yet. Returns the record error code, 0 on success.
  int read(ByNumber &ratings);
  // Stores each tee's ratings in place of the ones of its course number, or
  // as a new record, creating the table when the file has none.
  int store(const std::vector<Record> &ratings);
  // Erases the ratings of every course number the predicate picks (nothing
  // to do when the file has no ratings table).
  int erase(const std::function<bool(std::int32_t number)> &picked);

private:
  int openForChange(bool createMissing);
  int close(int error);

  Record buffer_;
  Table table_;
};

using RatingsTable = TeeRatingsTable<RatingsRecord>;
using NineRatingsTable = TeeRatingsTable<NineRatingsRecord>;
using RatingsByNumber = RatingsTable::ByNumber;
using NineRatingsByNumber = NineRatingsTable::ByNumber;
extern template class TeeRatingsTable<RatingsRecord>;
extern template class TeeRatingsTable<NineRatingsRecord>;

// The declaration and the name of the table a ratings record belongs to.
const TableDeclaration &declarationOf(const RatingsRecord &);
const TableDeclaration &declarationOf(const NineRatingsRecord &);
std::string tableNameOf(const RatingsRecord &, const std::string &courseFile);
std::string tableNameOf(const NineRatingsRecord &, const std::string &courseFile);

} // namespace rl
