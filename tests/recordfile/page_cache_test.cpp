// The page cache's eviction rule: the least recently used clean page goes
// while at least 20 clean pages are cached and either 100 are cached or it
// has been idle for four times its lifetime over the number cached; pages of
// the running operation and changed pages always stay.
#include <gtest/gtest.h>

#include "recordfile/page_cache.h"

namespace rl {
namespace {

void addPages(PageCache &cache, std::int64_t from, std::int64_t to) {
  for (std::int64_t n = from; n < to; ++n) {
    auto page = std::make_unique<Page>();
    page->number = n;
    cache.addClean(std::move(page));
  }
}

// Touches every page many times, so each is used often relative to its age.
void useOften(PageCache &cache, std::int64_t count) {
  for (int round = 0; round < 100; ++round)
    for (std::int64_t n = 0; n < count; ++n)
      ASSERT_NE(cache.find(n), nullptr);
}

TEST(PageCache, PagesLeftIdleGoDownToNineteen) {
  PageCache cache;
  addPages(cache, 0, 25);
  cache.beginOperation();
  cache.evictBeforeLoad();
  EXPECT_EQ(cache.cleanCount(), 19u);
  EXPECT_EQ(cache.find(0), nullptr) << "the least recently used went first";
  EXPECT_NE(cache.find(24), nullptr);
}

TEST(PageCache, PagesInUseStay) {
  PageCache cache;
  addPages(cache, 0, 30);
  cache.beginOperation();
  useOften(cache, 30);
  cache.beginOperation();
  cache.evictBeforeLoad();
  EXPECT_EQ(cache.cleanCount(), 30u) << "busy pages below 100 are kept";

  cache.beginOperation();
  useOften(cache, 30);
  addPages(cache, 30, 120);
  cache.evictBeforeLoad();
  EXPECT_EQ(cache.cleanCount(), 120u) << "pages of the running operation are held";
  cache.beginOperation();
  useOften(cache, 120);
  cache.beginOperation();
  cache.evictBeforeLoad();
  EXPECT_EQ(cache.cleanCount(), 99u) << "at 100 the oldest goes however busy";
}

TEST(PageCache, ChangedPagesAreNeverEvicted) {
  PageCache cache;
  addPages(cache, 0, 40);
  for (std::int64_t n = 0; n < 10; ++n)
    cache.markChanged(cache.find(n));
  cache.beginOperation();
  cache.evictBeforeLoad();
  EXPECT_EQ(cache.changed().size(), 10u);
  for (std::int64_t n = 0; n < 10; ++n)
    EXPECT_NE(cache.find(n), nullptr);
  EXPECT_EQ(cache.cleanCount(), 19u);
}

} // namespace
} // namespace rl
