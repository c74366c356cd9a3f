// rlg import-courses: courses from CSV added to the course file in one
// transaction, numbered as the course window numbers new courses.
#include <iostream>

#include <optional>

#include "platform/decimal.h"
#include "records/ratings_table.h"
#include "records/round_rules.h"
#include "records/table_declarations.h"
#include "tools/rlg/csv_table.h"
#include "tools/rlg/csv_values.h"
#include "tools/rlg/data_files.h"
#include "tools/rlg/table_commands.h"

namespace rl::rlg {

namespace {

std::vector<std::string> courseColumns() {
  std::vector<std::string> c{"course", "tee", "par", "length"};
  for (int h = 1; h <= kHoles; ++h)
    c.push_back("length" + std::to_string(h));
  for (int h = 1; h <= kHoles; ++h)
    c.push_back("par" + std::to_string(h));
  c.push_back("custom");
  return c;
}

// Fills a course from one CSV row; the name of the first column that does
// not fit goes to `column` with what it expected.
std::string readCourse(const std::vector<std::string> &f, CourseRecord &course,
                       std::string &column) {
  const std::vector<std::string> names = courseColumns();
  std::size_t i = 0;
  auto failed = [&](std::string expected) {
    column = names[i];
    return expected;
  };
  auto text = [&](auto &field, bool required) { return readTextInto(field, f[i], required); };
  auto whole = [&](long max, long &value) { return readWhole(f[i], 0, max, value); };
  long value = 0;
  std::string expected;
  if (!(expected = text(course.COURSENAME, true)).empty()) return failed(expected);
  ++i;
  if (!(expected = text(course.TEES, false)).empty()) return failed(expected);
  ++i;
  if (!(expected = whole(999, value)).empty()) return failed(expected);
  course.RATING = Decimal(value);
  ++i;
  if (!(expected = whole(99999, value)).empty()) return failed(expected);
  course.LENGTH = Decimal(value);
  for (int h = 1; h <= kHoles; ++h) {
    ++i;
    if (!(expected = whole(32767, value)).empty()) return failed(expected);
    course.HOLELENGTH[hole(h)] = static_cast<std::int16_t>(value);
  }
  for (int h = 1; h <= kHoles; ++h) {
    ++i;
    if (!(expected = whole(255, value)).empty()) return failed(expected);
    course.HAND[hole(h)] = static_cast<std::uint8_t>(value);
  }
  ++i;
  if (!(expected = text(course.CUSTOM, false)).empty()) return failed(expected);
  return {};
}

// The optional columns of a tee's ratings after the course columns, and
// of its 9-hole ratings after those.
std::vector<std::string> ratingColumns() {
  std::vector<std::string> c{"rating", "slope"};
  for (int h = 1; h <= kHoles; ++h)
    c.push_back("index" + std::to_string(h));
  return c;
}

std::vector<std::string> nineRatingColumns() {
  return {"front_rating", "front_slope", "back_rating", "back_slope"};
}

// Whether any of `count` fields from `first` is filled in (none when the
// row has no such columns).
bool anyGiven(const std::vector<std::string> &f, std::size_t first, std::size_t count) {
  for (std::size_t i = first; i < f.size() && i < first + count; ++i)
    if (!f[i].empty()) return true;
  return false;
}

// A Course Rating of one decimal from lowest to highest tenths: 72.35 is
// refused, not cut to 72.3. What was expected on a bad value: "a Course
// Rating " and `shown`, which says the range.
std::string readCourseRating(const std::string &field, int lowest, int highest, int &tenths,
                             const char *shown) {
  const std::optional<Decimal> rating = Decimal::parse(field);
  tenths = rating ? int((*rating * Decimal(10)).wholePart()) : 0;
  if (!rating || (*rating - Decimal::fromScaled(tenths, 1)).sign() != 0 || tenths < lowest ||
      tenths > highest)
    return std::string("a Course Rating ") + shown;
  return {};
}

// Reads the ratings columns starting at `first`; false (nothing to store)
// when all are empty. What was expected, and the column, on a bad value.
std::string readRatings(const std::vector<std::string> &f, std::size_t first,
                        RatingsRecord &ratings, bool &given, std::string &column) {
  const std::vector<std::string> names = ratingColumns();
  given = anyGiven(f, first, names.size());
  if (!given) return {};
  column = names[0];
  int tenths = 0;
  if (std::string expected =
          readCourseRating(f[first], kLowestCourseRatingTenths, kHighestCourseRatingTenths, tenths,
                           "from 40.0 to 99.9 with one decimal, such as 71.4");
      !expected.empty())
    return expected;
  long value = 0;
  column = names[1];
  if (std::string expected = readWhole(f[first + 1], kLowestSlope, kHighestSlope, value);
      !expected.empty())
    return expected;
  ratings.SLOPE = static_cast<std::int16_t>(value);
  for (int h = 1; h <= kHoles; ++h) {
    column = names[1 + h];
    if (std::string expected = readWhole(f[first + 1 + h], 1, kHoles, value); !expected.empty())
      return expected;
    ratings.STROKEINDEX[hole(h)] = static_cast<std::uint8_t>(value);
  }
  if (std::string problem = ratingsProblem(tenths, ratings.SLOPE, ratings.STROKEINDEX);
      !problem.empty())
    return "each stroke index once (" + problem + ")";
  ratings.COURSERATING = Decimal::fromScaled(tenths, 1);
  return {};
}

// The same for the 9-hole ratings: each nine's pair both empty (that nine
// not rated) or both given.
std::string readNineRatings(const std::vector<std::string> &f, std::size_t first,
                            NineRatingsRecord &ratings, bool &given, std::string &column) {
  const std::vector<std::string> names = nineRatingColumns();
  given = anyGiven(f, first, names.size());
  if (!given) return {};
  for (const Nine nine : {Nine::Front, Nine::Back}) {
    const std::size_t at = nine == Nine::Front ? 0 : 2;
    if (f[first + at].empty() && f[first + at + 1].empty()) continue;
    NineRating rating;
    column = names[at];
    if (std::string expected = readCourseRating(f[first + at], kLowestNineRatingTenths,
                                                kHighestNineRatingTenths, rating.ratingTenths,
                                                "from 20.0 to 50.0 with one decimal, such as 35.6");
        !expected.empty())
      return expected;
    long value = 0;
    column = names[at + 1];
    if (std::string expected = readWhole(f[first + at + 1], kLowestSlope, kHighestSlope, value);
        !expected.empty())
      return expected;
    rating.slope = int(value);
    setNineRating(ratings, nine, rating);
  }
  return {};
}

// Adds the imported tees' ratings to one of the course file's ratings tables
// inside the transaction that adds the courses, creating the table when the
// file has none yet: the courses and their ratings are stored together or
// not at all.
template <class Record>
int addRatings(const std::string &courseFile, const std::vector<Record> &ratings) {
  if (ratings.empty()) return 0;
  Record buffer;
  clearRecord(buffer);
  Table table(declarationOf(buffer), &buffer);
  table.setName(tableNameOf(buffer, courseFile));
  int e = table.open(openmode::Program);
  if (e == err::FileNotFound && !(e = table.create())) e = table.open(openmode::Program);
  for (std::size_t i = 0; !e && i < ratings.size(); ++i) {
    buffer = ratings[i];
    e = table.add();
  }
  const int closed = table.close();
  return e ? e : closed;
}

} // namespace

int importCoursesCommand(const Arguments &given) {
  Arguments args = given;
  const bool force = takeFlag(args, "--force");
  if (args.size() != 2) {
    std::cerr << "usage: rlg import-courses COURSEFILE CSVFILE [--force]\n";
    return 2;
  }
  const std::string &courseFile = args[0];
  const std::string &csvFile = args[1];
  CsvTable csv;
  std::string error;
  if (!csv.open(csvFile, courseColumns(), {ratingColumns(), nineRatingColumns()}, error)) {
    std::cerr << "rlg: " << error << "\n";
    return 1;
  }
  CourseList existing;
  if (int e = loadCourses(courseFile, existing, true)) {
    std::cerr << "rlg: " << fileMessage(courseFile, e) << "\n";
    return 1;
  }
  std::int32_t number = existing.highestNumber;
  // The tees' ratings go in after the courses, in the same transaction;
  // they are small, so they wait in memory.
  std::vector<RatingsRecord> ratings;
  std::vector<NineRatingsRecord> nineRatings;
  CsvRow row;
  const auto nextCourse = [&](CourseRecord &course) {
    if (!csv.next(row, error)) {
      if (error.empty()) return Imported::End;
      std::cerr << "rlg: " << error << "\n";
      return Imported::Refused;
    }
    clearRecord(course);
    std::string column;
    const std::string expected = readCourse(row.fields, course, column);
    if (!expected.empty()) {
      std::cerr << "rlg: " << columnError(csvFile, row.line, column, expected) << "\n";
      return Imported::Refused;
    }
    course.SLOPE = Decimal(113);
    course.NUMBER = ++number;
    RatingsRecord tee;
    clearRecord(tee);
    bool given = false;
    const std::string ratingExpected =
        readRatings(row.fields, courseColumns().size(), tee, given, column);
    if (!ratingExpected.empty()) {
      std::cerr << "rlg: " << columnError(csvFile, row.line, column, ratingExpected) << "\n";
      return Imported::Refused;
    }
    if (given) {
      tee.NUMBER = course.NUMBER;
      ratings.push_back(tee);
    }
    NineRatingsRecord nines;
    clearRecord(nines);
    const std::string nineExpected = readNineRatings(
        row.fields, courseColumns().size() + ratingColumns().size(), nines, given, column);
    if (!nineExpected.empty()) {
      std::cerr << "rlg: " << columnError(csvFile, row.line, column, nineExpected) << "\n";
      return Imported::Refused;
    }
    if (given) {
      nines.NUMBER = course.NUMBER;
      nineRatings.push_back(nines);
    }
    return Imported::Record;
  };

  const int failed = storeImported(courseDeclaration(), courseFile, placeholderCourse(), nextCourse,
                                   "courses", force, [&] {
                                     const int e = addRatings(courseFile, ratings);
                                     return e ? e : addRatings(courseFile, nineRatings);
                                   });
  if (!failed && !ratings.empty()) reportAdded(ratings.size(), "tee ratings", courseFile);
  if (!failed && !nineRatings.empty())
    reportAdded(nineRatings.size(), "tee 9-hole ratings", courseFile);
  return failed;
}

} // namespace rl::rlg
