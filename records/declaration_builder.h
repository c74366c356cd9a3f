#pragma once
// Builds a TableDeclaration from a packed record layout, so that each table
// is described once, by its struct: the type code, size, element length and
// decimal places of every field follow from the member's C++ type, and its
// offset from offsetof. Per-hole arrays become the numbered fields STROKES1
// to STROKES18 and so on; a Stamp becomes a GROUP followed by its members.
#include "recordfile/declaration.h"
#include "records/record_types.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace rl {

namespace detail {
template <class Field> struct StoredType;
template <> struct StoredType<std::uint8_t> { static constexpr FieldType type = FieldType::Byte; };
template <> struct StoredType<std::int16_t> { static constexpr FieldType type = FieldType::Short; };
template <> struct StoredType<std::int32_t> { static constexpr FieldType type = FieldType::Long; };
template <int Digits, int Places> struct StoredType<PackedDecimal<Digits, Places>> {
  static constexpr FieldType type = FieldType::Decimal;
};
template <std::size_t N> struct StoredType<char[N]> {
  static constexpr FieldType type = FieldType::String;
};
template <class Field> struct DecimalPlaces { static constexpr int value = 0; };
template <int Digits, int Places> struct DecimalPlaces<PackedDecimal<Digits, Places>> {
  static constexpr int value = Places;
};
} // namespace detail

class DeclarationBuilder {
public:
  DeclarationBuilder(std::string prefix, std::size_t recordSize) {
    table_.prefix = std::move(prefix);
    table_.recordSize = static_cast<std::uint16_t>(recordSize);
  }

  TableDeclaration &table() { return table_; }

  // One field, or for an array of anything but characters, one field per
  // element named name1, name2, ...
  template <class Field> void field(std::string_view name, std::size_t offset) {
    using Element = std::remove_extent_t<Field>;
    if constexpr (std::is_array_v<Field> && !std::is_same_v<Element, char>) {
      for (std::size_t i = 0; i < std::extent_v<Field>; ++i)
        field<Element>(std::string(name) + std::to_string(i + 1), offset + i * sizeof(Element));
    } else if constexpr (std::is_same_v<Field, Stamp>) {
      add(FieldType::Group, name, offset, sizeof(Stamp));
      field<std::int32_t>(std::string(name) + "DATE", offset + offsetof(Stamp, DATE));
      field<std::int32_t>(std::string(name) + "TIME", offset + offsetof(Stamp, TIME));
    } else {
      FieldDeclaration &f = add(detail::StoredType<Field>::type, name, offset, sizeof(Field));
      if constexpr (std::is_array_v<Field>)
        f.stringLength = static_cast<std::uint16_t>(sizeof(Field));
      if constexpr (detail::StoredType<Field>::type == FieldType::Decimal) {
        f.decimalPlaces = detail::DecimalPlaces<Field>::value;
        f.decimalBytes = static_cast<std::uint8_t>(sizeof(Field));
      }
    }
  }

  // A key on the named fields (names without the prefix), all ascending.
  void key(std::string_view name, std::uint8_t flags,
           std::initializer_list<std::string_view> fieldNames) {
    KeyDeclaration &k = table_.keys.emplace_back();
    k.label = labelOf(name);
    k.flags = flags;
    for (std::string_view fieldName : fieldNames) {
      const std::size_t index = table_.fieldIndex(labelOf(fieldName));
      if (index == table_.fields.size())
        throw std::logic_error("key " + k.label + " names an undeclared field");
      k.components.push_back({static_cast<std::uint16_t>(index), false});
    }
  }

private:
  std::string labelOf(std::string_view name) const {
    return table_.prefix + ":" + std::string(name);
  }

  FieldDeclaration &add(FieldType type, std::string_view name, std::size_t offset,
                        std::size_t size) {
    FieldDeclaration &f = table_.fields.emplace_back();
    f.type = type;
    f.offset = static_cast<std::uint16_t>(offset);
    f.label = labelOf(name);
    f.size = static_cast<std::uint16_t>(size);
    return f;
  }

  TableDeclaration table_;
};

// Declares member of Record under its own name.
#define RL_FIELD(builder, Record, member)                                                          \
  (builder).field<decltype(Record::member)>(#member, offsetof(Record, member))
// Declares member of Record under another name (where C++ needs two names
// the table keeps apart by their numbers, such as PUTTS and PUTTS1).
#define RL_FIELD_AS(builder, Record, member, name)                                                 \
  (builder).field<decltype(Record::member)>(name, offsetof(Record, member))

} // namespace rl
