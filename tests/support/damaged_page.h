#pragma once
// Damage made on purpose: a leaf of data records is found in a record file's
// bytes and its first unit overwritten with zeros, so that the page no longer
// decodes and the tree cannot reach the records on it; or a data record is
// stored with other bytes below the key upkeep, in a sound tree.
#include "recordfile/file_header.h"
#include "recordfile/page_codec.h"
#include "recordfile/record_file.h"
#include "recordfile/record_kinds.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace rl::test {

// Calls visit(number, stored image, page) for every page other than the
// root that decodes, in page-number order.
template <class Visit> void forEachDecodedPage(std::string_view contents, Visit visit) {
  FileHeader header;
  if (!header.decode(contents)) return;
  for (int cls = 1; cls <= kLargestClass; ++cls)
    for (std::int64_t n = header.start[cls]; n < header.end[cls]; n += cls) {
      Page page;
      const auto image = contents.substr(pageOffset(n), cls * kUnit);
      if (n != header.root && decodePage(image, page) == 0) visit(n, image, page);
    }
}

// A leaf of nothing but data records (more than three) in the middle of
// the file's data: pages are taken in order as the tree grows, so the first
// and the last records of the table sit on other pages, and so do the
// table's definition and counters, which open and add need. -1 when the
// file has no such leaf.
inline std::int64_t middleDataLeaf(std::string_view contents) {
  std::vector<std::int64_t> leaves;
  forEachDecodedPage(contents, [&](std::int64_t n, std::string_view, const Page &page) {
    if (!page.isIndex() && page.records.size() > 3 &&
        std::all_of(page.records.begin(), page.records.end(), [](const Record &r) {
          return r.headerLength == 9 && static_cast<std::uint8_t>(r.bytes[4]) == kind::Data;
        }))
      leaves.push_back(n);
  });
  if (leaves.size() < 3) return -1;
  std::sort(leaves.begin(), leaves.end());
  return leaves[leaves.size() / 2];
}

// Zeros the first unit of that leaf in the file; false when it has none.
inline bool damageMiddleDataLeaf(const std::string &file) {
  std::string contents;
  {
    std::ifstream in(file, std::ios::binary);
    contents.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::int64_t victim = middleDataLeaf(contents);
  if (victim < 0) return false;
  std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(static_cast<std::streamoff>(pageOffset(victim)));
  f.write(std::string(kUnit, '\0').data(), static_cast<std::streamsize>(kUnit));
  return static_cast<bool>(f);
}

// Stores other data for the nth data record of the file (the first is the
// placeholder, where the table has one) as damage on disk would leave it:
// its key records stay as they were, the tree is re-encoded around it.
// False when that failed.
inline bool rewriteDataRecord(const std::string &file, int nth,
                              const std::function<void(std::string &)> &change,
                              FileSystem &fs = systemFileSystem()) {
  OpenRecordFile open;
  if (RecordFile::open(fs, file, FileAccess::ReadWrite, FileShare::DenyAll, false, open) != 0)
    return false;
  std::optional<Record> record;
  std::string key;
  std::string victim;
  for (int records = 0; open->findSuccessor(key, record) == 0 && record;) {
    key = std::string(record->header());
    if (record->headerLength == 9 && static_cast<std::uint8_t>(key[4]) == kind::Data &&
        ++records == nth)
      victim = std::string(record->bytes);
  }
  if (victim.empty()) return false;
  std::string data = victim.substr(9);
  change(data);
  return open->remove(victim.substr(0, 9)) == 0 && open->insert(victim.substr(0, 9), data) == 0 &&
         open.close() == 0;
}

} // namespace rl::test
