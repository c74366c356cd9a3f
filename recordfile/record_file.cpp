// Public entry points of RecordFile: the registry of open files (one object
// per file system and exact path), the failure mark, the lock protocol around
// every operation, and the translation of internal failures into codes.
#include "recordfile/record_file.h"

#include <map>
#include <new>

#include "platform/file_share.h"
#include "recordfile/consistency.h"
#include "recordfile/process_state.h"
#include "recordfile/record_file_impl.h"

namespace rl {

namespace {

using RegistryKey = std::pair<const FileSystem *, std::string>;

auto &registry() {
  return recordLayer().openFiles;
}

// Runs one operation: refuses it on a failure-marked file, holds the lock the
// sharing mode asks for, re-reads the header after another writer's commit,
// and turns a failed consistency check into 90 and the failure mark. Under
// holdAccess() the lock and the header of the hold serve.
template <typename Body> int guarded(RecordFileImpl &file, bool changes, Body &&body) {
  if (file.failure) return err::FileSystemError;
  if (changes && !file.writable()) return err::AccessDenied;
  file.cache.beginOperation();
  const bool held = file.accessHolds > 0;
  int result = held ? 0 : file.beginAccess();
  if (result) return result;
  try {
    if (!held) result = file.refreshHeader();
    if (result == 0) result = body();
  } catch (const ConsistencyFailure &failed) {
    // Marked so that nothing more is written over the damage. A file open
    // only for reading writes nothing: it goes on reading its sound pages,
    // and a damaged one fails each time it is read.
    if (file.writable()) file.failure = failed.check;
    result = err::FileSystemError;
  } catch (const std::bad_alloc &) {
    // A half-done change must never reach the disk.
    file.cache.clear();
    file.failure = 0;
    try {
      file.discardChanges();
    } catch (...) {
    }
    result = err::InsufficientMemory;
  }
  if (!held) file.endAccess();
  return result;
}

// Fills record in place, so a caller that keeps one across searches (a walk)
// reuses its storage.
template <typename Find>
int search(RecordFileImpl &file, std::optional<Record> &record, Find &&find) {
  if (!record) record.emplace();
  bool found = false;
  const int result = guarded(file, false, [&] {
    found = find(*record);
    return 0;
  });
  if (!found || result) record.reset();
  return result;
}

// Reads the header of a file just opened, under the lock its sharing mode
// asks for.
int readHeaderAtOpen(RecordFileImpl &file) {
  int result = file.beginAccess();
  if (result) return result;
  try {
    result = file.loadHeader();
  } catch (const ConsistencyFailure &) {
    result = err::InvalidDataFile;
  } catch (const std::bad_alloc &) {
    result = err::InsufficientMemory;
  }
  file.endAccess();
  return result;
}

} // namespace

RecordFile::RecordFile(std::unique_ptr<RecordFileImpl> impl) : impl_(std::move(impl)) {}
RecordFile::~RecordFile() = default;

int RecordFile::open(FileSystem &fs, const std::string &path, FileAccess access, FileShare share,
                     bool create, OpenRecordFile &file) {
  file = {};
  const RegistryKey key{&fs, path};
  if (auto found = registry().find(key); found != registry().end()) {
    if (accessWrites(access) && !found->second->writable()) return err::AccessDenied;
    ++found->second->impl_->uses;
    file.file_ = found->second.get();
    return 0;
  }
  std::unique_ptr<File> handle;
  if (int failed = fs.open(path, access, share, create, handle)) return failed;
  auto impl = std::make_unique<RecordFileImpl>(fs, path, std::move(handle), access, share);
  if (int failed = readHeaderAtOpen(*impl)) return failed;
  auto opened = std::unique_ptr<RecordFile>(new RecordFile(std::move(impl)));
  file.file_ = opened.get();
  registry()[key] = std::move(opened);
  return 0;
}

int RecordFile::close(RecordFile &closing) {
  RecordFileImpl &file = *closing.impl_;
  int result = 0;
  if (file.failure) {
    // Release without committing; other users continue from the disk state.
    file.failure = 0;
    if (file.uses > 1) result = guarded(file, false, [&] { return file.discardChanges(); });
  } else if (file.uses == 1) {
    result = guarded(file, false, [&] {
      const int committed = file.commit();
      std::uint64_t length = 0;
      if (file.writable() && !file.failure && !file.header.logArmed() &&
          file.file->size(length) == 0 && length > file.header.endOfData())
        file.file->truncate(file.header.endOfData());
      return committed;
    });
  }
  if (--file.uses == 0) registry().erase(RegistryKey{&file.fs, file.path});
  return result;
}

const std::string &RecordFile::path() const {
  return impl_->path;
}
FileSystem &RecordFile::fileSystem() const {
  return impl_->fs;
}
int RecordFile::useCount() const {
  return impl_->uses;
}
bool RecordFile::writable() const {
  return impl_->writable();
}
int RecordFile::failureCheck() const {
  return impl_->failure;
}
int RecordFile::reportDamage(int check) {
  if (impl_->writable() && !impl_->failure) impl_->failure = check;
  return err::FileSystemError;
}
std::string RecordFile::fileErrorCode() const {
  return impl_->failure ? std::to_string(impl_->failure) : std::string();
}
std::uint32_t RecordFile::lastIssuedNumber() const {
  return impl_->header.lastIssued;
}
std::uint32_t RecordFile::changeCounter() const {
  return impl_->header.changeCounter;
}
std::uint64_t RecordFile::endOfData() const {
  return impl_->header.endOfData();
}
bool RecordFile::hasChanges() const {
  return !impl_->cache.changed().empty();
}

int RecordFile::nextNumber(std::uint32_t &number) {
  return guarded(*impl_, true, [&] {
    if (impl_->header.lastIssued >= kLastIssuableNumber) failCheck(check::NumbersExhausted);
    number = ++impl_->header.lastIssued;
    return 0;
  });
}

int RecordFile::findExact(std::string_view header, std::optional<Record> &record) {
  return search(*impl_, record, [&](Record &out) { return impl_->findExact(header, out); });
}

int RecordFile::forEachRecordBetween(std::string_view after, std::string_view below,
                                     const std::function<void(std::string_view)> &each) {
  return guarded(*impl_, false, [&] {
    impl_->forEachRecordBetween(after, below, each);
    return 0;
  });
}

int RecordFile::forEachCommittedRecordBetween(FileSystem &fs, const std::string &path,
                                              std::string_view after, std::string_view below,
                                              const std::function<void(std::string_view)> &each,
                                              std::uint32_t &changeCounter) {
  std::unique_ptr<File> handle;
  if (int failed = fs.open(path, FileAccess::Read, FileShare::DenyNone, false, handle))
    return failed;
  RecordFileImpl file(fs, path, std::move(handle), FileAccess::Read, FileShare::DenyNone);
  if (int failed = readHeaderAtOpen(file)) return failed;
  // One operation: the reader slot it holds keeps writers from committing
  // until the pass is over, so it reads one state of the file.
  return guarded(file, false, [&] {
    changeCounter = file.header.changeCounter;
    if (!file.rootPending) file.forEachRecordBetween(after, below, each);
    return 0;
  });
}

int RecordFile::findSuccessor(std::string_view key, std::optional<Record> &record) {
  return search(*impl_, record, [&](Record &out) { return impl_->findSuccessor(key, out); });
}

int RecordFile::findPredecessor(std::string_view key, std::optional<Record> &record) {
  return search(*impl_, record, [&](Record &out) { return impl_->findPredecessor(key, out); });
}

int RecordFile::insert(std::string_view header, std::string_view data) {
  return guarded(*impl_, true, [&] {
    impl_->insert(header, data);
    return 0;
  });
}

int RecordFile::remove(std::string_view header) {
  return guarded(*impl_, true, [&] { return impl_->remove(header) ? 0 : err::RecordNotFound; });
}

int RecordFile::replaceData(std::string_view header, std::string_view data) {
  return guarded(*impl_, true,
                 [&] { return impl_->replaceData(header, data) ? 0 : err::RecordNotFound; });
}

int RecordFile::commit() {
  return guarded(*impl_, false, [&] { return impl_->commit(); });
}

int RecordFile::discard() {
  return guarded(*impl_, false, [&] { return impl_->discardChanges(); });
}

int RecordFile::holdAccess() {
  RecordFileImpl &file = *impl_;
  if (file.writable()) return 0;
  if (file.accessHolds > 0) {
    ++file.accessHolds;
    return 0;
  }
  if (file.failure) return err::FileSystemError;
  file.giveWayToWriter();
  if (int failed = file.beginAccess()) return failed;
  file.accessHolds = 1;
  if (int failed = guarded(file, false, [&] { return file.refreshHeader(); })) {
    releaseAccess();
    return failed;
  }
  return 0;
}

void RecordFile::releaseAccess() {
  RecordFileImpl &file = *impl_;
  if (file.accessHolds > 0 && --file.accessHolds == 0) file.endAccess();
}

int RecordFile::lockNumber(std::uint32_t number) {
  return impl_->file->lock(kLockBase + kNumberLockBase + number, 1);
}

int RecordFile::unlockNumber(std::uint32_t number) {
  return impl_->file->unlock(kLockBase + kNumberLockBase + number, 1);
}

} // namespace rl
