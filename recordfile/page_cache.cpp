// Page cache with the eviction rule: evict the least recently used clean
// page while at least 20 clean pages are cached and either 100 are cached or
// that page has been idle for at least four times its lifetime divided by the
// number of cached pages (both counted in page accesses).
#include "recordfile/page_cache.h"

#include <algorithm>

namespace rl {

namespace {
constexpr std::size_t kKeepAtLeast = 20;
constexpr std::size_t kAlwaysEvictAt = 100;
} // namespace

void PageCache::touch(Page *page) {
  page->lastUsed = ++accesses_;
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
  while (lru_.size() >= kKeepAtLeast) {
    Page *oldest = lru_.front();
    if (oldest->lastOperation == operation_) return;
    const std::uint64_t idle = accesses_ - oldest->lastUsed;
    const std::uint64_t lifetime = accesses_ - oldest->loadedAt;
    if (lru_.size() < kAlwaysEvictAt && idle * lru_.size() < 4 * lifetime) return;
    erase(oldest);
  }
}

Page *PageCache::add(std::unique_ptr<Page> page) {
  Page *raw = page.get();
  raw->loadedAt = raw->lastUsed = ++accesses_;
  raw->lastOperation = operation_;
  pages_.emplace(raw->number, std::move(page));
  return raw;
}

Page *PageCache::addClean(std::unique_ptr<Page> page) {
  Page *raw = add(std::move(page));
  raw->changed = false;
  raw->lruPosition = lru_.insert(lru_.end(), raw);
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
  page->changed = true;
  changed_.push_back(page);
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
    lru_.erase(page->lruPosition);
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
}

} // namespace rl
