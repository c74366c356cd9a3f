#pragma once
// A page of the tree as held in memory: its records in ascending header
// order and, on index pages, one child page number per record (the record is
// the separator: the header of the child's first record). A clean leaf may
// instead be held in its stored form, searched in place until a change
// needs its records decoded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "recordfile/record_file.h"

namespace rl {

class StoredIndex;

// Which of the page cache's lists a clean page is in (see PageCache).
enum class CleanOrder : std::uint8_t { recent, passed, waiting };

// Fixed part of a page: own offset, stored size, uncompressed size, size
// estimate, record count and level.
inline constexpr std::size_t kPageHeaderSize = 13;

// What a search of a stored leaf reads comes first, in one cache line: the
// number, the serial and the recency marks (a search touches them), the
// index and the stored image.
struct Page {
  std::int64_t number = 0; // negative: temporary, not yet placed in a block
  // Tells apart the pages loaded under one number over time.
  std::uint64_t serial = 0;
  // Bookkeeping of the page store.
  std::uint64_t lastOperation = 0;
  bool touched = false; // since it joined the clean pages' recency order
  CleanOrder order = CleanOrder::recent;
  bool changed = false;
  bool unlinked = false; // out of the tree, its slot not yet freed
  // Read with an earlier page and not checked yet: `stored` holds the image
  // as read, and nothing else is filled.
  bool readAhead = false;
  std::uint8_t level = 0; // 0 for leaves
  // 13 + the sum of cost() over the records: an upper bound of the
  // uncompressed image.
  std::uint32_t estimate = kPageHeaderSize;
  // Built for a stored leaf searched repeatedly in no order.
  std::shared_ptr<const StoredIndex> index;
  // A clean leaf whose records are not decoded yet: its checked image as
  // read, searched in place (records stays empty until it is decoded).
  std::string stored;

  std::vector<Record> records;
  std::vector<std::int64_t> children; // index pages only
  Page *older = nullptr;              // neighbours in the clean pages' recency order
  Page *newer = nullptr;
  std::size_t indexBytes = 0;
  int exactSearches = 0;
  // What the page counts against the page cache's budget while it is clean.
  std::size_t cacheWeight = 0;
  // The stored image, built at commit (own offset and child table filled
  // just before it is written).
  std::string image;

  bool isIndex() const { return level > 0; }
  bool decoded() const { return stored.empty(); }
  // Bytes held in memory, about: the image when not decoded, else an upper
  // bound of the decoded records.
  std::size_t memoryWeight() const { return decoded() ? estimate : stored.size() + indexBytes; }
  std::uint32_t cost(const Record &record) const {
    return static_cast<std::uint32_t>(record.bytes.size()) + (isIndex() ? 9 : 5);
  }
  void recomputeEstimate() {
    estimate = kPageHeaderSize;
    for (const auto &record : records)
      estimate += cost(record);
  }
};

} // namespace rl
