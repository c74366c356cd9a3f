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

// Distinct stand-ins for the entries of leaf indexes; the memo never reads
// them.
const StoredEntry *entryOf(int n) {
  static const char places[10000] = {};
  return reinterpret_cast<const StoredEntry *>(places + n);
}

TEST(LeafMemo, NotedHeadersAreFoundUntilTheNextEpoch) {
  LeafMemo memo;
  LeafMemo::Leaf leaf;
  EXPECT_FALSE(memo.find(headerOf(1), leaf)) << "nothing noted yet";
  // Enough entries for the table to grow several times.
  for (int n = 0; n < 5000; ++n)
    memo.note(headerOf(n), {entryOf(n)});
  memo.note(headerOf(7), {entryOf(9999)}); // noted again: the newer place counts
  for (int n = 0; n < 5000; ++n) {
    ASSERT_TRUE(memo.find(headerOf(n), leaf)) << n;
    EXPECT_EQ(leaf.entry, entryOf(n == 7 ? 9999 : n)) << n;
  }
  EXPECT_FALSE(memo.find(headerOf(5000), leaf));

  memo.newEpoch();
  EXPECT_FALSE(memo.find(headerOf(3), leaf)) << "a new epoch forgets everything";
  memo.note(headerOf(3), {entryOf(1)});
  EXPECT_TRUE(memo.find(headerOf(3), leaf));
  EXPECT_FALSE(memo.find(headerOf(4), leaf));
}

} // namespace
} // namespace rl
