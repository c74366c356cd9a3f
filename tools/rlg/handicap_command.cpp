// rlg handicap PLAYERFILE [--courses COURSEFILE] [--tee COURSE,TEE]: today's
// Handicap Index and the scoring record it is made from, as CSV: a first
// line "index,VALUE", with --tee the Course Handicap, Playing Handicaps,
// strokes by hole and score to beat of that tee, then the scoring record's
// columns with one line per score, newest first.
#include <iostream>

#include "handicap/scoring_record.h"
#include "handicap/tee_figures.h"
#include "platform/csv.h"
#include "records/data_files.h"
#include "reports/core/report_selections.h"
#include "tools/rlg/csv_table.h"
#include "tools/rlg/csv_values.h"
#include "tools/rlg/data_files.h"
#include "tools/rlg/table_commands.h"

namespace rl::rlg {

namespace {

constexpr const char *kUsage =
    "usage: rlg handicap PLAYERFILE [--courses COURSEFILE] [--tee COURSE,TEE]\n";

// The tee "COURSE,TEE" names (split at its last comma; the tee may be left
// out for a course of one tee), compared as a round's course is looked up:
// case aside. Empty when it names none or more than one, after saying so.
const handicap::TeeOfCourse *namedTee(const std::vector<handicap::TeeOfCourse> &tees,
                                      const std::string &named) {
  const std::size_t comma = named.rfind(',');
  const std::string course = comma == std::string::npos ? named : named.substr(0, comma);
  const std::string tee = comma == std::string::npos ? std::string() : named.substr(comma + 1);
  const handicap::TeeOfCourse *found = nullptr;
  int matches = 0;
  for (const handicap::TeeOfCourse &t : tees)
    if (sameTextIgnoringCase(t.course, course) &&
        (comma == std::string::npos || sameTextIgnoringCase(t.tee, tee))) {
      found = &t;
      ++matches;
    }
  if (matches == 1) return found;
  std::cerr << "rlg: --tee " << named
            << (matches == 0 ? ": the course file has no such course and tee\n"
                             : ": the course has more than one tee; name it as COURSE,TEE\n");
  return nullptr;
}

std::string strokesByHole(const handicap::TeeFigures &tee) {
  std::string text;
  for (const int s : tee.strokes)
    text += (text.empty() ? "" : " ") + std::to_string(s);
  return text;
}

} // namespace

int handicapCommand(const Arguments &given) {
  Arguments args = given;
  std::string courseFile = takeOption(args, "--courses", "");
  const std::string teeNamed = takeOption(args, "--tee", std::string());
  if (args.size() != 1) {
    std::cerr << kUsage;
    return 2;
  }
  if (courseFile.empty()) courseFile = courseFileBeside(args[0]);
  std::vector<RoundRecord> rounds;
  handicap::CoursesByNumber courses;
  handicap::TeeRatings ratings;
  if (int e = handicap::readPlayerRounds(args[0], rounds)) {
    std::cerr << "rlg: " << fileMessage(args[0], e) << "\n";
    return 1;
  }
  int e = handicap::readCourses(courseFile, courses);
  if (!e) e = handicap::readRatings(courseFile, ratings);
  if (e) {
    std::cerr << "rlg: " << fileMessage(courseFile, e) << "\n";
    return 1;
  }
  const handicap::HandicapFigures figures = handicap::handicapFigures(rounds, courses, ratings);
  std::string out = csvLine({"index", handicap::tenthsText(figures.history.indexTenths)});
  if (!teeNamed.empty()) {
    const std::vector<handicap::TeeOfCourse> tees = handicap::teesOf(courses, ratings);
    const handicap::TeeOfCourse *tee = namedTee(tees, teeNamed);
    if (!tee) return 1;
    if (figures.history.indexTenths) {
      const handicap::TeeFigures f = handicap::teeFigures(*figures.history.indexTenths, tee->holes);
      const handicap::ScoreToBeat beat =
          handicap::scoreToBeat(handicap::playedRounds(figures), figures.history, tee->holes);
      out += csvLine({"course_handicap", std::to_string(f.courseHandicap)});
      out += csvLine({"playing_handicap_95", std::to_string(f.playingStrokePlay)});
      out += csvLine({"playing_handicap_85", std::to_string(f.playingFourBall)});
      // The 9-hole Course Handicaps, empty for a nine without ratings.
      for (const auto &[name, nine] : {std::pair{"course_handicap_front_nine", Nine::Front},
                                       std::pair{"course_handicap_back_nine", Nine::Back}}) {
        const auto ch = handicap::nineCourseHandicapOf(*figures.history.indexTenths, *tee, nine);
        out += csvLine({name, ch ? std::to_string(*ch) : ""});
      }
      out += csvLine({"strokes_by_hole", strokesByHole(f)});
      out += csvLine({"score_to_beat", beat.gross ? std::to_string(*beat.gross) : ""});
    } else {
      std::cerr << "rlg: no Handicap Index yet, so no Course Handicap for " << teeNamed << "\n";
    }
  }
  std::vector<std::string> header;
  for (const handicap::RecordColumn &c : handicap::scoringRecordColumns())
    header.push_back(c.csvName);
  out += csvLine(header);
  for (const auto &row : handicap::scoringRecordRows(
           figures, [](std::int32_t day) { return dateColumn(std::to_string(day)); }))
    out += csvLine(row);
  std::cout << out;
  if (const std::string leftOut = figures.leftOutText(); !leftOut.empty())
    std::cerr << "rlg: " << leftOut << "\n";
  return 0;
}

} // namespace rl::rlg
