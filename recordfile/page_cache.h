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
// enough to hold the data leaves of a large player file in their stored
// form, so the data reads of a key walk, which come back to the same leaves
// in no order, read each leaf from disk once.
//
// Two kinds of clean pages are held apart, each in a list of its own in the
// order it joined, within a part of the budget, and go to the recency list
// when they are touched: leaves a walk has moved past (passed, a sixteenth
// of the budget) and pages read ahead for a walk and not used yet (waiting,
// an eighth). A walk over the whole file thus keeps a few megabytes of what
// it read, not the file: it reads the leaves in their order, which is not
// their order in the file, so much of what it reads ahead waits long.
// Reading a leaf again from disk costs little next to expanding it, which a
// walk does whether the leaf was cached or not.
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
  explicit PageCache(std::size_t budget = kCleanPageBudget)
      : budget_(budget), passedBudget_(budget / 16), waitingBudget_(budget / 8) {}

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
  Page *addClean(std::unique_ptr<Page> page, CleanOrder order = CleanOrder::recent);
  Page *addChanged(std::unique_ptr<Page> page);
  void markChanged(Page *page);
  // A clean page changed what it holds in memory (its records were decoded).
  void reweigh(Page *page);
  // A walk moved past the page: kept only within the passed pages' budget
  // unless it is touched again.
  void pass(Page *page);
  void renumber(Page *page, std::int64_t number);
  void erase(Page *page);

  const std::vector<Page *> &changed() const { return changed_; }
  // Forgets every changed page (after a commit wrote them, or to discard).
  void dropChanged();
  void clear();
  std::size_t cleanCount() const;
  std::size_t cleanBytes() const;
  // Grows whenever a page leaves memory or changes its number.
  std::uint64_t generation() const { return generation_; }
  // Grows whenever a page with an index of its stored records leaves memory
  // or changes its number.
  std::uint64_t indexedGeneration() const { return indexedGeneration_; }

private:
  Page *lookup(std::int64_t number) const;
  void touch(Page *page);
  Page *add(std::unique_ptr<Page> page);

  // Clean pages in a list through the pages themselves, oldest first.
  struct CleanList {
    Page *oldest = nullptr;
    Page *newest = nullptr;
    std::size_t count = 0;
    std::size_t bytes = 0;
  };
  CleanList &listOf(const Page *page) {
    return page->order == CleanOrder::passed    ? passed_
           : page->order == CleanOrder::waiting ? waiting_
                                                : recent_;
  }
  void forgotten(const Page *page);
  // Evicts the oldest pages of a list while it holds more than budget.
  void evictOldest(CleanList &list, std::size_t budget);

  std::unique_ptr<Page> &slot(std::int64_t number);
  void unlinkClean(Page *page);
  void linkClean(Page *page, CleanOrder order = CleanOrder::recent);

  // Placed pages by number; pages with temporary number -n at n - 1.
  std::vector<std::unique_ptr<Page>> placed_;
  std::vector<std::unique_ptr<Page>> temporary_;
  std::int64_t nextTemporary_ = -1;
  CleanList recent_; // in the order the pages became clean or were touched again
  CleanList passed_;
  CleanList waiting_;
  std::vector<Page *> changed_;
  std::size_t budget_;
  std::size_t passedBudget_;
  std::size_t waitingBudget_;
  std::uint64_t operation_ = 0;
  std::uint64_t generation_ = 0;
  std::uint64_t indexedGeneration_ = 0;
};

} // namespace rl
