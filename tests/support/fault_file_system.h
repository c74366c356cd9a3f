#pragma once
// An in-memory FileSystem that can fail on purpose, for crash-safety tests.
//
// Durability: a write or truncate changes what reads see at once, but it is
// durable only after a later flush() of a File of the same file (as fsync
// makes one file durable). Creating a file and the whole-file operations
// (remove, copy, rename) are durable when they return.
//
// Changes are the calls writeAt, truncate and flush on any file, counted
// together from 1. injectAt(n, fault) makes the n-th change from now fail:
//   IoError     the change does nothing and reports the device error (31);
//   DiskFull    the change does nothing and reports disk full (39);
//   ShortWrite  a write stores its first half, then reports disk full; a
//               truncate or flush fails as with DiskFull;
//   PowerLoss   the power goes before the change: every change not yet
//               durable is lost, and every later call of this file system
//               or of its files fails with 31;
//   PowerLossKeepingSome
//               as PowerLoss, except that an arbitrary (seeded) choice of
//               the changes not yet durable had reached the disk, each
//               whole, in the order they were made.
//   PowerLossTearing
//               as PowerLossKeepingSome, and the power goes while the
//               change is made: of a write, a seeded choice of its 512-byte
//               sectors (counted from the start of the file) reaches the
//               disk, as a disk writes sectors whole but in any order.
// The error faults are one-off: the changes after them work again.
// durableView() then gives a fresh file system holding only what was
// durable, as the disk is found after a restart.
//
// Opens follow the same sharing rule as the real file system, and byte-range
// locks conflict between different opens.
#include "platform/file.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rl::test {

enum class Fault {
  IoError,
  DiskFull,
  ShortWrite,
  PowerLoss,
  PowerLossKeepingSome,
  PowerLossTearing
};

class FaultFileSystem final : public FileSystem {
public:
  // The current directory is /data; "/" and "/data" exist.
  FaultFileSystem();
  ~FaultFileSystem() override;

  void injectAt(std::uint64_t change, Fault fault, std::uint32_t seed = 0);
  // Changes counted since this file system was made.
  std::uint64_t changes() const;
  bool powerLost() const;
  std::unique_ptr<FaultFileSystem> durableView() const;

  void makeDirectory(const std::string &path);
  // What reads of the file see now (empty when there is no such file).
  std::vector<std::uint8_t> contents(const std::string &path) const;
  // The absolute names of all files, in order.
  std::vector<std::string> fileNames() const;

  int open(const std::string &path, FileAccess access, FileShare share, bool create,
           std::unique_ptr<File> &file) override;
  int remove(const std::string &path) override;
  int copy(const std::string &from, const std::string &to) override;
  int rename(const std::string &from, const std::string &to) override;
  int publish(const std::string &from, const std::string &to) override;
  bool exists(const std::string &path) override;
  bool isDirectory(const std::string &path) override;
  std::string currentDirectory() override;

  struct State;

private:
  std::shared_ptr<State> state_;
};

} // namespace rl::test
