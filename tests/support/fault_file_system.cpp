// The in-memory fault-injecting file system; see the header for what is
// durable when and what each fault does.
#include "tests/support/fault_file_system.h"

#include "platform/file_errors.h"
#include "platform/file_share.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>

namespace rl::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A write (bytes at offset) or a truncate (to length offset, no bytes).
struct Change {
  bool truncate = false;
  std::uint64_t offset = 0;
  Bytes bytes;

  void applyTo(Bytes &file) const {
    if (truncate) {
      // A length beyond the end grows the file with zeros.
      file.resize(offset);
      return;
    }
    // A write past the end fills the gap with zeros: 4 bytes at offset 10 of a 6-byte file leave
    // bytes 6 to 9 zero.
    if (file.size() < offset + bytes.size()) file.resize(offset + bytes.size());
    std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(offset));
  }
};

// One entry for each live handle, added by open and removed by the handle's destructor. Later
// opens are checked against its access and share.
struct OpenEntry {
  std::uint64_t id;
  FileAccess access;
  FileShare share;
};

struct LockEntry {
  std::uint64_t owner;
  std::uint64_t start;
  std::uint64_t end; // exclusive
};

// The contents and sharing state of one file, held by the path map and by its open handles alike.
// Reads see current; a power loss falls back to durable plus whichever pending changes are kept.
// The pending list stays in the order the changes were made, because later ones may overlap
// earlier ones.
struct Node {
  Bytes durable;
  Bytes current;
  std::vector<Change> pending; // applied to current, not yet to durable
  std::vector<OpenEntry> opens;
  std::vector<LockEntry> locks;

  void makeDurable() {
    durable = current;
    pending.clear();
  }
};

