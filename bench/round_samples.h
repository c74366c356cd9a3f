#pragma once
// Realistic round records for the benchmarks, filled as the round windows and
// the save fill them: one of 100 courses (a home course played far more often
// than the rest), its tee, par value and hole pars; strokes, putts, drives and
// the six markers per hole for 18 or 9 holes; the score, the differential,
// green fees, the date as day-number digits (sometimes none), creation and
// change stamps, photo paths on some rounds, and the two sort texts. The same
// seed gives the same rounds.
#include "recordfile/table.h"
#include "records/round_rules.h"
#include "records/table_declarations.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace rl::bench {

struct SampleCourse {
  std::string name;
  std::string tees;
  std::array<std::uint8_t, kHoles> pars{};
  int par = 0;
  int fee = 0;
};

inline std::vector<SampleCourse> sampleCourses(std::mt19937 &random) {
  static const char *const places[] = {"Pine Valley",  "Oak Hollow", "Eagle Ridge",  "Willow Creek",
                                       "Cedar Point",  "Riverside",  "Stone Bridge", "Maple Leaf",
                                       "Heather Glen", "Lakeview"};
  static const char *const kinds[] = {"Golf Club", "Country Club", "Links",       "Golf Course",
                                      "National",  "Municipal",    "Golf Resort", "Hills",
                                      "Dunes",     "Park"};
  static const char *const tees[] = {"Blue", "White", "Red", "Gold", "Black Championship"};
  std::vector<SampleCourse> courses;
  for (const char *place : places) {
    for (const char *kind : kinds) {
      SampleCourse c;
      c.name = std::string(place) + " " + kind;
      c.tees = tees[random() % std::size(tees)];
      for (auto &p : c.pars) {
        const unsigned r = random() % 18;
        p = r < 4 ? 3 : (r < 14 ? 4 : 5);
        c.par += p;
      }
      c.fee = 20 + static_cast<int>(random() % 100);
      courses.push_back(c);
    }
  }
  return courses;
}

class RoundSamples {
public:
  explicit RoundSamples(std::uint32_t seed) : random_(seed), courses_(sampleCourses(random_)) {
    std::vector<double> weights;
    for (std::size_t i = 0; i < courses_.size(); ++i)
      weights.push_back(1.0 / static_cast<double>(i + 1));
    pick_ = std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
  }

  // The next round, a few days after the one before.
  RoundRecord next() {
    RoundRecord r;
    clearRecord(r);
    const std::size_t ci = pick_(random_);
    const SampleCourse &c = courses_[ci];
    day_ += static_cast<int>(random_() % 5);
    r.NUMBER = static_cast<std::int32_t>(ci + 1);
    setText(r.COURSE, linkedText(c.name));
    setText(r.TEES, c.tees);
    r.COURSERATING = Decimal(c.par);
    const int holes = chance(15) ? 9 : 18;
    int score = 0, par = 0;
    for (int h = 1; h <= holes; ++h) {
      const int holePar = c.pars[hole(h)];
      static const int overPar[] = {-1, 0, 0, 0, 1, 1, 1, 1, 2, 2, 3};
      const int strokes = holePar + overPar[random_() % std::size(overPar)];
      r.STROKES[hole(h)] = static_cast<std::int16_t>(strokes);
      r.HOLEPUTTS[hole(h)] = static_cast<std::int16_t>(1 + random_() % 3);
      r.DRIVE[hole(h)] = holePar == 3 ? 0 : static_cast<std::int16_t>(180 + random_() % 110);
      r.FAIRWAY[hole(h)] = holePar != 3 && chance(50);
      r.GREEN[hole(h)] = chance(30);
      r.SAND[hole(h)] = chance(20);
      r.WATER[hole(h)] = chance(8);
      r.OOB[hole(h)] = chance(5);
      r.LOST[hole(h)] = chance(4);
      score += strokes;
      par += holePar;
    }
    r.HOLES = static_cast<std::uint8_t>(holes);
    r.PARHOLES = static_cast<std::int16_t>(par);
    r.SCORE = static_cast<std::uint8_t>(score);
    r.SLOPE = 113;
    r.HANDICAP = ((Decimal(score) - Decimal(c.par)) * Decimal(113) / Decimal(113)).rounded(1);
    r.MONEY = chance(10) ? 0 : static_cast<std::int16_t>(c.fee);
    if (!chance(3)) setText(r.DATE, std::to_string(day_));
    r.CREATED = {day_ + static_cast<int>(random_() % 3), 1 + static_cast<int>(random_() % 8640000)};
    r.CHANGED = chance(20) ? Stamp{r.CREATED.DATE + 1, r.CREATED.TIME} : r.CREATED;
    if (chance(30)) {
      const std::string folder = "/home/golfer/Pictures/Golf/" + c.name + "/IMG_";
      setText(r.GRAPHICFILE1, folder + std::to_string(random_() % 100000) + ".jpg");
      if (chance(40)) setText(r.GRAPHICFILE2, folder + std::to_string(random_() % 100000) + ".jpg");
      if (chance(20)) setText(r.GRAPHICFILE3, folder + std::to_string(random_() % 100000) + ".jpg");
    }
    buildSortTexts(r);
    return r;
  }

private:
  bool chance(unsigned percent) { return random_() % 100 < percent; }

