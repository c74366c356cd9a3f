#pragma once
// A stored field's value as JSON, decoded by its type from a record image:
// numbers as numbers (decimals exactly), texts as UTF-8 strings without their
// padding, arrays as lists.
#include <string>
#include <string_view>

#include "recordfile/declaration.h"

namespace rl::rlg {

// UTF-8 text as a JSON string (a byte that is not UTF-8, as in a file name
// the file system gives, is read as the code point of its value).
std::string jsonString(std::string_view text);
// Text stored in a file (the Windows character set) as a JSON string.
std::string storedJson(std::string_view stored);
std::string fieldJson(const FieldDeclaration &field, std::string_view image);

} // namespace rl::rlg
