#pragma once
// What a stored page image shows about itself, without its place in the
// tree: its own offset, the fill bytes, that its records decode, nothing
// after the end of a compressed stream, the size estimate its records give,
// the order of its records, separators without data and record lengths. The
// file check and the check of a pending log both judge pages by it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "recordfile/page.h"

namespace rl {

// Appends each problem of the image (which lies at file offset `offset`) to
// problems; fills page. False when the records could not be decoded (the
// problems then say why and page is incomplete).
bool checkPageImage(std::string_view image, std::uint64_t offset, Page &page,
                    std::vector<std::string> &problems);

// Up to 24 bytes as hexadecimal digits, "..." after more.
std::string hexBytes(std::string_view bytes);

} // namespace rl
