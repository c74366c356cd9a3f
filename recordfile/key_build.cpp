// Key rebuild with sorted runs: in memory up to a byte limit, then spilled
// to anonymous temporary files and merged.
#include "recordfile/key_build.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <queue>
#include <vector>

#include "recordfile/error_text.h"
#include "recordfile/record_image.h"
#include "recordfile/record_kinds.h"
#include "recordfile/table_store.h"

namespace rl {

namespace {

// Rebuilds keys one at a time: data records are read in record number order, turned into key
// records, sorted, and inserted in header order. Sorting goes through SortedRuns, which holds
// records in memory and moves them to temporary files once they exceed a byte limit. Each key's
// stored counter says where to start and is updated with every commit, so a later build can carry
// on from it.
struct FileCloser {
  void operator()(std::FILE *f) const { std::fclose(f); }
};
using TempFile = std::unique_ptr<std::FILE, FileCloser>;

bool headerLess(const KeyRecord &a, const KeyRecord &b) {
  return compareHeaders(a.header, b.header) < 0;
}

// Both lengths are stored in 16 bits, so header and data must each stay below 65536 bytes. Native
// byte order will do, as the same process reads the file back.
bool writeRecord(std::FILE *f, const KeyRecord &r) {
  const std::uint16_t sizes[2] = {static_cast<std::uint16_t>(r.header.size()),
                                  static_cast<std::uint16_t>(r.data.size())};
  return std::fwrite(sizes, sizeof sizes, 1, f) == 1 &&
         std::fwrite(r.header.data(), 1, r.header.size(), f) == r.header.size() &&
         std::fwrite(r.data.data(), 1, r.data.size(), f) == r.data.size();
}

bool readRecord(std::FILE *f, KeyRecord &r) {
  std::uint16_t sizes[2];
  if (std::fread(sizes, sizeof sizes, 1, f) != 1) return false;
  r.header.resize(sizes[0]);
  r.data.resize(sizes[1]);
  return std::fread(r.header.data(), 1, sizes[0], f) == sizes[0] &&
         std::fread(r.data.data(), 1, sizes[1], f) == sizes[1];
}

// Collects key records in runs and hands them back in header order; equal
// headers come in the order they were added.
class SortedRuns {
public:
  explicit SortedRuns(std::size_t limit) : limit_(limit) {}

  int add(KeyRecord record) {
    bytes_ += record.header.size() + record.data.size();
    memory_.push_back(std::move(record));
    // The limit counts header and data bytes and must be exceeded: with 999999 and records of 100
    // bytes, the 10000th brings the sum to 1000000 and goes out with that run.
    return bytes_ > limit_ ? spill() : 0;
  }

  template <typename Sink> int drain(Sink sink) {
    std::stable_sort(memory_.begin(), memory_.end(), headerLess);
    if (runs_.empty()) {
      for (const KeyRecord &r : memory_)
        if (int e = sink(r)) return e;
      return 0;
    }
    // Once any run is in a file, the remainder becomes the last run, so merge() has only files to
    // read.
    if (int e = spill()) return e;
    return merge(sink);
  }

private:
  int spill() {
    std::stable_sort(memory_.begin(), memory_.end(), headerLess);
    TempFile f(std::tmpfile());
    if (!f) return err::InsufficientMemory;
    for (const KeyRecord &r : memory_)
      if (!writeRecord(f.get(), r)) return err::InsufficientMemory;
    // Reading after writing on the same stream needs a reposition in between, and the merge must
    // begin at the first record.
    std::rewind(f.get());
    runs_.push_back(std::move(f));
    memory_.clear();
    bytes_ = 0;
    return 0;
  }

