// Record images with the OEM text conversion.
#include "recordfile/record_image.h"

namespace rl {

namespace {

void convertTexts(const TableDeclaration &table, std::string &image,
                  std::uint8_t (*convert)(std::uint8_t)) {
  for (const FieldDeclaration &field : table.fields) {
    if (field.overlay || field.offset + field.size > image.size()) continue;
    std::size_t from = field.offset;
    std::size_t to = field.offset + field.size;
    if (field.type == FieldType::CString) {
      const std::size_t zero = image.find('\0', from);
      if (zero < to) to = zero;
    } else if (field.type == FieldType::PString) {
      if (field.size == 0) continue;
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
  if (collation.oem) convertTexts(table, image, ansiToOem);
  return image;
}

void bufferImage(const TableDeclaration &table, const Collation &collation, std::string_view stored,
                 std::string &image) {
  image.assign(stored.substr(0, table.recordSize));
  image.resize(table.recordSize, '\0');
  if (collation.oem) convertTexts(table, image, oemToAnsi);
}

std::string bufferImage(const TableDeclaration &table, const Collation &collation,
                        std::string_view stored) {
  std::string image;
  bufferImage(table, collation, stored, image);
  return image;
}

} // namespace rl
