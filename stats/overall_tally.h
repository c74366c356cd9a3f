#pragma once
// The sums behind the overall figures, kept by course name between passes,
// so that a change of tab, or a round added, changed or deleted, gives the
// figures of a whole pass without reading the player file again.
//
// Every part a round adds to a sum is a whole number or has two decimals,
// so the sums are exact: a round is taken out exactly as it was put in, and
// the order of the rounds does not matter. The one figure whose running sum
// is rounded at each step, the putts per hole, adds putts / 18 rounded to two
// decimals: adding it to a two-decimal sum and rounding gives the same as
// adding the rounded part, since putts / 18 never lies exactly halfway
// between two hundredths.
#include "records/course_index.h"
#include "records/course_record.h"
#include "records/queues.h"
#include "records/round_record.h"
#include "stats/figures.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rl {

class CourseReader;

// The sums over some counted rounds, and the means made of them.
class OverallSums {
public:
  void add(const RoundFigures &r, const RoundRecord &round) { apply(r, round, 1); }
  void remove(const RoundFigures &r, const RoundRecord &round) { apply(r, round, -1); }
  void add(const OverallSums &other);
  // The figures of the counted rounds; the reset values when there are none.
  OverallFigures figures() const;

private:
  // The sums behind the means, in hundredths: every part has at most two
  // decimals, so whole-number sums are exact (and far cheaper than decimal).
  enum Mean {
    StrokesOver,
    Strokes,
    PuttsPerHole,
    PuttsPerRound,
    Drive,
    Greens,
    Bunkers,
    Water,
    OutOfBounds,
    LostBalls,
    Fairways,
    Par3,
    Par4,
    Par5,
    kMeans
  };

  void apply(const RoundFigures &r, const RoundRecord &round, int sign);

  OverallFigures sums_; // the counts; best and worst come from strokes_, the means from hundredths_
  std::array<std::int64_t, kMeans> hundredths_{};
  std::map<std::int16_t, std::int32_t> strokes_; // counted rounds by their strokes
};

// The sums of one tab's counted rounds ("ALL": of every course), by course
// name, with the course list and course records they were measured against.
class OverallTally {
public:
  // Starts over for the rounds counted under tab with this course list.
  void restart(std::string_view tab, const CourseQueue &CQUEUE);
  // Counts the round when it is counted under the tally's tab, as the pass
  // does: its figures go into figures, measured against the last course-list
  // entry that is its course; course is the buffer course records are read
  // into, each once.
  void count(const RoundRecord &round, CourseReader &courses, CourseRecord &course,
             RoundFigures &figures) {
    apply(round, courses, course, figures, true);
  }
  // Takes a counted round's earlier version out again.
  void uncount(const RoundRecord &round, CourseReader &courses, CourseRecord &course,
               RoundFigures &figures) {
    apply(round, courses, course, figures, false);
  }
  // Leaves in course the course record the last counted round was measured
  // against (cleared when its course is not listed); untouched when no round
  // was counted.
  void finish(CourseRecord &course) const;

  // Whether the sums are those a pass under tab would find now: the tally
  // covers the tab, was made with the same course list, and every course
  // record it needed could be read.
  bool covers(std::string_view tab, const CourseQueue &CQUEUE) const;
  // No longer usable: the next figures come from a pass.
  void forget() { usable_ = false; }
  // The figures of the tab's rounds; tab must be covered.
  OverallFigures figures(std::string_view tab) const;

private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  void apply(const RoundRecord &round, CourseReader &courses, CourseRecord &course,
             RoundFigures &figures, bool in);
  const CourseRecord &coursePars(const RoundRecord &round, CourseReader &courses,
                                 CourseRecord &course);

  bool usable_ = false;
  std::string tab_;
  std::string courseList_; // names, tees and record numbers of the course list
  std::optional<CourseIndex> index_;
  std::vector<std::int32_t> pointers_; // record number of each course-list entry
  std::unordered_map<std::string, OverallSums, TextHash, std::equal_to<>> byCourse_;
  std::unordered_map<std::int32_t, CourseRecord> courses_; // read, by record number
  const CourseRecord *lastPars_ = nullptr;                 // of the last counted round
  CourseRecord unlisted_{};                                // no pars: a course not listed
};

} // namespace rl