  std::mt19937 random_;
  std::vector<SampleCourse> courses_;
  std::discrete_distribution<std::size_t> pick_;
  int day_ = 78000; // late 2014
};

// The course file "CourseFl" in the current directory with these courses,
// numbered from 1 in order.
inline void writeSampleCourses(const std::vector<SampleCourse> &courses) {
  CourseRecord buffer = placeholderCourse();
  Table table(courseDeclaration(), &buffer);
  table.setName("CourseFl");
  table.create();
  table.open();
  table.add();
  for (std::size_t i = 0; i < courses.size(); ++i) {
    buffer = placeholderCourse();
    setText(buffer.COURSENAME, courses[i].name);
    setText(buffer.TEES, courses[i].tees);
    buffer.NUMBER = static_cast<std::int32_t>(i + 1);
    buffer.RATING = Decimal(courses[i].par);
    buffer.SLOPE = Decimal(113);
    for (int h = 1; h <= kHoles; ++h)
      buffer.HAND[hole(h)] = courses[i].pars[hole(h)];
    table.add();
  }
  table.close();
}

// A player file of `count` sample rounds on the sample courses. stale: every
// round holds a course name its course no longer has, as after the player
// renamed every course, so the load writes every round back. adjust, when
// given, changes round i (from 0) before it is written.
inline void writeSampleRounds(const std::string &name, int count, bool stale = false,
                              const std::function<void(int, RoundRecord &)> &adjust = {}) {
  RoundSamples samples(2026);
  RoundRecord buffer = placeholderRound(Stamp{78000, 1});
  Table table(roundLedgerDeclaration(), &buffer);
  table.setName(name);
  table.create();
  table.open();
  beginTransaction(table);
  table.add();
  for (int i = 0; i < count; ++i) {
    buffer = samples.next();
    if (stale) setText(buffer.COURSE, "Renamed Since");
    if (adjust) adjust(i, buffer);
    table.add();
  }
  endTransaction(table);
  table.close();
}

// A benchmark's own folder: made the current directory, with its own
// settings folder and the course file of the sample courses, for as long as
// the object lives; then removed.
class SampleFolder {
public:
  explicit SampleFolder(const std::string &name)
      : dir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_ / "config");
    std::filesystem::current_path(dir_);
    ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
    std::mt19937 random(2026);
    writeSampleCourses(sampleCourses(random));
  }
  ~SampleFolder() {
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(dir_);
  }
  SampleFolder(const SampleFolder &) = delete;
  SampleFolder &operator=(const SampleFolder &) = delete;

private:
  std::filesystem::path dir_;
};

} // namespace rl::bench