// Needs an absolute path: "/data/a" gives "/data", and "/a" gives "/".
std::string parentOf(const std::string &path) {
  const auto slash = path.find_last_of('/');
  return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

struct FaultFileSystem::State {
  // The real file system may be used from several threads at once (the
  // record layer reads on one of its own while a walk goes on), so every
  // call of this one and of its files runs under this lock.
  std::recursive_mutex mutex;
  // The caller must keep the returned lock alive for the whole call. The mutex is recursive
  // because publish calls rename, and replacing a handle in open runs its destructor, while the
  // lock is already held.
  std::unique_lock<std::recursive_mutex> hold() { return std::unique_lock(mutex); }

  std::map<std::string, std::shared_ptr<Node>> files;
  std::set<std::string> directories{"/", "/data"};
  std::string currentDirectory = "/data";
  // Writes, flushes and truncates count, the one that meets the fault included. Creating,
  // removing, copying and renaming files do not count, take effect at once and survive a power
  // loss.
  std::uint64_t changes = 0;
  std::uint64_t faultAt = 0; // 0: no fault armed
  Fault fault = Fault::IoError;
  std::uint32_t seed = 0;
  bool powerLost = false;
  std::uint64_t nextOpenId = 1;

  std::string absolute(const std::string &path) const {
    // The path must not be empty. With the starting directory, "notes" becomes "/data/notes"; "."
    // and ".." are not resolved.
    return path.front() == '/' ? path : currentDirectory + "/" + path;
  }

  // Keeps a seeded choice of each file's pending changes, or none of them,
  // and of the sectors of a write torn by the power loss.
  void losePower(bool keepSome, Node *tornNode, const Change *torn) {
    // The files are walked in path order and the generator starts from the seed, so the same seed
    // and the same changes leave the same bytes.
    std::mt19937 random(seed);
    for (auto &[path, node] : files) {
      if (keepSome) {
        for (const Change &change : node->pending) {
          // Each change is drawn on its own, so a later write can survive while an earlier one is
          // lost. Those kept are applied in their original order.
          if (random() % 2 == 0) change.applyTo(node->durable);
        }
      }
      // The torn write is not in the pending list yet, since writeAt counts it before applying it,
      // so its surviving sectors go on last.
      if (torn && node.get() == tornNode) keepSectors(*torn, node->durable, random);
      node->current = node->durable;
      node->pending.clear();
    }
    powerLost = true;
  }

  static void keepSectors(const Change &write, Bytes &file, std::mt19937 &random) {
    constexpr std::uint64_t kSector = 512;
    const std::uint64_t end = write.offset + write.bytes.size();
    for (std::uint64_t at = write.offset; at < end;) {
      // Pieces end at multiples of 512 in the file, not in the write: 1000 bytes at offset 300
      // split into 300-511, 512-1023 and 1024-1299, and each is kept or dropped by its own draw.
      const std::uint64_t next = std::min(end, (at / kSector + 1) * kSector);
      if (random() % 2 == 0) {
        const auto from = write.bytes.begin() + static_cast<std::ptrdiff_t>(at - write.offset);
        Change{false, at, Bytes(from, from + static_cast<std::ptrdiff_t>(next - at))}.applyTo(file);
      }
      at = next;
    }
  }

  // Counts a change (the write, if it is one, of node); the fault it meets,
  // if any, after acting on power loss.
  std::optional<Fault> countChange(Node *node = nullptr, const Change *write = nullptr) {
    ++changes;
    // The counter is at least 1 here, so a faultAt of 0 never matches. An armed fault fires once,
    // as the counter then moves past it.
    if (changes != faultAt) return std::nullopt;
    // Plain PowerLoss drops all pending changes; the other two keep a choice of them. Tearing
    // needs a write: when it meets a flush or a truncate there is none, and it acts like
    // PowerLossKeepingSome.
    if (fault == Fault::PowerLoss || fault == Fault::PowerLossKeepingSome ||
        fault == Fault::PowerLossTearing)
      losePower(fault != Fault::PowerLoss, node,
                fault == Fault::PowerLossTearing ? write : nullptr);
    return fault;
  }

  // 0 when name is a file, else 2 when its directory exists and 3 when not.
  int lookUp(const std::string &name) const {
    if (files.count(name)) return 0;
    return directories.count(parentOf(name)) ? kFileNotFound : kPathNotFound;
  }

  // The checks copy and rename share: a source file and a target directory
  // that exist; source and target become absolute.
  int sourceAndTarget(const std::string &from, const std::string &to, std::string &source,
                      std::string &target) const {
    if (powerLost) return kDeviceFailure;
    if (from.empty() || to.empty()) return kInvalidName;
    source = absolute(from);
    target = absolute(to);
    // A missing source is reported before a missing target directory.
    if (const int missing = lookUp(source)) return missing;
    return directories.count(parentOf(target)) ? 0 : kPathNotFound;
  }

  // Any live handle counts, the caller's own included.
  bool openElsewhere(const std::string &path) const {
    const auto found = files.find(path);
    return found != files.end() && !found->second->opens.empty();
  }
};

namespace {

int faultError(Fault fault) {
  return fault == Fault::DiskFull || fault == Fault::ShortWrite ? kDiskFull : kDeviceFailure;
}

// One open of a file. The id ties it to its entry in the node's opens and to the locks it owns,
// and the shared pointers keep state and node alive even if the file system object goes first.
class FaultFile final : public File {
public:
  FaultFile(std::shared_ptr<FaultFileSystem::State> state, std::shared_ptr<Node> node,
            std::uint64_t id, FileAccess access)
      : state_(std::move(state)), node_(std::move(node)), id_(id), access_(access) {}

  // Closing gives up the share entry and the locks but does not flush: unflushed changes stay
  // pending on the node and can still be lost.
  ~FaultFile() override {
    const auto held = state_->hold();
    std::erase_if(node_->opens, [this](const OpenEntry &open) { return open.id == id_; });
    std::erase_if(node_->locks, [this](const LockEntry &lock) { return lock.owner == id_; });
  }

  int readAt(std::uint64_t offset, void *buffer, std::size_t length, std::size_t &got) override {
    const auto held = state_->hold();
    got = 0;
    if (state_->powerLost) return kDeviceFailure;
    if (!accessReads(access_)) return kAccessDenied;
    const Bytes &bytes = node_->current;
    // Reading at or past the end succeeds with got at 0, and a read across the end is cut: 20
    // bytes at offset 90 of a 100-byte file give 10.
    if (offset < bytes.size()) {
      got = static_cast<std::size_t>(std::min<std::uint64_t>(length, bytes.size() - offset));
      std::memcpy(buffer, bytes.data() + offset, got);
    }
    return 0;
  }

  int writeAt(std::uint64_t offset, const void *data, std::size_t length) override {
    const auto held = state_->hold();
    if (state_->powerLost) return kDeviceFailure;
    if (!accessWrites(access_)) return kAccessDenied;
    const auto *bytes = static_cast<const std::uint8_t *>(data);
    // The bytes are copied before the change is counted, so that a power loss has a write to tear.
    Change write{false, offset, Bytes(bytes, bytes + length)};
    // A fault strikes before the write reaches current, so the failed write leaves nothing there,
    // except that ShortWrite stores the first half, rounded down: 500 bytes of 1001. That half is
    // pending like any other write.
    if (const auto fault = state_->countChange(node_.get(), &write)) {
      if (*fault == Fault::ShortWrite) change({false, offset, Bytes(bytes, bytes + length / 2)});
      return faultError(*fault);
    }
    change(std::move(write));
    return 0;
  }

  int flush() override {
    const auto held = state_->hold();
    if (state_->powerLost) return kDeviceFailure;
    // A fault here returns before anything is made durable, so the pending changes stay at risk.
    if (const auto fault = state_->countChange()) return faultError(*fault);
    // This covers the whole file, including writes made through other handles.
    node_->makeDurable();
    return 0;
  }

  int truncate(std::uint64_t length) override {
    const auto held = state_->hold();
    if (state_->powerLost) return kDeviceFailure;
    if (!accessWrites(access_)) return kAccessDenied;
    if (const auto fault = state_->countChange()) return faultError(*fault);
    change({true, length, {}});
    return 0;
  }

  int size(std::uint64_t &length) override {
    const auto held = state_->hold();
    if (state_->powerLost) return kDeviceFailure;
    length = node_->current.size();
    return 0;
  }

  int lock(std::uint64_t offset, std::uint64_t length) override {
    const auto held = state_->hold();
    if (state_->powerLost) return kDeviceFailure;
    // An empty range is granted without an entry, so it can block nobody.
    if (length == 0) return 0;
    const std::uint64_t end = offset + length;
    for (const LockEntry &held : node_->locks) {
      // Ends are exclusive, so 0-10 and 10-20 do not clash. Locks of the same handle never
      // conflict with each other, and reads and writes do not consult locks at all.
      if (held.owner != id_ && held.start < end && offset < held.end) return kLockBusy;
    }
    node_->locks.push_back({id_, offset, end});
    return 0;
  }

  // Cuts the range out of this open's locks, splitting a lock that covers it.
  int unlock(std::uint64_t offset, std::uint64_t length) override {
    const auto held = state_->hold();
    if (state_->powerLost) return kDeviceFailure;
    const std::uint64_t end = offset + length;
    std::vector<LockEntry> kept;
    for (const LockEntry &held : node_->locks) {
      // Locks of other handles, and own locks that do not touch the range, stay as they are.
      if (held.owner != id_ || held.end <= offset || end <= held.start) {
        kept.push_back(held);
        continue;
      }
      // Unlocking 40-60 out of a lock on 0-100 leaves 0-40 and 60-100; a lock wholly inside the
      // range leaves neither piece.
      if (held.start < offset) kept.push_back({id_, held.start, offset});
      if (end < held.end) kept.push_back({id_, end, held.end});
    }
    node_->locks = std::move(kept);
    return 0;
  }

private:
  void change(Change made) {
    // Must come before the move below, which takes the bytes away.
    made.applyTo(node_->current);
    node_->pending.push_back(std::move(made));
  }

  std::shared_ptr<FaultFileSystem::State> state_;
  std::shared_ptr<Node> node_;
  std::uint64_t id_;
  FileAccess access_;
};

} // namespace

FaultFileSystem::FaultFileSystem() : state_(std::make_shared<State>()) {}
FaultFileSystem::~FaultFileSystem() = default;

void FaultFileSystem::injectAt(std::uint64_t change, Fault fault, std::uint32_t seed) {
  const auto held = state_->hold();
  // Counted from now: 1 strikes the next change. Arming again replaces the earlier fault.
  state_->faultAt = state_->changes + change;
  state_->fault = fault;
  state_->seed = seed;
}

std::uint64_t FaultFileSystem::changes() const {
  const auto held = state_->hold();
  return state_->changes;
}
bool FaultFileSystem::powerLost() const {
  const auto held = state_->hold();
  return state_->powerLost;
}

// Gives a separate file system holding what a restart would find: the durable bytes alone, with no
// pending changes, opens, locks or fault, and with the power on. The nodes are copied, so work on
// the view does not reach this one.
std::unique_ptr<FaultFileSystem> FaultFileSystem::durableView() const {
  const auto held = state_->hold();
  auto view = std::make_unique<FaultFileSystem>();
  view->state_->directories = state_->directories;
  view->state_->currentDirectory = state_->currentDirectory;
  for (const auto &[path, node] : state_->files) {
    auto copy = std::make_shared<Node>();
    copy->durable = copy->current = node->durable;
    view->state_->files[path] = copy;
  }
  return view;
}

void FaultFileSystem::makeDirectory(const std::string &path) {
  const auto held = state_->hold();
  state_->directories.insert(state_->absolute(path));
}

std::vector<std::uint8_t> FaultFileSystem::contents(const std::string &path) const {
  const auto held = state_->hold();
  const auto found = state_->files.find(state_->absolute(path));
  // Includes writes not yet flushed. A missing file and an empty one both give no bytes.
  return found == state_->files.end() ? Bytes{} : found->second->current;
}

std::vector<std::string> FaultFileSystem::fileNames() const {
  const auto held = state_->hold();
  std::vector<std::string> names;
  for (const auto &[name, node] : state_->files)
    names.push_back(name);
  return names;
}

int FaultFileSystem::open(const std::string &path, FileAccess access, FileShare share, bool create,
                          std::unique_ptr<File> &file) {
  const auto held = state_->hold();
  // Releases a handle the caller still holds in this pointer, so that reopening through it does
  // not conflict with its own earlier open.
  file.reset();
  if (state_->powerLost) return kDeviceFailure;
  if (path.empty()) return kInvalidName;
  const std::string name = state_->absolute(path);
  if (state_->directories.count(name)) return kAccessDenied;
  auto found = state_->files.find(name);
  // A file is created only when the name is missing; create leaves the contents of an existing
  // file alone.
  if (found == state_->files.end()) {
    if (!state_->directories.count(parentOf(name))) return kPathNotFound;
    if (!create) return kFileNotFound;
    found = state_->files.emplace(name, std::make_shared<Node>()).first;
  }
  Node &node = *found->second;
  for (const OpenEntry &held : node.opens) {
    if (opensConflict(held.access, held.share, access, share)) return kAccessDenied;
  }
  // Ids are not reused, so a closing handle cannot remove the entries of a later one.
  const std::uint64_t id = state_->nextOpenId++;
  node.opens.push_back({id, access, share});
  file = std::make_unique<FaultFile>(state_, found->second, id, access);
  return 0;
}

int FaultFileSystem::remove(const std::string &path) {
  const auto held = state_->hold();
  if (state_->powerLost) return kDeviceFailure;
  if (path.empty()) return kInvalidName;
  const std::string name = state_->absolute(path);
  if (const int missing = state_->lookUp(name)) return missing;
  if (state_->openElsewhere(name)) return kAccessDenied;
  state_->files.erase(name);
  return 0;
}

int FaultFileSystem::copy(const std::string &from, const std::string &to) {
  const auto held = state_->hold();
  std::string source;
  std::string target;
  if (const int refused = state_->sourceAndTarget(from, to, source, target)) return refused;
  // Copying a file onto itself succeeds without touching it, even while it is open.
  if (source == target) return 0;
  if (state_->directories.count(target) || state_->openElsewhere(target)) return kAccessDenied;
  auto copy = std::make_shared<Node>();
  // The copy takes the source's unflushed writes too and counts as durable at once, so it can
  // outlast those same writes in the source. The source may be open.
  copy->durable = copy->current = state_->files[source]->current;
  state_->files[target] = copy;
  return 0;
}

int FaultFileSystem::rename(const std::string &from, const std::string &to) {
  const auto held = state_->hold();
  std::string source;
  std::string target;
  if (const int refused = state_->sourceAndTarget(from, to, source, target)) return refused;
  if (state_->openElsewhere(source) || state_->openElsewhere(target)) return kAccessDenied;
  // Holding the node keeps it alive across the erase. Erasing before storing also lets a rename
  // onto the same name keep the file. Pending changes move with the node, and an existing target
  // is replaced.
  auto node = state_->files[source];
  state_->files.erase(source);
  state_->files[target] = node;
  return 0;
}

int FaultFileSystem::publish(const std::string &from, const std::string &to) {
  const auto held = state_->hold();
  if (state_->powerLost) return kDeviceFailure;
  // Unlike rename, this refuses an existing target. The lock is held over both the check and the
  // rename, so no other thread can create the target in between. An empty target is left for
  // rename to refuse.
  if (!to.empty() && state_->files.count(state_->absolute(to))) return kAlreadyExists;
  return rename(from, to);
}

bool FaultFileSystem::exists(const std::string &path) {
  const auto held = state_->hold();
  // After a power loss nothing exists, whatever the maps still hold.
  if (state_->powerLost || path.empty()) return false;
  const std::string name = state_->absolute(path);
  return state_->files.count(name) || state_->directories.count(name);
}

bool FaultFileSystem::isDirectory(const std::string &path) {
  const auto held = state_->hold();
  return !state_->powerLost && !path.empty() && state_->directories.count(state_->absolute(path));
}

std::string FaultFileSystem::currentDirectory() {
  const auto held = state_->hold();
  return state_->currentDirectory;
}

} // namespace rl::test
