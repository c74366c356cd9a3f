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
    memo.note(headerOf(n), {nullptr, static_cast<std::uint64_t>(n / 8), std::size_t(n % 8)});
  memo.note(headerOf(7), {nullptr, 99, 3}); // noted again: the newer place counts
  for (int n = 0; n < 5000; ++n) {
    ASSERT_TRUE(memo.find(headerOf(n), leaf)) << n;
    EXPECT_EQ(leaf.serial, n == 7 ? 99u : static_cast<std::uint64_t>(n / 8)) << n;
    EXPECT_EQ(leaf.entry, n == 7 ? 3u : std::size_t(n % 8)) << n;
  }
  EXPECT_FALSE(memo.find(headerOf(5000), leaf));

  memo.newEpoch();
  EXPECT_FALSE(memo.find(headerOf(3), leaf)) << "a new epoch forgets everything";
  memo.note(headerOf(3), {nullptr, 1, 0});
  EXPECT_TRUE(memo.find(headerOf(3), leaf));
  EXPECT_FALSE(memo.find(headerOf(4), leaf));
}

} // namespace
} // namespace rl
