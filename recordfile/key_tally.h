#pragma once
// A walk in record-number order that reads a table from its first record to
// its last also checks that the key records agree with the data: it sums a
// hash of the key records each data record gives, and at the end sums the
// key records actually stored the same way. A data record changed on disk
// (a flipped byte in a keyed field) then no longer matches its key records
// and the walk ends with damage (90) instead of handing out the changed
// record as sound. Changes the walk makes to the record it stands on (a load
// that re-links or purges) are followed; anything else that moves the walk,
// or another writer's commit during it, leaves the walk unchecked.
//
// Both sums are made on threads of their own while the walk reads on: the
// key records of the records read are built and hashed from copies of their
// images, and the stored key records are summed from the file as committed,
// through an open of its own, when the walk starts from that state. Where
// that pass cannot serve (the file had uncommitted changes, the walk changed
// records, the pass could not open or read the file, or it read another
// state), the walk's end sums the stored key records through the table's
// own open, as the check always did.
#include <array>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "recordfile/collation.h"
#include "recordfile/key_upkeep.h"

namespace rl {

// Sums of key record hashes, by key number.
using KeySums = std::vector<std::uint64_t>;

// Threads each side of the check uses: the walk reads on its own thread
// about as fast as two of them sum.
inline constexpr std::size_t kTallyThreads = 2;

// Builds and hashes, on threads of its own, the key records of the record
// images handed to it, a batch at a time.
class KeyHashing {
public:
  void begin(const TableContext &t);
  void add(std::string_view image, std::uint32_t recno);
  // The sums of the key records of every image added.
  KeySums end();
  // Stops the thread; what it summed is dropped.
  void cancel();

private:
  struct Batch {
    std::string images;
    std::vector<std::uint32_t> recnos;
  };
  void hash(std::string_view image, std::uint32_t recno, std::string &keyBytes, KeySums &sums);
  void handOver();
  // Frees the batches' storage (the threads are joined).
  void dropBatches();
  void run(std::stop_token stop, KeySums &sums);
  void hashBatches(std::stop_token stop, KeySums &sums);

  // What the thread builds key records with, its own copies (the file is
  // never used by the building).
  RecordFile *file_ = nullptr;
  std::uint32_t table_ = 0;
  const TableDeclaration *declaration_ = nullptr;
  Collation collation_;

  Batch filling_;        // the walk's, not yet handed over
  std::string keyBytes_; // the walk's, when it hashes itself (no thread)
  std::mutex mutex_;
  std::condition_variable_any work_, room_;
  std::vector<Batch> pending_, spare_; // under mutex_
  bool ending_ = false;                // under mutex_
  std::exception_ptr failure_;         // under mutex_: what ended a thread
  // Each thread's sums, its own until it is joined; the walk's own in the
  // first when there is no thread.
  std::array<KeySums, kTallyThreads> sums_;
  std::array<std::jthread, kTallyThreads> threads_; // stopped and joined first when destroyed
};

// Sums, on a thread of its own, the stored key records of keys from..to-1
// of a table in the file as committed on disk.
class CommittedKeyPass {
public:
  void begin(const TableContext &t, std::uint8_t from, std::uint8_t to);
  // The sums when the pass read the committed state with that change
  // counter without error; nothing when it did not, or was not begun.
  std::optional<KeySums> end(std::uint32_t changeCounter);
  void cancel();

private:
  void start(const TableContext &t, std::uint8_t from, std::uint8_t to);

  int result_ = 0;
  std::uint32_t changeCounter_ = 0;
  KeySums sums_; // the thread's until it is joined
  std::jthread thread_;
};

class KeyTally {
public:
  // A walk from the first record begins.
  void start(const TableContext &t);
  // The walk was moved or the table changed in a way the sums cannot follow.
  void stop();
  // Whether the walk stands on record recno with the sums up to date.
  bool follows(std::uint32_t recno) const { return armed_ && recno == last_; }

  // The walk read the record with this image.
  void read(std::string_view image, std::uint32_t recno);
  // The record the walk stands on was changed (newImage) or deleted (none).
  void changed(const TableContext &t, std::string_view oldImage,
               std::optional<std::string_view> newImage);

  // The walk read the last record: 0 when the key records agree with the
  // records read (or the walk was not checked), else the damage's 90.
  int finish(const TableContext &t);

private:
  void add(const TableContext &t, std::string_view image, std::uint32_t recno, bool subtract);
  // The stored key records summed by the committed passes, when all of them
  // read the state the walk started from.
  std::optional<KeySums> committedSums();

  bool armed_ = false;
  std::uint32_t changeCounter_ = 0;
  std::uint32_t last_ = 0;
  // The followed changes: key records taken out and put in by the walk.
  KeySums changes_;
  bool changedRecords_ = false;
  std::string keyBytes_; // the key record being summed, its storage kept
  KeyHashing hashing_;
  std::array<CommittedKeyPass, kTallyThreads> committed_; // each a share of the keys
};

} // namespace rl
