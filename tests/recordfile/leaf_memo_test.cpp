// The leaf memo: headers noted in an epoch are found until the next epoch
// begins, across the table's growth; other headers are not found.
#include <gtest/gtest.h>

#include <string>

#include "recordfile/leaf_memo.h"

namespace rl {
namespace {

std::string headerOf(int n) {
  return "\xF3hdr" + std::to_string(n);
}

TEST(LeafMemo, NotedHeadersAreFoundUntilTheNextEpoch) {
  LeafMemo memo;
  LeafMemo::Leaf leaf;
  EXPECT_FALSE(memo.find(headerOf(1), leaf)) << "nothing noted yet";
  // Enough entries for the table to grow several times.
  for (int n = 0; n < 5000; ++n)
    memo.note(headerOf(n), {n / 8, static_cast<std::uint64_t>(n)});
  memo.note(headerOf(7), {99, 7}); // noted again: the newer leaf counts
  for (int n = 0; n < 5000; ++n) {
    ASSERT_TRUE(memo.find(headerOf(n), leaf)) << n;
    EXPECT_EQ(leaf.page, n == 7 ? 99 : n / 8) << n;
    EXPECT_EQ(leaf.serial, static_cast<std::uint64_t>(n)) << n;
  }
  EXPECT_FALSE(memo.find(headerOf(5000), leaf));

  memo.newEpoch();
  EXPECT_FALSE(memo.find(headerOf(3), leaf)) << "a new epoch forgets everything";
  memo.note(headerOf(3), {1, 1});
  EXPECT_TRUE(memo.find(headerOf(3), leaf));
  EXPECT_FALSE(memo.find(headerOf(4), leaf));
}

} // namespace
} // namespace rl
