#pragma once
// The overall pass's sources on the record files: the rounds of the player
// file read into its record buffer inside a transaction on it, and course
// records read by record number into the course buffer.
#include "recordfile/table.h"
#include "stats/overall_totals.h"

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

class CourseFileReader : public CourseReader {
public:
  CourseFileReader(Table &table, CourseRecord &buffer) : table_(table), buffer_(buffer) {}
  bool read(std::int32_t recordNumber, CourseRecord &course) override;

private:
  Table &table_;
  CourseRecord &buffer_;
};

} // namespace rl
