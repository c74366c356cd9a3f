// Page slots in the block table: taking a slot below a block (after sliding
// lower blocks down) or after it (pushing higher blocks up), freeing a slot,
// and closing the gaps.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "recordfile/slot_allocator.h"

namespace rl {
namespace {

struct Block {
  int cls;
  std::uint32_t start;
  std::uint32_t end;
};

// Blocks not listed are empty and sit right after the block before them.
FileHeader withBlocks(const std::vector<Block> &blocks) {
  FileHeader header;
  for (const auto &b : blocks) {
    header.start[b.cls] = b.start;
    header.end[b.cls] = b.end;
  }
  for (int cls = 2; cls <= kLargestClass; ++cls) {
    if (header.end[cls] == 0) header.start[cls] = header.end[cls] = header.end[cls - 1];
  }
  EXPECT_TRUE(header.blocksConsistent());
  return header;
}

using Moves = std::vector<std::pair<std::int64_t, std::int64_t>>;

struct Recorder {
  FileHeader header;
  Moves moves;
  SlotAllocator slots{header,
                      [this](std::int64_t from, std::int64_t to) { moves.emplace_back(from, to); }};
  explicit Recorder(FileHeader h) : header(h) {}
  std::pair<std::uint32_t, std::uint32_t> block(int cls) const {
    return {header.start[cls], header.end[cls]};
  }
};

TEST(SlotAllocator, TakesTheGapBelowItsBlock) {
  Recorder r(withBlocks({{1, 0, 2}, {2, 4, 6}}));
  EXPECT_EQ(r.slots.take(2), 2);
  EXPECT_EQ(r.block(2), std::make_pair(2u, 6u));
  EXPECT_TRUE(r.moves.empty());
}

TEST(SlotAllocator, SlidesLowerBlocksDownToMakeTheGap) {
  // Block 2's page moves from 3 to 1, leaving 3 units below block 3.
  Recorder r(withBlocks({{1, 0, 1}, {2, 3, 5}, {3, 6, 9}}));
  EXPECT_EQ(r.slots.take(3), 3);
  EXPECT_EQ(r.moves, (Moves{{3, 1}}));
  EXPECT_EQ(r.block(2), std::make_pair(1u, 3u));
  EXPECT_EQ(r.block(3), std::make_pair(3u, 9u));
  EXPECT_TRUE(r.header.blocksConsistent());
}

TEST(SlotAllocator, PushesHigherBlocksUpWhenNothingBelowCanMove) {
  // No gap below block 2 can be made; block 3 (two pages) moves its first
  // page to its end, and the empty blocks above it shift.
  Recorder r(withBlocks({{1, 0, 1}, {2, 2, 4}, {3, 4, 10}}));
  EXPECT_EQ(r.slots.take(2), 4);
  EXPECT_EQ(r.moves, (Moves{{4, 10}}));
  EXPECT_EQ(r.block(2), std::make_pair(2u, 6u));
  EXPECT_EQ(r.block(3), std::make_pair(7u, 13u));
  EXPECT_EQ(r.block(4), std::make_pair(13u, 13u));
  EXPECT_TRUE(r.header.blocksConsistent());
}

TEST(SlotAllocator, FreeingMovesTheLastPageIntoTheSlot) {
  Recorder r(withBlocks({{1, 0, 1}, {2, 1, 7}}));
  r.slots.release(2, 3);
  EXPECT_EQ(r.moves, (Moves{{5, 3}}));
  EXPECT_EQ(r.block(2), std::make_pair(1u, 5u));
  r.moves.clear();
  r.slots.release(2, 3); // now the last page itself
  EXPECT_TRUE(r.moves.empty());
  EXPECT_EQ(r.block(2), std::make_pair(1u, 3u));
}

TEST(SlotAllocator, ClosingGapsMovesBlocksDown) {
  Recorder r(withBlocks({{1, 0, 1}, {2, 5, 9}, {3, 10, 13}}));
  r.slots.closeGaps();
  // Block 2 moves its last page below its first while a page fits; block 3,
  // one page, moves down as a whole.
  EXPECT_EQ(r.moves, (Moves{{7, 3}, {5, 1}, {10, 5}}));
  EXPECT_EQ(r.block(2), std::make_pair(1u, 5u));
  EXPECT_EQ(r.block(3), std::make_pair(5u, 8u));
  EXPECT_EQ(r.block(59), std::make_pair(8u, 8u));
}

} // namespace
} // namespace rl
