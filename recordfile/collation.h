#pragma once
// The character tables a table's key values are built with: sort orders,
// case partners, character classes and two-character expansions, stored with
// the table as its 1152-byte collation block, plus the table's OEM flag.
// Key text treatment (case folding, OEM conversion, sort-order mapping and
// expansions) lives here so keys and the stored records use the same tables.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rl {

struct Collation {
  static constexpr std::size_t kBlockSize = 1152;
  static constexpr std::size_t kSortOrder = 0;
  static constexpr std::size_t kOemSortOrder = 256;
  static constexpr std::size_t kCasePartner = 512;
  static constexpr std::size_t kCharClass = 768;
  static constexpr std::size_t kExpansions = 1024;
  static constexpr std::size_t kOemExpansions = 1088;

  static constexpr std::uint8_t kUpper = 1;
  static constexpr std::uint8_t kLower = 2;
  static constexpr std::uint8_t kDigit = 4;

  std::array<std::uint8_t, kBlockSize> block{};
  bool oem = false;

  // The tables in force when no locale setting was loaded.
  static Collation defaults();

  // The collation record's data: the OEM flag byte, then the block.
  std::string recordData() const;
  // Reads a collation record's data; false when it is too short.
  bool fromRecordData(std::string_view data);

  // Applies the text treatment of key values to one component of `size`
  // bytes in place: case folding (case-insensitive keys only), OEM
  // conversion and sort-order mapping, and the expansions cut to size.
  void treatKeyText(std::uint8_t *bytes, std::size_t size, bool caseInsensitive) const;
};

// Windows character set to OEM character set and back, for tables that store
// their texts in the OEM set.
std::uint8_t ansiToOem(std::uint8_t c);
std::uint8_t oemToAnsi(std::uint8_t c);

} // namespace rl
