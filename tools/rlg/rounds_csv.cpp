// rlg export-rounds and rlg import-rounds: the rounds of a player file as
// CSV, one line per round the program lists, and rounds from CSV added to a
// player file in one transaction, derived exactly as a save derives them.
#include <algorithm>
#include <iostream>
#include <utility>

#include "platform/charset.h"
#include "platform/csv.h"
#include "recordfile/error_text.h"
#include "records/round_rules.h"
#include "records/round_save.h"
#include "records/table_declarations.h"
#include "tools/rlg/csv_table.h"
#include "tools/rlg/data_files.h"
#include "tools/rlg/round_columns.h"
#include "tools/rlg/table_commands.h"

namespace rl::rlg {

namespace {

std::vector<std::string> names(const std::vector<RoundColumn> &columns) {
  std::vector<std::string> out;
  for (const RoundColumn &c : columns)
    out.push_back(c.name);
  return out;
}

} // namespace

int exportRoundsCommand(const Arguments &given) {
  Arguments args = given;
  const std::string courseFile = takeOption(args, "--courses", "");
  if (args.size() != 1) {
    std::cerr << "usage: rlg export-rounds PLAYERFILE [--courses COURSEFILE]\n";
    return 2;
  }
  // Without --courses the list stays empty and relinkToCourse is skipped, so the rounds go out
  // with the course data they were stored with.
  CourseList courses;
  if (!courseFile.empty())
    if (int e = loadCourses(courseFile, courses, false)) {
      std::cerr << "rlg: " << fileMessage(courseFile, e) << "\n";
      return 1;
    }
  RoundRecord round;
  // The table reads into round, which is why the callback below takes no argument.
  Table table(roundLedgerDeclaration(), &round);
  table.setName(args[0]);
  if (int e = table.open(openmode::ReadOnly | openmode::DenyNone)) {
    std::cerr << "rlg: " << fileMessage(args[0], e) << "\n";
    return 1;
  }
  std::vector<std::string> header = names(roundColumns());
  for (const RoundColumn &c : derivedColumns())
    header.push_back(c.name);
  // The whole CSV is built in memory and printed after the last record was read, so a read error
  // midway leaves standard output empty instead of holding half a table.
  std::string out = csvLine(header);
  // Room for about what each round's line takes, so that the text is seldom
  // moved as it grows (room never written is never touched).
  out.reserve(out.size() + static_cast<std::size_t>(std::max(table.records(), 0)) * 512);
  const int e = readPastPlaceholder(table, [&] {
    if (purgedAtLoad(round)) return;
    // Changes the buffer alone, the file being open read-only, and has to come before the columns
    // are written from it.
    if (!courseFile.empty()) relinkToCourse(round, courses.queue);
    // Per-hole values gather in `values` and go to the line in one append.
    char values[8 * kHoles * std::size(kHoleFields)];
    // putHoleValues needs up to 7 characters for each value, such as a comma and -32768. The
    // eighth leaves room for the commas between steps and the newline.
    char *at = values;
    bool first = true;
    for (const LineStep &step : exportSteps()) {
      // The comma before a step goes into `values` even when a plain column follows; the append
      // below moves it to the line first.
      if (!std::exchange(first, false)) *at++ = ',';
      if (step.holes) {
        at = step.column->putHoleValues(round, at, step.holes);
        continue;
      }
      // A plain column writes straight to `out`, so what has gathered must go ahead of it. Before
      // photo1 that is all per-hole values and their commas; without resetting `at` they would be
      // written again.
      out.append(values, at);
      at = values;
      step.column->write(round, out);
    }
    *at++ = '\n';
    out.append(values, at);
  });
  if (e) {
    std::cerr << "rlg: " << fileMessage(args[0], e) << "\n";
    return 1;
  }
  std::cout << out;
  return 0;
}

int importRoundsCommand(const Arguments &given) {
  Arguments args = given;
  std::string courseFile = takeOption(args, "--courses", "");
  const bool force = takeFlag(args, "--force");
  if (args.size() != 2) {
    std::cerr << "usage: rlg import-rounds PLAYERFILE CSVFILE [--courses COURSEFILE] [--force]\n";
    return 2;
  }
  const std::string &playerFile = args[0];
  if (courseFile.empty()) courseFile = courseFileBeside(playerFile);
  const std::string &csvFile = args[1];
  CsvTable csv;
  std::string error;
  // The derived names are passed as a list of their own. Values in those columns are not used: the
  // loop below stops at the last typed column.
  if (!csv.open(csvFile, names(roundColumns()), {names(derivedColumns())}, error)) {
    std::cerr << "rlg: " << error << "\n";
    return 1;
  }
  CourseList courses;
  if (int e = loadCourses(courseFile, courses, true)) {
    std::cerr << "rlg: " << fileMessage(courseFile, e) << "\n";
    return 1;
  }

  // One stamp serves the placeholder and all rounds of the import.
  const Stamp now = currentStamp();
  CsvRow row;
  const auto nextRound = [&](RoundRecord &round) {
    if (!csv.next(row, error)) {
      // next() returns false both at the end and on a failure; an empty error text is what marks
      // the end.
      if (error.empty()) return Imported::End;
      std::cerr << "rlg: " << error << "\n";
      return Imported::Refused;
    }
    // Clears what an earlier row may have left, since the columns set only the typed fields.
    clearRecord(round);
    for (std::size_t i = 0; i < roundColumns().size(); ++i) {
      const RoundColumn &column = roundColumns()[i];
      // Fields and columns are matched by position, so row.fields must follow the order of
      // roundColumns().
      const std::string expected = column.set(round, row.fields[i]);
      if (!expected.empty()) {
        std::cerr << "rlg: " << columnError(csvFile, row.line, column.name, expected) << "\n";
        return Imported::Refused;
      }
    }
    // Looked up once all columns are set, because course and tee together name the entry. The
    // texts are taken back from the record, so they are compared in their stored form rather than
    // as the CSV's UTF-8.
    const auto entry = courses.find(fieldText(round.COURSE), fieldText(round.TEES));
    if (!entry) {
      std::cerr << "rlg: " << csvFile << ":" << row.line << ": column course: the course \""
                << fieldUtf8(round.COURSE) << "\" with tee \"" << fieldUtf8(round.TEES)
                << "\" is not in " << courseFile << "\n";
      return Imported::Refused;
    }
    deriveNewRound(round, courses.records.at(entry->POINTER), *entry, now);
    return Imported::Record;
  };
  return storeImported(roundLedgerDeclaration(), playerFile, placeholderRound(now), nextRound,
                       "rounds", force);
}

} // namespace rl::rlg
