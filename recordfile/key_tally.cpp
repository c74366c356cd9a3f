// Summing the key records a walk's data records give against the stored ones.
#include "recordfile/key_tally.h"

#include <functional>
#include <system_error>
#include <utility>

#include "recordfile/record_file.h"
#include "recordfile/record_kinds.h"
#include "recordfile/table_store.h"

namespace rl {

namespace {

// Records handed to the hashing thread at a time, and batches waiting for
// it at most (the walk waits beyond that, so copies do not pile up).
constexpr std::size_t kBatchRecords = 128;
constexpr std::size_t kPendingBatches = 8;

// A hash of a key record's bytes, its bits mixed once more so that sums of
// different sets of records differ.
std::uint64_t hashOf(std::string_view bytes) {
  std::uint64_t h = std::hash<std::string_view>{}(bytes);
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  return h ^ (h >> 33);
}

// Every stored key record of a table lies between its prefix and the prefix
// followed by the kind after the last key number.
struct KeyRange {
  std::string after, below;
  explicit KeyRange(std::uint32_t table) : after(tablePrefix(table)), below(after) {
    below.push_back(static_cast<char>(kind::LastKeyNumber + 1));
  }
  // Adds a stored key record to the sums of its key.
  void sum(KeySums &sums, std::string_view bytes) const {
    const auto k = static_cast<std::uint8_t>(bytes[after.size()]);
    if (k < sums.size()) sums[k] += hashOf(bytes);
  }
};

// Thrown into the committed pass to end it early.
struct PassCancelled {};

} // namespace

void KeyHashing::begin(const TableContext &t) {
  cancel();
  file_ = &t.file;
  table_ = t.table;
  declaration_ = &t.declaration;
  collation_ = t.collation;
  sums_.assign(t.declaration.keys.size(), 0);
  ending_ = false;
  failure_ = nullptr;
  try {
    thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
  } catch (const std::system_error &) {
    // No thread to be had: the walk hashes each record as it reads it.
  }
}

void KeyHashing::hash(std::string_view image, std::uint32_t recno, std::string &keyBytes) {
  const TableContext t{*file_, table_, *declaration_, collation_};
  forEachKeyRecord(t, image, recno, keyBytes,
                   [&](std::size_t k, std::string_view bytes) { sums_[k] += hashOf(bytes); });
}

void KeyHashing::add(std::string_view image, std::uint32_t recno) {
  if (!thread_.joinable()) return hash(image, recno, keyBytes_);
  filling_.images.append(image);
  filling_.recnos.push_back(recno);
  if (filling_.recnos.size() == kBatchRecords) handOver();
}

void KeyHashing::handOver() {
  std::unique_lock lock(mutex_);
  room_.wait(lock, [&] { return pending_.size() < kPendingBatches || failure_; });
  if (failure_) { // the thread is gone; end() tells why
    filling_.images.clear();
    filling_.recnos.clear();
    return;
  }
  pending_.push_back(std::move(filling_));
  filling_ = {};
  if (!spare_.empty()) {
    filling_ = std::move(spare_.back());
    spare_.pop_back();
  }
  work_.notify_one();
}

void KeyHashing::run(std::stop_token stop) {
  try {
    hashBatches(stop);
  } catch (...) {
    // Out of memory: the walk's end raises it as the walk itself would.
    const std::lock_guard lock(mutex_);
    failure_ = std::current_exception();
    room_.notify_one();
  }
}

void KeyHashing::hashBatches(std::stop_token stop) {
  const std::size_t size = declaration_->recordSize;
  std::string keyBytes;
  std::unique_lock lock(mutex_);
  while (work_.wait(lock, stop, [&] { return !pending_.empty() || ending_; }) &&
         !stop.stop_requested()) {
    if (pending_.empty()) return;
    Batch batch = std::move(pending_.front());
    pending_.erase(pending_.begin());
    room_.notify_one();
    lock.unlock();
    for (std::size_t i = 0; i < batch.recnos.size(); ++i)
      hash(std::string_view(batch.images).substr(i * size, size), batch.recnos[i], keyBytes);
    batch.images.clear();
    batch.recnos.clear();
    lock.lock();
    spare_.push_back(std::move(batch));
  }
}

KeySums KeyHashing::end() {
  if (thread_.joinable()) {
    if (!filling_.recnos.empty()) handOver();
    {
      std::lock_guard lock(mutex_);
      ending_ = true;
    }
    work_.notify_one();
    thread_.join();
    dropBatches();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }
  return std::move(sums_);
}

void KeyHashing::cancel() {
  thread_ = {}; // asks the thread to stop and joins it
  dropBatches();
}

void KeyHashing::dropBatches() {
  filling_ = {};
  pending_.clear();
  spare_.clear();
}

void CommittedKeyPass::begin(const TableContext &t) {
  cancel();
  sums_.assign(t.declaration.keys.size(), 0);
  try {
    start(t);
  } catch (const std::system_error &) {
    // No thread to be had: the walk's end does the pass.
  }
}

void CommittedKeyPass::start(const TableContext &t) {
  thread_ = std::jthread([this, &fs = t.file.fileSystem(), path = t.file.path(),
                          range = KeyRange(t.table)](std::stop_token stop) {
    try {
      result_ = RecordFile::forEachCommittedRecordBetween(
          fs, path, range.after, range.below,
          [&](std::string_view bytes) {
            if (stop.stop_requested()) throw PassCancelled{};
            range.sum(sums_, bytes);
          },
          changeCounter_);
    } catch (...) {
      // Cancelled, or out of memory outside the engine: the walk's end
      // does the pass itself, or the walk is unchecked anyway.
      result_ = -1;
    }
  });
}

std::optional<KeySums> CommittedKeyPass::end(std::uint32_t changeCounter) {
  if (!thread_.joinable()) return std::nullopt;
  thread_.join();
  if (result_ != 0 || changeCounter_ != changeCounter) return std::nullopt;
  return std::move(sums_);
}

void CommittedKeyPass::cancel() {
  thread_ = {}; // asks the thread to stop and joins it
}

void KeyTally::start(const TableContext &t) {
  stop();
  armed_ = true;
  changeCounter_ = t.file.changeCounter();
  last_ = 0;
  changes_.assign(t.declaration.keys.size(), 0);
  changedRecords_ = false;
  hashing_.begin(t);
  // The committed state is the walk's only while it holds no changes of its
  // own.
  if (!t.file.hasChanges()) committed_.begin(t);
}

void KeyTally::stop() {
  armed_ = false;
  hashing_.cancel();
  committed_.cancel();
}

void KeyTally::add(const TableContext &t, std::string_view image, std::uint32_t recno,
                   bool subtract) {
  forEachKeyRecord(t, image, recno, keyBytes_, [&](std::size_t k, std::string_view bytes) {
    const std::uint64_t h = hashOf(bytes);
    changes_[k] += subtract ? -h : h;
  });
}

void KeyTally::read(std::string_view image, std::uint32_t recno) {
  if (!armed_) return;
  hashing_.add(image, recno);
  last_ = recno;
}

void KeyTally::changed(const TableContext &t, std::string_view oldImage,
                       std::optional<std::string_view> newImage) {
  changedRecords_ = true;
  add(t, oldImage, last_, true);
  if (newImage) add(t, *newImage, last_, false);
}

int KeyTally::finish(const TableContext &t) {
  if (!std::exchange(armed_, false)) return 0;
  KeySums given = hashing_.end();
  std::optional<KeySums> stored = committed_.end(changeCounter_);
  // Another writer's commit during the walk: the records read are not one
  // state of the file.
  if (t.file.changeCounter() != changeCounter_) return 0;
  // The committed pass read the state the walk started from; once the walk
  // changed records, the stored ones are summed as they stand now.
  if (changedRecords_ || !stored) {
    const KeyRange range(t.table);
    stored.emplace(given.size(), 0);
    if (int e = t.file.forEachRecordBetween(
            range.after, range.below, [&](std::string_view bytes) { range.sum(*stored, bytes); }))
      return e;
  }
  for (std::size_t k = 0; k < given.size(); ++k)
    if (!isIndexKey(t.declaration.keys[k]) && (*stored)[k] != given[k] + changes_[k])
      return t.file.reportDamage(check::KeysDisagree);
  return 0;
}

} // namespace rl
