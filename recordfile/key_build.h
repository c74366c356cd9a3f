#pragma once
// Rebuilding a table's keys from its data records. A key whose counter
// remembers no missing record is left alone; otherwise the key records of
// the data records from the remembered number on are built, sorted (runs
// beyond runLimit bytes go to temporary files and are merged) and inserted,
// dropping those that exist already. Under a key without duplicates a value
// met twice is remembered as a duplicate: the rebuild fails with 40 and the
// key stays incomplete from that record on.
#include <cstddef>

#include "recordfile/key_upkeep.h"

namespace rl {

struct KeyBuildOptions {
  // FULLBUILD: every key from the first record, its old key records removed,
  // and the collation record replaced by the table context's tables (the
  // caller passes the current ones).
  bool full = false;
  // Bytes of key records sorted in memory before a run goes to a file.
  std::size_t runLimit = 999999;
  // A commit follows every time this many key records were inserted.
  std::size_t commitEvery = 50000;
};

int buildKeys(const TableContext &table, const KeyBuildOptions &options);

} // namespace rl
