#pragma once
// The sort a list key made of plain fields gets: each entry's key fields are
// written, one after the other, into a row of whole words whose unsigned
// order is the key's order (texts as their bytes, numbers big-endian with
// the sign bit turned over), and the rows are sorted instead of the entries.
// The rows are small and side by side in memory, where the entries of a long
// list are hundreds of bytes apart, so a sort of 100,000 entries stays in the
// cache instead of waiting on memory for every comparison.
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace rl::detail {

template <class Member> struct MemberOwner;
template <class Field, class Owner> struct MemberOwner<Field Owner::*> {
  using type = Owner;
  using field = Field;
};
template <class Member> using FieldOf = typename MemberOwner<Member>::field;

// Text fields (arrays of bytes, compared byte by byte at equal widths) and
// whole numbers have a row image; other fields (decimals) do not.
template <class Field>
inline constexpr bool kHasRowImage = (std::is_array_v<Field> &&
                                      sizeof(std::remove_extent_t<Field>) == 1) ||
                                     std::is_integral_v<Field>;

template <class Field> void writeRowImage(const Field &value, unsigned char *out) {
  if constexpr (std::is_array_v<Field>) {
    std::memcpy(out, value, sizeof value);
  } else {
    using Unsigned = std::make_unsigned_t<Field>;
    constexpr int kBits = 8 * sizeof(Unsigned);
    auto v = static_cast<Unsigned>(value);
    if constexpr (std::is_signed_v<Field>) v ^= static_cast<Unsigned>(Unsigned{1} << (kBits - 1));
    for (std::size_t i = 0; i < sizeof v; ++i)
      out[i] = static_cast<unsigned char>(v >> (kBits - 8 * static_cast<int>(i + 1)));
  }
}

template <class Entry, class Member>
void writeMember(const Entry &entry, Member member, unsigned char *&out) {
  using Field = FieldOf<Member>;
  if constexpr (std::is_array_v<Field>) {
    writeRowImage(entry.*member, out);
  } else {
    const Field value = entry.*member; // a copy: members of packed records have no reference
    writeRowImage(value, out);
  }
  out += sizeof(Field);
}

// A stable sort of the positions by the given fields, through rows.
template <class... Members>
inline constexpr std::size_t kRowWords = ((sizeof(FieldOf<Members>) + ...) + 7) / 8;

template <class Entry, class... Members> auto sortThroughRows(Members... members) {
  constexpr std::size_t kWords = kRowWords<Members...>;
  struct Row {
    std::array<std::uint64_t, kWords> key;
    std::uint32_t position; // before the sort: equal keys keep their order
  };
  return [=](std::vector<std::uint32_t> &positions, const std::vector<Entry> &entries) {
    // Rows are made in slot order, reading the entries front to back; slots
    // of removed entries have no position and no row.
    constexpr std::uint32_t kUnused = UINT32_MAX;
    std::vector<std::uint32_t> positionOf(entries.size(), kUnused);
    for (std::size_t p = 0; p < positions.size(); ++p)
      positionOf[positions[p]] = static_cast<std::uint32_t>(p);
    std::vector<Row> rows;
    rows.reserve(positions.size());
    for (std::size_t slot = 0; slot < entries.size(); ++slot) {
      if (positionOf[slot] == kUnused) continue;
      unsigned char image[kWords * 8] = {};
      unsigned char *out = image;
      (writeMember(entries[slot], members, out), ...);
      Row &row = rows.emplace_back();
      for (std::size_t w = 0; w < kWords; ++w)
        row.key[w] = eightBytes(reinterpret_cast<const char *>(image) + 8 * w);
      row.position = positionOf[slot];
    }
    std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
      for (std::size_t w = 0; w < a.key.size(); ++w)
        if (a.key[w] != b.key[w]) return a.key[w] < b.key[w];
      return a.position < b.position;
    });
    const std::vector<std::uint32_t> before = positions;
    for (std::size_t p = 0; p < rows.size(); ++p)
      positions[p] = before[rows[p].position];
  };
}

} // namespace rl::detail
