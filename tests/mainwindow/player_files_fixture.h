#pragma once
// Runs the main window headless on real files: every test works in its own
// temporary directory (the current directory, where the course file and the
// first player files live) with its own settings folder, writes the course
// file and player files it needs through the record layer, and drives the
// window with the test driver. The splash is closed as soon as it opens.
#include "mainwindow/main_controls.h"
#include "mainwindow/main_layout.h"
#include "mainwindow/main_window.h"
#include "platform/profile.h"
#include "platform/ui/test_driver.h"
#include "recordfile/table.h"
#include "records/round_rules.h"
#include "records/round_save.h"
#include "records/table_declarations.h"
#include "wide_screen_app.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace rl::testing {

namespace fs = std::filesystem;
namespace c = mainwin;
using ui::Driven;
using ui::Script;

// A course as the course window stores it.
struct TestCourse {
  std::string name;
  std::int32_t number;
  int par = 72;
  std::string tees = "White";
  std::array<std::uint8_t, kHoles> holePars = {4, 4, 3, 5, 4, 4, 3, 4, 5,
                                               4, 4, 3, 5, 4, 4, 3, 4, 5};
};

inline CourseRecord courseRecord(const TestCourse &c) {
  CourseRecord course = placeholderCourse();
  setText(course.COURSENAME, c.name);
  course.NUMBER = c.number;
  course.RATING = Decimal(c.par);
  course.SLOPE = Decimal(113);
  setText(course.TEES, c.tees);
  for (int h = 1; h <= kHoles; ++h)
    course.HAND[hole(h)] = c.holePars[hole(h)];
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

inline std::vector<std::string> rowsOf(Driven &w) {
  std::vector<std::string> rows;
  for (std::size_t r = 1; r <= w.rowCount(c::GOLFLIST); ++r) {
    const std::vector<std::string> cells = w.row(c::GOLFLIST, r);
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i)
      line += (i ? " | " : "") + cells[i];
    rows.push_back(line);
  }
  return rows;
}

inline std::vector<std::string> tabsOf(Driven &w) {
  std::vector<std::string> tabs;
  const int count = w.window().tabCount(c::SHEET);
  for (int p = 1; p <= count; ++p)
    tabs.push_back(w.text(w.window().tabAt(c::SHEET, p)));
  return tabs;
}

class PlayerFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    ensureWideScreenApp();
    previous_ = fs::current_path();
    dir_ = fs::temp_directory_path() /
           ("rl-main-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "config");
    fs::current_path(dir_);
    ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }

  fs::path dir() const { return dir_; }
  std::string path(const std::string &name) const { return (dir_ / name).string(); }

  std::string rememberedFile() const {
    return readProfileString("Roundledger.INI", "CurrentFile", "RoundledgerFile");
  }
  void remember(const std::string &file) const {
    ASSERT_TRUE(writeProfileString("Roundledger.INI", "CurrentFile", "RoundledgerFile", file));
  }

  // Starts the program: the splash closes at once, then the main window's
  // script runs; it ends with Exit unless `exit` is false (a script that
  // closes the window its own way).
  void start(ui::TestDriver &driver, const std::function<void(Script &)> &script,
             bool exit = true) {
    driver.when("Roundledger").then([](Driven &w) { w.window().post(ui::EventKind::Timer, 0); });
    Script &main = driver.when(mainWindowTitle(""));
    script(main);
    if (exit) main.press(c::ITEM_EXIT);
    state_ = std::make_unique<ProgramState>();
    figures_ = std::make_unique<Statistics>();
    DISPLAYROUNDLEDGER(*state_, *figures_);
    EXPECT_TRUE(driver.finished()) << driver.unfinished();
  }

  fs::path previous_, dir_;
  std::unique_ptr<ProgramState> state_;
  std::unique_ptr<Statistics> figures_;
};

} // namespace rl::testing
