#pragma once
// The course window over a course file held in memory by a fault-injecting
// file system: a few stored courses, the course list loaded from them, and
// readers of what the file and the window hold.
#include "courses/course_layout.h"
#include "courses/course_window.h"
#include "platform/ui/test_driver.h"
#include "recordfile/file_check.h"
#include "records/course_queue_load.h"
#include "records/data_files.h"
#include "records/round_rules.h"
#include "records/table_declarations.h"
#include "tests/support/fault_file_system.h"
#include "tests/support/gui_app.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace rl::coursetest {

using namespace coursewin;
using ui::Driven;
using ui::Script;

inline constexpr char kCoursePath[] = "/data/CourseFl";

// A course record as it is stored.
struct Stored {
  std::int32_t recno;
  std::string name, tees;
  std::int32_t number;
  int deleted;
  bool operator==(const Stored &) const = default;
  friend std::ostream &operator<<(std::ostream &out, const Stored &s) {
    return out << s.recno << " \"" << s.name << "\"/\"" << s.tees << "\" #" << s.number
               << (s.deleted ? " deleted" : "");
  }
};

class CourseFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    test::ensureGuiApp();
    file.setName(kCoursePath);
    ASSERT_EQ(createWithPlaceholder(file, s.COU, placeholderCourse(), stopAtFailure), 0);
  }

  // Stores a live course; gives its record number.
  std::int32_t store(const std::string &name, const std::string &tees, std::int32_t number) {
    CourseRecord c = placeholderCourse();
    setText(c.COURSENAME, name);
    setText(c.TEES, tees);
    c.NUMBER = number;
    c.SLOPE = Decimal(113);
    c.RATING = Decimal(72);
    for (int h = 1; h <= kHoles; ++h) {
      c.HOLELENGTH[hole(h)] = static_cast<std::int16_t>(300 + h);
      c.HAND[hole(h)] = 4;
    }
    s.COU = c;
    EXPECT_EQ(file.add(), 0);
    return file.pointer();
  }

  // The course list as the main window loads it.
  void load() { loadCourseQueue(s, file); }

  std::vector<Stored> stored() {
    std::vector<Stored> all;
    const CourseRecord kept = s.COU;
    readPastPlaceholder(file, [&] {
      all.push_back({file.pointer(), std::string(trimmedText(s.COU.COURSENAME)),
                     std::string(trimmedText(s.COU.TEES)), s.COU.NUMBER, s.COU.DELETED});
    });
    s.COU = kept;
    return all;
  }
  std::vector<Stored> live() {
    std::vector<Stored> all;
    for (const Stored &c : stored())
      if (!c.deleted) all.push_back(c);
    return all;
  }

  // "name/tee" of every list entry, in list order.
  std::vector<std::string> listed() const {
    std::vector<std::string> all;
    for (std::size_t i = 1; i <= s.CQUEUE.count(); ++i)
      all.push_back(std::string(trimmedText(s.CQUEUE.at(i).COURSENAME)) + "/" +
                    std::string(trimmedText(s.CQUEUE.at(i).TEES)));
    return all;
  }

  // What `rlg check` says of the course file, written out as it is now.
  ::testing::AssertionResult passesRlgCheck() { return rlgCheck(fs.contents(file.name())); }

  static ::testing::AssertionResult rlgCheck(const std::vector<std::uint8_t> &bytes) {
    const std::string path = ::testing::TempDir() + "/course-check-" + std::to_string(::getpid()) +
                             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             ".TPS";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    std::string output;
    FILE *pipe = popen(("'" RLG_PATH "' check '" + path + "' 2>&1").c_str(), "r");
    char buffer[256];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe))
      output += buffer;
    const int status = pipe ? pclose(pipe) : -1;
    std::remove(path.c_str());
    if (status == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << output;
  }

  test::FaultFileSystem fs;
  ProgramState s;
  Table file{courseDeclaration(), &s.COU, fs};
};

// The window, driven: the three courses of every test, listed in name order.
class CourseWindowTest : public CourseFileTest {
protected:
  void SetUp() override {
    CourseFileTest::SetUp();
    cedar = store("Cedar Ridge", "Blue", 1);
    aspen = store("Aspen Hills", "White", 2);
    birch = store("Birch Park", "Red", 4);
    load();
  }
  void TearDown() override { EXPECT_TRUE(driver.finished()) << driver.unfinished(); }

  Script &window() { return driver.when("Add or Edit Golf Course"); }
  void run() { COURSE2(s, file); }

  // The highlighted entry and the name and tee in the fields agree, and
  // they are the expected course.
  static void showing(Driven &w, const std::string &nameAndTee) {
    const std::size_t row = w.selectedRow(COURSELIST);
    ASSERT_NE(row, 0u);
    const std::vector<std::string> cells = w.row(COURSELIST, row);
    EXPECT_EQ(cells.at(0) + "/" + cells.at(1), nameAndTee);
    EXPECT_EQ(w.text(COURSENAME) + "/" + w.text(TEES), nameAndTee);
  }

  ui::TestDriver driver;
  std::int32_t cedar = 0, aspen = 0, birch = 0;
};

} // namespace rl::coursetest
