#pragma once
// The on-disk form of a page: a 13-byte page header, the child table of an
// index page, the records area (each record stored with the bytes it shares
// with its predecessor left out, then run-length compressed when that saves
// at least one 256-byte unit) and fill bytes B0 up to the page's size.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "recordfile/page.h"

namespace rl {

inline constexpr char kFillByte = static_cast<char>(0xB0);
inline constexpr std::size_t kMaxSharedPrefix = 63;

// Encodes records as a records area (flags byte, lengths when they change,
// the bytes after the shared prefix).
std::string encodeRecords(const std::vector<Record> &records);
// Decodes count records that must fill area exactly. 0 or check 1602.
int decodeRecords(std::string_view area, std::size_t count, std::vector<Record> &records);

// Reads a page from its full image (class x 256 bytes). Child numbers come
// from the child table. 0 or a check: 1477, 1602, 522, 530.
int decodePage(std::string_view image, Page &page);

// Builds the stored image of a page, compressed when that saves a unit, with
// the own offset and child table left zero. 0 or check 1659 or 1678. The
// page's class is image.size() / 256.
int buildImage(const Page &page, std::string &image);
// Fills the own offset and the child table just before the image is written.
void finishImage(std::string &image, std::uint64_t ownOffset,
                 const std::vector<std::int64_t> &children);

} // namespace rl
