// The overall pass's sources on the record files; see file_sources.h.
#include "stats/file_sources.h"

#include "recordfile/error_text.h"
#include "records/table_declarations.h"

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

void PlayerFileCourseRounds::begin() {
  beginTransaction(table_);
  records_.clear();
  next_ = 0;
  if (table_.set() != err::None || table_.next() != err::None) return;
  const std::int32_t placeholder = table_.pointer();
  records_.push_back(placeholder);
  // The key holds the name's case variants together, each value's records in
  // record-number order (the order of the whole pass); its position names the
  // key value after a four-byte record number, so the walk ends where the
  // value changes. A name nobody played lands on another name's records,
  // none of which is exactly it.
  setText(buffer_.COURSE, course_);
  if (table_.setKeyKey(kCourseShortKey) != err::None) return;
  std::string underName;
  while (table_.next() == err::None) {
    const std::string value = table_.position(kCourseShortKey).substr(4);
    if (underName.empty())
      underName = value;
    else if (value != underName)
      break;
    if (sameText(fieldText(buffer_.COURSE), course_) && table_.pointer() != placeholder)
      records_.push_back(table_.pointer());
  }
}

bool PlayerFileCourseRounds::next(RoundRecord &round) {
  if (next_ >= records_.size() || table_.get(records_[next_++]) != err::None) return false;
  if (&round != &buffer_) round = buffer_;
  return true;
}

void PlayerFileCourseRounds::end() {
  endTransaction(table_);
}

bool CourseFileReader::read(std::int32_t recordNumber, CourseRecord &course) {
  const int error = table_.get(recordNumber);
  if (&course != &buffer_) course = buffer_;
  return error == err::None;
}

} // namespace rl