  template <typename Sink> int merge(Sink sink) {
    struct Head {
      KeyRecord record;
      std::size_t run;
    };
    // The queue puts its greatest element on top, so the comparison is reversed to bring out the
    // smallest header. On equal headers the earlier run wins, which with the stable sorts
    // preserves the order of adding.
    auto later = [](const Head &a, const Head &b) {
      const int c = compareHeaders(a.record.header, b.record.header);
      return c != 0 ? c > 0 : a.run > b.run;
    };
    std::priority_queue<Head, std::vector<Head>, decltype(later)> heads(later);
    for (std::size_t i = 0; i < runs_.size(); ++i) {
      Head h{{}, i};
      if (readRecord(runs_[i].get(), h.record)) heads.push(std::move(h));
    }
    while (!heads.empty()) {
      Head h = heads.top();
      heads.pop();
      if (int e = sink(h.record)) return e;
      if (readRecord(runs_[h.run].get(), h.record)) heads.push(std::move(h));
    }
    return 0;
  }

  std::size_t limit_;
  std::size_t bytes_ = 0;
  std::vector<KeyRecord> memory_;
  std::vector<TempFile> runs_;
};

int buildKey(const TableContext &t, std::size_t k, const KeyBuildOptions &options,
             bool &duplicate) {
  const auto subject = static_cast<std::uint8_t>(k);
  Counter counter;
  if (int e = readCounter(t.file, t.table, subject, counter)) return e;
  // counter.second is the first record number the key may lack, or 0 when it lacks none.
  std::uint32_t start = options.full ? 1 : counter.second;
  if (start == 0) return 0;
  if (options.full) {
    if (int e = removeWithPrefix(t.file, kindPrefix(t.table, subject))) return e;
    counter.count = 0;
  }

  SortedRuns runs(options.runLimit);
  // The search returns successors, so it starts just before the first wanted record: start 1
  // begins from the header of record 0.
  std::string at = dataHeader(t.table, start - 1);
  const std::string dataPrefix = kindPrefix(t.table, kind::Data);
  while (true) {
    std::optional<Record> data;
    if (int e = t.file.findSuccessor(at, data)) return e;
    if (!hasPrefix(data, dataPrefix)) break;
    at = std::string(data->header());
    const std::string image = bufferImage(t.declaration, t.collation, data->data());
    if (auto record = keyRecordFor(t, k, image, readBig32(at, 5)))
      if (int e = runs.add(std::move(*record))) return e;
  }

  std::uint32_t lowestDuplicate = 0;
  std::size_t sinceCommit = 0;
  const int e = runs.drain([&](const KeyRecord &record) -> int {
    std::optional<Record> existing;
    if (int e = t.file.findExact(record.header, existing)) return e;
    if (existing) {
      // The last four bytes of a stored key record are its record number. The same number means
      // the entry was already there; another means a duplicate value. If records 7 and 12 share a
      // value, 7 is inserted first and 12 is remembered.
      if (readBig32(existing->bytes, existing->bytes.size() - 4) != record.recno() &&
          (lowestDuplicate == 0 || record.recno() < lowestDuplicate))
        lowestDuplicate = record.recno();
      return 0;
    }
    if (int e = t.file.insert(record.header, record.data)) return e;
    ++counter.count;
    if (++sinceCommit < options.commitEvery) return 0;
    sinceCommit = 0;
    // Insertion follows key order, so a partial commit says nothing about which record numbers are
    // complete. The counter therefore still points at start, and a repeated build skips the
    // entries that exist.
    counter.second = lowestDuplicate ? std::min(lowestDuplicate, start) : start;
    if (int e = writeCounter(t.file, t.table, subject, counter)) return e;
    return t.file.commit();
  });
  if (e) return e;
  // Zero marks the key complete; otherwise the next build starts at the lowest duplicate.
  counter.second = lowestDuplicate;
  duplicate = duplicate || lowestDuplicate != 0;
  if (int e = writeCounter(t.file, t.table, subject, counter)) return e;
  return t.file.commit();
}

} // namespace

int buildKeys(const TableContext &table, const KeyBuildOptions &options) {
  if (options.full)
    if (int e = writeCollation(table.file, table.table, table.collation)) return e;
  bool duplicate = false;
  for (std::size_t k = 0; k < table.declaration.keys.size(); ++k)
    if (!isIndexKey(table.declaration.keys[k]))
      if (int e = buildKey(table, k, options, duplicate)) return e;
  // A duplicate does not stop the remaining keys from being built; it is reported only after the
  // last one.
  return duplicate ? err::DuplicateKey : 0;
}

} // namespace rl
