// Field values as JSON.
#include "tools/rlg/field_text.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/decimal.h"

namespace rl::rlg {

namespace {

bool validUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = c < 0x80         ? 1
                               : (c >> 5) == 6  ? 2
                               : (c >> 4) == 14 ? 3
                               : (c >> 3) == 30 ? 4
                                                : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t j = 1; j < length; ++j)
      if ((static_cast<unsigned char>(text[i + j]) >> 6) != 2) return false;
    i += length;
  }
  return true;
}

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
  case FieldType::String: {
    const auto last = bytes.find_last_not_of(' ');
    return jsonString(bytes.substr(0, last == std::string_view::npos ? 0 : last + 1));
  }
  case FieldType::CString:
    return jsonString(bytes.substr(0, bytes.find('\0')));
  case FieldType::PString:
    return bytes.empty() ? jsonString("")
                         : jsonString(bytes.substr(1, static_cast<std::uint8_t>(bytes[0])));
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
  const bool utf8 = validUtf8(text);
  std::string out = "\"";
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || (c >= 0x80 && !utf8)) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c); // bytes above 7F read as Latin-1
      out += escape;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string fieldJson(const FieldDeclaration &field, std::string_view image) {
  if (field.offset + field.size > image.size()) return "null";
  const std::string_view bytes = image.substr(field.offset, field.size);
  if (field.elements <= 1) return elementJson(field, bytes);
  const std::size_t each = field.size / field.elements;
  std::string out = "[";
  for (std::size_t i = 0; i < field.elements; ++i)
    (out += i ? "," : "") += elementJson(field, bytes.substr(i * each, each));
  return out + "]";
}

} // namespace rl::rlg
