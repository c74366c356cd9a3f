#pragma once
// The data of a data record is the table's record buffer byte for byte,
// except that a table with the OEM flag stores its texts in the OEM
// character set (a CSTRING up to its zero byte, a PSTRING after its length
// byte) and converts them back when they are read.
#include <string>
#include <string_view>

#include "recordfile/collation.h"
#include "recordfile/declaration.h"

namespace rl {

// The stored data of a record buffer.
std::string storedImage(const TableDeclaration &table, const Collation &collation,
                        std::string_view buffer);
// The record buffer of stored data (cut or zero-filled to the record size).
std::string bufferImage(const TableDeclaration &table, const Collation &collation,
                        std::string_view stored);
// The same written into a record buffer of the record size.
void copyToBuffer(const TableDeclaration &table, const Collation &collation,
                  std::string_view stored, char *buffer);

} // namespace rl
