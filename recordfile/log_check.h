#pragma once
// The pending log of an interrupted save, read and judged before anything of
// it is used. A save arms its log only after every block of it is on the
// disk, so a log that is not whole and consistent is damage: it is never
// replayed, and the file is left as it is.
//
// What is checked is what the format allows without changing its bytes: the
// blocks lie inside the log range, each page block lies inside a block of the
// logged header's block table with the size of its class and passes every
// check a page passes on its own, and the logged header is the log's last
// block, with a sound block table, the same log range as the header that
// armed it and the change counter one above it (or equal, when the save was
// already writing it in place). The bytes of a record's data carry no check
// value, so a change there cannot be seen.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "recordfile/file_header.h"

namespace rl {

struct LoggedBlock {
  std::uint64_t ownOffset; // where it belongs; 0 for the header
  std::uint64_t position;  // where its copy lies in the log
  std::size_t size;
};

struct PendingLog {
  std::vector<LoggedBlock> blocks;
  FileHeader header; // the logged header: the state the log gives
  // Empty for a sound log, else what is wrong with it.
  std::string damage;
  int readError = 0; // an operating-system error that stopped the reading
  bool sound() const { return damage.empty() && readError == 0; }
};

// Reads up to length bytes at offset into out (fewer where the file ends):
// 0 or an operating-system error number.
using ReadAt = std::function<int(std::uint64_t offset, std::size_t length, std::string &out)>;

// Reads the log the header `armed` describes (its log start and log end
// differ).
PendingLog readPendingLog(const FileHeader &armed, const ReadAt &read);
// The same for a file held whole in memory.
PendingLog readPendingLog(const FileHeader &armed, std::string_view contents);

} // namespace rl
