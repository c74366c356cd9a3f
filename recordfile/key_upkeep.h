#pragma once
// Key records follow their data records: adding, changing and deleting a
// record adds, moves and removes its key records and keeps each key's count.
// A duplicate under a key without duplicates fails with 40 and leaves no key
// change behind. Optional keys leave out records whose components are all
// null; keys declared as indexes are not kept, their counter remembers the
// lowest affected record number instead.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "recordfile/collation.h"
#include "recordfile/declaration.h"
#include "recordfile/key_value.h"
#include "recordfile/record_file.h"

namespace rl {

// One table of an open file, as the key and record code needs it.
struct TableContext {
  RecordFile &file;
  std::uint32_t table;
  const TableDeclaration &declaration;
  const Collation &collation;
};

// Keys declared as indexes are built on request only.
bool isIndexKey(const KeyDeclaration &key);

// The key record of a record image under key k; nullopt when an optional key
// leaves the record out.
std::optional<KeyRecord> keyRecordFor(const TableContext &t, std::size_t k, std::string_view image,
                                      std::uint32_t recno);

// The bytes (header and data) of the key record of a record image under key
// k, into bytes (its storage reused); false when an optional key leaves the
// record out.
bool keyRecordBytes(const TableContext &t, std::size_t k, std::string_view image,
                    std::uint32_t recno, std::string &bytes);

// Calls each(k, bytes) with the bytes of every key record a record image
// gives under the kept keys, key by key; each is built in `bytes`, whose
// storage a caller that goes over many records keeps.
template <class Each>
void forEachKeyRecord(const TableContext &t, std::string_view image, std::uint32_t recno,
                      std::string &bytes, Each &&each) {
  for (std::size_t k = 0; k < t.declaration.keys.size(); ++k)
    if (!isIndexKey(t.declaration.keys[k]) && keyRecordBytes(t, k, image, recno, bytes))
      each(k, std::string_view(bytes));
}

int addKeys(const TableContext &t, std::string_view image, std::uint32_t recno);
int changeKeys(const TableContext &t, std::string_view oldImage, std::string_view newImage,
               std::uint32_t recno);
int deleteKeys(const TableContext &t, std::string_view image, std::uint32_t recno);

} // namespace rl
