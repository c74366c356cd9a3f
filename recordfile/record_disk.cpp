// Disk access of an open record file: the header at open and after other
// writers' commits, bounded page reads, block writes and the byte-range lock
// protocol between processes.
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/file_share.h"
#include "recordfile/consistency.h"
#include "recordfile/record_file_impl.h"

namespace rl {

namespace {
// Page reads and block writes both refuse a length that is not a multiple of this: 256 passes, 100
// fails the check.
constexpr std::size_t kTransferGrain = 64;
} // namespace

RecordFileImpl::RecordFileImpl(FileSystem &fs, std::string path, std::unique_ptr<File> file,
                               FileAccess access, FileShare share)
    : fs(fs), path(std::move(path)), file(std::move(file)), access(access), share(share) {}

bool RecordFileImpl::writable() const {
  return accessWrites(access);
}
bool RecordFileImpl::othersMayWrite() const {
  return !shareDeniesWrite(share);
}
bool RecordFileImpl::othersMayRead() const {
  return !shareDeniesRead(share);
}

// Reaching the end of the file is no failure here: out shrinks to the bytes got, so a caller that
// needs them all compares sizes, as replayLog does.
int RecordFileImpl::readSome(std::uint64_t offset, std::size_t length, std::string &out) {
  out.resize(length);
  std::size_t got = 0;
  const int failed = file->readAt(offset, out.data(), length, got);
  out.resize(failed ? 0 : got);
  return failed;
}

// Reads ahead up to upTo bytes but returns only whole multiples of size: with size 256, upTo 1024
// and 700 bytes got, the view holds 512. The view points into pageBuffer, so the next call
// overwrites or frees it.
std::string_view RecordFileImpl::readPages(std::uint64_t offset, std::size_t size,
                                           std::size_t upTo) {
  if (size % kTransferGrain != 0) failCheck(check::ReadLengthNotAligned);
  upTo = std::max(size, upTo);
  if (upTo > pageBufferSize) {
    pageBuffer = std::make_unique<char[]>(upTo);
    pageBufferSize = upTo;
  }
  std::size_t got = 0;
  if (file->readAt(offset, pageBuffer.get(), upTo, got) != 0) failCheck(check::ReadFailure);
  if (got < size) failCheck(check::ShortRead);
  return {pageBuffer.get(), got / size * size};
}

int RecordFileImpl::writeBlock(std::uint64_t offset, std::string_view bytes) {
  if (bytes.size() % kTransferGrain != 0) failCheck(check::WriteLengthNotAligned);
  return file->writeAt(offset, bytes.data(), bytes.size());
}

int RecordFileImpl::loadHeader() {
  std::uint64_t length = 0;
  if (int failed = file->size(length)) return failed;
  header = FileHeader{};
  // An empty file keeps the default header; commit writes a first one when diskEmpty is set.
  rootPending = diskEmpty = length == 0;
  if (length == 0) return 0;
  std::string bytes;
  if (length < kHeaderSize) return err::InvalidDataFile;
  if (int failed = readSome(0, kHeaderSize, bytes)) return failed;
  if (!header.decode(bytes)) return err::InvalidDataFile;
  int result = 0;
  if (header.logArmed()) {
    // A writer copies the logged blocks to their places and disarms the log; a reader may not
    // write, so it redirects its reads through logMap.
    result = writable() ? replayLog() : mapLog();
  }
  // A header without pages (a stop in the first commit of a new file) is a
  // new, empty record file as well.
  rootPending = header.endOfData() == kHeaderSize;
  return result;
}

// Uncommitted changes rest on the present header, so it is not replaced under them.
int RecordFileImpl::refreshHeader() {
  if (!othersMayWrite() || !cache.changed().empty() || rootPending) return 0;
  std::string bytes;
  if (int failed = readSome(0, kHeaderSize, bytes)) return failed;
  FileHeader onDisk;
  if (!onDisk.decode(bytes)) return err::InvalidDataFile;
  // A finished commit raises the counter twice, in writeCommit and in disarm: a reader that loaded
  // 5 then finds 7 and drops its pages.
  if (onDisk.changeCounter <= header.changeCounter) return 0;
  cache.clear();
  logMap.clear();
  return loadHeader();
}

// Waits without a time limit while the range is busy; any other result ends the wait.
int RecordFileImpl::lockWait(std::uint64_t offset, std::uint64_t length) {
  int result;
  while ((result = file->lock(offset, length)) == kLockBusy)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return result;
}

int RecordFileImpl::beginAccess() {
  // Zero means no lock is held; writeCommit then takes the writer slot itself.
  heldLength = 0;
  if (!othersMayWrite()) return 0;
  if (writable()) {
    if (int failed = lockWait(kLockBase + kWriterSlot, 1)) return failed;
    heldLock = kLockBase + kWriterSlot;
    heldLength = 1;
    return 0;
  }
  // A reader takes one free reader slot, starting from one the clock picks.
  for (std::uint64_t slot = tickCount() % kReaderSlots;; slot = (slot + 1) % kReaderSlots) {
    const int result = file->lock(kLockBase + slot, 1);
    if (result == 0) {
      heldLock = kLockBase + slot;
      heldLength = 1;
      return 0;
    }
    if (result != kLockBusy) return result;
    // Sleeps once per pass, at the last slot, so free slots are tried without delay.
    if (slot == kReaderSlots - 1) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void RecordFileImpl::endAccess() {
  if (heldLength) file->unlock(heldLock, heldLength);
  heldLength = 0;
}

// Call this with no reader slot held: a committing writer keeps the writer slot while waiting for
// all reader slots, and each would wait for the other.
void RecordFileImpl::giveWayToWriter() {
  if (!othersMayWrite()) return;
  const std::uint64_t writer = kLockBase + kWriterSlot;
  int result = file->lock(writer, 1);
  if (result == kLockBusy) result = lockWait(writer, 1);
  if (result == 0) file->unlock(writer, 1);
}

} // namespace rl
