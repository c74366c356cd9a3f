// The real file system over POSIX calls.
//
// Linux has no sharing modes, so they are emulated with open-file-description
// locks (which conflict between two opens of one process as between two
// processes) on reserved bytes far above every offset the record lock
// protocol uses. Each open holds a shared lock on the marker of each access it
// has (reading, writing) and of each access it denies; a new open takes its
// markers first and then looks for a conflicting marker held by another open,
// dropping everything when it finds one. Taking before looking makes the rule
// hold even for two opens racing each other; a guard byte held during the step
// keeps such a race from refusing both.
//
// The descriptor is opened read-write whenever permissions allow, because
// shared locks need a readable and exclusive locks a writable descriptor; the
// access asked for is enforced here (reading or writing outside it is 5).
#include "platform/file.h"
#include "platform/file_errors.h"
#include "platform/file_share.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace rl {
namespace {

constexpr off_t kShareGuard = kReservedLockOffset;
enum ShareMarker : off_t { kReading = 1, kWriting = 2, kDenyingRead = 3, kDenyingWrite = 4 };
constexpr off_t kMarkerCount = 4;

int lockRange(int fd, short type, off_t start, off_t length, bool wait) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = start;
  range.l_len = length;
  while (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &range) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

// True when an open other than fd's holds any lock in the range.
bool lockedByOthers(int fd, off_t start, off_t length) {
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  range.l_start = start;
  range.l_len = length;
  if (::fcntl(fd, F_OFD_GETLK, &range) != 0) return false;
  return range.l_type != F_UNLCK;
}

bool descriptorReads(int flags) {
  return (flags & O_ACCMODE) != O_WRONLY;
}
bool descriptorWrites(int flags) {
  return (flags & O_ACCMODE) != O_RDONLY;
}

bool validName(const std::string &path) {
  return !path.empty() && path.find('\0') == std::string::npos;
}

std::string directoryOf(const std::string &path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes a created, removed or renamed directory entry durable.
void flushDirectoryOf(const std::string &path) {
  const int fd = ::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// True when an open of this layer, in any process, holds the file at path.
bool openElsewhere(const std::string &path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = lockedByOthers(fd, kShareGuard + kReading, kMarkerCount);
  ::close(fd);
  return held;
}

class PosixFile final : public File {
public:
  PosixFile(int fd, int descriptorFlags, FileAccess access, std::string path)
      : fd_(fd), descriptorFlags_(descriptorFlags), access_(access), path_(std::move(path)) {}
  ~PosixFile() override { ::close(fd_); } // also drops every lock of this open

  int readAt(std::uint64_t offset, void *buffer, std::size_t length, std::size_t &got) override {
    got = 0;
    if (!accessReads(access_)) return kAccessDenied;
    auto *bytes = static_cast<char *>(buffer);
    while (got < length) {
      const ssize_t n = ::pread(fd_, bytes + got, length - got, static_cast<off_t>(offset + got));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return error(errno);
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    return 0;
  }

  int writeAt(std::uint64_t offset, const void *data, std::size_t length) override {
    if (!accessWrites(access_)) return kAccessDenied;
    const auto *bytes = static_cast<const char *>(data);
    std::size_t done = 0;
    while (done < length) {
      const ssize_t n =
          ::pwrite(fd_, bytes + done, length - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return error(errno);
      if (n == 0) return kDiskFull;
      done += static_cast<std::size_t>(n);
    }
    return 0;
  }

  int flush() override {
    while (::fsync(fd_) != 0) {
      if (errno != EINTR) return error(errno);
    }
    return 0;
  }

  int truncate(std::uint64_t length) override {
    if (!accessWrites(access_)) return kAccessDenied;
    while (::ftruncate(fd_, static_cast<off_t>(length)) != 0) {
      if (errno != EINTR) return error(errno);
    }
    return 0;
  }

  int size(std::uint64_t &length) override {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) return error(errno);
    length = static_cast<std::uint64_t>(info.st_size);
    return 0;
  }

  // Exclusive where the descriptor can write; a descriptor that permissions
  // kept read-only can hold only a shared lock, which still keeps every
  // exclusive lock of other opens out.
  int lock(std::uint64_t offset, std::uint64_t length) override {
    if (length == 0) return 0;
    const short type = descriptorWrites(descriptorFlags_) ? F_WRLCK : F_RDLCK;
    const int result =
        lockRange(fd_, type, static_cast<off_t>(offset), static_cast<off_t>(length), false);
    if (result == EAGAIN || result == EACCES) return kLockBusy;
    return error(result);
  }

  int unlock(std::uint64_t offset, std::uint64_t length) override {
    if (length == 0) return 0;
    return error(
        lockRange(fd_, F_UNLCK, static_cast<off_t>(offset), static_cast<off_t>(length), false));
  }

private:
  int error(int errnoValue) const { return fileErrorFromErrno(errnoValue, path_); }

  int fd_;
  int descriptorFlags_;
  FileAccess access_;
  std::string path_;
};

bool permissionError(int error) {
  return error == EACCES || error == EROFS || error == EPERM;
}

// Opens the descriptor read-write when permissions allow, else with just the
// access asked for. Creates the file when create is set and it is missing.
int openDescriptor(const std::string &path, FileAccess access, bool create, int &fd, int &flags) {
  const int narrow = access == FileAccess::Read    ? O_RDONLY
                     : access == FileAccess::Write ? O_WRONLY
                                                   : O_RDWR;
  int error = 0;
  for (const int mode : {O_RDWR, narrow}) {
    flags = mode;
    // Not blocking keeps a named pipe from hanging the open; it is refused
    // below with everything else that is not a regular file.
    fd = ::open(path.c_str(), mode | O_NONBLOCK | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
    if (fd >= 0) {
      if (create) flushDirectoryOf(path);
      return 0;
    }
    error = errno;
    if (!permissionError(error)) break;
  }
  return fileErrorFromErrno(error, path);
}

// Takes the sharing markers of a new open and checks them against every
// other open; 0 when the open may go ahead, else 5 with nothing held.
int claimSharing(int fd, int flags, FileAccess access, FileShare share) {
  const bool guarded = descriptorWrites(flags) && lockRange(fd, F_WRLCK, kShareGuard, 1, true) == 0;
  // A descriptor that permissions kept write-only cannot hold shared locks;
  // its exclusive markers also keep out opens with the same access or sharing.
  const short markerType = descriptorReads(flags) ? F_RDLCK : F_WRLCK;
  struct Claim {
    bool wanted;
    off_t marker;
    off_t conflicting;
  };
  const Claim claims[] = {
      {accessReads(access), kReading, kDenyingRead},
      {accessWrites(access), kWriting, kDenyingWrite},
      {shareDeniesRead(share), kDenyingRead, kReading},
      {shareDeniesWrite(share), kDenyingWrite, kWriting},
  };
  bool conflict = false;
  for (const Claim &claim : claims) {
    if (claim.wanted && lockRange(fd, markerType, kShareGuard + claim.marker, 1, false) != 0)
      conflict = true;
  }
  for (const Claim &claim : claims) {
    if (claim.wanted && lockedByOthers(fd, kShareGuard + claim.conflicting, 1)) conflict = true;
  }
  if (conflict) lockRange(fd, F_UNLCK, kShareGuard + kReading, kMarkerCount, false);
  if (guarded) lockRange(fd, F_UNLCK, kShareGuard, 1, false);
  return conflict ? kAccessDenied : 0;
}

class PosixFileSystem final : public FileSystem {
public:
  int open(const std::string &path, FileAccess access, FileShare share, bool create,
           std::unique_ptr<File> &file) override {
    file.reset();
    if (!validName(path)) return kInvalidName;
    int fd = -1;
    int flags = 0;
    if (const int result = openDescriptor(path, access, create, fd, flags)) return result;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(fd);
      return kAccessDenied;
    }
    if (const int result = claimSharing(fd, flags, access, share)) {
      ::close(fd);
      return result;
    }
    file = std::make_unique<PosixFile>(fd, flags, access, path);
    return 0;
  }

  // Like the platform the program was made for, a file that is open
  // somewhere is neither removed nor renamed nor replaced.
  int remove(const std::string &path) override {
    if (!validName(path)) return kInvalidName;
    if (openElsewhere(path)) return kAccessDenied;
    if (::unlink(path.c_str()) != 0) return fileErrorFromErrno(errno, path);
    flushDirectoryOf(path);
    return 0;
  }

  int rename(const std::string &from, const std::string &to) override {
    if (!validName(from) || !validName(to)) return kInvalidName;
    if (openElsewhere(from) || openElsewhere(to)) return kAccessDenied;
    if (::rename(from.c_str(), to.c_str()) != 0) {
      const int error = errno;
      return fileErrorFromErrno(error, ::access(from.c_str(), F_OK) == 0 ? to : from);
    }
    flushDirectoryOf(to);
    flushDirectoryOf(from);
    return 0;
  }

  int publish(const std::string &from, const std::string &to) override {
    if (!validName(from) || !validName(to)) return kInvalidName;
    int failed = 0;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
      failed = errno;
      // File systems without the no-replace rename still refuse a link
      // over an existing name.
      if ((failed == EINVAL || failed == ENOSYS) && ::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        failed = 0;
      } else if (failed == EINVAL || failed == ENOSYS) {
        failed = errno;
      }
    }
    if (failed == EEXIST) return kAlreadyExists;
    if (failed) return fileErrorFromErrno(failed, to);
    flushDirectoryOf(to);
    return 0;
  }

  // Writes a temporary file beside the target and renames it into place, so
  // the target is never seen half copied.
  int copy(const std::string &from, const std::string &to) override {
    if (!validName(from) || !validName(to)) return kInvalidName;
    std::unique_ptr<File> source;
    if (const int result = open(from, FileAccess::Read, FileShare::DenyNone, false, source))
      return result;
    struct stat sourceInfo {};
    struct stat targetInfo {};
    if (::stat(from.c_str(), &sourceInfo) != 0) return fileErrorFromErrno(errno, from);
    if (::stat(to.c_str(), &targetInfo) == 0 && targetInfo.st_dev == sourceInfo.st_dev &&
        targetInfo.st_ino == sourceInfo.st_ino)
      return 0; // copying a file onto itself
    if (openElsewhere(to)) return kAccessDenied;

    const auto slash = to.find_last_of('/');
    const std::string name = slash == std::string::npos ? to : to.substr(slash + 1);
    const std::string directory = slash == std::string::npos ? "" : to.substr(0, slash + 1);
    std::string temporary = directory + "." + name + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return fileErrorFromErrno(errno, to);

    PosixFile target(fd, O_RDWR, FileAccess::Write, temporary);
    int result = copyContents(*source, target);
    if (result == 0 && ::fchmod(fd, sourceInfo.st_mode & 07777) != 0)
      result = fileErrorFromErrno(errno, to);
    if (result == 0) result = target.flush();
    if (result == 0 && ::rename(temporary.c_str(), to.c_str()) != 0)
      result = fileErrorFromErrno(errno, to);
    if (result != 0) {
      ::unlink(temporary.c_str());
      return result;
    }
    flushDirectoryOf(to);
    return 0;
  }

  bool exists(const std::string &path) override {
    struct stat info {};
    return validName(path) && ::stat(path.c_str(), &info) == 0;
  }

  bool isDirectory(const std::string &path) override {
    struct stat info {};
    return validName(path) && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  }

  std::string currentDirectory() override {
    std::vector<char> buffer(PATH_MAX);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
      if (errno != ERANGE) return ".";
      buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
  }

private:
  static int copyContents(File &source, File &target) {
    std::vector<char> buffer(1 << 16);
    for (std::uint64_t offset = 0;; offset += buffer.size()) {
      std::size_t got = 0;
      if (const int result = source.readAt(offset, buffer.data(), buffer.size(), got))
        return result;
      if (const int result = target.writeAt(offset, buffer.data(), got)) return result;
      if (got < buffer.size()) return 0;
    }
  }
};

} // namespace

FileSystem &systemFileSystem() {
  static PosixFileSystem instance;
  return instance;
}

std::uint32_t tickCount() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                                    static_cast<std::uint64_t>(now.tv_nsec) / 1000000u);
}

} // namespace rl
