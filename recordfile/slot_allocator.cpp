// Slot allocation and gap closing over the block table.
#include "recordfile/slot_allocator.h"

#include "recordfile/consistency.h"
#include "recordfile/record_file.h"

namespace rl {

void SlotAllocator::movePage(std::int64_t from, std::int64_t to) {
  if (from != to) move_(from, to);
}

// Makes the gap below block cls at least `need` units by sliding the lower
// blocks down (each moves its last page to just below its first page). With
// apply false it only tells whether that is possible, on a copy.
bool SlotAllocator::slideDown(int cls, std::uint32_t need, bool apply) {
  if (header_.gapBelow(cls) >= need) return true;
  if (cls == 1) return false;
  if (!apply) {
    FileHeader copy = header_;
    SlotAllocator dry(copy, [](std::int64_t, std::int64_t) {});
    return dry.slideDown(cls, need, true);
  }
  const int lower = cls - 1;
  while (header_.gapBelow(cls) < need) {
    const std::uint32_t missing = need - header_.gapBelow(cls);
    if (header_.pagesIn(lower) == 0) {
      // An empty block moves by any amount once there is room below it.
      if (!slideDown(lower, missing, true)) return false;
      header_.start[lower] -= missing;
      header_.end[lower] -= missing;
      continue;
    }
    if (!slideDown(lower, lower, true)) return false;
    movePage(header_.end[lower] - lower, header_.start[lower] - lower);
    header_.start[lower] -= lower;
    header_.end[lower] -= lower;
  }
  return true;
}

// Makes the gap above block cls (below block cls + 1) at least `need` units
// by pushing the higher blocks up. Above the last class there is always room.
void SlotAllocator::pushUp(int cls, std::uint32_t need) {
  if (cls == kLargestClass) return;
  const int higher = cls + 1;
  while (header_.gapBelow(higher) < need) {
    if (header_.pagesIn(higher) >= 2) {
      pushUp(higher, higher);
      movePage(header_.start[higher], header_.end[higher]);
      header_.start[higher] += higher;
      header_.end[higher] += higher;
    } else {
      const std::uint32_t shift = need - header_.gapBelow(higher);
      pushUp(higher, shift);
      if (header_.pagesIn(higher) == 1)
        movePage(header_.start[higher], header_.start[higher] + shift);
      header_.start[higher] += shift;
      header_.end[higher] += shift;
    }
  }
}

std::int64_t SlotAllocator::take(int cls) {
  if (!header_.blocksConsistent()) failCheck(check::BlockTableInconsistent);
  const auto units = static_cast<std::uint32_t>(cls);
  if (slideDown(cls, units, false)) {
    slideDown(cls, units, true);
    header_.start[cls] -= units;
    return header_.start[cls];
  }
  pushUp(cls, units);
  const std::int64_t number = header_.end[cls];
  header_.end[cls] += units;
  return number;
}

void SlotAllocator::release(int cls, std::int64_t number) {
  if (header_.classOf(number) != cls) failCheck(check::PageMoveInconsistent);
  const std::int64_t last = header_.end[cls] - cls;
  movePage(last, number);
  header_.end[cls] -= cls;
}

void SlotAllocator::closeGaps() {
  for (int cls = 2; cls <= kLargestClass; ++cls) {
    const auto units = static_cast<std::uint32_t>(cls);
    if (header_.pagesIn(cls) > 1) {
      while (header_.gapBelow(cls) >= units) {
        movePage(header_.end[cls] - units, header_.start[cls] - units);
        header_.start[cls] -= units;
        header_.end[cls] -= units;
      }
    } else if (header_.gapBelow(cls) > 0) {
      const std::uint32_t to = header_.end[cls - 1];
      if (header_.pagesIn(cls) == 1) movePage(header_.start[cls], to);
      header_.end[cls] = to + (header_.end[cls] - header_.start[cls]);
      header_.start[cls] = to;
    }
  }
}

} // namespace rl
