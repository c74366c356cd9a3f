#pragma once
// A table's declaration as data: everything the record file needs to write a
// table's definition stream, compare a stored definition with the program's,
// and build key values from a record image. A declaration is plain data; the
// program's own tables are declared next to their record layouts.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rl {

// Type codes as they are written into the definition stream.
enum class FieldType : std::uint8_t {
  Byte = 1,
  Short = 2,
  UShort = 3,
  Date = 4,
  Time = 5,
  Long = 6,
  ULong = 7,
  SReal = 8,
  Real = 9,
  Decimal = 10,
  PDecimal = 11,
  String = 18,
  CString = 19,
  PString = 20,
  Group = 22,
};

struct FieldDeclaration {
  FieldType type = FieldType::Byte;
  std::uint16_t offset = 0;
  // Written in place of the label when declared.
  std::optional<std::string> externalName;
  // The field's name with its table prefix, such as "COU:COURSENAME".
  std::string label;
  // 1, or the product of the array dimensions.
  std::uint16_t elements = 1;
  // Bytes of the whole field, all elements.
  std::uint16_t size = 0;
  // The field occupies storage of an earlier field (declared over it, or a
  // member of a group declared over it).
  bool overlay = false;
  // DECIMAL and PDECIMAL only.
  std::uint8_t decimalPlaces = 0;
  std::uint8_t decimalBytes = 0;
  // STRING, CSTRING and PSTRING only: bytes of one element and the display
  // picture the field was declared with (empty when none).
  std::uint16_t stringLength = 0;
  std::string picture;
};

// Attribute bits of a key, as they are written into the definition stream.
namespace KeyFlag {
inline constexpr std::uint8_t Duplicates = 0x01;
// Records whose key value is null (blank texts, zero numbers) are left out.
inline constexpr std::uint8_t Optional = 0x02;
inline constexpr std::uint8_t CaseInsensitive = 0x04;
inline constexpr std::uint8_t Copied = 0x08;
inline constexpr std::uint8_t Primary = 0x10;
// Built on request only, not kept up to date.
inline constexpr std::uint8_t Index = 0x20;
inline constexpr std::uint8_t IndexWithoutComponents = 0x40;
} // namespace KeyFlag

struct KeyComponent {
  // Position of the component's field in the table's field list, from 0.
  std::uint16_t field = 0;
  bool descending = false;
};

struct KeyDeclaration {
  std::optional<std::string> externalName;
  std::string label;
  std::uint8_t flags = 0;
  std::vector<KeyComponent> components;

  bool has(std::uint8_t flag) const { return (flags & flag) != 0; }
};

struct MemoDeclaration {
  std::optional<std::string> externalName;
  std::string label;
  std::uint16_t maxSize = 0;
  bool binary = false;
  bool blob = false;
};

struct TableDeclaration {
  // The name given to the table's file declaration when the program does not
  // supply one at run time (empty when it always does).
  std::string name;
  // The field prefix without its colon, such as "COU".
  std::string prefix;
  std::uint16_t recordSize = 0;
  // CREATE is allowed on the table.
  bool createAttribute = false;
  // Texts are stored in the OEM character set.
  bool oem = false;
  // In declaration order; a GROUP is followed by its members.
  std::vector<FieldDeclaration> fields;
  std::vector<MemoDeclaration> memos;
  std::vector<KeyDeclaration> keys;

  // 2 when a memo is a BLOB, else 1.
  std::uint16_t definitionVersion() const {
    for (const MemoDeclaration &memo : memos)
      if (memo.blob) return 2;
    return 1;
  }

  // Position of the field with this label, or fields.size() when none has it.
  std::size_t fieldIndex(const std::string &fieldLabel) const {
    for (std::size_t i = 0; i < fields.size(); ++i)
      if (fields[i].label == fieldLabel) return i;
    return fields.size();
  }
};

} // namespace rl
