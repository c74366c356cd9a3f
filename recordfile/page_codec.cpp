// Page images: record encoding with shared prefixes, compression choice and
// every bound a damaged page could break.
#include "recordfile/page_codec.h"

#include <algorithm>

#include "recordfile/compression.h"
#include "recordfile/file_header.h"
#include "recordfile/record_kinds.h"

namespace rl {

namespace {

constexpr std::uint8_t kHasLength = 0x80;
constexpr std::uint8_t kHasHeaderLength = 0x40;
constexpr std::uint8_t kPrefixMask = 0x3F;

std::size_t sharedPrefix(std::string_view a, std::string_view b) {
  const std::size_t limit = std::min({a.size(), b.size(), kMaxSharedPrefix});
  std::size_t n = 0;
  while (n < limit && a[n] == b[n])
    ++n;
  return n;
}

void putLittle32(std::string &out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::size_t areaStart(std::uint8_t level, std::size_t count) {
  return kPageHeaderSize + (level > 0 ? 4 * count : 0);
}

} // namespace

std::string encodeRecords(const std::vector<Record> &records) {
  std::string out;
  const Record *previous = nullptr;
  for (const auto &record : records) {
    std::uint8_t flags = kHasLength | kHasHeaderLength;
    std::size_t shared = 0;
    if (previous) {
      flags = 0;
      if (record.bytes.size() != previous->bytes.size()) flags |= kHasLength;
      if (record.headerLength != previous->headerLength) flags |= kHasHeaderLength;
      shared = sharedPrefix(previous->bytes, record.bytes);
    }
    out.push_back(static_cast<char>(flags | shared));
    if (flags & kHasLength) appendLittle16(out, static_cast<std::uint16_t>(record.bytes.size()));
    if (flags & kHasHeaderLength) appendLittle16(out, record.headerLength);
    out.append(record.bytes, shared);
    previous = &record;
  }
  return out;
}

int decodeRecords(std::string_view area, std::size_t count, std::vector<Record> &records) {
  records.clear();
  records.reserve(count);
  std::size_t pos = 0;
  std::size_t length = 0;
  std::uint16_t headerLength = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (pos >= area.size()) return check::RecordsOverrunPage;
    const auto flags = static_cast<std::uint8_t>(area[pos++]);
    const std::size_t shared = flags & kPrefixMask;
    const std::size_t fields =
        ((flags & kHasLength) ? 2 : 0) + ((flags & kHasHeaderLength) ? 2 : 0);
    if (area.size() - pos < fields) return check::RecordsOverrunPage;
    if (flags & kHasLength) {
      length = readLittle16(area, pos);
      pos += 2;
    }
    if (flags & kHasHeaderLength) {
      headerLength = readLittle16(area, pos);
      pos += 2;
    }
    const std::size_t previousLength = records.empty() ? 0 : records.back().bytes.size();
    if (headerLength > length || shared > length || shared > previousLength ||
        area.size() - pos < length - shared)
      return check::RecordsOverrunPage;
    Record record;
    record.headerLength = headerLength;
    record.bytes.reserve(length);
    if (shared > 0) record.bytes.assign(records.back().bytes, 0, shared);
    record.bytes.append(area.substr(pos, length - shared));
    pos += length - shared;
    records.push_back(std::move(record));
  }
  return pos == area.size() ? 0 : check::RecordsOverrunPage;
}

int decodePage(std::string_view image, Page &page) {
  if (image.size() < kUnit) return check::StoredSizeNotClass;
  const std::size_t stored = readLittle16(image, 4);
  const std::size_t uncompressed = readLittle16(image, 6);
  if (roundToUnit(stored) != image.size()) return check::StoredSizeNotClass;
  const std::size_t count = readLittle16(image, 10);
  page.estimate = readLittle16(image, 8);
  page.level = static_cast<std::uint8_t>(image[12]);
  const std::size_t start = areaStart(page.level, count);
  if (start > stored || stored > uncompressed) return check::RecordsOverrunPage;
  page.children.clear();
  if (page.isIndex()) {
    page.children.reserve(count);
    for (std::size_t j = 0; j < count; ++j)
      page.children.push_back(readLittle32(image, kPageHeaderSize + 4 * j));
  }
  std::string expanded;
  std::string_view area = image.substr(start, stored - start);
  if (stored < uncompressed) {
    if (int failed = expandRuns(area, uncompressed - start, expanded)) return failed;
    area = expanded;
  }
  return decodeRecords(area, count, page.records);
}

int buildImage(const Page &page, std::string &image) {
  const std::size_t start = areaStart(page.level, page.records.size());
  const std::string area = encodeRecords(page.records);
  const std::size_t uncompressed = start + area.size();
  if (uncompressed > page.estimate) return check::ImageAboveEstimate;
  std::string compressed;
  const bool runs = compressRuns(area, compressed);
  const bool useCompressed =
      runs && roundToUnit(start + compressed.size()) < roundToUnit(uncompressed);
  const std::string &body = useCompressed ? compressed : area;
  const std::size_t stored = start + body.size();
  if (roundToUnit(stored) > kLargestPage || uncompressed > 0xFFFF) return check::PageTooLarge;

  image.clear();
  image.reserve(roundToUnit(stored));
  appendLittle32(image, 0);
  appendLittle16(image, static_cast<std::uint16_t>(stored));
  appendLittle16(image, static_cast<std::uint16_t>(uncompressed));
  appendLittle16(image, static_cast<std::uint16_t>(std::min<std::uint32_t>(page.estimate, 0xFFFF)));
  appendLittle16(image, static_cast<std::uint16_t>(page.records.size()));
  image.push_back(static_cast<char>(page.level));
  image.append(start - kPageHeaderSize, '\0');
  image.append(body);
  image.append(roundToUnit(stored) - stored, kFillByte);
  return 0;
}

void finishImage(std::string &image, std::uint64_t ownOffset,
                 const std::vector<std::int64_t> &children) {
  putLittle32(image, 0, static_cast<std::uint32_t>(ownOffset));
  for (std::size_t j = 0; j < children.size(); ++j)
    putLittle32(image, kPageHeaderSize + 4 * j, static_cast<std::uint32_t>(children[j]));
}

} // namespace rl
