// Encoding of key components for every storable field type.
#include "recordfile/key_value.h"

#include <algorithm>
#include <cstring>

#include "recordfile/record_kinds.h"

namespace rl {

namespace {

bool isTextType(FieldType type) {
  return type == FieldType::String || type == FieldType::Group || type == FieldType::CString ||
         type == FieldType::PString;
}

// Appends one component's encoding to out, transformed in place, so a key
// value is built in one string without a string per component.
void appendComponent(std::string &out, const FieldDeclaration &field, std::string_view image,
                     bool descending, bool caseInsensitive, const Collation &collation) {
  // out may already hold a key prefix and earlier components, so everything below works only on
  // the bytes from here on.
  const std::size_t at = out.size();
  out.append(image.substr(field.offset, field.size));
  const std::size_t n = out.size() - at;
  // A field of size zero adds nothing, and the code below reads s[0], so it must stop here.
  if (n == 0) return;
  char *const s = out.data() + at;
  bool invert = descending;
  switch (field.type) {
  // Signed numbers are stored low byte first. Reversed and with the sign bit flipped, a Short of
  // -1 (FF FF) becomes 7F FF and sorts below 0, which becomes 80 00.
  case FieldType::Short:
  case FieldType::Long:
    std::reverse(s, s + n);
    s[0] = static_cast<char>(s[0] ^ 0x80);
    break;
  case FieldType::UShort:
  case FieldType::Date:
  case FieldType::Time:
  case FieldType::ULong:
    std::reverse(s, s + n);
    break;
  case FieldType::SReal:
  // Negative reals grow in magnitude as their bytes grow, so they are inverted whole, sign bit
  // included; a descending component cancels that inversion. An SReal of -1.0 (BF 80 00 00)
  // becomes 40 7F FF FF, below 1.0, which becomes BF 80 00 00.
  case FieldType::Real:
    std::reverse(s, s + n);
    if (s[0] & 0x80)
      invert = !descending;
    else
      s[0] = static_cast<char>(s[0] | 0x80);
    break;
  case FieldType::Decimal:
    // A first byte above 0F counts as negative: its high half is dropped and the component
    // inverted. A first byte of 05 ends as 85, while F5 goes through 05 and 85 to 7A and so sorts
    // lower.
    if (static_cast<std::uint8_t>(s[0]) > 0x0F) {
      s[0] = static_cast<char>(s[0] & 0x0F);
      invert = !descending;
    }
    s[0] = static_cast<char>(static_cast<std::uint8_t>(s[0]) + 0x80);
    break;
  case FieldType::CString:
    // Bytes left over after the terminator are cleared, so that equal strings give equal keys.
    std::fill(std::find(s, s + n, '\0'), s + n, '\0');
    break;
  case FieldType::PString: {
    // The text after the length byte, zero-filled to the field's size.
    const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(s[0]), n - 1);
    // The ranges overlap, hence memmove. In a four-byte field, 02 'A' 'B' 'x' becomes 'A' 'B' 00
    // 00.
    std::memmove(s, s + 1, length);
    std::fill(s + length, s + n, '\0');
    break;
  }
  default:
    break;
  }
  // Text is mapped before any inversion, because the collation expects the real characters.
  if (isTextType(field.type))
    collation.treatKeyText(reinterpret_cast<std::uint8_t *>(s), n, caseInsensitive);
  if (invert)
    for (char *c = s; c != s + n; ++c)
      *c = static_cast<char>(~*c);
}

} // namespace

std::string encodeComponent(const FieldDeclaration &field, std::string_view image, bool descending,
                            bool caseInsensitive, const Collation &collation) {
  std::string s;
  appendComponent(s, field, image, descending, caseInsensitive, collation);
  return s;
}

void appendKeyValue(std::string &out, const TableDeclaration &table, const KeyDeclaration &key,
                    std::string_view image, const Collation &collation) {
  // No separators are needed: each component takes exactly its field's size.
  for (const KeyComponent &component : key.components)
    appendComponent(out, table.fields[component.field], image, component.descending,
                    key.has(KeyFlag::CaseInsensitive), collation);
}

std::string keyValue(const TableDeclaration &table, const KeyDeclaration &key,
                     std::string_view image, const Collation &collation) {
  std::string value;
  appendKeyValue(value, table, key, image, collation);
  return value;
}

// One component that is not null is enough to keep the record in the key.
bool isNullKey(const TableDeclaration &table, const KeyDeclaration &key, std::string_view image) {
  for (const KeyComponent &component : key.components) {
    const FieldDeclaration &field = table.fields[component.field];
    const std::string_view bytes = image.substr(field.offset, field.size);
    bool null;
    switch (field.type) {
    case FieldType::String:
    case FieldType::Group:
      null = bytes.find_first_not_of(' ') == std::string_view::npos;
      break;
    case FieldType::CString:
    case FieldType::PString:
      null = bytes.empty() || bytes[0] == '\0';
      break;
    default:
      null = bytes.find_first_not_of('\0') == std::string_view::npos;
      break;
    }
    if (!null) return false;
  }
  return true;
}

std::uint32_t KeyRecord::recno() const {
  const std::string all = bytes();
  return readBig32(all, all.size() - 4);
}

KeyRecord makeKeyRecord(std::uint32_t table, std::uint8_t keyNumber, const KeyDeclaration &key,
                        std::string_view value, std::uint32_t recno) {
  KeyRecord record;
  record.header = kindPrefix(table, keyNumber);
  record.header.append(value);
  // With the number in the header, records of equal value get different headers. Without
  // duplicates their headers are equal, which is how KeyChanges::insert finds a clash.
  if (key.has(KeyFlag::Duplicates))
    appendBig32(record.header, recno);
  else
    appendBig32(record.data, recno);
  return record;
}

} // namespace rl
