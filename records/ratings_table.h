#pragma once
// The RATINGS table of a course file as the program reads and changes it.
// It lives beside the course table, which its changes never touch, and is
// created when the first tee's ratings are stored: a course file without it
// has no rated tees. Each change runs in one transaction, and the table is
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

using RatingsByNumber = std::map<std::int32_t, RatingsRecord>;

class RatingsTable {
public:
  // courseFile as the course table's name gives it.
  explicit RatingsTable(const std::string &courseFile, FileSystem &fs = systemFileSystem());

  // Every tee's ratings by course number; none when the file has no ratings
  // table yet. Returns the record error code, 0 on success.
  int read(RatingsByNumber &ratings);
  // Stores each tee's ratings in place of the ones of its course number, or
  // as a new record, creating the table when the file has none.
  int store(const std::vector<RatingsRecord> &ratings);
  // Erases the ratings of every course number the predicate picks (nothing
  // to do when the file has no ratings table).
  int erase(const std::function<bool(std::int32_t number)> &picked);

private:
  int openForChange(bool createMissing);
  int close(int error);

  RatingsRecord buffer_;
  Table table_;
};

} // namespace rl
