#pragma once
// Remembers in which leaf, and where in its index, a record header was seen,
// for exact searches that come back to the same leaves in no order (the data
// reads of a key walk).
// Entries are kept by a 64-bit hash of the header in an open-addressing
// table, and belong to an epoch: a new epoch (the tree changed) empties the
// table at once without touching it. A hit names the entry of the leaf's
// index to read; the search itself still compares the header.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace rl {

class StoredEntry;

class LeafMemo {
public:
  // The record's entry in its leaf's index (valid as long as the epoch
  // lasts).
  struct Leaf {
    const StoredEntry *entry = nullptr;
  };

  // Forgets every entry.
  void newEpoch() {
    ++epoch_;
    live_ = 0;
  }

  void note(std::string_view header, Leaf leaf) {
    if (2 * (live_ + 1) > slots_.size()) grow();
    const std::uint64_t hash = hashOf(header);
    Slot &slot = slots_[indexOf(hash)];
    if (slot.epoch != epoch_) ++live_;
    slot = {hash, epoch_, leaf};
  }

  bool find(std::string_view header, Leaf &leaf) const {
    if (live_ == 0) return false;
    const Slot &slot = slots_[indexOf(hashOf(header))];
    if (slot.epoch != epoch_) return false;
    leaf = slot.leaf;
    return true;
  }

private:
  struct Slot {
    std::uint64_t hash = 0;
    std::uint64_t epoch = 0; // 0: never used
    Leaf leaf;
  };

  static std::uint64_t hashOf(std::string_view header) {
    return std::hash<std::string_view>{}(header);
  }

  // The slot holding hash in this epoch, or the free one where it goes.
  std::size_t indexOf(std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot &slot = slots_[at];
      if (slot.epoch != epoch_ || slot.hash == hash) return at;
    }
  }

  void grow() {
    std::vector<Slot> old(std::max<std::size_t>(1024, 2 * slots_.size()));
    old.swap(slots_);
    live_ = 0;
    for (const Slot &slot : old) {
      if (slot.epoch != epoch_) continue;
      slots_[indexOf(slot.hash)] = slot;
      ++live_;
    }
  }

  std::vector<Slot> slots_;
  std::size_t live_ = 0;
  std::uint64_t epoch_ = 1;
};

} // namespace rl
