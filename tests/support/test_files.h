#pragma once
// The course file and player files a test needs, written through the record
// layer as the program writes them (placeholder first), and read back whole.
// Names are relative to the current directory (a ScratchFolder).
#include "recordfile/table.h"
#include "records/ratings_record.h"
#include "records/round_rules.h"
#include "records/round_save.h"
#include "records/table_declarations.h"
#include "tests/support/file_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace rl::test {

// A course as the course window stores it.
struct TestCourse {
  std::string name;
  std::int32_t number;
  int par = 72;
  std::string tees = "White";
  std::array<std::uint8_t, kHoles> holePars = {4, 4, 3, 5, 4, 4, 3, 4, 5,
                                               4, 4, 3, 5, 4, 4, 3, 4, 5};
  int length = 0; // the total length
  std::array<std::int16_t, kHoles> holeLengths = {};
};

inline CourseRecord courseRecord(const TestCourse &c) {
  CourseRecord course = placeholderCourse();
  setText(course.COURSENAME, c.name);
  course.NUMBER = c.number;
  course.RATING = Decimal(c.par);
  course.SLOPE = Decimal(113);
  setText(course.TEES, c.tees);
  course.LENGTH = Decimal(c.length);
  for (int h = 1; h <= kHoles; ++h) {
    course.HAND[hole(h)] = c.holePars[hole(h)];
    course.HOLELENGTH[hole(h)] = c.holeLengths[hole(h)];
  }
  return course;
}

// A round saved on the course with these strokes (holes beyond them are not
// played), on the given day number (0: no date).
inline RoundRecord roundOn(const TestCourse &c, const std::vector<int> &strokes, int day = 0,
                           int money = 0) {
  RoundRecord round;
  clearRecord(round);
  for (std::size_t h = 0; h < strokes.size(); ++h)
    round.STROKES[h] = static_cast<std::int16_t>(strokes[h]);
  if (day) setText(round.DATE, std::to_string(day));
  round.MONEY = static_cast<std::int16_t>(money);
  const CourseRecord course = courseRecord(c);
  deriveNewRound(round, course, makeCourseQueueEntry(course, 0), Stamp{day, 1});
  return round;
}

// 18 holes adding up to the score: fours, with the difference on hole 1.
inline std::vector<int> strokesFor(int score) {
  std::vector<int> strokes(kHoles, 4);
  strokes[0] = score - 4 * (kHoles - 1);
  return strokes;
}

template <class Record>
void writeTable(const TableDeclaration &declaration, const std::string &name, Record first,
                const std::vector<Record> &records) {
  Record buffer = first;
  Table table(declaration, &buffer);
  table.setName(name);
  ASSERT_EQ(table.create(), 0) << name;
  ASSERT_EQ(table.open(), 0) << name;
  ASSERT_EQ(table.add(), 0);
  for (const Record &r : records) {
    buffer = r;
    ASSERT_EQ(table.add(), 0);
  }
  ASSERT_EQ(table.close(), 0);
}

inline void writeCourseFile(const std::vector<TestCourse> &courses) {
  std::vector<CourseRecord> records;
  for (const TestCourse &c : courses)
    records.push_back(courseRecord(c));
  writeTable(courseDeclaration(), "CourseFl", placeholderCourse(), records);
}

// The tees' ratings in the RATINGS table of the course file (no placeholder:
// every record is a tee's).
inline void writeRatings(const std::vector<RatingsRecord> &ratings,
                         const std::string &courseFile = "CourseFl") {
  RatingsRecord buffer{};
  Table table(ratingsDeclaration(), &buffer);
  table.setName(ratingsTableName(courseFile));
  ASSERT_EQ(table.create(), 0);
  ASSERT_EQ(table.open(), 0);
  for (const RatingsRecord &r : ratings) {
    buffer = r;
    ASSERT_EQ(table.add(), 0);
  }
  ASSERT_EQ(table.close(), 0);
}

inline void writePlayerFile(const std::string &name, const std::vector<RoundRecord> &rounds) {
  writeTable(roundLedgerDeclaration(), name, placeholderRound(Stamp{80000, 1}), rounds);
}

// Every record of a table in record-number order, the placeholder first.
template <class Record>
std::vector<Record> readTable(const TableDeclaration &declaration, const std::string &name) {
  Record buffer;
  Table table(declaration, &buffer);
  table.setName(name);
  std::vector<Record> records;
  if (table.open() != 0) return records;
  table.set();
  while (table.next() == 0)
    records.push_back(buffer);
  table.close();
  return records;
}

inline std::vector<RoundRecord> readPlayerFile(const std::string &name) {
  return readTable<RoundRecord>(roundLedgerDeclaration(), name);
}
inline std::vector<CourseRecord> readCourseFile() {
  return readTable<CourseRecord>(courseDeclaration(), "CourseFl");
}

} // namespace rl::test
