// The structural check of a stored record file.
#include "recordfile/file_check.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "recordfile/file_header.h"
#include "recordfile/page_check.h"
#include "recordfile/page_codec.h"
#include "recordfile/record_kinds.h"

namespace rl {

namespace {

// Checks a record file image in stages, adding each finding as text to the caller's report. The
// header and block table come first, because page positions and sizes are computed from them; if
// either is unusable the check ends there. A recursive walk from the root then checks pages
// against what their parents promise, while collecting the pages reached and the numbers in use.
// The last stage compares those collections with the header's counter and block table, so it must
// follow the walk.
class Checker {
public:
  Checker(std::string_view contents, FileCheckReport &report)
      : contents_(contents), report_(report) {}

  void run() {
    if (contents_.empty()) return; // a new, empty record file
    if (contents_.size() < kHeaderSize || !header_.decode(contents_)) {
      problem("not a record file: no header with the magic \"tOpS\"");
      return;
    }
    // decode() does not look at these two fields, so they are read from the raw bytes.
    if (readLittle32(contents_, 0) != 0 || readLittle16(contents_, 4) != kHeaderSize)
      problem("header: own offset or size is not 0 / 512");
    // endOfData(), classOf() and the page loop below rely on ascending, aligned blocks, so nothing
    // after this point would mean anything with a bad table.
    if (!header_.blocksConsistent()) {
      problem("block table inconsistent");
      return;
    }
    const std::uint64_t end = header_.endOfData();
    if (header_.logArmed())
      problem("log armed: log start " + std::to_string(header_.logStart) + ", log end " +
              std::to_string(header_.logEnd));
    else if (header_.logEnd != end)
      problem("log fields " + std::to_string(header_.logEnd) + " differ from end of data " +
              std::to_string(end));
    // Only a short file is a problem; bytes after the end of data are accepted. The walk still
    // runs on a short file, since it tests each page's extent itself.
    if (end > contents_.size())
      problem("file of " + std::to_string(contents_.size()) +
              " bytes ends before its end of data " + std::to_string(end));
    if (end == kHeaderSize) return; // no pages yet
    // The root has no parent, hence no expected level, separator or upper bound, and it starts the
    // leftmost path.
    walk(header_.root, std::nullopt, std::nullopt, std::nullopt, true);
    report_.levels = rootLevel_ + 1;
    std::uint32_t highestInUse = 0;
    // Only tables with a name record count here. Indexing the map gives 0 for a named table
    // without data records, which leaves the maximum unchanged.
    for (const std::uint32_t table : namedTables_)
      highestInUse = std::max({highestInUse, table, numbersInUse_[table]});
    if (highestInUse > header_.lastIssued)
      problem("last issued number " + std::to_string(header_.lastIssued) + " is below number " +
              std::to_string(highestInUse) + " in use: every later add would fail");
    // Pages beyond the end of the file were reported with the file's length;
    // listing them one by one would only repeat that.
    for (int cls = 1; cls <= kLargestClass; ++cls) {
      // Steps by the class size: class 3 with start 10 and end 16 has pages 10 and 13. Page 10
      // begins at 512 + 2560 = 3072 and needs a file of at least 3840 bytes.
      for (std::int64_t n = header_.start[cls];
           n < header_.end[cls] && pageOffset(n) + cls * kUnit <= contents_.size(); n += cls)
        if (!reached_.count(n))
          problem("page " + std::to_string(n) + " (class " + std::to_string(cls) +
                  ") is not reached from the root");
    }
  }

private:
  void problem(const std::string &text) { report_.problems.push_back(text); }
  void pageProblem(std::int64_t n, const std::string &text) {
    problem("page " + std::to_string(n) + ": " + text);
  }

