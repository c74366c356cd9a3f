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

// Distinct stand-ins for the indexes of leaves; the memo never reads them.
const StoredIndex *indexOf(int leaf) {
  static const char places[1000] = {};
  return reinterpret_cast<const StoredIndex *>(places + leaf);
}

TEST(LeafMemo, NotedHeadersAreFoundUntilTheNextEpoch) {
  LeafMemo memo;
  LeafMemo::Leaf leaf;
  EXPECT_FALSE(memo.find(headerOf(1), leaf)) << "nothing noted yet";
  // Enough entries for the table to grow several times.
  for (int n = 0; n < 5000; ++n)
    memo.note(headerOf(n), {indexOf(n / 8), std::size_t(n % 8)});
  memo.note(headerOf(7), {indexOf(99), 3}); // noted again: the newer place counts
  for (int n = 0; n < 5000; ++n) {
    ASSERT_TRUE(memo.find(headerOf(n), leaf)) << n;
    EXPECT_EQ(leaf.index, indexOf(n == 7 ? 99 : n / 8)) << n;
    EXPECT_EQ(leaf.entry, n == 7 ? 3u : std::size_t(n % 8)) << n;
  }
  EXPECT_FALSE(memo.find(headerOf(5000), leaf));

  memo.newEpoch();
  EXPECT_FALSE(memo.find(headerOf(3), leaf)) << "a new epoch forgets everything";
  memo.note(headerOf(3), {indexOf(1), 0});
  EXPECT_TRUE(memo.find(headerOf(3), leaf));
  EXPECT_FALSE(memo.find(headerOf(4), leaf));
}

} // namespace
} // namespace rl
