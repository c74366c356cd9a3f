#pragma once
// A stored field's value as JSON, decoded by its type from a record image:
// numbers as numbers (decimals exactly), texts as strings without their
// padding, arrays as lists.
#include <string>
#include <string_view>

#include "recordfile/declaration.h"

namespace rl::rlg {

std::string jsonString(std::string_view text);
std::string fieldJson(const FieldDeclaration &field, std::string_view image);

} // namespace rl::rlg