  // Checks page n, expected at `level` (none for the root), whose records must
  // lie in [low, high) and whose first header must equal `separator`.
  void walk(std::int64_t n, std::optional<int> level, std::optional<std::string> separator,
            std::optional<std::string> high, bool leftmost) {
    // Recording the page before any other test ends cycles and keeps shared pages from being
    // counted twice. It also means a page that fails below is not listed again as unreached.
    if (!reached_.insert(n).second) {
      pageProblem(n, "reached a second time");
      return;
    }
    const int cls = header_.classOf(n);
    if (cls == 0) {
      pageProblem(n, "lies in no block");
      return;
    }
    const std::uint64_t offset = pageOffset(n);
    if (offset + cls * kUnit > contents_.size()) {
      pageProblem(n, "lies beyond the end of the file");
      return;
    }
    ++report_.pages;
    const std::string_view image = contents_.substr(offset, cls * kUnit);
    Page page;
    std::vector<std::string> own;
    const bool decoded = checkPageImage(image, offset, page, own);
    // Findings are passed on even when the page could not be decoded. Its children are then not
    // visited, so pages reachable only through it show up later as unreached.
    for (const std::string &text : own)
      pageProblem(n, text);
    if (!decoded) return;
    if (level && page.level != *level) {
      // Its children cannot be placed either; stopping here also bounds the
      // depth of the walk by the root's level.
      pageProblem(n,
                  "level " + std::to_string(page.level) + ", expected " + std::to_string(*level));
      return;
    }
    if (!level) rootLevel_ = page.level;
    if (page.records.empty() && level) pageProblem(n, "holds no records");
    if (!page.records.empty() && separator && page.records.front().header() != *separator)
      pageProblem(n, "first header " + hexBytes(page.records.front().header()) +
                         " differs from its separator " + hexBytes(*separator));
    if (leftmost && page.level == 0 &&
        (page.records.empty() || !page.records.front().bytes.empty()))
      pageProblem(n, "the tree does not start with the empty record");
    // The upper bound is exclusive, so a record equal to it is reported too. The lower bound has
    // no test here: it rests on the first header matching the separator and on the order within
    // the page.
    for (const Record &record : page.records) {
      if (high && compareHeaders(record.header(), *high) >= 0)
        pageProblem(n, "record " + hexBytes(record.header()) + " belongs to the next page");
      if (page.level == 0 && !record.bytes.empty()) {
        ++report_.records;
        noteNumbers(record);
      }
    }
    if (!page.isIndex()) return;
    // Child j covers the headers from record j up to record j + 1, and the last child inherits
    // this page's own bound. With headers A, C, F and bound K the children get [A, C), [C, F) and
    // [F, K).
    for (std::size_t j = 0; j < page.records.size(); ++j) {
      std::optional<std::string> next = high;
      if (j + 1 < page.records.size()) next = std::string(page.records[j + 1].header());
      walk(page.children[j], page.level - 1, std::string(page.records[j].header()), next,
           leftmost && j == 0);
    }
  }

  // Table numbers and record numbers come from the header's one counter:
  // the numbers of named tables and of their data records.
  void noteNumbers(const Record &record) {
    const std::string_view header = record.header();
    if (!header.empty() && static_cast<std::uint8_t>(header[0]) == kind::TableName) {
      if (record.data().size() == 4) namedTables_.insert(readBig32(record.data(), 0));
    } else if (header.size() == 9 && static_cast<std::uint8_t>(header[4]) == kind::Data) {
      std::uint32_t &highest = numbersInUse_[readBig32(header, 0)];
      highest = std::max(highest, readBig32(header, 5));
    }
  }

  std::string_view contents_;
  FileCheckReport &report_;
  std::set<std::uint32_t> namedTables_;
  std::map<std::uint32_t, std::uint32_t> numbersInUse_; // highest record number by table
  FileHeader header_;
  std::set<std::int64_t> reached_;
  // Leaves are level 0, so a root at level 2 makes three levels.
  int rootLevel_ = 0;
};

} // namespace

FileCheckReport checkRecordFile(std::string_view contents) {
  FileCheckReport report;
  Checker(contents, report).run();
  return report;
}

} // namespace rl
