// Encoding of key components for every storable field type.
#include "recordfile/key_value.h"

#include <algorithm>

#include "recordfile/record_kinds.h"

namespace rl {

namespace {

bool isTextType(FieldType type) {
  return type == FieldType::String || type == FieldType::Group || type == FieldType::CString ||
         type == FieldType::PString;
}

} // namespace

std::string encodeComponent(const FieldDeclaration &field, std::string_view image, bool descending,
                            bool caseInsensitive, const Collation &collation) {
  std::string s(image.substr(field.offset, field.size));
  if (s.empty()) return s;
  bool invert = descending;
  switch (field.type) {
  case FieldType::Short:
  case FieldType::Long:
    std::reverse(s.begin(), s.end());
    s[0] = static_cast<char>(s[0] ^ 0x80);
    break;
  case FieldType::UShort:
  case FieldType::Date:
  case FieldType::Time:
  case FieldType::ULong:
    std::reverse(s.begin(), s.end());
    break;
  case FieldType::SReal:
  case FieldType::Real:
    std::reverse(s.begin(), s.end());
    if (s[0] & 0x80)
      invert = !descending;
    else
      s[0] = static_cast<char>(s[0] | 0x80);
    break;
  case FieldType::Decimal:
    if (static_cast<std::uint8_t>(s[0]) > 0x0F) {
      s[0] = static_cast<char>(s[0] & 0x0F);
      invert = !descending;
    }
    s[0] = static_cast<char>(static_cast<std::uint8_t>(s[0]) + 0x80);
    break;
  case FieldType::CString: {
    const std::size_t end = s.find('\0');
    if (end != std::string::npos)
      std::fill(s.begin() + static_cast<std::ptrdiff_t>(end), s.end(), '\0');
    break;
  }
  case FieldType::PString: {
    const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(s[0]), s.size() - 1);
    std::string text = s.substr(1, length);
    text.resize(s.size(), '\0');
    s = std::move(text);
    break;
  }
  default:
    break;
  }
  if (isTextType(field.type))
    collation.treatKeyText(reinterpret_cast<std::uint8_t *>(s.data()), s.size(), caseInsensitive);
  if (invert)
    for (char &c : s)
      c = static_cast<char>(~c);
  return s;
}

std::string keyValue(const TableDeclaration &table, const KeyDeclaration &key,
                     std::string_view image, const Collation &collation) {
  std::string value;
  for (const KeyComponent &component : key.components)
    value += encodeComponent(table.fields[component.field], image, component.descending,
                             key.has(KeyFlag::CaseInsensitive), collation);
  return value;
}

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
  if (key.has(KeyFlag::Duplicates))
    appendBig32(record.header, recno);
  else
    appendBig32(record.data, recno);
  return record;
}

} // namespace rl
