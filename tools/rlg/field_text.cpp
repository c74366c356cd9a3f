// Field values as JSON.
#include "tools/rlg/field_text.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/charset.h"
#include "platform/decimal.h"

namespace rl::rlg {

namespace {

// Decodes stored bytes into JSON in three steps: fieldJson cuts a field out of the record image,
// elementJson decodes one element by its type, and jsonString quotes and escapes what is text.
// This template copies the bytes instead of casting a pointer, so a field may start at any offset;
// a slice shorter than T leaves the remaining bytes zero. The value is taken in the machine's own
// byte order.
template <typename T> T read(std::string_view bytes) {
  T value{};
  std::memcpy(&value, bytes.data(), std::min(sizeof value, bytes.size()));
  return value;
}

std::string number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::string elementJson(const FieldDeclaration &field, std::string_view bytes) {
  switch (field.type) {
  case FieldType::Byte:
    return std::to_string(read<std::uint8_t>(bytes));
  case FieldType::Short:
    return std::to_string(read<std::int16_t>(bytes));
  case FieldType::UShort:
    return std::to_string(read<std::uint16_t>(bytes));
  case FieldType::Long:
    return std::to_string(read<std::int32_t>(bytes));
  case FieldType::Date:
  case FieldType::Time:
  case FieldType::ULong:
    return std::to_string(read<std::uint32_t>(bytes));
  case FieldType::SReal:
    return number(read<float>(bytes));
  case FieldType::Real:
    return number(read<double>(bytes));
  case FieldType::Decimal:
  case FieldType::PDecimal:
    return decodePacked(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size(),
                        field.decimalPlaces)
        .toString();
  case FieldType::String:
    return jsonString(fieldUtf8(bytes));
  // Text ends before the first zero byte; when there is none, find gives npos and the whole slice
  // is taken.
  case FieldType::CString:
    return storedJson(bytes.substr(0, bytes.find('\0')));
  // The first byte is the length. It is cast so that 200 is not read as a negative number, and
  // substr stops at the slice's end: a length of 5 in a 4-byte slice gives the 3 bytes present.
  case FieldType::PString:
    return bytes.empty() ? jsonString("")
                         : storedJson(bytes.substr(1, static_cast<std::uint8_t>(bytes[0])));
  // Groups and types not named above are shown as hex, two digits a byte: 0x1f becomes "1f".
  default: {
    static const char *digits = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
      hex += digits[c >> 4];
      hex += digits[c & 15];
    }
    return jsonString(hex);
  }
  }
}

} // namespace

std::string jsonString(std::string_view text) {
  // Decided once for the whole text: a single invalid sequence makes each byte from 0x80 up an
  // escape, the well-formed characters around it included.
  const bool utf8 = validUtf8(text);
  std::string out = "\"";
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || (c >= 0x80 && !utf8)) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c); // bytes of a name that is not UTF-8
      out += escape;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string storedJson(std::string_view stored) {
  return jsonString(fromWindows1252(stored));
}

std::string fieldJson(const FieldDeclaration &field, std::string_view image) {
  // A field reaching past the image gives null: offset 10 and size 4 need at least 14 bytes. The
  // substr below relies on this check.
  if (field.offset + field.size > image.size()) return "null";
  const std::string_view bytes = image.substr(field.offset, field.size);
  if (field.elements <= 1) return elementJson(field, bytes);
  // size covers all elements: 12 bytes in 3 elements give slices at 0, 4 and 8. The early return
  // above also keeps a count of 0 out of this division.
  const std::size_t each = field.size / field.elements;
  std::string out = "[";
  for (std::size_t i = 0; i < field.elements; ++i)
    (out += i ? "," : "") += elementJson(field, bytes.substr(i * each, each));
  return out + "]";
}

} // namespace rl::rlg
