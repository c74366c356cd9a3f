// Page cache with the eviction rule: evict the least recently used clean
// page while the clean pages exceed the byte budget and at least 20 clean
// pages are cached.
#include "recordfile/page_cache.h"

#include <algorithm>

namespace rl {

namespace {
constexpr std::size_t kKeepAtLeast = 20;
} // namespace

void PageCache::touch(Page *page) {
  page->lastOperation = operation_;
  if (!page->changed) lru_.splice(lru_.end(), lru_, page->lruPosition);
}

Page *PageCache::find(std::int64_t number) {
  const auto it = pages_.find(number);
  if (it == pages_.end()) return nullptr;
  touch(it->second.get());
  return it->second.get();
}

void PageCache::evictBeforeLoad() {
  while (lru_.size() >= kKeepAtLeast && cleanBytes_ > budget_) {
    Page *oldest = lru_.front();
    if (oldest->lastOperation == operation_) return;
    erase(oldest);
  }
}

Page *PageCache::add(std::unique_ptr<Page> page) {
  Page *raw = page.get();
  raw->lastOperation = operation_;
  pages_.emplace(raw->number, std::move(page));
  return raw;
}

Page *PageCache::addClean(std::unique_ptr<Page> page) {
  Page *raw = add(std::move(page));
  raw->changed = false;
  raw->lruPosition = lru_.insert(lru_.end(), raw);
  raw->cacheWeight = raw->memoryWeight();
  cleanBytes_ += raw->cacheWeight;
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
  lru_.erase(page->lruPosition);
  cleanBytes_ -= page->cacheWeight;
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
  auto node = pages_.extract(page->number);
  node.key() = page->number = number;
  pages_.insert(std::move(node));
}

void PageCache::erase(Page *page) {
  if (page->changed) // searched from the end, where dropChanged() takes them
    changed_.erase(std::find(changed_.rbegin(), changed_.rend(), page).base() - 1);
  else
    lru_.erase(page->lruPosition), cleanBytes_ -= page->cacheWeight;
  pages_.erase(page->number);
}

void PageCache::dropChanged() {
  while (!changed_.empty())
    erase(changed_.back());
}

void PageCache::clear() {
  pages_.clear();
  lru_.clear();
  changed_.clear();
  cleanBytes_ = 0;
}

} // namespace rl
