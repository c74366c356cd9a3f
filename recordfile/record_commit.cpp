// The two-phase commit through the log area and the recovery of an armed
// log.
//
// Phase 1 writes every changed page that lies below the old end of data, and
// the new header, into the log after the larger of the old and the new end of
// data (pages beyond the old end go straight to their place: nothing the old
// header reaches is overwritten), flushes, arms the log by writing the old
// header with the log range, and flushes again. Phase 2 copies the logged
// pages and the new header to their places, flushes, disarms and flushes.
// A stop before arming leaves the old state, a stop after it the new one
// (the next opening for writing replays the log).
#include <algorithm>
#include <chrono>
#include <thread>

#include "recordfile/committed_copy.h"
#include "recordfile/consistency.h"
#include "recordfile/page_codec.h"
#include "recordfile/record_file_impl.h"
#include "recordfile/record_kinds.h"

namespace rl {

// Builds the image of every changed page from `from` on and gives each page
// whose class changed (every new page) a slot of its new class; pages moved
// on the way join the changed list and are handled in turn. Then the gaps are
// closed, which may move further pages.
void RecordFileImpl::placeChangedPages(std::size_t from) {
  SlotAllocator slots = allocator();
  while (true) {
    for (std::size_t k = from; k < cache.changed().size(); ++k) {
      Page *page = cache.changed()[k];
      if (!page->image.empty()) continue;
      if (!page->decoded()) // an idle leaf, held as its image since
        page->image.swap(page->stored);
      else if (int failed = buildImage(*page, page->image))
        failCheck(failed);
      const int cls = static_cast<int>(page->image.size() / kUnit);
      if (header.classOf(page->number) == cls) continue;
      if (page->number >= 0) {
        // Leave the old slot under a temporary number, then free it.
        const std::int64_t old = page->number;
        repoint(page, cache.newTemporaryNumber());
        slots.release(header.classOf(old), old);
      }
      repoint(page, slots.take(cls));
    }
    from = cache.changed().size();
    slots.closeGaps();
    if (from == cache.changed().size()) return;
  }
}

int RecordFileImpl::commit() {
  if (cache.changed().empty() || !writable()) return 0;
  // A backup taken now holds the file as its last commit left it.
  if (!diskEmpty && !firstWriteTold) {
    firstWriteTold = true;
    tellFirstWrite(fs, path);
  }
  if (!header.blocksConsistent()) failCheck(check::BlockTableInconsistent);
  if (diskEmpty) {
    // A stop inside the first commit must still leave a record file.
    FileHeader empty;
    if (int failed = writeBlock(0, empty.encode()); failed || (failed = file->flush())) {
      discardChanges();
      return failed;
    }
    diskEmpty = false;
  }
  // A file cut short of its end of data is damaged: the log would land far
  // beyond what the file holds.
  std::uint64_t length = 0;
  if (int failed = file->size(length)) return failed;
  if (length < header.endOfData()) failCheck(check::ShortRead);
  const FileHeader old = header;
  placeChangedPages(0);
  if (header.root < 0) failCheck(check::PageMoveInconsistent);
  return writeCommit(old);
}

int RecordFileImpl::writeCommit(const FileHeader &old) {
  const std::uint64_t oldEnd = old.endOfData();
  std::uint64_t logEnd = std::max(header.endOfData(), oldEnd);
  header.logStart = static_cast<std::uint32_t>(logEnd);
  header.changeCounter += 1;

  // Readers in other processes must not read while pages are written; the
  // slots are given back however the commit ends. A writer that holds no
  // writer lock for its operations (others may not write) takes it while it
  // waits for the slots, so that a reader holding its slot for a batch of
  // operations lets it in when the batch ends (giveWayToWriter).
  struct CommitLocks {
    File *file;
    bool readerSlots = false;
    bool writerLock = false;
    ~CommitLocks() {
      if (readerSlots) file->unlock(kLockBase, kReaderSlots);
      if (writerLock) file->unlock(kLockBase + kWriterSlot, 1);
    }
  } locks{file.get()};
  int failed = 0;
  if (othersMayRead()) {
    locks.writerLock = heldLength == 0 && lockWait(kLockBase + kWriterSlot, 1) == 0;
    failed = lockWait(kLockBase, kReaderSlots);
    locks.readerSlots = failed == 0;
  }
  if (failed) {
    discardChanges();
    return failed;
  }

  // Phase 1: the pages beyond the old end at their places, the log (copies
  // of the pages below it, then the new header) in one piece after them.
  std::vector<Page *> held, beyond;
  bool armingWritten = false;
  for (Page *page : cache.changed()) {
    const std::uint64_t own = pageOffset(page->number);
    if (header.classOf(page->number) * kUnit != page->image.size())
      failCheck(check::PageMoveInconsistent);
    for (auto number : page->children)
      if (number < 0) failCheck(check::PageMoveInconsistent);
    finishImage(page->image, own, page->children);
    (own < oldEnd ? held : beyond).push_back(page);
  }
  std::vector<std::string_view> log;
  for (const Page *page : held) {
    log.push_back(page->image);
    logEnd += page->image.size();
  }
  if (logEnd + kHeaderSize > 0xFFFFFFFFu) failCheck(check::BlockTableInconsistent);
  header.logEnd = static_cast<std::uint32_t>(logEnd + kHeaderSize);
  const std::string newHeader = header.encode();
  log.push_back(newHeader);
  failed = writePagesInPlace(beyond);
  if (!failed) failed = writeGathered(header.logStart, log);
  if (!failed) failed = file->flush();
  if (!failed) {
    FileHeader arming = old;
    arming.logStart = header.logStart;
    arming.logEnd = header.logEnd;
    armingWritten = true;
    failed = writeBlock(0, arming.encode());
  }
  if (!failed) failed = file->flush();
  if (failed) {
    // Abandon: the old header, without a log, stays the file's state.
    if (armingWritten && writeBlock(0, old.encode()) == 0) file->flush();
    discardChanges();
    return failed;
  }

  // Phase 2.
  failed = writePagesInPlace(held);
  if (!failed) failed = writeBlock(0, newHeader);
  if (!failed) failed = file->flush();
  if (!failed) failed = disarm();
  cache.dropChanged();
  if (failed) failure = check::CommitUnfinished;
  return failed;
}

// Each run of pages that lie one after the other is written in one piece:
// a commit changes pages all over the file, and many of them neighbours.
int RecordFileImpl::writePagesInPlace(std::vector<Page *> &pages) {
  std::sort(pages.begin(), pages.end(),
            [](const Page *a, const Page *b) { return a->number < b->number; });
  std::vector<std::string_view> run;
  for (std::size_t first = 0, next = 0; first < pages.size(); first = next) {
    run.clear();
    std::uint64_t end = pageOffset(pages[first]->number);
    for (; next < pages.size() && pageOffset(pages[next]->number) == end; ++next) {
      run.push_back(pages[next]->image);
      end += pages[next]->image.size();
    }
    if (int failed = writeGathered(pageOffset(pages[first]->number), run)) return failed;
  }
  return 0;
}

// Up to kLargestWrite bytes at a time, so a commit of thousands of pages
// holds no second copy of them all.
int RecordFileImpl::writeGathered(std::uint64_t offset,
                                  const std::vector<std::string_view> &pieces) {
  std::size_t at = 0;
  while (at < pieces.size()) {
    if (pieces.size() - at == 1 || pieces[at].size() + pieces[at + 1].size() > kLargestWrite) {
      if (int failed = writeBlock(offset, pieces[at])) return failed;
      offset += pieces[at++].size();
      continue;
    }
    gathered_.clear();
    for (; at < pieces.size() && gathered_.size() + pieces[at].size() <= kLargestWrite; ++at)
      gathered_.append(pieces[at]);
    if (int failed = writeBlock(offset, gathered_)) return failed;
    offset += gathered_.size();
  }
  return 0;
}

// Reads the header back, closes the log range at the end of data, counts the
// change and writes it.
int RecordFileImpl::disarm() {
  std::string bytes;
  if (int failed = readSome(0, kHeaderSize, bytes)) return failed;
  FileHeader current;
  if (!current.decode(bytes)) return err::InvalidDataFile;
  current.logStart = current.logEnd = static_cast<std::uint32_t>(current.endOfData());
  current.changeCounter += 1;
  if (int failed = writeBlock(0, current.encode())) return failed;
  if (int failed = file->flush()) return failed;
  header = current;
  return 0;
}

int RecordFileImpl::discardChanges() {
  cache.clear();
  logMap.clear();
  return loadHeader();
}

PendingLog RecordFileImpl::pendingLog() {
  return readPendingLog(header, [this](std::uint64_t offset, std::size_t length, std::string &out) {
    return readSome(offset, length, out);
  });
}

int RecordFileImpl::replayLog() {
  const PendingLog log = pendingLog();
  if (log.readError) return log.readError;
  // A damaged log is not applied: the file stays as it is for a check or a
  // salvage.
  if (!log.sound()) return err::FileSystemError;
  std::string bytes;
  for (const LoggedBlock &block : log.blocks) {
    if (int failed = readSome(block.position, block.size, bytes)) return failed;
    if (bytes.size() != block.size) return err::FileSystemError;
    if (int failed = writeBlock(block.ownOffset, bytes)) return failed;
  }
  if (int failed = file->flush()) return failed;
  return disarm();
}

int RecordFileImpl::mapLog() {
  const PendingLog log = pendingLog();
  if (log.readError) return log.readError;
  if (!log.sound()) return err::FileSystemError;
  for (const LoggedBlock &block : log.blocks)
    if (block.ownOffset != 0) logMap[block.ownOffset] = block.position;
  header = log.header;
  return 0;
}

} // namespace rl
