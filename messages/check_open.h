#pragma once
// The file check the report runs open their files through: it opens a record
// file, creates it when it is missing, offers to rebuild damaged keys, and
// ends the program with a message when the file cannot be used.
#include "messages/error_check.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rl {

class Table;

// Read and write access, writing denied to others.
inline constexpr std::uint8_t kDefaultOpenMode = 0x22;

// The operations of one record file table the check needs. Each leaves the
// error of the operation as its result.
class CheckedFile {
public:
  virtual ~CheckedFile() = default;
  virtual RecordError open(std::uint8_t mode) = 0;
  virtual RecordError create() = 0;
  virtual RecordError buildKeys() = 0;
  virtual void send(std::string_view request) = 0; // the reply is not needed
  // The name the record layer reports: the completed path once open, the
  // declared name otherwise.
  virtual std::string name() = 0;
};

// Returns with the file open (or already open), or halts. create = false
// treats a missing file as a failed creation.
void CHECKOPEN(CheckedFile &file, bool create, std::uint8_t mode = kDefaultOpenMode);
// The check on a table of the record layer (the player file or the course file).
void CHECKOPEN(Table &table, bool create, std::uint8_t mode = kDefaultOpenMode);

} // namespace rl
