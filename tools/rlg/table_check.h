#pragma once
// The table-level part of `rlg check`: for every table of a record file, a
// name record with a table number, a definition that decodes, counters for
// the table and every key equal to the records actually there, data records
// of the declared size, and for every kept key exactly the key records the
// data records give. Problems are written one a line; the result is their
// number (or -1 when the file could not be read).
#include <ostream>

#include "recordfile/record_file.h"

namespace rl::rlg {

int checkTables(RecordFile &file, std::ostream &problems);

} // namespace rl::rlg
