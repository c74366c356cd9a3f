// The tree of a record file: searching, inserting and removing records,
// splitting pages that grew too large, freeing pages that became empty and
// keeping every separator equal to the header of its child's first record.
//
// A descent checks that every child lies exactly one level below its parent;
// levels strictly fall, so a damaged child table cannot make a descent visit a
// page twice or loop (check 1960).
#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include "recordfile/consistency.h"
#include "recordfile/page_codec.h"
#include "recordfile/record_file_impl.h"
#include "recordfile/record_kinds.h"

namespace rl {

namespace {

constexpr std::uint32_t kSplitAbove = 15094;
constexpr std::uint32_t kSplitManyAbove = 4096;
constexpr std::size_t kManyRecords = 20;
constexpr std::size_t kIndexAtLoad = 12;
constexpr std::size_t kReadAheadBytes = 64u << 10;
// A long transaction (an import of thousands of rounds) passes most leaves it
// changed for good: adds go where the numbers and key values grow. After
// every kCompactionStep more changed pages, the changed leaves not touched for
// kIdleOperations operations are held as their built image (what the commit
// writes, a fraction of the decoded records) until written or touched again.
constexpr std::size_t kCompactionStep = 1024;
constexpr std::uint64_t kIdleOperations = 1024;

std::size_t upperBound(const Page &page, std::string_view key) {
  return std::upper_bound(page.records.begin(), page.records.end(), key,
                          [](std::string_view k, const Record &r) {
                            return compareHeaders(k, r.header()) < 0;
                          }) -
         page.records.begin();
}

std::size_t lowerBound(const Page &page, std::string_view key) {
  return std::lower_bound(page.records.begin(), page.records.end(), key,
                          [](const Record &r, std::string_view k) {
                            return compareHeaders(r.header(), k) < 0;
                          }) -
         page.records.begin();
}

// Records shift within a page by their bytes in one step rather than one
// move per record: a Record holds no pointer into itself (see RecordBytes),
// so its bytes may move anywhere, as long as each one is destroyed once.
void insertRecord(std::vector<Record> &records, std::size_t at, Record &&record) {
  records.emplace_back(); // holds nothing to free, so its bytes may be overwritten
  Record *const slots = records.data();
  std::memmove(static_cast<void *>(slots + at + 1), static_cast<const void *>(slots + at),
               (records.size() - 1 - at) * sizeof(Record));
  ::new (static_cast<void *>(slots + at)) Record(std::move(record));
}

void eraseRecord(std::vector<Record> &records, std::size_t at) {
  Record *const slots = records.data();
  const std::size_t last = records.size() - 1;
  slots[at].~Record();
  std::memmove(static_cast<void *>(slots + at), static_cast<const void *>(slots + at + 1),
               (last - at) * sizeof(Record));
  ::new (static_cast<void *>(slots + last)) Record(); // the moved last one's old bytes
  records.pop_back();
}

Record separatorFor(std::string_view header) {
  return Record{std::string(header), static_cast<std::uint16_t>(header.size())};
}

bool needsSplit(const Page &page) {
  return page.records.size() > 1 &&
         (page.estimate > kSplitAbove ||
          (page.estimate > kSplitManyAbove && page.records.size() > kManyRecords));
}

void shrinkEstimate(Page &page, std::uint32_t amount) {
  page.estimate = page.estimate > amount ? page.estimate - amount : kPageHeaderSize;
}

// Copies a found record out, reusing the storage of `out`; the empty record
// counts as none.
bool unlessEmpty(const Record &record, Record &out) {
  if (record.headerLength == 0) return false;
  out.bytes.assign(record.bytes);
  out.headerLength = record.headerLength;
  return true;
}

} // namespace

// Headers are short and compared by the thousand in every descent: eight
// bytes at a time (as big-endian numbers, so the first differing byte
// decides), without a library call.
int compareHeaders(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  std::size_t i = 0;
  for (; i + 8 <= common; i += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a.data() + i, 8);
    std::memcpy(&y, b.data() + i, 8);
    if (x != y) {
      if constexpr (std::endian::native == std::endian::little) {
        x = __builtin_bswap64(x);
        y = __builtin_bswap64(y);
      }
      return x < y ? -1 : 1;
    }
  }
  for (; i < common; ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// A leaf read from disk stays in its stored form, checked as fully as a
// decoding would check it, until something needs its records decoded.
// `expanded`, when given, receives the records area of a leaf in stored form
// expanded (the expansion is then the check of a leaf read from disk).
//
// A page missing from the cache is read together with the pages after it in
// its block that are neither cached nor logged, up to kReadAheadBytes in one
// read: a walk asks for them soon, and a read costs far more than its bytes.
// Those pages wait in the cache as read, and are checked when first fetched;
// read for a walk (a leaf fetched to be expanded), they are held apart
// within their own budget (see PageCache).
Page *RecordFileImpl::fetch(std::int64_t number, std::string *expanded, const RecordVisit *visit) {
  if (Page *page = cache.find(number)) {
    if (page->readAhead) {
      admit(*page, expanded, visit);
      cache.reweigh(page);
    } else if (expanded && !page->isIndex() && !page->decoded()) {
      if (int failed = expandStoredImage(page->stored, *expanded, visit)) failCheck(failed);
    }
    return page;
  }
  if (number < 0) failCheck(check::TreeShapeBroken);
  const int cls = header.classOf(number);
  if (cls == 0) failCheck(check::PageOutsideBlocks);
  cache.evictBeforeLoad();
  const std::size_t size = cls * kUnit;
  std::uint64_t at = pageOffset(number);
  std::size_t pages = 1;
  if (auto logged = logMap.find(at); logged != logMap.end()) {
    at = logged->second;
  } else {
    const auto readable = [&](std::int64_t next) {
      return next < header.end[cls] && !cache.holds(next) && !logMap.contains(pageOffset(next));
    };
    while (pages < kReadAheadBytes / size &&
           readable(number + static_cast<std::int64_t>(pages) * cls))
      ++pages;
  }
  const std::string_view bytes = readPages(at, size, pages * size);
  for (std::size_t k = 1; k < bytes.size() / size; ++k) {
    auto waiting = std::make_unique<Page>();
    waiting->number = number + static_cast<std::int64_t>(k) * cls;
    waiting->readAhead = true;
    waiting->stored.assign(bytes.substr(k * size, size));
    cache.addClean(std::move(waiting), expanded ? CleanOrder::waiting : CleanOrder::recent);
  }
  auto page = std::make_unique<Page>();
  page->number = number;
  page->stored.assign(bytes.substr(0, size));
  admit(*page, expanded, visit);
  return cache.addClean(std::move(page));
}

// Checks the image a page holds as read and makes it the page. A leaf of few
// (so large) records, such as data records, is indexed at once: its records
// are read in no order, and the check walks them anyway.
void RecordFileImpl::admit(Page &page, std::string *expanded, const RecordVisit *visit) {
  page.serial = ++loads_;
  if (page.stored[12] != 0) {
    if (int failed = decodePage(page.stored, page)) failCheck(failed);
    // Searches rely on the order: a walk over unordered records could repeat
    // itself forever.
    for (std::size_t j = 1; j < page.records.size(); ++j) {
      if (compareHeaders(page.records[j - 1].header(), page.records[j].header()) >= 0)
        failCheck(check::TreeShapeBroken);
    }
    std::string().swap(page.stored);
  } else if (expanded) {
    if (int failed = expandStoredImage(page.stored, *expanded, visit)) failCheck(failed);
    page.estimate = readLittle16(page.stored, 8);
  } else {
    auto index =
        recordCount(page.stored) <= kIndexAtLoad ? std::make_shared<StoredIndex>() : nullptr;
    if (int failed = checkStoredImage(page.stored, index.get())) failCheck(failed);
    page.estimate = readLittle16(page.stored, 8);
    if (index) page.indexBytes = index->bytes(), page.index = std::move(index);
  }
  page.readAhead = false;
  if (page.index) noteLeafOf(page);
}

Page *RecordFileImpl::load(std::int64_t number) {
  Page *page = fetch(number);
  decode(page);
  return page;
}

void RecordFileImpl::decode(Page *page) {
  if (page->decoded()) return;
  if (int failed = decodePage(page->stored, *page)) failCheck(failed);
  std::string().swap(page->stored);
  if (page->index) ++indexesDropped_;
  page->index.reset();
  page->indexBytes = 0;
  cache.reweigh(page);
}

Page *RecordFileImpl::child(Page *parent, std::size_t index, bool decodeLeaf) {
  Page *page = fetch(parent->children[index]);
  if (page->level + 1 != parent->level) failCheck(check::TreeShapeBroken);
  if (decodeLeaf) decode(page);
  return page;
}

// The first exact search of a stored leaf reads through it; from the second
// on the leaf gets an index of its records.
const StoredIndex *RecordFileImpl::indexFor(Page &leaf) {
  if (leaf.index) return leaf.index.get();
  if (++leaf.exactSearches < 2) return nullptr;
  auto index = std::make_shared<StoredIndex>();
  if (int failed = checkStoredImage(leaf.stored, index.get())) failCheck(failed);
  leaf.indexBytes = index->bytes();
  leaf.index = std::move(index);
  cache.reweigh(&leaf);
  noteLeafOf(leaf);
  return leaf.index.get();
}

void RecordFileImpl::followTreeStamp() {
  const auto stamp = std::tuple(shape_, cache.indexedGeneration(), indexesDropped_);
  if (leafOfStamp_ == stamp) return;
  leafOfStamp_ = stamp;
  leafOf_.newEpoch();
}

void RecordFileImpl::noteLeafOf(Page &leaf) {
  followTreeStamp();
  for (std::size_t i = 0; i < leaf.index->size(); ++i)
    leafOf_.note(leaf.index->headerAt(i), {&leaf.index->entry(i)});
}

bool RecordFileImpl::leafOf(std::string_view header, LeafMemo::Leaf &noted) {
  followTreeStamp();
  return leafOf_.find(header, noted);
}

// Walks step from a record to the next, and the reads of a key walk from
// one key leaf and one data leaf after the other: a search in a stored leaf
// continues where the last search of that leaf stopped when the key lies
// beyond the record read there. A finger belongs to one loaded page (its
// serial) and pages in stored form never change.
RecordFileImpl::Finger &RecordFileImpl::fingerFor(const Page &leaf, std::string_view key,
                                                  bool after) {
  Finger *chosen = &fingers_[0];
  for (Finger &finger : fingers_) {
    if (finger.serial == leaf.serial) {
      chosen = &finger;
      break;
    }
    if (finger.lastUsed < chosen->lastUsed) chosen = &finger;
  }
  const bool passed =
      chosen->serial == leaf.serial &&
      (chosen->records.index() == 0 || (after ? compareHeaders(chosen->records.header(), key) <= 0
                                              : compareHeaders(chosen->records.header(), key) < 0));
  if (!passed) {
    if (chosen->serial != leaf.serial) chosen->path.clear();
    chosen->records = StoredRecords(leaf.stored);
    chosen->serial = leaf.serial;
    chosen->page = leaf.number;
  }
  chosen->lastUsed = ++fingerUses_;
  return *chosen;
}

bool RecordFileImpl::boundIn(Page &leaf, std::string_view key, bool after, Record &out) {
  if (leaf.decoded()) {
    const std::size_t at = after ? upperBound(leaf, key) : lowerBound(leaf, key);
    if (at == leaf.records.size()) return false;
    out.bytes.assign(leaf.records[at].bytes);
    out.headerLength = leaf.records[at].headerLength;
    return true;
  }
  if (const StoredIndex *index = after ? nullptr : indexFor(leaf)) {
    const std::size_t at = index->lowerBound(key);
    if (at == index->size()) return false;
    if (int failed = index->take(at, out)) failCheck(failed);
    return true;
  }
  return scan(fingerFor(leaf, key, after).records, key, after, out);
}

bool RecordFileImpl::scan(StoredRecords &records, std::string_view key, bool after, Record &out) {
  while (records.more()) {
    if (int failed = records.next()) failCheck(failed);
    const int order = compareHeaders(records.header(), key);
    if (after ? order > 0 : order >= 0) {
      if (int failed = records.take(out)) failCheck(failed);
      return true;
    }
  }
  return false;
}

Page *RecordFileImpl::newPage(std::uint8_t level) {
  auto page = std::make_unique<Page>();
  page->number = cache.newTemporaryNumber();
  page->level = level;
  return cache.addChanged(std::move(page));
}

void RecordFileImpl::ensureRoot() {
  if (!rootPending) return;
  rootPending = false;
  ++shape_;
  Page *root = newPage(0);
  root->records.push_back(Record{});
  root->recomputeEstimate();
  header.root = root->number;
  if (header.changeCounter == 0) header.changeCounter = 1;
}

RecordFileImpl::Path RecordFileImpl::descend(std::string_view key, bool decodeLeaf) {
  ensureRoot();
  if (treeStamp() == lastStamp_ && key == lastKey_) {
    // Touched again, so the running operation holds them.
    for (const Step &step : lastPath_)
      cache.find(step.page->number);
    if (decodeLeaf) decode(lastPath_.back().page);
    return lastPath_;
  }
  Path path;
  Page *page = fetch(header.root);
  path.reserve(page->level + 1u);
  while (page->isIndex()) {
    const std::size_t after = upperBound(*page, key);
    if (after == 0) failCheck(check::TreeShapeBroken);
    path.push_back({page, after - 1});
    page = child(page, after - 1, false);
  }
  if (decodeLeaf) decode(page);
  path.push_back({page, 0});
  lastStamp_ = treeStamp();
  lastKey_.assign(key);
  lastPath_ = path;
  return path;
}

bool RecordFileImpl::findExact(std::string_view header, Record &out) {
  const auto holds = [&](Page *leaf) {
    return boundIn(*leaf, header, false, out) && compareHeaders(out.header(), header) == 0;
  };
  // A noted place is checked, as it may hold another header of the same
  // hash (which settles nothing).
  const auto notedHolds = [&] {
    LeafMemo::Leaf noted;
    if (!leafOf(header, noted)) return false;
    if (noted.entry->header() != header) return false;
    if (int failed = noted.entry->take(out)) failCheck(failed);
    return true;
  };
  const bool found = notedHolds() || holds(descend(header, false).back().page);
  return found && out.headerLength > 0;
}

// A successor always lies above the key and a predecessor below it, so
// walks move on even over separators that do not match their children.
bool RecordFileImpl::findSuccessor(std::string_view key, Record &out) {
  const bool found = successorIn(key, out);
  if (found && compareHeaders(out.header(), key) <= 0) failCheck(check::TreeShapeBroken);
  return found;
}

bool RecordFileImpl::findPredecessor(std::string_view key, Record &out) {
  const bool found = predecessorIn(key, out);
  if (found && compareHeaders(out.header(), key) >= 0) failCheck(check::TreeShapeBroken);
  return found;
}

// The leaves split the ordered records into ranges: when a finger's leaf
// holds a record at or below the key and, after it, one above, that one is
// the successor, found without a descent. The finger's page must still be
// the unchanged page it read. When its leaf holds nothing above the key, the
// path it was reached by leads to the next leaf, as long as no page changed
// its place since. Tells whether the search was settled here; found tells
// whether a successor exists.
bool RecordFileImpl::successorNearFinger(std::string_view key, Record &out, bool &found) {
  // The finger standing nearest below the key whose page is still the one it
  // read; fingers found stale are dropped on the way.
  const auto readable = [&](const Finger &finger) {
    const Page *page = cache.find(finger.page);
    return page && page->serial == finger.serial && !page->decoded();
  };
  // A walk asks for the successor of the record it was given last: the
  // finger that gave it still stands on it, and no finger stands nearer.
  Finger *nearest = stepFinger_;
  if (nearest && nearest->serial != 0 && nearest->records.index() != 0 &&
      nearest->records.header() == key && readable(*nearest))
    return continueFrom(*nearest, key, out, found);
  while (true) {
    nearest = nullptr;
    for (Finger &finger : fingers_) {
      if (finger.serial != 0 && finger.records.index() != 0 &&
          compareHeaders(finger.records.header(), key) <= 0 &&
          (!nearest || compareHeaders(finger.records.header(), nearest->records.header()) > 0))
        nearest = &finger;
    }
    if (!nearest) return false;
    if (readable(*nearest)) break;
    nearest->serial = 0;
  }
  return continueFrom(*nearest, key, out, found);
}

bool RecordFileImpl::continueFrom(Finger &finger, std::string_view key, Record &out, bool &found) {
  finger.lastUsed = ++fingerUses_;
  if ((found = scan(finger.records, key, true, out))) {
    stepFinger_ = &finger;
    return true;
  }
  if (finger.stamp != treeStamp() || finger.path.empty()) return false;
  for (const Step &step : finger.path)
    cache.find(step.page->number); // held by this operation
  Path path = finger.path;
  return firstAfterLeaf(path, key, out, found);
}

RecordFileImpl::Finger &RecordFileImpl::fingerOnPath(const Path &path, std::string_view key,
                                                     bool after) {
  Finger &finger = fingerFor(*path.back().page, key, after);
  finger.path = path;
  finger.stamp = treeStamp();
  return finger;
}

// The first record of the leaf after the one the path ends in; it is the
// successor of key unless the next leaf begins at or below key (then nothing
// is settled). A walk reads that leaf from its start, so a leaf in stored form
// is read through a finger over its expanded records area: each record is
// then copied out rather than expanded on its own.
bool RecordFileImpl::firstAfterLeaf(Path &path, std::string_view key, Record &out, bool &found) {
  found = false;
  const std::size_t d = branchAfter(path);
  if (d == path.size()) return true;
  if (compareHeaders(path[d].page->records[path[d].index + 1].header(), key) <= 0) return false;
  Page *leaf = nextLeaf(path, d, &spareArea_);
  if (leaf->decoded()) {
    found = boundIn(*leaf, {}, false, out);
  } else {
    // The finger's former area becomes the spare one: the buffers go round.
    Finger &finger = fingerOnPath(path, {}, false);
    std::swap(finger.area, spareArea_);
    finger.records = StoredRecords(finger.area, recordCount(leaf->stored));
    found = scan(finger.records, {}, false, out);
    stepFinger_ = &finger;
  }
  if (!found) failCheck(check::TreeShapeBroken);
  return true;
}

std::size_t RecordFileImpl::branchAfter(const Path &path) {
  for (std::size_t d = path.size() - 1; d-- > 0;)
    if (path[d].index + 1 < path[d].page->records.size()) return d;
  return path.size();
}

Page *RecordFileImpl::nextLeaf(Path &path, std::size_t d, std::string *expanded,
                               const RecordVisit *visit) {
  cache.pass(path.back().page);
  path.resize(d + 1);
  path[d].index += 1;
  while (path.back().page->level > 1) {
    Page *below = child(path.back().page, path.back().index, false);
    if (below->records.empty()) failCheck(check::TreeShapeBroken);
    path.push_back({below, 0});
  }
  Page *leaf = fetch(path.back().page->children[path.back().index], expanded, visit);
  if (leaf->isIndex()) failCheck(check::TreeShapeBroken);
  path.push_back({leaf, 0});
  return leaf;
}

// Leaf after leaf: the records of a stored leaf are given while the check of
// its expansion walks them, so each is read once; a changed leaf gives its
// decoded records. Records at or below `last` are passed over in the first
// leaf; in a later one they are damage (the leaves out of order). Within a
// leaf the order is checked as it is read.
void RecordFileImpl::forEachRecordBetween(std::string_view after, std::string_view below,
                                          const std::function<void(std::string_view)> &each) {
  std::string last(after);
  bool first = true, above = false, ended = false;
  const auto give = [&](std::string_view header, auto &&bytesOf) {
    if (ended) return;
    if (!above) {
      if (compareHeaders(header, last) <= 0) {
        if (!first) failCheck(check::TreeShapeBroken);
        return;
      }
      above = true;
    }
    if (compareHeaders(header, below) >= 0) {
      ended = true;
      return;
    }
    each(bytesOf());
  };
  const RecordVisit visit = [&](StoredRecords &records) {
    give(records.header(), [&] {
      std::string_view bytes;
      if (int failed = records.whole(bytes)) failCheck(failed);
      return bytes;
    });
    if (!records.more()) last.assign(records.header());
  };
  Path path = descend(after, false);
  Page *leaf = fetch(path.back().page->number, &spareArea_, &visit);
  while (true) {
    if (leaf->decoded()) {
      for (const Record &record : leaf->records)
        give(record.header(), [&] { return record.bytes.view(); });
      if (!leaf->records.empty()) last.assign(leaf->records.back().header());
    }
    const std::size_t d = ended ? path.size() : branchAfter(path);
    if (d == path.size()) return;
    // Only the path stays held: the leaves passed may leave the cache, so a
    // pass over more of them than the cache's budget holds stays within it.
    cache.beginOperation();
    for (const Step &step : path)
      cache.hold(step.page);
    first = above = false;
    leaf = nextLeaf(path, d, &spareArea_, &visit);
  }
}

bool RecordFileImpl::successorIn(std::string_view key, Record &out) {
  if (bool found = false; successorNearFinger(key, out, found)) return found;
  Path path = descend(key, false);
  Page &leaf = *path.back().page;
  if (leaf.decoded()) {
    if (boundIn(leaf, key, true, out)) return true;
  } else if (Finger &finger = fingerOnPath(path, key, true); scan(finger.records, key, true, out)) {
    stepFinger_ = &finger;
    return true;
  }
  // The descent chose the leaf for key, so the next one begins above it.
  bool found = false;
  if (!firstAfterLeaf(path, key, out, found)) failCheck(check::TreeShapeBroken);
  return found;
}

bool RecordFileImpl::predecessorIn(std::string_view key, Record &out) {
  Path path = descend(key);
  const Page &leaf = *path.back().page;
  if (std::size_t at = lowerBound(leaf, key); at > 0) return unlessEmpty(leaf.records[at - 1], out);
  for (std::size_t d = path.size() - 1; d-- > 0;) {
    if (path[d].index == 0) continue;
    Page *page = child(path[d].page, path[d].index - 1);
    while (page->isIndex() && !page->records.empty())
      page = child(page, page->records.size() - 1);
    if (page->records.empty()) failCheck(check::TreeShapeBroken);
    return unlessEmpty(page->records.back(), out);
  }
  return false;
}

void RecordFileImpl::insert(std::string_view header, std::string_view data) {
  if (header.size() + data.size() > kMaxRecordLength) failCheck(check::RecordTooLong);
  // Before the descent, so no page this operation holds changes form.
  const std::size_t changed = cache.changed().size();
  if (changed < compactedAt_) compactedAt_ = 0; // a commit or discard emptied the list
  if (changed >= compactedAt_ + kCompactionStep) compactIdleLeaves();
  Path path = descend(header);
  ++shape_;
  Page *leaf = path.back().page;
  const std::size_t at = lowerBound(*leaf, header);
  if (at < leaf->records.size() && compareHeaders(leaf->records[at].header(), header) == 0)
    failCheck(check::DuplicateHeader);
  Record record{std::string(header), static_cast<std::uint16_t>(header.size())};
  record.bytes.append(data);
  leaf->estimate += leaf->cost(record);
  insertRecord(leaf->records, at, std::move(record));
  cache.markChanged(leaf);
  if (at == 0) firstRecordChanged(path, path.size() - 1);
  splitUpward(path, path.size() - 1);
}

bool RecordFileImpl::remove(std::string_view header) {
  if (header.empty()) return false; // the empty record stays
  Path path = descend(header);
  ++shape_;
  std::size_t depth = path.size() - 1;
  std::size_t at = lowerBound(*path[depth].page, header);
  if (at == path[depth].page->records.size() ||
      compareHeaders(path[depth].page->records[at].header(), header) != 0)
    return false;
  // Remove the record, then the separators of pages that became empty.
  std::vector<Page *> emptied;
  while (true) {
    Page *page = path[depth].page;
    shrinkEstimate(*page, page->cost(page->records[at]));
    eraseRecord(page->records, at);
    if (page->isIndex()) page->children.erase(page->children.begin() + at);
    cache.markChanged(page);
    if (!page->records.empty() || depth == 0) break;
    page->unlinked = true;
    emptied.push_back(page);
    --depth;
    at = path[depth].index;
  }
  if (at == 0 && !path[depth].page->records.empty()) firstRecordChanged(path, depth);
  splitUpward(path, depth);
  for (Page *page : emptied)
    freePage(page);
  return true;
}

bool RecordFileImpl::replaceData(std::string_view header, std::string_view data) {
  Path path = descend(header);
  Page *leaf = path.back().page;
  const std::size_t at = lowerBound(*leaf, header);
  if (header.empty() || at == leaf->records.size() ||
      compareHeaders(leaf->records[at].header(), header) != 0)
    return false;
  Record &record = leaf->records[at];
  if (record.data().size() != data.size()) {
    remove(header);
    insert(header, data);
    return true;
  }
  record.bytes.overwrite(record.headerLength, data);
  cache.markChanged(leaf);
  return true;
}

// An idle leaf gets a new serial with its image, so no finger or noted place
// of its former stored form matches it.
void RecordFileImpl::compactIdleLeaves() {
  compactedAt_ = cache.changed().size();
  const std::uint64_t now = cache.operation();
  for (Page *page : cache.changed()) {
    if (page->isIndex() || !page->decoded() || page->records.empty() || page->unlinked ||
        page->number == header.root || !page->image.empty() ||
        now - page->lastOperation < kIdleOperations)
      continue;
    std::string image;
    if (buildImage(*page, image) != 0) continue; // stays decoded; the commit reports it
    page->stored = std::move(image);
    std::vector<Record>().swap(page->records);
    page->serial = ++loads_;
  }
}

// The separators of the ancestors follow a page whose first record changed,
// as far up as the page is its parent's first child.
void RecordFileImpl::firstRecordChanged(Path &path, std::size_t depth) {
  for (; depth > 0; --depth) {
    const std::string first(path[depth].page->records.front().header());
    Step &up = path[depth - 1];
    Record &separator = up.page->records[up.index];
    if (separator.header() == first) return;
    shrinkEstimate(*up.page, up.page->cost(separator));
    separator = separatorFor(first);
    up.page->estimate += up.page->cost(separator);
    cache.markChanged(up.page);
    if (up.index != 0) return;
  }
}

// Splits the page at depth and then every ancestor that grew past the limits.
void RecordFileImpl::splitUpward(Path &path, std::size_t depth) {
  while (true) {
    Page *page = path[depth].page;
    if (needsSplit(*page)) {
      if (depth == 0) {
        growRoot(path);
        depth = 1;
        continue;
      }
      const std::vector<Page *> pieces = splitPieces(page);
      Step &up = path[depth - 1];
      for (std::size_t k = 1; k < pieces.size(); ++k) {
        Record separator = separatorFor(pieces[k]->records.front().header());
        up.page->estimate += up.page->cost(separator);
        insertRecord(up.page->records, up.index + k, std::move(separator));
        up.page->children.insert(up.page->children.begin() + up.index + k, pieces[k]->number);
      }
      cache.markChanged(up.page);
    }
    if (depth == 0) return;
    --depth;
  }
}

// The root keeps its number: its records move to a new page below it and the
// root becomes an index page one level higher with that page as only child.
void RecordFileImpl::growRoot(Path &path) {
  Page *root = path[0].page;
  if (root->level == 0xFF) failCheck(check::TreeShapeBroken);
  Page *below = newPage(root->level);
  below->records = std::move(root->records);
  below->children = std::move(root->children);
  below->recomputeEstimate();
  root->level += 1;
  root->records = {separatorFor(below->records.front().header())};
  root->children = {below->number};
  root->recomputeEstimate();
  cache.markChanged(root);
  path[0].index = 0;
  path.insert(path.begin() + 1, Step{below, 0});
}

// Halves the page, and the halves again, until every piece is within the
// limits. Returns the pieces in order, the page itself first.
std::vector<Page *> RecordFileImpl::splitPieces(Page *page) {
  std::vector<Page *> pieces{page};
  for (std::size_t i = 0; i < pieces.size();) {
    if (needsSplit(*pieces[i]))
      pieces.insert(pieces.begin() + i + 1, halve(pieces[i]));
    else
      ++i;
  }
  return pieces;
}

// The first half (the smaller one for an odd count) stays, the rest moves to
// a new page of the same level.
Page *RecordFileImpl::halve(Page *page) {
  if (page->records.size() < 2) failCheck(check::SplitSingleRecord);
  const std::size_t keep = page->records.size() / 2;
  Page *second = newPage(page->level);
  second->records.assign(std::make_move_iterator(page->records.begin() + keep),
                         std::make_move_iterator(page->records.end()));
  page->records.resize(keep);
  if (page->isIndex()) {
    second->children.assign(page->children.begin() + keep, page->children.end());
    page->children.resize(keep);
  }
  page->recomputeEstimate();
  second->recomputeEstimate();
  cache.markChanged(page);
  return second;
}

// An emptied page leaves memory; a placed one frees its slot, which moves the
// last page of its block into it.
void RecordFileImpl::freePage(Page *page) {
  const std::int64_t number = page->number;
  cache.erase(page);
  if (number < 0) return;
  const int cls = header.classOf(number);
  if (cls == 0) failCheck(check::PageMoveInconsistent);
  allocator().release(cls, number);
}

SlotAllocator RecordFileImpl::allocator() {
  return SlotAllocator(header, [this](std::int64_t from, std::int64_t to) { movePage(from, to); });
}

void RecordFileImpl::movePage(std::int64_t from, std::int64_t to) {
  Page *page = load(from);
  if (page->unlinked) {
    cache.renumber(page, to);
    return;
  }
  repoint(page, to);
  cache.markChanged(page);
}

// A changed leaf held as its image has no records; at commit the image
// moves on from `stored` to `image`.
std::string RecordFileImpl::firstHeaderOf(const Page &page) {
  if (!page.records.empty()) return std::string(page.records.front().header());
  const std::string &image = page.stored.empty() ? page.image : page.stored;
  StoredRecords records(image);
  if (image.empty() || !records.more() || records.next() != 0)
    failCheck(check::ParentPointerInconsistent);
  return std::string(records.header());
}

void RecordFileImpl::repoint(Page *page, std::int64_t number) {
  if (page->number == header.root) {
    header.root = number;
  } else {
    const std::string key = firstHeaderOf(*page);
    Page *parent = load(header.root);
    while (parent->level > page->level + 1) {
      const std::size_t after = upperBound(*parent, key);
      if (after == 0) failCheck(check::ParentPointerInconsistent);
      parent = child(parent, after - 1);
    }
    const std::size_t after = upperBound(*parent, key);
    if (parent->level != page->level + 1 || after == 0 ||
        parent->children[after - 1] != page->number ||
        compareHeaders(parent->records[after - 1].header(), key) != 0)
      failCheck(check::ParentPointerInconsistent);
    parent->children[after - 1] = number;
    cache.markChanged(parent);
  }
  cache.renumber(page, number);
}

} // namespace rl
