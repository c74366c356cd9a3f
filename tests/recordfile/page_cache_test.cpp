// The page cache's eviction rule: before a load, clean pages go in
// second-chance order (oldest first, a page touched since it joined the order
// gets another round) while they exceed the byte budget and at least 20 clean
// pages are cached; pages of the running operation and changed pages always
// stay, and changed pages do not count against the budget. Pages a walk
// passed and pages read ahead for a walk go oldest first once their kind
// exceeds its share of the budget, unless touched since.
#include <gtest/gtest.h>

#include "recordfile/page_cache.h"

namespace rl {
namespace {

// Clean pages from..to-1, each holding `bytes` bytes as a stored image.
void addPages(PageCache &cache, std::int64_t from, std::int64_t to, std::size_t bytes = 100) {
  for (std::int64_t n = from; n < to; ++n) {
    auto page = std::make_unique<Page>();
    page->number = n;
    page->stored.assign(bytes, 'x');
    cache.addClean(std::move(page));
  }
}

TEST(PageCache, OldestUntouchedGoUntilWithinBudget) {
  PageCache cache(3000);
  addPages(cache, 0, 40);
  ASSERT_NE(cache.find(0), nullptr); // touched: spared once
  cache.beginOperation();
  cache.evictBeforeLoad();
  EXPECT_EQ(cache.cleanCount(), 30u);
  EXPECT_EQ(cache.cleanBytes(), 3000u);
  EXPECT_NE(cache.find(0), nullptr);
  EXPECT_EQ(cache.find(1), nullptr) << "the oldest untouched went first";
  EXPECT_EQ(cache.find(10), nullptr);
  EXPECT_NE(cache.find(11), nullptr);

  // Pages 0 and 11 were touched by the checks above: the next round spares
  // them and takes the oldest of the rest.
  cache.beginOperation();
  addPages(cache, 40, 45);
  cache.beginOperation();
  cache.evictBeforeLoad();
  EXPECT_EQ(cache.cleanCount(), 30u);
  EXPECT_NE(cache.find(0), nullptr);
  EXPECT_NE(cache.find(11), nullptr);
  EXPECT_EQ(cache.find(12), nullptr);
  EXPECT_EQ(cache.find(16), nullptr);
  EXPECT_NE(cache.find(17), nullptr);
}

TEST(PageCache, NeverFewerThanNineteenCleanPages) {
  PageCache cache(1000);
  addPages(cache, 0, 25, 5000);
  cache.beginOperation();
  cache.evictBeforeLoad();
  EXPECT_EQ(cache.cleanCount(), 19u) << "far above the budget, 19 pages stay";
}

TEST(PageCache, DecodingAPageCountsItsRecords) {
  PageCache cache(3500);
  addPages(cache, 0, 40);
  Page *page = cache.find(39);
  page->stored.clear();
  page->records.push_back(Record{std::string(1000, 'r'), 2});
  page->recomputeEstimate();
  cache.reweigh(page);
  EXPECT_EQ(cache.cleanBytes(), 39 * 100u + page->estimate);
  cache.beginOperation();
  cache.evictBeforeLoad();
  EXPECT_EQ(cache.cleanCount(), 25u);
  EXPECT_NE(cache.find(39), nullptr);
}

TEST(PageCache, PagesOfTheRunningOperationStay) {
  PageCache cache(1000);
  addPages(cache, 0, 60);
  cache.evictBeforeLoad();
  EXPECT_EQ(cache.cleanCount(), 60u) << "pages added in this operation are held";
  cache.beginOperation();
  for (std::int64_t n = 0; n < 50; n += 2)
    ASSERT_NE(cache.find(n), nullptr);
  cache.evictBeforeLoad();
  EXPECT_EQ(cache.cleanCount(), 25u) << "only the untouched ones went";
  EXPECT_NE(cache.find(0), nullptr);
}

TEST(PageCache, ChangedPagesAreNeverEvicted) {
  PageCache cache(1000);
  addPages(cache, 0, 40);
  for (std::int64_t n = 0; n < 10; ++n)
    cache.markChanged(cache.find(n));
  EXPECT_EQ(cache.cleanBytes(), 3000u);
  cache.beginOperation();
  cache.evictBeforeLoad();
  EXPECT_EQ(cache.changed().size(), 10u);
  for (std::int64_t n = 0; n < 10; ++n)
    EXPECT_NE(cache.find(n), nullptr);
  EXPECT_EQ(cache.cleanCount(), 19u);
}

// Passed pages: a sixteenth of the budget; waiting ones: an eighth. Each
// kind goes in the order it joined, a page touched since rejoins the
// recency list, and the rest of the clean pages are not touched while the
// whole stays within the budget.
TEST(PageCache, PassedAndWaitingPagesKeepWithinTheirShares) {
  for (const CleanOrder order : {CleanOrder::passed, CleanOrder::waiting}) {
    const bool passed = order == CleanOrder::passed;
    SCOPED_TRACE(passed ? "passed" : "waiting");
    PageCache cache(passed ? 16000 : 8000); // a share of 1,000 bytes either way
    addPages(cache, 0, 20);
    for (std::int64_t n = 20; n < 50; ++n) {
      auto page = std::make_unique<Page>();
      page->number = n;
      page->stored.assign(100, 'x');
      cache.addClean(std::move(page), passed ? CleanOrder::recent : order);
      if (passed) cache.pass(cache.find(n));
    }
    cache.evictBeforeLoad();
    EXPECT_EQ(cache.cleanCount(), 50u) << "pages of the running operation stay";
    cache.beginOperation();
    ASSERT_NE(cache.find(21), nullptr); // in use after all
    cache.beginOperation();
    cache.evictBeforeLoad();
    EXPECT_EQ(cache.cleanCount(), 31u);
    EXPECT_EQ(cache.cleanBytes(), 3100u);
    EXPECT_NE(cache.find(21), nullptr);
    for (std::int64_t n : {20, 22, 39})
      EXPECT_EQ(cache.find(n), nullptr) << n << ": the oldest went first";
    for (std::int64_t n : {0, 19, 40, 49})
      EXPECT_NE(cache.find(n), nullptr) << n;
  }
}

} // namespace
} // namespace rl
