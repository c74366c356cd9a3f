#pragma once
// The pages of one open file held in memory: clean pages (as on disk) in a
// recency order, changed pages on the changed list in the order in which they
// became changed. Pages are found by number in flat tables (one for placed
// pages, one for temporary numbers, which are issued from -1 down and start
// again once no temporary page is left), so a transaction that changes
// thousands of pages still finds each one in constant time.
//
// Clean pages are held within a budget of bytes (each page counts what it
// holds in memory: its stored image, or its decoded records): before a page
// is loaded, clean pages are evicted while they exceed the budget and at
// least 20 of them are cached. The eviction order approximates least recently
// used by second chance: clean pages sit in a list in the order they became
// clean, a touch only marks the page, and a marked page at the old end is
// given another round instead of being evicted. A touch thus writes nothing
// but the page itself, which a search reads anyway. The budget is large
// enough to hold the whole of a large player file in its stored form, so
// walks in any order read each page from disk once.
//
// Eviction happens only before a page is loaded, and only of clean pages not
// touched by the running operation, so pages an operation holds stay valid
// until it returns.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "recordfile/page.h"

namespace rl {

inline constexpr std::size_t kCleanPageBudget = 64u << 20;

class PageCache {
public:
  explicit PageCache(std::size_t budget = kCleanPageBudget) : budget_(budget) {}

  // Starts a public operation: pages touched from now on are held until the
  // next one starts.
  void beginOperation() { ++operation_; }
  std::uint64_t operation() const { return operation_; }

  // The page with that number, touched.
  Page *find(std::int64_t number);
  // Whether a page with that number is cached (touches nothing).
  bool holds(std::int64_t number) const;
  // Touches a page known to be cached.
  void hold(Page *page) { touch(page); }
  // A temporary page number no page holds.
  std::int64_t newTemporaryNumber() { return nextTemporary_--; }
  // Evicts least recently used clean pages by the cache rule; call before
  // loading a page from disk.
  void evictBeforeLoad();
  Page *addClean(std::unique_ptr<Page> page);
  Page *addChanged(std::unique_ptr<Page> page);
  void markChanged(Page *page);
  // A clean page changed what it holds in memory (its records were decoded).
  void reweigh(Page *page);
  void renumber(Page *page, std::int64_t number);
  void erase(Page *page);

  const std::vector<Page *> &changed() const { return changed_; }
  // Forgets every changed page (after a commit wrote them, or to discard).
  void dropChanged();
  void clear();
  std::size_t cleanCount() const { return cleanCount_; }
  std::size_t cleanBytes() const { return cleanBytes_; }
  // Grows whenever a page leaves memory or changes its number.
  std::uint64_t generation() const { return generation_; }

private:
  Page *lookup(std::int64_t number) const;
  void touch(Page *page);
  Page *add(std::unique_ptr<Page> page);

  std::unique_ptr<Page> &slot(std::int64_t number);
  void unlinkClean(Page *page);
  void linkClean(Page *page);

  // Placed pages by number; pages with temporary number -n at n - 1.
  std::vector<std::unique_ptr<Page>> placed_;
  std::vector<std::unique_ptr<Page>> temporary_;
  std::int64_t nextTemporary_ = -1;
  // Clean pages in a list through the pages themselves, oldest first.
  Page *oldest_ = nullptr;
  Page *newest_ = nullptr;
  std::size_t cleanCount_ = 0;
  std::vector<Page *> changed_;
  std::size_t budget_;
  std::size_t cleanBytes_ = 0;
  std::uint64_t operation_ = 0;
  std::uint64_t generation_ = 0;
};

} // namespace rl
