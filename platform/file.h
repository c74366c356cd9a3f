#pragma once
// Operating-system files as the record file layer needs them: open with an
// access and a sharing mode, positioned reads and writes, flush, truncate,
// byte-range locks, and the whole-file operations (delete, copy, rename).
//
// Every call returns an error number of the record layer's numbering: 0 on
// success, 2 file not found, 3 path not found, 4 too many open files,
// 5 access denied (a sharing violation too), 45 invalid name, and other
// operating-system conditions mapped in one place (file_errors.cpp).
//
// The engine reaches files only through FileSystem, so tests can put a
// fault-injecting layer in its place.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace rl {

enum class FileAccess : std::uint8_t { Read = 0, Write = 1, ReadWrite = 2 };

// What other opens of the same file may do while this one is open.
enum class FileShare : std::uint8_t {
  DenyNone = 0x00,  // others may read and write (0x40 means the same)
  DenyAll = 0x10,   // others may do nothing
  DenyWrite = 0x20, // others may only read
  DenyRead = 0x30,  // others may only write
};

class File {
public:
  virtual ~File() = default;
  // Reads up to length bytes at offset; got is how many were read (short at
  // the end of the file).
  virtual int readAt(std::uint64_t offset, void *buffer, std::size_t length, std::size_t &got) = 0;
  virtual int writeAt(std::uint64_t offset, const void *data, std::size_t length) = 0;
  // Makes everything written so far durable (fsync).
  virtual int flush() = 0;
  virtual int truncate(std::uint64_t length) = 0;
  virtual int size(std::uint64_t &length) = 0;
  // Exclusive byte-range lock, one attempt: 0 when taken, kLockBusy when
  // another open (of this or another process) holds an overlapping lock.
  // Ranges must end below kReservedLockOffset.
  virtual int lock(std::uint64_t offset, std::uint64_t length) = 0;
  virtual int unlock(std::uint64_t offset, std::uint64_t length) = 0;
};

// Returned by File::lock when the range is held elsewhere.
inline constexpr int kLockBusy = 33;

// Lock offsets from here on belong to the file system itself (the real one
// emulates sharing modes with locks there).
inline constexpr std::uint64_t kReservedLockOffset = 0x300000000;

class FileSystem {
public:
  virtual ~FileSystem() = default;
  // Opens an existing file, or creates it when create is set. Refuses with 5
  // when the access or sharing conflicts with another open of the same file.
  virtual int open(const std::string &path, FileAccess access, FileShare share, bool create,
                   std::unique_ptr<File> &file) = 0;
  virtual int remove(const std::string &path) = 0;
  // Copies the contents of from over to (created or replaced).
  virtual int copy(const std::string &from, const std::string &to) = 0;
  virtual int rename(const std::string &from, const std::string &to) = 0;
  // Moves a finished file from over to only when no file named to exists
  // (kAlreadyExists then, from left as it is): of two processes creating the
  // same file, one puts its file in place and the other finds it there.
  virtual int publish(const std::string &from, const std::string &to) = 0;
  virtual bool exists(const std::string &path) = 0;
  virtual bool isDirectory(const std::string &path) = 0;
  // Absolute path of the current directory, used to complete relative names.
  virtual std::string currentDirectory() = 0;
};

// The real file system (POSIX).
FileSystem &systemFileSystem();

// Milliseconds from a monotonic clock, for lock waits.
std::uint32_t tickCount();

} // namespace rl
