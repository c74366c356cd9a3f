// The overall pass's sources on the record files; see file_sources.h.
#include "stats/file_sources.h"

#include "recordfile/error_text.h"

namespace rl {

void PlayerFileRounds::begin() {
  beginTransaction(table_);
  table_.set();
}

bool PlayerFileRounds::next(RoundRecord &round) {
  if (table_.next() != err::None) return false;
  if (&round != &buffer_) round = buffer_;
  return true;
}

void PlayerFileRounds::end() {
  endTransaction(table_);
}

bool CourseFileReader::read(std::int32_t recordNumber, CourseRecord &course) {
  const int error = table_.get(recordNumber);
  if (&course != &buffer_) course = buffer_;
  return error == err::None;
}

} // namespace rl
