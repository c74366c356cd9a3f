// Page cache with the eviction rule: evict the least recently used clean
// page while the clean pages exceed the byte budget and at least 20 clean
// pages are cached.
#include "recordfile/page_cache.h"

#include <algorithm>

namespace rl {

namespace {
constexpr std::size_t kKeepAtLeast = 20;
} // namespace

std::unique_ptr<Page> &PageCache::slot(std::int64_t number) {
  if (number < 0) return temporary_[number];
  const auto at = static_cast<std::size_t>(number);
  if (at >= placed_.size()) placed_.resize(std::max(at + 1, placed_.size() * 2));
  return placed_[at];
}

void PageCache::unlinkClean(Page *page) {
  (page->older ? page->older->newer : oldest_) = page->newer;
  (page->newer ? page->newer->older : newest_) = page->older;
  page->older = page->newer = nullptr;
  --cleanCount_;
  cleanBytes_ -= page->cacheWeight;
}

void PageCache::linkClean(Page *page) {
  page->older = newest_;
  page->newer = nullptr;
  (newest_ ? newest_->newer : oldest_) = page;
  newest_ = page;
  ++cleanCount_;
  cleanBytes_ += page->cacheWeight;
}

void PageCache::touch(Page *page) {
  page->lastOperation = operation_;
  if (!page->changed && page != newest_) {
    unlinkClean(page);
    linkClean(page);
  }
}

Page *PageCache::find(std::int64_t number) {
  Page *page = nullptr;
  if (number >= 0) {
    if (static_cast<std::size_t>(number) < placed_.size()) page = placed_[number].get();
  } else if (const auto it = temporary_.find(number); it != temporary_.end()) {
    page = it->second.get();
  }
  if (page) touch(page);
  return page;
}

void PageCache::evictBeforeLoad() {
  while (cleanCount_ >= kKeepAtLeast && cleanBytes_ > budget_) {
    Page *oldest = oldest_;
    if (oldest->lastOperation == operation_) return;
    erase(oldest);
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
  if (page->number < 0) temporary_.erase(page->number);
  page->number = number;
  slot(number) = std::move(held);
}

void PageCache::erase(Page *page) {
  ++generation_;
  if (page->changed) // searched from the end, where dropChanged() takes them
    changed_.erase(std::find(changed_.rbegin(), changed_.rend(), page).base() - 1);
  else
    unlinkClean(page);
  if (page->number < 0)
    temporary_.erase(page->number);
  else
    placed_[page->number].reset();
}

void PageCache::dropChanged() {
  while (!changed_.empty())
    erase(changed_.back());
}

void PageCache::clear() {
  ++generation_;
  placed_.clear();
  temporary_.clear();
  changed_.clear();
  oldest_ = newest_ = nullptr;
  cleanCount_ = 0;
  cleanBytes_ = 0;
}

} // namespace rl
