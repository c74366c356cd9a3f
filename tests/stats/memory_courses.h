#pragma once
// Course records in memory, read by record number, for the passes the tests
// run without files.
#include "stats/overall_totals.h"

#include <cstdint>
#include <map>

namespace rl {

class MemoryCourses : public CourseReader {
public:
  std::map<std::int32_t, CourseRecord> byNumber;
  bool read(std::int32_t recordNumber, CourseRecord &course) override {
    course = byNumber.at(recordNumber);
    return true;
  }
};

} // namespace rl
