#pragma once
// A walk in record-number order that reads a table from its first record to
// its last also checks that the key records agree with the data: it sums a
// hash of the key records each data record gives, and at the end sums the
// key records actually stored the same way. A data record changed on disk
// (a flipped byte in a keyed field) then no longer matches its key records
// and the walk ends with damage (90) instead of handing out the changed
// record as sound. Changes the walk makes to the record it stands on (a load
// that re-links or purges) are followed; anything else that moves the walk,
// or another writer's commit during it, leaves the walk unchecked.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recordfile/key_upkeep.h"

namespace rl {

class KeyTally {
public:
  // A walk from the first record begins.
  void start(const TableContext &t);
  // The walk was moved or the table changed in a way the sums cannot follow.
  void stop() { armed_ = false; }
  // Whether the walk stands on record recno with the sums up to date.
  bool follows(std::uint32_t recno) const { return armed_ && recno == last_; }

  // The walk read the record with this image.
  void read(const TableContext &t, std::string_view image, std::uint32_t recno);
  // The record the walk stands on was changed (newImage) or deleted (none).
  void changed(const TableContext &t, std::string_view oldImage,
               std::optional<std::string_view> newImage);

  // The walk read the last record: 0 when the key records agree with the
  // records read (or the walk was not checked), else the damage's 90.
  int finish(const TableContext &t);

private:
  void add(const TableContext &t, std::string_view image, std::uint32_t recno, bool subtract);

  bool armed_ = false;
  std::uint32_t changeCounter_ = 0;
  std::uint32_t last_ = 0;
  std::vector<std::uint64_t> sums_; // by key number
  std::string keyBytes_;            // the key record being summed, its storage kept
};

} // namespace rl
