#pragma once
// A table's definition as it is stored with the table: one byte stream
// written from the declaration, cut into 512-byte chunks, read back into a
// declaration, and compared with the program's declaration when a table is
// opened. Also the limits a declaration must meet before a table is used.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recordfile/declaration.h"

namespace rl {

// The definition stream of a declaration.
std::string writeDefinition(const TableDeclaration &table);

// A stored definition read back. Labels carry the name the stream holds (the
// external name when one was declared).
struct StoredDefinition {
  std::uint16_t version = 1;
  TableDeclaration table;
  // The field index each field was written with.
  std::vector<std::uint16_t> fieldIndexes;
};

// Reads a definition stream; nullopt when it ends early or is malformed.
std::optional<StoredDefinition> readDefinition(std::string_view stream);

// True when the stored definition describes the same layout as the
// declaration: names, labels, pictures, decimal places, decimal element
// sizes, string lengths, memo flags and the primary bit of keys may differ.
bool definitionMatches(const StoredDefinition &stored, const TableDeclaration &declared);

// The stream cut into chunks of 512 bytes (the last holds the rest).
std::vector<std::string> definitionChunks(std::string_view stream);

// 0 when the declaration can be used; 47 for a record size of 15001 or more,
// more than 240 keys or a memo over 64000 bytes; 75 for a key component on
// an array field; 79 for a stored field of a type the format does not hold.
int checkDeclarationLimits(const TableDeclaration &table);

// Bytes of a key value: the sum of its component fields' sizes.
std::size_t keyLength(const TableDeclaration &table, const KeyDeclaration &key);

} // namespace rl
