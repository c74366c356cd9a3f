#pragma once
// Key values built from a record image: each component encoded so that
// comparing the bytes unsigned gives the field's order (signs flipped,
// numbers big-endian, descending components inverted, texts folded and
// mapped through the table's collation), and the key records that hold them.
#include <cstdint>
#include <string>
#include <string_view>

#include "recordfile/collation.h"
#include "recordfile/declaration.h"

namespace rl {

// One component's bytes from a record image (exactly the field's size).
std::string encodeComponent(const FieldDeclaration &field, std::string_view image, bool descending,
                            bool caseInsensitive, const Collation &collation);

// The key value of a record: its components concatenated in order.
void appendKeyValue(std::string &out, const TableDeclaration &table, const KeyDeclaration &key,
                    std::string_view image, const Collation &collation);
std::string keyValue(const TableDeclaration &table, const KeyDeclaration &key,
                     std::string_view image, const Collation &collation);

// True when every component of the record is null (blank text, zero first
// byte of a CSTRING or PSTRING, all-zero number), so an optional key leaves
// the record out.
bool isNullKey(const TableDeclaration &table, const KeyDeclaration &key, std::string_view image);

// A key record: under a key with duplicates the record number closes the
// header and there is no data; otherwise it is the record's data. Either way
// its bytes are the key's prefix, the value and the record number.
struct KeyRecord {
  std::string header;
  std::string data;
  // The record number held in the last four bytes of the record.
  std::uint32_t recno() const;
  std::string bytes() const { return header + data; }
};

KeyRecord makeKeyRecord(std::uint32_t table, std::uint8_t keyNumber, const KeyDeclaration &key,
                        std::string_view value, std::uint32_t recno);

} // namespace rl
