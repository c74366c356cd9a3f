#pragma once
// Player files and course files for the report tests, written through the
// record layer in a temporary directory of the test's own (the current
// directory while the test runs, where the course file lives).
#include "recordfile/table.h"
#include "records/round_rules.h"
#include "records/round_save.h"
#include "records/table_declarations.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace rl::testing {

namespace fs = std::filesystem;

struct TestCourse {
  std::string name;
  std::int32_t number;
  std::string tees = "White";
  int par = 72;
  int length = 6500;
  std::array<std::uint8_t, kHoles> holePars = {4, 4, 3, 5, 4, 4, 3, 4, 5,
                                               4, 4, 3, 5, 4, 4, 3, 4, 5};
};

inline CourseRecord courseRecord(const TestCourse &c) {
  CourseRecord course = placeholderCourse();
  setText(course.COURSENAME, c.name);
  course.NUMBER = c.number;
  course.RATING = Decimal(c.par);
  course.SLOPE = Decimal(113);
  course.LENGTH = Decimal(c.length);
  setText(course.TEES, c.tees);
  for (int h = 1; h <= kHoles; ++h) {
    course.HAND[hole(h)] = c.holePars[hole(h)];
    course.HOLELENGTH[hole(h)] = static_cast<std::int16_t>(300 + 10 * h);
  }
  return course;
}

// 18 holes adding up to the score: fours, with the difference on hole 1.
inline std::vector<int> strokesFor(int score) {
  std::vector<int> strokes(kHoles, 4);
  strokes[0] = score - 4 * (kHoles - 1);
  return strokes;
}

// A round of this score on the course, saved as the round windows save it,
// on the given day number (0: no date).
inline RoundRecord roundOn(const TestCourse &c, int score, int day = 0, int money = 0) {
  RoundRecord round;
  clearRecord(round);
  const std::vector<int> strokes = strokesFor(score);
  for (std::size_t h = 0; h < strokes.size(); ++h) {
    round.STROKES[h] = static_cast<std::int16_t>(strokes[h]);
    round.DRIVE[h] = static_cast<std::int16_t>(200 + h);
  }
  if (day) setText(round.DATE, std::to_string(day));
  round.MONEY = static_cast<std::int16_t>(money);
  const CourseRecord course = courseRecord(c);
  deriveNewRound(round, course, makeCourseQueueEntry(course, 0), Stamp{day, 1});
  return round;
}

template <class Record>
void writeTable(const TableDeclaration &declaration, const std::string &name, Record first,
                const std::vector<Record> &records) {
  Record buffer = first;
  Table table(declaration, &buffer);
  table.setName(name);
  ASSERT_EQ(table.create(), 0) << name;
  ASSERT_EQ(table.open(), 0) << name;
  ASSERT_EQ(beginTransaction(table), 0);
  ASSERT_EQ(table.add(), 0);
  for (const Record &r : records) {
    buffer = r;
    ASSERT_EQ(table.add(), 0);
  }
  ASSERT_EQ(endTransaction(table), 0);
  ASSERT_EQ(table.close(), 0);
}

// The record numbers of a file in record-number order, the placeholder's first.
template <class Record>
std::vector<std::int32_t> recordNumbers(const TableDeclaration &declaration,
                                        const std::string &name) {
  Record buffer;
  Table table(declaration, &buffer);
  table.setName(name);
  std::vector<std::int32_t> numbers;
  if (table.open() != 0) return numbers;
  table.set();
  while (table.next() == 0)
    numbers.push_back(table.pointer());
  table.close();
  return numbers;
}

inline void writeCourseFile(const std::vector<TestCourse> &courses,
                            const std::string &name = "CourseFl") {
  std::vector<CourseRecord> records;
  for (const TestCourse &c : courses)
    records.push_back(courseRecord(c));
  writeTable(courseDeclaration(), name, placeholderCourse(), records);
}

inline void writePlayerFile(const std::string &name, const std::vector<RoundRecord> &rounds) {
  writeTable(roundLedgerDeclaration(), name, placeholderRound(Stamp{80000, 1}), rounds);
}

// Each test in a fresh directory of its own, made the current directory.
class ReportFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    previous_ = fs::current_path();
    dir_ = fs::temp_directory_path() /
           ("rl-reports-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }
  std::string path(const std::string &name) const { return (dir_ / name).string(); }

  fs::path previous_, dir_;
};

} // namespace rl::testing
