#pragma once
// The overall pass's sources on the record files: the rounds of the player
// file read into its record buffer inside a transaction on it, and course
// records read by record number into the course buffer.
#include "recordfile/table.h"
#include "stats/overall_totals.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rl {

class PlayerFileRounds : public RoundSource {
public:
  PlayerFileRounds(Table &table, RoundRecord &buffer) : table_(table), buffer_(buffer) {}
  void begin() override;
  bool next(RoundRecord &round) override;
  void end() override;

private:
  Table &table_;
  RoundRecord &buffer_;
};

// The rounds of one course name, for the pass under that course's tab: the
// placeholder, then the records the course-name key holds under that name
// whose course is exactly it, in record-number order, each read by its
// record number. The pass counts the same rounds as over the whole file
// while reading only these; the round buffer is left holding the last one.
class PlayerFileCourseRounds : public RoundSource {
public:
  PlayerFileCourseRounds(Table &table, RoundRecord &buffer, std::string_view course)
      : table_(table), buffer_(buffer), course_(course) {}
  void begin() override;
  bool next(RoundRecord &round) override;
  void end() override;

private:
  Table &table_;
  RoundRecord &buffer_;
  std::string course_;
  std::vector<std::int32_t> records_; // the placeholder, then in record-number order
  std::size_t next_ = 0;
};

class CourseFileReader : public CourseReader {
public:
  CourseFileReader(Table &table, CourseRecord &buffer) : table_(table), buffer_(buffer) {}
  bool read(std::int32_t recordNumber, CourseRecord &course) override;

private:
  Table &table_;
  CourseRecord &buffer_;
};

} // namespace rl
