// Page cache with the eviction rule: evict clean pages in second-chance
// order while the clean pages exceed the byte budget and at least 20 clean
// pages are cached.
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
  (page->older ? page->older->newer : oldest_) = page->newer;
  (page->newer ? page->newer->older : newest_) = page->older;
  page->older = page->newer = nullptr;
  --cleanCount_;
  cleanBytes_ -= page->cacheWeight;
}

void PageCache::linkClean(Page *page) {
  page->touched = false;
  page->older = newest_;
  page->newer = nullptr;
  (newest_ ? newest_->newer : oldest_) = page;
  newest_ = page;
  ++cleanCount_;
  cleanBytes_ += page->cacheWeight;
}

void PageCache::touch(Page *page) {
  page->lastOperation = operation_;
  page->touched = true;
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

// A touched page at the old end goes to the new end untouched; one of the
// running operation always does. Two rounds without an eviction mean every
// clean page is held by the running operation.
void PageCache::evictBeforeLoad() {
  std::size_t spared = 0;
  while (cleanCount_ >= kKeepAtLeast && cleanBytes_ > budget_ && spared < 2 * cleanCount_) {
    Page *oldest = oldest_;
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

Page *PageCache::addClean(std::unique_ptr<Page> page) {
  Page *raw = add(std::move(page));
  raw->changed = false;
  raw->cacheWeight = raw->memoryWeight();
  linkClean(raw);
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
  page->changed = true;
  changed_.push_back(page);
}

void PageCache::reweigh(Page *page) {
  if (page->changed) return;
  cleanBytes_ -= page->cacheWeight;
  page->cacheWeight = page->memoryWeight();
  cleanBytes_ += page->cacheWeight;
}

void PageCache::renumber(Page *page, std::int64_t number) {
  ++generation_;
  std::unique_ptr<Page> held = std::move(slot(page->number));
  page->number = number;
  slot(number) = std::move(held);
}

void PageCache::erase(Page *page) {
  ++generation_;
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
  placed_.clear();
  temporary_.clear();
  nextTemporary_ = -1;
  changed_.clear();
  oldest_ = newest_ = nullptr;
  cleanCount_ = 0;
  cleanBytes_ = 0;
}

} // namespace rl
