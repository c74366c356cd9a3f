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

// The stored key records of keys from..to-1 of a table lie above `after`
// and below `below`: every key record of key k begins with the table's
// prefix and k, and is shorter than the longest record.
struct KeyRange {
  std::string after, below;
  std::size_t keyAt; // where a key record's key number is
  explicit KeyRange(std::uint32_t table, std::uint8_t from = 0,
                    std::uint8_t to = kind::LastKeyNumber + 1)
      : after(tablePrefix(table)), below(after), keyAt(after.size()) {
    if (from > 0) {
      after.push_back(static_cast<char>(from - 1));
      after.append(kMaxRecordLength, '\xFF');
    }
    below.push_back(static_cast<char>(to));
  }
  // Adds a stored key record to the sums of its key.
  void sum(KeySums &sums, std::string_view bytes) const {
    const auto k = static_cast<std::uint8_t>(bytes[keyAt]);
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
  for (KeySums &sums : sums_)
    sums.assign(t.declaration.keys.size(), 0);
  ending_ = false;
  failure_ = nullptr;
  try {
    for (std::size_t i = 0; i < kTallyThreads; ++i)
      threads_[i] =
          std::jthread([this, &sums = sums_[i]](std::stop_token stop) { run(stop, sums); });
  } catch (const std::system_error &) {
    // Fewer threads to be had; with none, the walk hashes each record as it
    // reads it.
  }
}

void KeyHashing::hash(std::string_view image, std::uint32_t recno, std::string &keyBytes,
                      KeySums &sums) {
  const TableContext t{*file_, table_, *declaration_, collation_};
  forEachKeyRecord(t, image, recno, keyBytes,
                   [&](std::size_t k, std::string_view bytes) { sums[k] += hashOf(bytes); });
}

void KeyHashing::add(std::string_view image, std::uint32_t recno) {
  if (!threads_[0].joinable()) return hash(image, recno, keyBytes_, sums_[0]);
  filling_.images.append(image);
  filling_.recnos.push_back(recno);
  if (filling_.recnos.size() == kBatchRecords) handOver();
}

void KeyHashing::handOver() {
  std::unique_lock lock(mutex_);
  room_.wait(lock, [&] { return pending_.size() < kPendingBatches || failure_; });
  if (failure_) { // a thread is gone; end() tells why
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

void KeyHashing::run(std::stop_token stop, KeySums &sums) {
  try {
    hashBatches(stop, sums);
  } catch (...) {
    // Out of memory: the walk's end raises it as the walk itself would.
    const std::lock_guard lock(mutex_);
    failure_ = std::current_exception();
    room_.notify_one();
  }
}

void KeyHashing::hashBatches(std::stop_token stop, KeySums &sums) {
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
      hash(std::string_view(batch.images).substr(i * size, size), batch.recnos[i], keyBytes, sums);
    batch.images.clear();
    batch.recnos.clear();
    lock.lock();
    spare_.push_back(std::move(batch));
  }
}

KeySums KeyHashing::end() {
  if (threads_[0].joinable()) {
    if (!filling_.recnos.empty()) handOver();
    {
      const std::lock_guard lock(mutex_);
      ending_ = true;
    }
    work_.notify_all();
    for (std::jthread &thread : threads_)
      if (thread.joinable()) thread.join();
    dropBatches();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }
  KeySums total = std::move(sums_[0]);
  for (std::size_t i = 1; i < kTallyThreads; ++i)
    for (std::size_t k = 0; k < total.size(); ++k)
      total[k] += sums_[i][k];
  return total;
}

void KeyHashing::cancel() {
  for (std::jthread &thread : threads_)
    thread.request_stop();
  for (std::jthread &thread : threads_)
    thread = {}; // joins it
  dropBatches();
}

void KeyHashing::dropBatches() {
  filling_ = {};
  pending_.clear();
  spare_.clear();
}

void CommittedKeyPass::begin(const TableContext &t, std::uint8_t from, std::uint8_t to) {
  cancel();
  sums_.assign(t.declaration.keys.size(), 0);
  try {
    start(t, from, to);
  } catch (const std::system_error &) {
    // No thread to be had: the walk's end does the pass.
  }
}

void CommittedKeyPass::start(const TableContext &t, std::uint8_t from, std::uint8_t to) {
  thread_ = std::jthread([this, &fs = t.file.fileSystem(), path = t.file.path(),
                          range = KeyRange(t.table, from, to)](std::stop_token stop) {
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
  if (t.file.hasChanges()) return;
  const std::size_t keys = t.declaration.keys.size();
  for (std::size_t i = 0; i < kTallyThreads; ++i) {
    const auto from = static_cast<std::uint8_t>(i * keys / kTallyThreads);
    const auto to = i + 1 < kTallyThreads
                        ? static_cast<std::uint8_t>((i + 1) * keys / kTallyThreads)
                        : static_cast<std::uint8_t>(kind::LastKeyNumber + 1);
    committed_[i].begin(t, from, to);
  }
}

void KeyTally::stop() {
  armed_ = false;
  hashing_.cancel();
  for (CommittedKeyPass &pass : committed_)
    pass.cancel();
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

std::optional<KeySums> KeyTally::committedSums() {
  std::optional<KeySums> total;
  bool whole = true;
  for (CommittedKeyPass &pass : committed_) {
    const std::optional<KeySums> share = pass.end(changeCounter_);
    whole = whole && share;
    if (!whole) continue; // the others are joined all the same
    if (!total) {
      total = share;
      continue;
    }
    for (std::size_t k = 0; k < total->size(); ++k)
      (*total)[k] += (*share)[k];
  }
  if (!whole) return std::nullopt;
  return total;
}

int KeyTally::finish(const TableContext &t) {
  if (!std::exchange(armed_, false)) return 0;
  KeySums given = hashing_.end();
  std::optional<KeySums> stored = committedSums();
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
