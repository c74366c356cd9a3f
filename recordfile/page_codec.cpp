// Page images: record encoding with shared prefixes, compression choice and
// every bound a damaged page could break.
#include "recordfile/page_codec.h"

#include <algorithm>
#include <cstring>

#include "recordfile/compression.h"
#include "recordfile/file_header.h"
#include "recordfile/record_kinds.h"
#include "recordfile/short_copy.h"

namespace rl {

namespace {

// A record starts with one flag byte: the top two bits say which 2-byte length fields follow, the
// low six hold the number of bytes shared with the record before. A missing field means the
// previous record's value still holds.
constexpr std::uint8_t kHasLength = 0x80;
constexpr std::uint8_t kHasHeaderLength = 0x40;
constexpr std::uint8_t kPrefixMask = 0x3F;

// Compares eight bytes at a time, then byte by byte. A differing block leaves n at its start, so
// the second loop finds the exact place: with the first difference at byte 11, the blocks stop at
// 8 and the loop ends at 11. The cap must fit kPrefixMask, as the result is or-ed into the flag
// byte.
std::size_t sharedPrefix(std::string_view a, std::string_view b) {
  const std::size_t limit = std::min({a.size(), b.size(), kMaxSharedPrefix});
  std::size_t n = 0;
  for (; n + 8 <= limit; n += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a.data() + n, 8);
    std::memcpy(&y, b.data() + n, 8);
    if (x != y) break;
  }
  while (n < limit && a[n] == b[n])
    ++n;
  return n;
}

// Overwrites four bytes in place, lowest byte first; the string must already reach at + 4.
void putLittle32(std::string &out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Index pages keep a table of 4-byte child numbers between header and records: with 10 records the
// area starts at 13 + 40 = 53, on a leaf at 13.
std::size_t areaStart(std::uint8_t level, std::size_t count) {
  return kPageHeaderSize + (level > 0 ? 4 * count : 0);
}

} // namespace

std::string encodeRecords(const std::vector<Record> &records) {
  std::string out;
  std::size_t bound = 0;
  // Five is the most a record adds to its own bytes: the flag byte and two 2-byte lengths.
  for (const auto &record : records)
    bound += record.bytes.size() + 5;
  out.reserve(bound);
  const Record *previous = nullptr;
  for (const auto &record : records) {
    // Long records lie apart on the heap: ask for the next one early.
    if (&record + 1 != records.data() + records.size())
      __builtin_prefetch((&record + 1)->bytes.data());
    // The first record has nothing to refer back to, so it carries both lengths and shares
    // nothing. A later 100-byte record with unchanged lengths and 18 shared bytes takes 1 + 82 =
    // 83 bytes.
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

AreaSource::AreaSource(std::string_view stored, std::size_t produce, bool compressed)
    : plain_(stored), runs_(stored, produce), compressed_(compressed) {}

// Reads the next n bytes from whichever form the area has; a null dest skips them. Comparing n
// with what is left, rather than adding it to pos_, keeps a large n from wrapping.
int AreaSource::take(std::size_t n, char *dest) {
  if (compressed_) return runs_.take(n, dest);
  if (n > plain_.size() - pos_) return check::RecordsOverrunPage;
  if (dest) copyShort(dest, plain_.data() + pos_, n);
  pos_ += n;
  return 0;
}

int AreaSource::checkStream() const {
  if (!compressed_) return 0;
  // Expanding a copy leaves this source's own position where it was, so the records can still be
  // read from it afterwards.
  RunReader probe = runs_;
  return probe.take(probe.left(), nullptr);
}

std::size_t AreaSource::trailingStreamBytes() const {
  if (!compressed_) return 0;
  RunReader probe = runs_;
  if (probe.take(probe.left(), nullptr)) return 0;
  // A zero count standing next after the last produced byte is not reported as extra: three unread
  // bytes then count as two. A stream that fails to expand gives 0, as checkStream reports that
  // fault.
  return probe.unread() - (probe.nextIsZeroCount() ? 1 : 0);
}

namespace {

// Reads the flags and lengths of the next record; length and headerLength
// carry the previous record's values in and this record's out.
int readRecordHead(AreaSource &in, std::size_t previousLength, std::size_t &length,
                   std::uint16_t &headerLength, std::size_t &shared) {
  char head[5];
  if (in.left() < 1) return check::RecordsOverrunPage;
  if (int failed = in.take(1, head)) return failed;
  const auto flags = static_cast<std::uint8_t>(head[0]);
  shared = flags & kPrefixMask;
  const std::size_t fields = ((flags & kHasLength) ? 2 : 0) + ((flags & kHasHeaderLength) ? 2 : 0);
  if (in.left() < fields) return check::RecordsOverrunPage;
  // Records of one length (data records) mostly carry no length fields.
  if (fields > 0)
    if (int failed = in.take(fields, head + 1)) return failed;
  const std::string_view lengths(head + 1, fields);
  std::size_t at = 0;
  // Without a field the caller's value stays, which is the previous record's. The header length
  // lies at 0 or 2, depending on whether a length came before it.
  if (flags & kHasLength) length = readLittle16(lengths, at), at += 2;
  if (flags & kHasHeaderLength) headerLength = readLittle16(lengths, at);
  // shared > length is tested before the subtraction, which would otherwise wrap. For the first
  // record previousLength is 0, so a shared prefix is refused there.
  if (headerLength > length || shared > length || shared > previousLength ||
      in.left() < length - shared)
    return check::RecordsOverrunPage;
  return 0;
}

int decodeFrom(AreaSource &in, std::size_t count, std::vector<Record> &records) {
  records.clear();
  records.reserve(count);
  std::size_t length = 0, shared = 0;
  std::uint16_t headerLength = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t previousLength = records.empty() ? 0 : records.back().bytes.size();
    if (int failed = readRecordHead(in, previousLength, length, headerLength, shared))
      return failed;
    Record record;
    record.headerLength = headerLength;
    record.bytes.resizeUninitialized(length);
    // The prefix comes from the last decoded record, so it must be copied before push_back makes
    // this record the last one.
    if (shared > 0) std::memcpy(record.bytes.data(), records.back().bytes.data(), shared);
    if (int failed = in.take(length - shared, record.bytes.data() + shared)) return failed;
    records.push_back(std::move(record));
  }
  // Bytes left after the last record are as much a fault as missing ones: the count and the area
  // must agree exactly.
  return in.left() == 0 ? 0 : check::RecordsOverrunPage;
}

// The page header fields and the records area of an image, with the checks
// every reading of a page makes first.
struct ImageLayout {
  std::size_t stored = 0, uncompressed = 0, count = 0, start = 0;
  std::uint8_t level = 0;
  std::uint16_t estimate = 0;

  int read(std::string_view image) {
    if (image.size() < kUnit) return check::StoredSizeNotClass;
    stored = readLittle16(image, 4);
    uncompressed = readLittle16(image, 6);
    // The image must be exactly the stored size rounded up to whole units, which is how buildImage
    // pads it.
    if (roundToUnit(stored) != image.size()) return check::StoredSizeNotClass;
    count = readLittle16(image, 10);
    estimate = readLittle16(image, 8);
    level = static_cast<std::uint8_t>(image[12]);
    start = areaStart(level, count);
    // Makes the child table fit inside the stored bytes and keeps the subtractions in area() from
    // wrapping.
    if (start > stored || stored > uncompressed) return check::RecordsOverrunPage;
    return 0;
  }
  // No flag marks compression: a stored size below the uncompressed size means it. With start 13,
  // stored 400 and uncompressed 900, a stream of 387 bytes expands to 887.
  AreaSource area(std::string_view image) const {
    return AreaSource(image.substr(start, stored - start), uncompressed - start,
                      stored < uncompressed);
  }
};

} // namespace

int decodeRecords(std::string_view area, std::size_t count, std::vector<Record> &records) {
  AreaSource in(area, area.size(), false);
  return decodeFrom(in, count, records);
}

// An image whose layout is refused also gives 0, so the result says something only about an image
// that decodes.
std::size_t trailingStreamBytes(std::string_view image) {
  ImageLayout layout;
  if (layout.read(image)) return 0;
  return layout.area(image).trailingStreamBytes();
}

int decodePage(std::string_view image, Page &page) {
  ImageLayout layout;
  if (int failed = layout.read(image)) return failed;
  page.estimate = layout.estimate;
  page.level = layout.level;
  page.children.clear();
  if (page.isIndex()) {
    page.children.reserve(layout.count);
    for (std::size_t j = 0; j < layout.count; ++j)
      page.children.push_back(readLittle32(image, kPageHeaderSize + 4 * j));
  }
  AreaSource in = layout.area(image);
  // The whole stream is expanded once before any record is decoded, so a fault in it is reported
  // ahead of a record fault it may have caused.
  if (int failed = in.checkStream()) return failed;
  return decodeFrom(in, layout.count, page.records);
}

// The layout's result is not looked at here, so the image must have passed that check before. The
// reader keeps views into the image, which must outlive it.
StoredRecords::StoredRecords(std::string_view image) {
  ImageLayout layout;
  layout.read(image);
  in_ = layout.area(image);
  count_ = layout.count;
}

StoredRecords::StoredRecords(std::string_view plainArea, std::size_t count)
    : in_(plainArea, plainArea.size(), false), count_(count) {}

std::size_t recordCount(std::string_view image) {
  return readLittle16(image, 10);
}

// Moves to the next record but reads only its head and kept part; the rest stays in the source
// until asked for. What the caller left unread is skipped first, so that the source stands at the
// next flag byte. Swapping the buffers keeps the previous header for comparison and for the shared
// prefix.
int StoredRecords::next() {
  if (int failed = skipRest()) return failed;
  std::swap(previous_, current_);
  previousHeaderLength_ = headerLength_;
  const std::size_t previousLength = index_ == 0 ? 0 : length_;
  if (int failed = readRecordHead(in_, previousLength, length_, headerLength_, shared_))
    return failed;
  ++index_;
  // The header and the bytes a following record may share with this one.
  kept_ = std::max<std::size_t>(headerLength_, std::min(length_, kMaxSharedPrefix));
  current_.resize(kept_);
  if (shared_ > 0) std::memcpy(current_.data(), previous_.data(), shared_);
  rest_ = length_ - kept_;
  return in_.take(kept_ - shared_, current_.data() + shared_);
}

int StoredRecords::skipRest() {
  const std::size_t n = rest_;
  rest_ = 0;
  return n ? in_.take(n, nullptr) : 0;
}

// Reads the unread rest straight into the record and so uses it up: call it once per record, and
// not after whole() or skipRest(), or the tail stays unset.
int StoredRecords::take(Record &record) {
  record.headerLength = headerLength_;
  record.bytes.resizeUninitialized(length_);
  std::memcpy(record.bytes.data(), current_.data(), kept_);
  const std::size_t n = rest_;
  rest_ = 0;
  return in_.take(n, record.bytes.data() + kept_);
}

// The view points into current_ and holds only until next() is called.
int StoredRecords::whole(std::string_view &bytes) {
  const std::size_t n = rest_;
  rest_ = 0;
  current_.resize(length_);
  const int failed = n ? in_.take(n, current_.data() + kept_) : 0;
  bytes = current_;
  return failed;
}

// Must run right after next(), while the source stands just behind the kept bytes: its copy in
// rest_ is where a later take resumes. Kept bytes too long for inline storage are added up in
// longKept_.
void StoredIndex::add(const StoredRecords &records) {
  StoredEntry &entry = entries_.emplace_back();
  entry.kept_.assign(std::string_view(records.current_).substr(0, records.kept_));
  if (records.kept_ > RecordBytes::kInline) longKept_ += records.kept_;
  entry.headerLength_ = records.headerLength_;
  entry.length_ = static_cast<std::uint16_t>(records.length_);
  entry.rest_ = records.in_;
}

// Gives the position of the first entry not below the key, or the entry count when all are below.
// A key between the second and third header gives 2. The binary search relies on ascending
// headers.
std::size_t StoredIndex::lowerBound(std::string_view key) const {
  return std::lower_bound(entries_.begin(), entries_.end(), key,
                          [](const StoredEntry &entry, std::string_view k) {
                            return compareHeaders(entry.header(), k) < 0;
                          }) -
         entries_.begin();
}

int StoredEntry::take(Record &record) const {
  record.headerLength = headerLength_;
  record.bytes.resizeUninitialized(length_);
  std::memcpy(record.bytes.data(), kept_.data(), kept_.size());
  // Reading from a copy leaves the entry unchanged, so entries can be taken repeatedly and in any
  // order.
  AreaSource rest = rest_;
  return rest.take(length_ - kept_.size(), record.bytes.data() + kept_.size());
}

namespace {

// Walks every record; 0 when they fill the area exactly.
int walkAll(StoredRecords &records, StoredIndex *index, bool &disordered,
            const RecordVisit *visit = nullptr) {
  while (records.more()) {
    if (int failed = records.next()) return failed;
    // The index comes before the visitor, which may read the record's rest and move the source on.
    // Disorder does not stop the walk; the flag is only ever set, so callers start it at false.
    if (index) index->add(records);
    if (visit) (*visit)(records);
    if (records.index() > 1 && compareHeaders(records.previousHeader(), records.header()) >= 0)
      disordered = true;
  }
  // No further next() skips the last record's rest, so it is done here before the leftover is
  // measured.
  if (int failed = records.skipRest()) return failed;
  return records.left() == 0 ? 0 : check::RecordsOverrunPage;
}

} // namespace

// One pass over the records also expands the whole stream when they fill it
// exactly; only a damaged page is read twice, so that a fault of the stream
// is reported before a fault of the records, as a decoding reports it.
int checkStoredImage(std::string_view image, StoredIndex *index) {
  ImageLayout layout;
  if (int failed = layout.read(image)) return failed;
  StoredRecords records(image);
  if (index) index->reserve(std::min(layout.count, image.size())); // a damaged count claims no more
  bool disordered = false;
  if (int failed = walkAll(records, index, disordered)) {
    if (int stream = layout.area(image).checkStream()) return stream;
    return failed;
  }
  // Order is judged only once all records were read; on any failure the index may already hold
  // entries.
  return disordered ? check::TreeShapeBroken : 0;
}

int expandStoredImage(std::string_view image, std::string &area, const RecordVisit *visit) {
  ImageLayout layout;
  if (int failed = layout.read(image)) return failed;
  const std::string_view stream = image.substr(layout.start, layout.stored - layout.start);
  if (layout.stored < layout.uncompressed) {
    if (int failed = expandRuns(stream, layout.uncompressed - layout.start, area)) return failed;
  } else {
    area.assign(stream);
  }
  // The records are walked in the expanded area itself, so area must not change while the visitor
  // runs.
  StoredRecords records(area, layout.count);
  bool disordered = false;
  if (int failed = walkAll(records, nullptr, disordered, visit)) return failed;
  return disordered ? check::TreeShapeBroken : 0;
}

int buildImage(const Page &page, std::string &image) {
  const std::size_t start = areaStart(page.level, page.records.size());
  const std::string area = encodeRecords(page.records);
  const std::size_t uncompressed = start + area.size();
  // The estimate allows 5 bytes per record besides its own, plus 4 for a child number, as the
  // encoding needs at most. A larger image means the estimate was not kept up with the records.
  if (uncompressed > page.estimate) return check::ImageAboveEstimate;
  std::string compressed;
  const bool runs = compressRuns(area, compressed);
  // Compression is used only when it saves at least one whole unit. That also makes stored smaller
  // than uncompressed, by which a reader recognises it.
  const bool useCompressed =
      runs && roundToUnit(start + compressed.size()) < roundToUnit(uncompressed);
  const std::string &body = useCompressed ? compressed : area;
  const std::size_t stored = start + body.size();
  // The page header holds the uncompressed size in two bytes, so 0xFFFF is its limit even when the
  // compressed form is small.
  if (roundToUnit(stored) > kLargestPage || uncompressed > 0xFFFF) return check::PageTooLarge;

  image.clear();
  image.reserve(roundToUnit(stored));
  // The own offset, like the child table below, is zero until finishImage writes it; the space is
  // reserved now so that nothing moves later.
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

// children must have as many entries as the table buildImage left room for, since more would
// overwrite records; leaves pass none. Temporary numbers are negative and would not survive the
// cast, so pages need their final places first.
void finishImage(std::string &image, std::uint64_t ownOffset,
                 const std::vector<std::int64_t> &children) {
  putLittle32(image, 0, static_cast<std::uint32_t>(ownOffset));
  for (std::size_t j = 0; j < children.size(); ++j)
    putLittle32(image, kPageHeaderSize + 4 * j, static_cast<std::uint32_t>(children[j]));
}

} // namespace rl
