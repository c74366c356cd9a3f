#pragma once
// An in-memory list of fixed-layout entries addressed by 1-based position.
// Entries are added in the order of a key (after every entry with an equal
// key, so equal keys keep their arrival order), appended outside the order,
// read, overwritten and deleted by position, and re-sorted stably by a key.
//
// A key is an Ordering: a three-way comparison of two entries. orderBy()
// builds one from a list of fields, each ascending: fixed-width text fields
// compare byte by byte in character-code order (the shorter one extended with
// blanks), numbers and decimals numerically. An Ordering keeps, beside the
// comparison, a stable sort made for the comparison's own type, so that a
// re-sort of a long list calls the comparison inline rather than through a
// function object once per pair; a key of texts and whole numbers sorts
// through compact rows of its fields (platform/sort_rows.h).
//
// Positions index a small array of slot numbers while the entries themselves
// stay put, so inserting into a list of tens of thousands of entries moves
// only four bytes per entry behind the insertion point.
//
// An entry type may name one of its fields as the entry's number (such as a
// record number) through EntryNumber; the list then keeps the numbers beside
// the slots, so the entries of a number are found by reading four bytes per
// entry in one sequential pass rather than every entry in position order
// (which, in a list of 100,000 entries, is mostly cache misses).
#include "platform/sort_rows.h"
#include "platform/text.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace rl {

// Error code of a list operation on a position that holds no entry.
inline constexpr int kEntryNotFound = 30;

template <class Entry> class Ordering {
public:
  using Positions = std::vector<std::uint32_t>;
  using Slots = std::vector<Entry>;

  Ordering() = default;
  Ordering(std::nullptr_t) {}
  template <class Compare>
  requires(!std::is_same_v<std::decay_t<Compare>, Ordering> &&
           std::is_invocable_r_v<int, const Compare &, const Entry &, const Entry &>)
      Ordering(Compare compare)
      : compare_(compare), sort_(stableSortBy(std::move(compare))) {}
  // A comparison with a stable sort of its own that orders as it does.
  template <class Compare, class Sort>
  Ordering(Compare compare, Sort sort) : compare_(std::move(compare)), sort_(std::move(sort)) {}

  int operator()(const Entry &a, const Entry &b) const { return compare_(a, b); }
  explicit operator bool() const { return static_cast<bool>(compare_); }

  // Stable sort of the positions by the entries they name.
  void sort(Positions &positions, const Slots &entries) const { sort_(positions, entries); }

private:
  template <class Compare> static auto stableSortBy(Compare compare) {
    return [compare](Positions &positions, const Slots &entries) {
      const auto before = [&](std::uint32_t x, std::uint32_t y) {
        return compare(entries[x], entries[y]) < 0;
      };
      std::stable_sort(positions.begin(), positions.end(), before);
    };
  }

  std::function<int(const Entry &, const Entry &)> compare_;
  std::function<void(Positions &, const Slots &)> sort_;
};

// Three-way comparison of two values of one field.
template <class Field> int compareField(const Field &a, const Field &b) {
  if constexpr (std::is_array_v<Field>) {
    static_assert(sizeof(a[0]) == 1, "text fields are arrays of bytes");
    return compareText(fieldText(a), fieldText(b));
  } else {
    return a < b ? -1 : (b < a ? 1 : 0);
  }
}

namespace detail {
// Owner is Entry or a base of it.
template <class Entry, class Owner, class Field>
int compareMember(const Entry &a, const Entry &b, Field Owner::*m) {
  if constexpr (std::is_array_v<Field>) {
    return compareField(a.*m, b.*m);
  } else {
    // Copies, because members of packed records cannot be bound to references.
    const Field x = a.*m;
    const Field y = b.*m;
    return compareField(x, y);
  }
}

} // namespace detail

