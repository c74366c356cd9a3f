// Record images with the OEM text conversion.
#include "recordfile/record_image.h"

#include <algorithm>
#include <cstring>

namespace rl {

namespace {

// Translates between a table's record buffer and the bytes stored for it. storedImage goes from
// buffer to file, copyToBuffer goes back, and bufferImage wraps the latter in a new string. When
// the collation's oem flag is set, both directions use convertTexts, which rewrites the text
// fields in place, one byte for one byte, so field offsets and lengths stay valid.
void convertTexts(const TableDeclaration &table, char *image, std::size_t size,
                  std::uint8_t (*convert)(std::uint8_t)) {
  const std::string_view view(image, size);
  for (const FieldDeclaration &field : table.fields) {
    if (field.overlay || field.offset + field.size > size) continue;
    std::size_t from = field.offset;
    std::size_t to = field.offset + field.size;
    if (field.type == FieldType::CString) {
      const std::size_t zero = view.find('\0', from);
      if (zero < to) to = zero;
    } else if (field.type == FieldType::PString) {
      if (field.size == 0) continue;
      // The length byte is capped by the field: size 10 at offset 20 with length 200 gives min(30,
      // 221) = 30.
      to = std::min(to, from + 1 + static_cast<std::uint8_t>(image[from]));
      ++from;
    } else if (field.type != FieldType::String) {
      continue;
    }
    for (std::size_t i = from; i < to; ++i)
      image[i] = static_cast<char>(convert(static_cast<std::uint8_t>(image[i])));
  }
}

} // namespace

std::string storedImage(const TableDeclaration &table, const Collation &collation,
                        std::string_view buffer) {
  std::string image(buffer.substr(0, table.recordSize));
  if (collation.oem) convertTexts(table, image.data(), image.size(), ansiToOem);
  return image;
}

void copyToBuffer(const TableDeclaration &table, const Collation &collation,
                  std::string_view stored, char *buffer) {
  const std::size_t n = std::min<std::size_t>(stored.size(), table.recordSize);
  std::memcpy(buffer, stored.data(), n);
  // Short data must not leave bytes of an earlier record in the buffer.
  std::memset(buffer + n, 0, table.recordSize - n);
  if (collation.oem) convertTexts(table, buffer, table.recordSize, oemToAnsi);
}

std::string bufferImage(const TableDeclaration &table, const Collation &collation,
                        std::string_view stored) {
  std::string image(table.recordSize, '\0');
  copyToBuffer(table, collation, stored, image.data());
  return image;
}

} // namespace rl
