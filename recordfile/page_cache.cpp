// Page cache with the eviction rule: evict passed and waiting pages oldest
// first while each kind exceeds its part of the budget, then clean pages in
// second-chance order while the clean pages exceed the byte budget and at
// least 20 clean pages are cached.
#include "recordfile/page_cache.h"

#include <algorithm>

namespace rl {

namespace {
constexpr std::size_t kKeepAtLeast = 20;
} // namespace

namespace {

std::unique_ptr<Page> &grownSlot(std::vector<std::unique_ptr<Page>> &table, std::size_t at) {
  if (at >= table.size()) table.resize(std::max(at + 1, table.size() * 2));
  return table[at];
}

std::size_t temporaryIndex(std::int64_t number) {
  return static_cast<std::size_t>(-(number + 1));
}

} // namespace

std::unique_ptr<Page> &PageCache::slot(std::int64_t number) {
  if (number < 0) return grownSlot(temporary_, temporaryIndex(number));
  return grownSlot(placed_, static_cast<std::size_t>(number));
}

void PageCache::unlinkClean(Page *page) {
  CleanList &list = listOf(page);
  (page->older ? page->older->newer : list.oldest) = page->newer;
  (page->newer ? page->newer->older : list.newest) = page->older;
  page->older = page->newer = nullptr;
  --list.count;
  list.bytes -= page->cacheWeight;
}

void PageCache::linkClean(Page *page, CleanOrder order) {
  page->touched = false;
  page->order = order;
  CleanList &list = listOf(page);
  page->older = list.newest;
  page->newer = nullptr;
  (list.newest ? list.newest->newer : list.oldest) = page;
  list.newest = page;
  ++list.count;
  list.bytes += page->cacheWeight;
}

// A passed or waiting page touched is in use after all: it goes to the new
// end of the recency list.
void PageCache::touch(Page *page) {
  page->lastOperation = operation_;
  if (page->order != CleanOrder::recent) {
    unlinkClean(page);
    linkClean(page);
  }
  page->touched = true;
}

void PageCache::pass(Page *page) {
  if (page->changed || page->order != CleanOrder::recent) return;
  unlinkClean(page);
  linkClean(page, CleanOrder::passed);
}

std::size_t PageCache::cleanCount() const {
  return recent_.count + passed_.count + waiting_.count;
}

std::size_t PageCache::cleanBytes() const {
  return recent_.bytes + passed_.bytes + waiting_.bytes;
}

Page *PageCache::find(std::int64_t number) {
  Page *page = lookup(number);
  if (page) touch(page);
  return page;
}

bool PageCache::holds(std::int64_t number) const {
  return lookup(number) != nullptr;
}

Page *PageCache::lookup(std::int64_t number) const {
  const std::vector<std::unique_ptr<Page>> &table = number < 0 ? temporary_ : placed_;
  const std::size_t at = number < 0 ? temporaryIndex(number) : static_cast<std::size_t>(number);
  return at < table.size() ? table[at].get() : nullptr;
}

// A page the running operation holds ends that, as the pages after it
// mostly are held too.
void PageCache::evictOldest(CleanList &list, std::size_t budget) {
  while (list.bytes > budget && list.oldest->lastOperation != operation_)
    erase(list.oldest);
}

// Of the recency list, a touched page at the old end goes to the new end
// untouched; one of the running operation always does. Two rounds without an
// eviction mean every page of that list is held by the running operation.
void PageCache::evictBeforeLoad() {
  evictOldest(passed_, passedBudget_);
  evictOldest(waiting_, waitingBudget_);
  std::size_t spared = 0;
  while (cleanCount() >= kKeepAtLeast && cleanBytes() > budget_ && spared < 2 * recent_.count) {
    Page *oldest = recent_.oldest;
    if (oldest->touched || oldest->lastOperation == operation_) {
      unlinkClean(oldest);
      linkClean(oldest);
      ++spared;
      continue;
    }
    erase(oldest);
    spared = 0;
  }
}

Page *PageCache::add(std::unique_ptr<Page> page) {
  Page *raw = page.get();
  raw->lastOperation = operation_;
  slot(raw->number) = std::move(page);
  return raw;
}

Page *PageCache::addClean(std::unique_ptr<Page> page, CleanOrder order) {
  Page *raw = add(std::move(page));
  raw->changed = false;
  raw->cacheWeight = raw->memoryWeight();
  linkClean(raw, order);
  return raw;
}

Page *PageCache::addChanged(std::unique_ptr<Page> page) {
  Page *raw = add(std::move(page));
  raw->changed = true;
  changed_.push_back(raw);
  return raw;
}

void PageCache::markChanged(Page *page) {
  if (page->changed) return;
  unlinkClean(page);
  page->order = CleanOrder::recent;
  page->changed = true;
  changed_.push_back(page);
}

void PageCache::reweigh(Page *page) {
  if (page->changed) return;
  CleanList &list = listOf(page);
  list.bytes -= page->cacheWeight;
  page->cacheWeight = page->memoryWeight();
  list.bytes += page->cacheWeight;
}

void PageCache::forgotten(const Page *page) {
  ++generation_;
  if (page->index) ++indexedGeneration_;
}

void PageCache::renumber(Page *page, std::int64_t number) {
  forgotten(page);
  std::unique_ptr<Page> held = std::move(slot(page->number));
  page->number = number;
  slot(number) = std::move(held);
}

void PageCache::erase(Page *page) {
  forgotten(page);
  if (page->changed) // searched from the end, where dropChanged() takes them
    changed_.erase(std::find(changed_.rbegin(), changed_.rend(), page).base() - 1);
  else
    unlinkClean(page);
  slot(page->number).reset();
}

// Temporary pages are always changed ones, so none is left afterwards.
void PageCache::dropChanged() {
  while (!changed_.empty())
    erase(changed_.back());
  temporary_.clear();
  nextTemporary_ = -1;
}

void PageCache::clear() {
  ++generation_;
  ++indexedGeneration_;
  placed_.clear();
  temporary_.clear();
  nextTemporary_ = -1;
  changed_.clear();
  recent_ = passed_ = waiting_ = CleanList{};
}

} // namespace rl
