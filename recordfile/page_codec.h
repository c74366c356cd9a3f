#pragma once
// The on-disk form of a page: a 13-byte page header, the child table of an
// index page, the records area (each record stored with the bytes it shares
// with its predecessor left out, then run-length compressed when that saves
// at least one 256-byte unit) and fill bytes B0 up to the page's size.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "recordfile/compression.h"
#include "recordfile/page.h"

namespace rl {

inline constexpr char kFillByte = static_cast<char>(0xB0);
inline constexpr std::size_t kMaxSharedPrefix = 63;

// Encodes records as a records area (flags byte, lengths when they change,
// the bytes after the shared prefix).
// The trailing stream bytes of a stored page image (0 for a plain page or
// one that does not decode).
std::size_t trailingStreamBytes(std::string_view image);

std::string encodeRecords(const std::vector<Record> &records);
// Decodes count records that must fill area exactly. 0 or check 1602.
int decodeRecords(std::string_view area, std::size_t count, std::vector<Record> &records);

// The records area of a page image as it is stored (plain or compressed),
// read in order on demand.
class AreaSource {
public:
  AreaSource() : runs_({}, 0) {}
  AreaSource(std::string_view stored, std::size_t produce, bool compressed);
  // Copies the next n bytes to dest, or skips them when dest is null. 0, or
  // 1602 (plain), 522 or 530 (compressed) when the area ends first.
  int take(std::size_t n, char *dest);
  std::size_t left() const { return compressed_ ? runs_.left() : plain_.size() - pos_; }
  // The checks of expanding the whole compressed stream, without keeping it.
  int checkStream() const;
  // Bytes of a compressed stream left after it produced the whole area,
  // not counting the one 0 count an encoder writes after a final run. A
  // reader never looks at them; in a sound page there are none.
  std::size_t trailingStreamBytes() const;

private:
  std::string_view plain_;
  std::size_t pos_ = 0;
  RunReader runs_;
  bool compressed_ = false;
};

// The records of a stored page image one after another, without decoding the
// ones passed over: only each header and the bytes the next record may share
// are kept. The image must have passed checkStoredImage.
class StoredIndex;

class StoredRecords {
public:
  StoredRecords() = default;
  explicit StoredRecords(std::string_view image);
  // The count records of a records area already expanded (plain).
  StoredRecords(std::string_view plainArea, std::size_t count);
  bool more() const { return index_ < count_; }
  // Moves to the next record. 0, or the check of the damage.
  int next();
  // The current record's header, and the whole record.
  std::string_view header() const { return std::string_view(current_).substr(0, headerLength_); }
  // The header of the record before the current one (from the second on).
  std::string_view previousHeader() const {
    return std::string_view(previous_).substr(0, previousHeaderLength_);
  }
  int take(Record &record);
  // The current record's bytes (header, then data), the rest read in after
  // the kept bytes; they last until next().
  int whole(std::string_view &bytes);
  // Passes over the rest of the current record.
  int skipRest();
  std::size_t index() const { return index_; } // 1 for the first record
  std::size_t left() const { return in_.left(); }

private:
  friend class StoredIndex;
  AreaSource in_;
  std::size_t count_ = 0, index_ = 0;
  std::size_t length_ = 0, shared_ = 0, kept_ = 0, rest_ = 0;
  std::uint16_t headerLength_ = 0, previousHeaderLength_ = 0;
  std::string current_, previous_;
};

// One record of a stored leaf: its header (and the bytes a following record
// may share), its length and the reader just past those bytes, held
// together so that an exact read touches one place.
class StoredEntry {
public:
  std::string_view header() const { return kept_.substr(0, headerLength_); }
  int take(Record &record) const;

private:
  friend class StoredIndex;
  RecordBytes kept_;
  std::uint16_t headerLength_ = 0, length_ = 0;
  AreaSource rest_;
};

// Where every record of a stored leaf lies, so a search finds a record by
// halving and reads only that record. Built for leaves that are searched
// again and again in no order (the data records a key walk reads).
class StoredIndex {
public:
  // Room for count records, so filling the index allocates once.
  void reserve(std::size_t count) { entries_.reserve(count); }
  // Notes the record the reader stands on (filled by checkStoredImage).
  void add(const StoredRecords &records);
  // The position of the first record at or above key, or size().
  std::size_t lowerBound(std::string_view key) const;
  std::size_t size() const { return entries_.size(); }
  const StoredEntry &entry(std::size_t at) const { return entries_[at]; }
  std::string_view headerAt(std::size_t at) const { return entries_[at].header(); }
  int take(std::size_t at, Record &record) const { return entries_[at].take(record); }
  std::size_t bytes() const { return entries_.size() * sizeof(StoredEntry) + longKept_; }

private:
  std::vector<StoredEntry> entries_;
  std::size_t longKept_ = 0; // kept bytes too long to be held in their entry
};

// Every check decodePage makes, and the order of the records (1960), without
// decoding them; fills index when one is given.
int checkStoredImage(std::string_view image, StoredIndex *index = nullptr);
// The records area of a stored leaf image expanded into plain bytes, for
// reading all its records in order, with the checks of checkStoredImage.
// visit, when given, is called with the reader standing on each record in
// turn, so that a pass over the records reads them in the check's walk.
using RecordVisit = std::function<void(StoredRecords &)>;
int expandStoredImage(std::string_view image, std::string &area,
                      const RecordVisit *visit = nullptr);
// The record count of a checked page image.
std::size_t recordCount(std::string_view image);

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
