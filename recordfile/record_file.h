#pragma once
// One open record file: a 512-byte header followed by pages that hold a single
// ordered tree of variable-length records, changed in memory and written by a
// two-phase commit through a log area, so that a stop at any moment leaves the
// old or the new state on disk, never a mixture.
//
// Guarantees:
// - One RecordFile object exists per (FileSystem, path); paths are compared
//   exactly (case-sensitive). Every open() adds a use, every close() removes
//   one; the last close commits, truncates the file at its end of data and
//   closes it.
// - Every call returns an error number: 0, an operating-system number from
//   FileSystem, err::InvalidDataFile (36) for a file that is not a record
//   file, err::InsufficientMemory (8), or err::FileSystemError (90) for a
//   failed consistency check. After a 90 the file carries a failure mark:
//   every later call except close() fails with 90 and the same check number,
//   and close() releases the file without committing.
// - A damaged file never makes a call crash or read out of bounds; it gives
//   36 or 90.
// - The empty record (header and data empty) that starts every tree is never
//   returned and can be neither inserted nor removed.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file.h"
#include "recordfile/error_text.h"
#include "recordfile/record_bytes.h"

namespace rl {

// The consistency checks a 90 can carry; fileErrorCode() gives the number.
namespace check {
inline constexpr int CompressedLiteralsTooLong = 522;
inline constexpr int CompressedRunTooLong = 530;
inline constexpr int DuplicateHeader = 706;
inline constexpr int RecordTooLong = 824;
inline constexpr int NumbersExhausted = 1173;
inline constexpr int SplitSingleRecord = 1364;
inline constexpr int StoredSizeNotClass = 1477;
inline constexpr int RecordsOverrunPage = 1602;
// A data record whose length is not the table's record size.
inline constexpr int RecordWrongLength = 1611;
// A table's key records are not the ones its data records give (a data
// record changed on disk), found at the end of a walk over every record.
inline constexpr int KeysDisagree = 1612;
inline constexpr int ImageAboveEstimate = 1659;
inline constexpr int PageTooLarge = 1678;
inline constexpr int PageOutsideBlocks = 1735;
inline constexpr int BlockTableInconsistent = 1781;
inline constexpr int ParentPointerInconsistent = 1891;
inline constexpr int PageMoveInconsistent = 1894;
// The tree's shape or order is broken: a child whose level is not one below
// its parent's (so a descent never meets a page twice), an index page without
// a separator for the key, records of a page out of order, or a neighbour
// record on the wrong side of the key.
inline constexpr int TreeShapeBroken = 1960;
// Phase 2 of a commit could not be finished; the armed log repairs the file
// at its next opening for writing.
inline constexpr int CommitUnfinished = 1990;
inline constexpr int ShortRead = 2172;
inline constexpr int ReadLengthNotAligned = 2272;
inline constexpr int ReadFailure = 2277;
inline constexpr int WriteLengthNotAligned = 2286;
} // namespace check

inline constexpr char kCorruptionText[] = "Possible data corruption in file";

// Longest record (header and data together).
inline constexpr std::size_t kMaxRecordLength = 15093;
// The last number next() may issue: the most significant byte stays below FE.
inline constexpr std::uint32_t kLastIssuableNumber = 0xFDFFFFFF;

// A record as the tree holds it: `bytes` is header followed by data.
struct Record {
  RecordBytes bytes;
  std::uint16_t headerLength = 0;

  std::string_view header() const { return bytes.substr(0, headerLength); }
  std::string_view data() const { return bytes.substr(headerLength); }
};

// Order of records: unsigned bytes of the common header length, then the
// shorter header first. Negative, zero or positive like memcmp.
int compareHeaders(std::string_view a, std::string_view b);

class RecordFileImpl;
class OpenRecordFile;

class RecordFile {
public:
  // Opens path (or shares the object already open for it). `create` creates
  // a missing operating-system file; a zero-length file is a new, empty
  // record file. A later open of a shared object that asks for write access
  // the object was opened without gets err::AccessDenied. When the file has
  // an armed log and is opened for writing, the log is replayed first.
  // `file` holds the new use; whatever it held before is closed first.
  [[nodiscard]] static int open(FileSystem &fs, const std::string &path, FileAccess access,
                                FileShare share, bool create, OpenRecordFile &file);

  const std::string &path() const;
  FileSystem &fileSystem() const;
  int useCount() const;
  bool writable() const;

  // Failure mark: 0 when not set, else the consistency check's number.
  int failureCheck() const;
  // Damage the layers above the container found (a data record of the
  // wrong length): a writable file is failure-marked with the check, as a
  // failed check inside the engine marks it. Returns 90.
  int reportDamage(int check);
  // The file error code text that goes with a 90: the check number in decimal.
  std::string fileErrorCode() const;

  // Header fields as held in memory.
  std::uint32_t lastIssuedNumber() const;
  std::uint32_t changeCounter() const;
  std::uint64_t endOfData() const;

