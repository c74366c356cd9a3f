#pragma once
// The open-file object behind RecordFile: header image, page cache (with the
// changed list and temporary page numbers) and the log map, with the tree operations
// (record_tree.cpp), the commit and log recovery (record_commit.cpp), disk
// access and locks (record_disk.cpp).
//
// Internal functions report damage by throwing ConsistencyFailure and
// operating-system write errors by returning their number; the public entry
// points of RecordFile turn both into error codes.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/file.h"
#include "recordfile/file_header.h"
#include "recordfile/leaf_memo.h"
#include "recordfile/log_check.h"
#include "recordfile/page_cache.h"
#include "recordfile/page_codec.h"
#include "recordfile/record_file.h"
#include "recordfile/slot_allocator.h"

namespace rl {

// Byte-range lock slots, at this offset plus the slot number.
inline constexpr std::uint64_t kLockBase = 0x80000000u;
inline constexpr std::uint64_t kReaderSlots = 1023;
inline constexpr std::uint64_t kWriterSlot = 1023;
inline constexpr std::uint64_t kNumberLockBase = 1024 + 1;
// A commit gathers neighbouring pages into writes of up to this size.
inline constexpr std::size_t kLargestWrite = 1u << 20;

class RecordFileImpl {
public:
  RecordFileImpl(FileSystem &fs, std::string path, std::unique_ptr<File> file, FileAccess access,
                 FileShare share);

  bool writable() const;
  // Another process may write: take the writer lock or a reader slot for each
  // operation and re-read the header when its change counter grew.
  bool othersMayWrite() const;
  bool othersMayRead() const;

  // --- disk (record_disk.cpp)
  // Reads the header at open; handles a zero-length file and an armed log
  // (replayed when writable, else mapped). 0, 36 or an operating-system error.
  int loadHeader();
  // Before an operation of a file shared with writers: re-reads the header
  // when the change counter on disk grew.
  int refreshHeader();
  // Reads pages of `size` bytes from offset on, at least one and up to upTo
  // bytes of them, into a buffer kept for the purpose; the view holds the
  // whole pages read and lasts until the next read. Throws check 2172 (not
  // even one page), 2277 or 2272.
  std::string_view readPages(std::uint64_t offset, std::size_t size, std::size_t upTo);
  // Reads up to length bytes; got tells how many. Operating-system error or 0.
  int readSome(std::uint64_t offset, std::size_t length, std::string &out);
  int writeBlock(std::uint64_t offset, std::string_view bytes);
  int lockWait(std::uint64_t offset, std::uint64_t length);
  // Holds the lock the protocol asks for around one operation.
  int beginAccess();
  void endAccess();
  // Before a reader takes a slot for a batch: while a writer holds the
  // writer lock (it may be waiting to commit), waits for it to finish.
  void giveWayToWriter();

  // --- pages and tree (record_tree.cpp)
  // The page with its records decoded.
  Page *load(std::int64_t number);
  // The page as cached: a leaf may still be in its stored form.
  // visit, given with expanded, is called for each record of a stored leaf
  // while its expansion is checked.
  Page *fetch(std::int64_t number, std::string *expanded = nullptr,
              const RecordVisit *visit = nullptr);
  // Checks a page's image as read (in `stored`) and makes it the page.
  void admit(Page &page, std::string *expanded, const RecordVisit *visit = nullptr);
  void decode(Page *page);
  Page *child(Page *parent, std::size_t index, bool decodeLeaf = true);
  Page *newPage(std::uint8_t level);
  void ensureRoot();

  struct Step {
    Page *page;
    std::size_t index; // the child taken on an index page
  };
  using Path = std::vector<Step>;
  // The path to the leaf for key; searches leave the leaf undecoded.
  Path descend(std::string_view key, bool decodeLeaf = true);

  // Searches fill `out` (reusing its storage) and tell whether they found one.
  bool findExact(std::string_view header, Record &out);
  bool findSuccessor(std::string_view key, Record &out);
  bool findPredecessor(std::string_view key, Record &out);
  void forEachRecordBetween(std::string_view after, std::string_view below,
                            const std::function<void(std::string_view)> &each);
  void insert(std::string_view header, std::string_view data);
  bool remove(std::string_view header);
  bool replaceData(std::string_view header, std::string_view data);

  // Gives page a new number and points its parent (or the header's root) at it.
  void repoint(Page *page, std::int64_t number);
  // The header of a page's first record, from its records or its image.
  std::string firstHeaderOf(const Page &page);
  // The allocator's page move.
  void movePage(std::int64_t from, std::int64_t to);
  SlotAllocator allocator();

  // --- commit (record_commit.cpp)
  int commit();
  // Drops every change and cached page and reads the header again.
  int discardChanges();
  // Replays an armed log; the file is writable. A damaged log is left as it
  // is: 90.
  int replayLog();
  // Fills logMap from an armed log for a reader that does not replay, and
  // takes the logged header. 90 for a damaged log.
  int mapLog();
  PendingLog pendingLog();

