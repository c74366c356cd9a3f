// rlg handicap PLAYERFILE [--courses COURSEFILE]: today's Handicap Index and
// every round it is made from, as CSV: a first line "index,VALUE", then one
// line per 18-hole dated round in date order.
#include <iostream>

#include "handicap/handicap_rounds.h"
#include "records/data_files.h"
#include "tools/rlg/csv.h"
#include "tools/rlg/csv_table.h"
#include "tools/rlg/csv_values.h"
#include "tools/rlg/data_files.h"
#include "tools/rlg/table_commands.h"

namespace rl::rlg {

int handicapCommand(const Arguments &given) {
  Arguments args = given;
  std::string courseFile = takeOption(args, "--courses", "");
  if (args.size() != 1) {
    std::cerr << "usage: rlg handicap PLAYERFILE [--courses COURSEFILE]\n";
    return 2;
  }
  if (courseFile.empty()) courseFile = courseFileBeside(args[0]);
  std::vector<RoundRecord> rounds;
  handicap::CoursesByNumber courses;
  handicap::RatingsByNumber ratings;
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
  out += csvLine({"date", "course", "tee", "rated", "adjusted_gross", "differential",
                  "exceptional_reduction", "counts", "index_after"});
  for (const handicap::ScoredRound &s : figures.history.rounds) {
    const handicap::RoundOfIndex &r = figures.rounds[s.source];
    out += csvLine({dateColumn(std::to_string(r.day)), r.course, r.tee, r.rated ? "1" : "0",
                    std::to_string(s.adjustedGross), handicap::tenthsText(s.differentialTenths),
                    s.adjustmentTenths ? handicap::tenthsText(s.adjustmentTenths) : "",
                    s.counts ? "1" : "0", handicap::tenthsText(s.indexTenths)});
  }
  std::cout << out;
  if (const std::string leftOut = figures.leftOutText(); !leftOut.empty())
    std::cerr << "rlg: " << leftOut << "\n";
  return 0;
}

} // namespace rl::rlg