  // Adds 1 to the last issued number and returns it (check 1173 when the
  // number would reach FE000000). The number stays used even when nothing
  // else changes; the next commit that writes pages carries it.
  [[nodiscard]] int nextNumber(std::uint32_t &number);

  // Searches; `record` is empty when there is no such record. Successor: the
  // first record whose header is greater than key. Predecessor: the last
  // record whose header is less than key.
  [[nodiscard]] int findExact(std::string_view header, std::optional<Record> &record);
  [[nodiscard]] int findSuccessor(std::string_view key, std::optional<Record> &record);
  [[nodiscard]] int findPredecessor(std::string_view key, std::optional<Record> &record);
  // Calls each(bytes) with the bytes (header, then data) of every record
  // whose header lies above `after` and below `below`, in order. The records
  // are read in place, leaf after leaf, without a search per record; the
  // bytes last only during the call. For a pass over a whole range (the
  // check of a table's key records).
  [[nodiscard]] int forEachRecordBetween(std::string_view after, std::string_view below,
                                         const std::function<void(std::string_view)> &each);
  // The same pass over the file at path as committed on disk, through an
  // open of its own (descriptor, reader slot and pages, all dropped when the
  // pass ends), shared with no RecordFile of this process: it may run on
  // another thread while the file's object goes on. It sees none of that
  // object's uncommitted changes; changeCounter tells the committed state it
  // read. An exception each throws ends the pass and leaves through this call.
  [[nodiscard]] static int forEachCommittedRecordBetween(
      FileSystem &fs, const std::string &path, std::string_view after, std::string_view below,
      const std::function<void(std::string_view)> &each, std::uint32_t &changeCounter);

  // Changes, held in memory until commit(). insert: check 706 when the
  // header exists, check 824 when header + data exceed kMaxRecordLength.
  // remove and replaceData give err::RecordNotFound (no mark) when no record
  // has that header. replaceData rewrites in place when the length stays the
  // same, else it removes and inserts the record.
  [[nodiscard]] int insert(std::string_view header, std::string_view data);
  [[nodiscard]] int remove(std::string_view header);
  [[nodiscard]] int replaceData(std::string_view header, std::string_view data);

  bool hasChanges() const;
  // Writes every changed page and the header. A write error before the log is
  // armed returns the operating-system number, drops the changes in memory
  // and re-reads the header: the file stays in its previous state.
  [[nodiscard]] int commit();
  // Drops every change and cached page and reads the header again.
  [[nodiscard]] int discard();

  // Keeps the reader slot a file open for reading takes for each operation
  // while others may write, with the header as read when taking it, from
  // holdAccess() to the matching releaseAccess(): a walk then locks and
  // re-reads the header once per batch of operations, not once per
  // operation. No writer commits while a reader holds a slot, so a batch
  // reads one state of the file; writers wait, so hold it for a bounded
  // batch only. Taking the slot first lets a writer that is waiting to
  // commit go ahead. Holds nest; on a file open for writing they do nothing.
  [[nodiscard]] int holdAccess();
  void releaseAccess();

  // Byte-range lock of a record or table number (single attempt; kLockBusy
  // when another open holds it).
  [[nodiscard]] int lockNumber(std::uint32_t number);
  [[nodiscard]] int unlockNumber(std::uint32_t number);

  RecordFile(const RecordFile &) = delete;
  RecordFile &operator=(const RecordFile &) = delete;
  ~RecordFile();

private:
  friend class OpenRecordFile;
  explicit RecordFile(std::unique_ptr<RecordFileImpl> impl);
  // Removes one use. The last use commits (unless failure-marked), truncates
  // the file at its end of data and takes the file out of the registry of
  // open files, which owns it and so frees it. A failure-marked file drops
  // its changes in memory and clears the mark.
  static int close(RecordFile &file);
  std::unique_ptr<RecordFileImpl> impl_;
};

// One use of an open record file, closed when the handle is destroyed or
// given another file. close() closes it now and gives the result, which a
// destruction cannot; the handle is empty afterwards. Several handles may
// hold uses of the same RecordFile.
class OpenRecordFile {
public:
  OpenRecordFile() = default;
  OpenRecordFile(OpenRecordFile &&other) noexcept : file_(std::exchange(other.file_, nullptr)) {}
  OpenRecordFile &operator=(OpenRecordFile &&other) noexcept {
    if (this != &other) {
      release();
      file_ = std::exchange(other.file_, nullptr);
    }
    return *this;
  }
  ~OpenRecordFile() { release(); }

  [[nodiscard]] int close() {
    return file_ ? RecordFile::close(*std::exchange(file_, nullptr)) : 0;
  }

  explicit operator bool() const { return file_ != nullptr; }
  RecordFile &operator*() const { return *file_; }
  RecordFile *operator->() const { return file_; }
  RecordFile *get() const { return file_; } // the shared object; two uses of a file compare equal

private:
  friend class RecordFile;
  // A close on destruction has no caller to tell: a failed commit leaves the
  // file as it was before the changes, which is what a dropped use means.
  void release() {
    if (file_) static_cast<void>(close());
  }
  RecordFile *file_ = nullptr;
};

} // namespace rl