// The key made of the given fields, compared in turn, each ascending. The
// entry type is the first field's class unless given: an entry type that
// extends another can be ordered by the fields it inherits.
template <class Entry = void, class First, class... Rest> auto orderBy(First first, Rest... rest) {
  using E =
      std::conditional_t<std::is_void_v<Entry>, typename detail::MemberOwner<First>::type, Entry>;
  auto compare = [=](const E &a, const E &b) {
    int result = detail::compareMember(a, b, first);
    (void)((result != 0) || ... || ((result = detail::compareMember(a, b, rest)) != 0));
    return result;
  };
  if constexpr (detail::kHasRowImage<detail::FieldOf<First>> &&
                (detail::kHasRowImage<detail::FieldOf<Rest>> && ...))
    return Ordering<E>(compare, detail::sortThroughRows<E>(first, rest...));
  else
    return Ordering<E>(compare);
}

// Specialised for an entry type whose entries are named by a number:
//   template <> struct EntryNumber<Round> { static constexpr auto field = &Round::POINTER; };
template <class Entry> struct EntryNumber {};

template <class Entry> class SortedList {
  static_assert(std::is_trivially_copyable_v<Entry>, "entries are plain records");
  static constexpr bool kNumbered = requires { EntryNumber<Entry>::field; };

public:
  SortedList() = default;
  explicit SortedList(Ordering<Entry> order) : order_(std::move(order)) {}

  // The key used by add(entry) and sort(); does not reorder what is there.
  void setOrder(Ordering<Entry> order) {
    order_ = std::move(order);
    ordered_ = 0;
  }
  const Ordering<Entry> &order() const { return order_; }

  std::size_t count() const { return positions_.size(); }
  bool empty() const { return positions_.empty(); }

  // Inserts after the last entry whose key is not greater (binary search).
  // Without a key the entry is appended.
  void add(const Entry &entry) { add(entry, order_); }
  void add(const Entry &entry, const Ordering<Entry> &key) {
    if (!key) return append(entry);
    const auto at = std::upper_bound(
        positions_.begin(), positions_.end(), entry,
        [&](const Entry &e, std::uint32_t slot) { return key(e, slots_[slot]) < 0; });
    const auto index = static_cast<std::size_t>(at - positions_.begin());
    const bool keepsOrder = &key == &order_ && inOrder();
    positions_.insert(at, store(entry));
    ordered_ = keepsOrder ? positions_.size() : std::min(ordered_, index);
  }

  // Adds at the end, outside the order.
  void append(const Entry &entry) {
    const bool keepsOrder =
        inOrder() && (positions_.empty() || !order_ || order_(entry, last()) >= 0);
    positions_.push_back(store(entry));
    if (keepsOrder) ordered_ = positions_.size();
  }
  // Room for count entries, for a list about to be filled.
  void reserve(std::size_t count) {
    slots_.reserve(count);
    positions_.reserve(count);
    if constexpr (kNumbered) numbers_.reserve(count);
  }

  // position is 1-based. 0 on success, kEntryNotFound when no entry is there.
  int get(std::size_t position, Entry &into) const {
    if (!valid(position)) return kEntryNotFound;
    into = slots_[positions_[position - 1]];
    return 0;
  }
  int put(std::size_t position, const Entry &from) {
    if (!valid(position)) return kEntryNotFound;
    const std::uint32_t slot = positions_[position - 1];
    slots_[slot] = from;
    if constexpr (kNumbered) numbers_[slot] = numberOf(from);
    ordered_ = std::min(ordered_, position - 1);
    return 0;
  }
  int remove(std::size_t position) {
    if (!valid(position)) return kEntryNotFound;
    const std::uint32_t slot = positions_[position - 1];
    freeSlots_.push_back(slot);
    if constexpr (kNumbered) numbers_[slot] = kNoNumber;
    positions_.erase(positions_.begin() + static_cast<std::ptrdiff_t>(position - 1));
    if (position <= ordered_) --ordered_;
    return 0;
  }

  // Direct access for loops that know the position is valid (1-based);
  // changes go through put(), which keeps the order's and the numbers' upkeep.
  const Entry &at(std::size_t position) const { return slots_[positions_.at(position - 1)]; }

  // Removes every entry and releases the memory.
  void free() {
    positions_ = {};
    slots_ = {};
    freeSlots_ = {};
    numbers_ = {};
    ordered_ = 0;
  }

  // Stable re-sort by the list's key, or by another key that then becomes
  // the list's key. A list known to be in order stays as it is: a stable
  // sort would not move an entry, and lists kept in order are re-sorted
  // after every change (such as a new round's, whose placeholder entry was
  // appended outside the order and removed again).
  void sort() {
    if (!order_ || inOrder()) return;
    const auto before = [&](std::uint32_t x, std::uint32_t y) {
      return order_(slots_[x], slots_[y]) < 0;
    };
    if (!std::is_sorted(positions_.begin(), positions_.end(), before))
      order_.sort(positions_, slots_);
    ordered_ = positions_.size();
  }
  void sort(Ordering<Entry> key) {
    setOrder(std::move(key));
    sort();
  }

  // First position (1-based) of an entry with that number, 0 if none.
  std::size_t positionOf(std::int32_t number) const requires kNumbered {
    std::size_t first = 0;
    forEachPositionOf(number, [&](std::size_t index) {
      if (first == 0 || index + 1 < first) first = index + 1;
    });
    return first;
  }
  // Removes every entry with that number.
  void removeNumber(std::int32_t number) requires kNumbered {
    std::vector<std::size_t> indexes;
    forEachPositionOf(number, [&](std::size_t index) { indexes.push_back(index); });
    std::sort(indexes.rbegin(), indexes.rend());
    for (const std::size_t index : indexes)
      remove(index + 1);
  }

  // First position (1-based) of an entry for which match holds, 0 if none.
  template <class Predicate> std::size_t find(Predicate match) const {
    for (std::size_t i = 0; i < positions_.size(); ++i)
      if (match(slots_[positions_[i]])) return i + 1;
    return 0;
  }

private:
  // What a free slot's number reads; a live entry with this number is still
  // found, through its position.
  static constexpr std::int32_t kNoNumber = INT32_MIN;

  static std::int32_t numberOf(const Entry &entry) requires kNumbered {
    return entry.*EntryNumber<Entry>::field;
  }
  // Calls found with the 0-based position of every entry with that number.
  template <class Found> void forEachPositionOf(std::int32_t number, Found found) const {
    for (std::size_t slot = 0; slot < numbers_.size(); ++slot) {
      if (numbers_[slot] != number) continue;
      const auto at = std::find(positions_.begin(), positions_.end(), slot);
      if (at != positions_.end()) found(static_cast<std::size_t>(at - positions_.begin()));
    }
  }

  bool valid(std::size_t position) const { return position >= 1 && position <= positions_.size(); }
  bool inOrder() const { return ordered_ == positions_.size(); }
  const Entry &last() const { return slots_[positions_.back()]; }
  std::uint32_t store(const Entry &entry) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
      slot = freeSlots_.back();
      freeSlots_.pop_back();
      slots_[slot] = entry;
    } else {
      slot = static_cast<std::uint32_t>(slots_.size());
      slots_.push_back(entry);
      if constexpr (kNumbered) numbers_.push_back(0);
    }
    if constexpr (kNumbered) numbers_[slot] = numberOf(entry);
    return slot;
  }

  Ordering<Entry> order_;
  std::vector<Entry> slots_;             // entries, in no particular order
  std::vector<std::uint32_t> freeSlots_; // slots of deleted entries, for reuse
  std::vector<std::uint32_t> positions_; // slot of the entry at each position
  std::vector<std::int32_t> numbers_;    // number of the entry in each slot, when numbered
  // How many leading positions are known to be in the order of order_: a
  // sort makes it all of them, an entry added by the key to a list in order
  // or appended after one not greater keeps it so, a removal from that part
  // shortens it by one, and anything else cuts it short where it changed.
  std::size_t ordered_ = 0;
};

} // namespace rl