  FileSystem &fs;
  std::string path;
  std::unique_ptr<File> file;
  FileAccess access;
  FileShare share;
  int uses = 1;
  FileHeader header;
  // A zero-length file: the first access creates the root page.
  bool rootPending = false;
  // Nothing has ever been written: the first commit writes an empty header
  // first, so a stop leaves a valid (empty) record file.
  bool diskEmpty = false;
  // The first-write watcher was told of this open's first commit.
  bool firstWriteTold = false;
  int failure = 0;
  PageCache cache;
  // Own file offset of a logged page -> position of its copy in the log.
  std::map<std::uint64_t, std::uint64_t> logMap;
  std::unique_ptr<char[]> pageBuffer; // readPages(), as large as its largest read
  std::size_t pageBufferSize = 0;
  std::uint64_t heldLock = 0; // lock offset held for the running operation
  std::uint64_t heldLength = 0;
  // holdAccess() calls not yet released: while above 0, the lock taken and
  // the header read by the first stay for every operation.
  int accessHolds = 0;

private:
  // Changes whenever a record is inserted or removed or a page leaves memory
  // or changes its number: a path taken under one stamp holds while it lasts.
  std::pair<std::uint64_t, std::uint64_t> treeStamp() const { return {shape_, cache.generation()}; }
  struct Finger {
    std::uint64_t serial = 0; // of the page it reads; 0: none
    std::int64_t page = 0;
    std::uint64_t lastUsed = 0;
    StoredRecords records;
    // How the leaf was reached, under which stamp (empty: not known).
    Path path;
    std::pair<std::uint64_t, std::uint64_t> stamp;
    // The leaf's records area expanded, when records reads it.
    std::string area;
  };
  bool successorIn(std::string_view key, Record &out);
  // The first record of a leaf at or above key (above it when after).
  bool boundIn(Page &leaf, std::string_view key, bool after, Record &out);
  const StoredIndex *indexFor(Page &leaf);
  Finger &fingerFor(const Page &leaf, std::string_view key, bool after);
  // The finger of the leaf the path ends in, which remembers the path.
  Finger &fingerOnPath(const Path &path, std::string_view key, bool after);
  bool scan(StoredRecords &records, std::string_view key, bool after, Record &out);
  bool successorNearFinger(std::string_view key, Record &out, bool &found);
  // The search from a finger standing at or below key, on to the next leaf
  // when its own holds nothing above key.
  bool continueFrom(Finger &finger, std::string_view key, Record &out, bool &found);
  // Where the records of indexed stored leaves lie, noted when a leaf gets
  // its index: exact searches that come back to such leaves in no order (the
  // data reads of a key walk, reads by number) go straight to the leaf's
  // index while no record was inserted or removed and no indexed leaf left
  // memory, changed its number or was decoded since they were noted (pages
  // without an index, such as the key leaves a walk passes, may come and
  // go). Then a noted page is still the one loaded (the same serial) and
  // still holds the noted index, so a hit reads neither the page nor its
  // place in the recency order: a page read only that way is evicted in the
  // order it was loaded.
  LeafMemo leafOf_;
  std::tuple<std::uint64_t, std::uint64_t, std::uint64_t> leafOfStamp_{~0ull, ~0ull, ~0ull};
  std::uint64_t indexesDropped_ = 0; // grows when an indexed leaf is decoded
  // Starts a new memo epoch when any of those happened since the last use.
  void followTreeStamp();
  void noteLeafOf(Page &leaf);
  // Where header was noted; false if it was not.
  bool leafOf(std::string_view header, LeafMemo::Leaf &noted);
  bool firstAfterLeaf(Path &path, std::string_view key, Record &out, bool &found);
  // The depth of the last index page on the path with a child after the one
  // taken, or path.size() when the path ends in the last leaf.
  static std::size_t branchAfter(const Path &path);
  // Moves the path from its leaf to the next one, through the index page at
  // depth d (from branchAfter), and gives that leaf.
  Page *nextLeaf(Path &path, std::size_t d, std::string *expanded,
                 const RecordVisit *visit = nullptr);
  // An expanded records area not in use, kept for its storage.
  std::string spareArea_;
  Finger fingers_[4];
  // The finger the last successor was read through (it stands on it).
  Finger *stepFinger_ = nullptr;
  // The last descent, reused for the same key while no record was inserted
  // or removed and no page left memory (a search, then the change of the
  // same record).
  std::uint64_t shape_ = 0; // grows with every insert and remove
  std::string lastKey_;
  Path lastPath_;
  std::pair<std::uint64_t, std::uint64_t> lastStamp_{~0ull, ~0ull};
  std::uint64_t fingerUses_ = 0;
  std::uint64_t loads_ = 0; // pages read from disk, for their serials
  bool predecessorIn(std::string_view key, Record &out);
  // Changed leaves idle for a while are held as their built image until
  // written or touched again; runs each time kCompactionStep more pages changed.
  void compactIdleLeaves();
  std::size_t compactedAt_ = 0; // changed pages at the last compaction
  void splitUpward(Path &path, std::size_t depth);
  void growRoot(Path &path);
  std::vector<Page *> splitPieces(Page *page);
  Page *halve(Page *page);
  void firstRecordChanged(Path &path, std::size_t depth);
  void freePage(Page *page);
  void placeChangedPages(std::size_t from);
  int writeCommit(const FileHeader &old);
  // Writes pages at their own offsets, in offset order (which sorts pages).
  int writePagesInPlace(std::vector<Page *> &pages);
  // Writes pieces one after the other from offset on, in one write.
  int writeGathered(std::uint64_t offset, const std::vector<std::string_view> &pieces);
  // The bytes of the last gathered write, kept for their storage.
  std::string gathered_;
  int disarm();
};

} // namespace rl
