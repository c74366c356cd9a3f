#pragma once
// Giving pages their numbers inside the blocks of the block table.
//
// A block never has holes: taking a slot either uses the gap just below the
// block (after sliding lower blocks down into the gaps below them) or pushes
// the higher blocks up and appends to the block; freeing a slot moves the
// block's last page into it; closing the gaps moves blocks down after a
// commit has placed every page. Every page move goes through the callback,
// which is always called while the block table still holds `from`, so the
// page can be read at its old place first.
#include <cstdint>
#include <functional>

#include "recordfile/file_header.h"

namespace rl {

class SlotAllocator {
public:
  using MovePage = std::function<void(std::int64_t from, std::int64_t to)>;

  SlotAllocator(FileHeader &header, MovePage move) : header_(header), move_(std::move(move)) {}

  // A new slot of class cls; returns its page number. Check 1781 when the
  // block table is inconsistent.
  std::int64_t take(int cls);
  // Frees the slot of page number in class cls. Check 1894 when the number is
  // not a page of that block.
  void release(int cls, std::int64_t number);
  // Moves blocks 2 to 59 down into the gaps below them.
  void closeGaps();

private:
  bool slideDown(int cls, std::uint32_t need, bool apply);
  void pushUp(int cls, std::uint32_t need);
  void movePage(std::int64_t from, std::int64_t to);

  FileHeader &header_;
  MovePage move_;
};

} // namespace rl
