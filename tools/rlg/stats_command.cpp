// rlg stats PLAYERFILE [--courses F] [--course NAME] [--tee TEE] [--from DATE]
// [--to DATE] [--last N] [--json]: the figures golfers track for a selection
// of rounds beside the same figures for all rounds, and for one course and
// tee the figures of each hole; CSV, or JSON with --json. The files are only
// read.
#include <iostream>

#include "handicap/handicap_rounds.h"
#include "platform/csv.h"
#include "platform/text.h"
#include "stats/golfer_figures.h"
#include "tools/rlg/csv_table.h"
#include "tools/rlg/csv_values.h"
#include "tools/rlg/data_files.h"
#include "tools/rlg/field_text.h"
#include "tools/rlg/table_commands.h"

namespace rl::rlg {

namespace {

// Turns the options into a RoundSelection, reads the player and course files, and prints what
// golferStatistics makes of them. Options are checked before a file is read, so wrong usage ends
// with 2 and a file that cannot be read with 1. The helpers shape lists of figures into CSV lines
// or JSON objects, and the command gathers them in one string that goes to stdout at the end.
constexpr char kUsage[] = "usage: rlg stats PLAYERFILE [--courses COURSEFILE] [--course NAME] "
                          "[--tee TEE] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--last N] [--json]\n";

// A day number from "YYYY-MM-DD"; what was expected when it is not one.
std::string dayOf(const std::string &option, const std::string &text,
                  std::optional<std::int32_t> &day) {
  // An option that was not given arrives as empty text: day keeps its state and the empty result
  // means no error.
  if (text.empty()) return {};
  std::string digits;
  // std::stoi throws on an empty string, so text that readDate accepts without yielding digits is
  // refused here too.
  if (const std::string expected = readDate(text, digits); !expected.empty() || digits.empty())
    return option + " takes a date as YYYY-MM-DD, not \"" + text + "\"";
  day = std::stoi(digits);
  return {};
}

// The figures' names or their values as one CSV line.
std::string csvOf(const std::vector<Figure> &figures, std::string Figure::*part) {
  // The member pointer lets one loop write both the heading and the value lines, which keeps their
  // columns in the same order.
  std::vector<std::string> fields;
  for (const Figure &f : figures)
    fields.push_back(f.*part);
  return csvLine(fields);
}

// Values go in unquoted, so they must already be valid JSON; an empty one becomes null, since
// nothing after the colon would break the object.
std::string jsonFigures(const std::vector<Figure> &figures) {
  std::string out = "{";
  for (std::size_t i = 0; i < figures.size(); ++i)
    out += (i ? ", " : "") + jsonString(figures[i].name) + ": " +
           (figures[i].value.empty() ? "null" : figures[i].value);
  return out + "}";
}

std::string jsonHoles(const std::vector<HoleFigures> &holes) {
  std::string out = "[";
  for (std::size_t i = 0; i < holes.size(); ++i)
    out += (i ? ",\n    " : "\n    ") + jsonFigures(figuresOf(holes[i]));
  return out + "\n  ]";
}

} // namespace

int statsCommand(const Arguments &given) {
  // Options are taken out of a copy, and what is left must be the player file alone.
  Arguments args = given;
  std::string courseFile = takeOption(args, "--courses", "");
  RoundSelection selection;
  selection.course = takeOption(args, "--course", "");
  if (std::string tee = takeOption(args, "--tee", ""); !tee.empty()) selection.tee = tee;
  const std::string from = takeOption(args, "--from", ""), to = takeOption(args, "--to", "");
  const std::string last = takeOption(args, "--last", "");
  const bool json = takeFlag(args, "--json");
  // A leftover such as "--jsn" is wrong usage, but a single "-" passes as a file name.
  if (args.size() != 1 || (args[0].size() > 1 && args[0][0] == '-')) {
    std::cerr << kUsage;
    return 2;
  }
  std::string wrong = dayOf("--from", from, selection.fromDay);
  if (wrong.empty()) wrong = dayOf("--to", to, selection.toDay);
  if (wrong.empty() && !last.empty()) {
    // The upper bound keeps n within int for the cast below. After a failed read the selection is
    // never used, because wrong ends the command first.
    long n = 0;
    if (!readWhole(last, 1, 1000000, n).empty())
      wrong = "--last takes a number of rounds from 1, not \"" + last + "\"";
    selection.last = static_cast<int>(n);
  }
  if (!wrong.empty()) {
    std::cerr << "rlg: " << wrong << "\n" << kUsage;
    return 2;
  }
  if (courseFile.empty()) courseFile = courseFileBeside(args[0]);

  std::vector<RoundRecord> records;
  handicap::CoursesByNumber courses;
  if (int e = handicap::readPlayerRounds(args[0], records)) {
    std::cerr << "rlg: " << fileMessage(args[0], e) << "\n";
    return 1;
  }
  if (int e = handicap::readCourses(courseFile, courses)) {
    std::cerr << "rlg: " << fileMessage(courseFile, e) << "\n";
    return 1;
  }
  const GolferStatistics stats = golferStatistics(roundsOnCourses(records, courses), selection);
  const std::vector<Figure> mine = figuresOf(stats.selected), everyRound = figuresOf(stats.all);
  const bool oneTee = stats.oneTee;
  const std::vector<HoleFigures> &holes = stats.holes;

  std::string out;
  if (json) {
    out = "{\n  \"selection\": " + jsonFigures(mine) + ",\n  \"all\": " + jsonFigures(everyRound);
    if (oneTee) out += ",\n  \"holes\": " + jsonHoles(holes);
    out += "\n}\n";
  } else {
    out = csvLine({"figure", "selection", "all"});
    // Both lists are walked with one index, so figuresOf must give the same figures in the same
    // order for either side.
    for (std::size_t i = 0; i < mine.size(); ++i)
      out += csvLine({mine[i].name, mine[i].value, everyRound[i].value});
    if (oneTee) {
      // The heading comes from an empty HoleFigures, so it is written even when there are no
      // holes.
      out += "\n" + csvOf(figuresOf(HoleFigures{}), &Figure::name);
      for (const HoleFigures &h : holes)
        out += csvOf(figuresOf(h), &Figure::value);
    }
  }
  std::cout << out;
  // Left-out rounds are reported on stderr, which keeps stdout parsable, and the exit code stays
  // 0.
  if (const int missing = stats.selected.courseMissing; missing > 0)
    std::cerr << "rlg: " << missing << (missing == 1 ? " round is" : " rounds are")
              << " left out: its course is not in " << courseFile << "\n";
  return 0;
}

} // namespace rl::rlg
