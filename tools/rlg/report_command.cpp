// rlg report: one of the program's eight reports written as a PDF file, with
// the same layouts, selection and pagination as the Reports menu. The files
// are only read. The round card prints the round with the given record
// number, its course and its figures; the totals page the figures of the
// "ALL" tab; the single-course report and the score card the course named.
#include "platform/charset.h"
#include "platform/output_file.h"
#include "platform/report/pdf_pages.h"
#include "recordfile/error_text.h"
#include "recordfile/operation_dispatch.h"
#include "recordfile/table_name.h"
#include "records/data_files.h"
#include "records/round_rules.h"
#include "reports/core/report_print.h"
#include "reports/core/report_selections.h"
#include "stats/file_sources.h"
#include "stats/round_statistics.h"
#include "tools/rlg/csv_table.h"
#include "tools/rlg/data_files.h"
#include "tools/rlg/table_commands.h"

#include <QGuiApplication>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

namespace rl::rlg {

namespace {

constexpr char kUsage[] =
    "usage: rlg report KIND PLAYERFILE [--courses COURSEFILE] [--round RECORDNUMBER] "
    "[--course NAME] --pdf OUT.pdf\n"
    "  KIND: course, score, date (round lists), round (needs --round), totals, courselist,\n"
    "        courseonly, scorecard (both need --course)\n";

// Fonts are measured and pages drawn through Qt's GUI layer; without a
// display it draws offscreen.
void ensureGuiApplication() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "rlg";
  static char *argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

std::optional<std::int32_t> recordNumber(const std::string &text) {
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number <= 0) return std::nullopt;
  return number;
}

int failed(const std::string &message) {
  std::cerr << "rlg: " << message << "\n";
  return 1;
}

// Wrong use: what is wrong, then how the command is used.
int wrongUse(const std::string &what) {
  std::cerr << "rlg report: " << what << "\n" << kUsage;
  return 2;
}

// The course buffer and the round figures of the round in the round buffer,
// as the main window shows a selected round.
void measureRound(ProgramState &s, Statistics &figures, const CourseList &courses) {
  if (const std::size_t entry = lastCourseOf(courses.queue, s.RLG)) {
    const auto record = courses.records.find(courses.queue.at(entry).POINTER);
    if (record != courses.records.end()) s.COU = record->second;
  }
  ROUNDADD(s.RLG, s.COU, figures.round);
}

struct ReportRequest {
  ReportKind kind;
  std::string player, courseFile, courseName, pdf;
  std::int32_t round = 0;
};

// Why a report found nothing to print, in the golfer's words.
std::string nothingSelected(const ReportRequest &r) {
  switch (r.kind) {
  case ReportKind::RoundsByCourse:
  case ReportKind::RoundsByScore:
  case ReportKind::RoundsByDate:
    return r.player + " holds no rounds";
  case ReportKind::Round:
    return "record number " + std::to_string(r.round) + " of " + r.player + " is not a round";
  case ReportKind::CourseOnly:
  case ReportKind::ScoreCard:
    return "no course named \"" + r.courseName + "\" in " + r.courseFile;
  case ReportKind::Totals:
  case ReportKind::CourseList:
    break;
  }
  return r.courseFile + " holds no courses";
}

// A folder named as a data file; empty for anything else.
std::string folderRefusal(const std::string &path, const char *what) {
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) return {};
  return path + " is a folder, not " + what;
}

int writeReport(const ReportRequest &r) {
  auto state = std::make_unique<ProgramState>();
  ProgramState &s = *state;
  Statistics figures;
  setText(s.ROUNDLEDGERFILE, r.player);
  DataFiles files(s);
  files.namePlayerFile(s);
  files.COURSE.setName(r.courseFile);
  // Refused before anything is read: the PDF may not take a data file's place.
  if (const std::string refused = outputRefusal(r.pdf); !refused.empty()) return failed(refused);
  for (const auto &[path, what] :
       {std::pair{r.player, "a player file"}, std::pair{r.courseFile, "a course file"}})
    if (const std::string refused = folderRefusal(path, what); !refused.empty())
      return failed(refused);
  const bool roundsWalked = walksPlayerFile(r.kind);
  constexpr std::uint8_t kReadOnly = openmode::ReadOnly | openmode::DenyNone;
  // The reports walk the rounds in a key's order, which checks only that
  // key; a pass in record order first checks every round against all its
  // key records.
  if (int e = files.ROUNDLEDGER.open(kReadOnly);
      e || (e = readPastPlaceholder(files.ROUNDLEDGER, [] {})))
    return failed(fileMessage(r.player, e, Access::Read));
  // The round lists need no course file; the round card and the totals
  // measure rounds against the courses when there are any.
  CourseList courses;
  if (int e = loadCourses(r.courseFile, courses, roundsWalked))
    return failed(fileMessage(r.courseFile, e, Access::Read));
  if (int e = files.COURSE.open(kReadOnly); e && !(e == err::FileNotFound && roundsWalked))
    return failed(fileMessage(r.courseFile, e, Access::Read));

  if (r.kind == ReportKind::Round) {
    if (int e = files.ROUNDLEDGER.get(r.round))
      return failed(fileMessage(r.player, e, Access::Read) + ": no round with record number " +
                    std::to_string(r.round));
    measureRound(s, figures, courses);
  } else if (r.kind == ReportKind::Totals) {
    PlayerFileRounds rounds(files.ROUNDLEDGER, s.RLG);
    CourseFileReader reader(files.COURSE, s.COU);
    overallPass(rounds, reader, courses.queue, kAllTabText, s.RLG, s.COU, figures);
  } else if (!r.courseName.empty()) {
    if (auto refused = storeWindows1252(s.COU.COURSENAME, r.courseName))
      return failed(unstorableMessage(*refused, "the course name"));
  }

  ensureGuiApplication();
  CountedTable &walked = roundsWalked ? files.ROUNDLEDGER : files.COURSE;
  Selection selection = selectionFor(r.kind, walked, s.RLG, s.COU, r.round);
  const std::string table = selection.tableName;
  bool readFailed = false;
  const auto warn = [&](PassWarning w) {
    readFailed = true;
    std::cerr << "rlg: "
              << (w == PassWarning::ViewOpen
                      ? "the pass could not be started"
                      : "a record of the " + table + " file could not be read")
              << ": " << errorCodeText() << " (" << errorCode() << ")\n";
    if (errorCode() == err::FileSystemError)
      std::cerr << "rlg: " << damageAdvice(trimmedName(walked.name())) << "\n";
  };
  report::PdfPages pages(QString::fromStdString(r.pdf));
  const ReportSources sources{s.RLG, s.COU, figures, r.player};
  ReportPrint print(r.kind, sources, pages, walked, std::move(selection), warn);
  if (!print.pass.runToEnd())
    return failed(readFailed ? "nothing printed" : "nothing to print: " + nothingSelected(r));
  print.report.end();
  QString error;
  if (!pages.finish(&error)) return failed(error.toStdString());
  const int count = print.report.pageCount();
  std::cerr << "rlg: " << count << (count == 1 ? " page" : " pages") << " written to " << r.pdf
            << "\n";
  return readFailed ? 1 : 0;
}

} // namespace

int reportCommand(const Arguments &given) {
  Arguments args = given;
  ReportRequest r{};
  r.courseFile = takeOption(args, "--courses", "");
  const std::string roundText = takeOption(args, "--round", "");
  r.courseName = takeOption(args, "--course", "");
  r.pdf = takeOption(args, "--pdf", "");
  const std::optional<std::int32_t> round = recordNumber(roundText);
  // One rule for both options: a report that needs one refuses to go without
  // it, and the others refuse it rather than leave it unused.
  if (args.empty()) return wrongUse("no report KIND given");
  const std::optional<ReportKind> named = kindNamed(args[0]);
  if (!named) return wrongUse("\"" + args[0] + "\" is not a report KIND");
  const ReportKind kind = *named;
  const bool namesCourse = kind == ReportKind::CourseOnly || kind == ReportKind::ScoreCard;
  if (args.size() < 2) return wrongUse("no PLAYERFILE given");
  if (args.size() > 2)
    return wrongUse("\"" + args[2] + "\" is not an argument of rlg report" +
                    (args[2].rfind("--", 0) == 0 ? " (or its value is missing)" : ""));
  if (r.pdf.empty()) return wrongUse("--pdf OUT.pdf is missing");
  if (kind == ReportKind::Round && roundText.empty())
    return wrongUse("the round report needs --round RECORDNUMBER");
  if (kind == ReportKind::Round && !round)
    return wrongUse("--round takes a record number from 1 up, not \"" + roundText + "\"");
  if (kind != ReportKind::Round && !roundText.empty())
    return wrongUse("--round is only for the round report");
  if (namesCourse && r.courseName.empty())
    return wrongUse("the " + args[0] + " report needs --course NAME");
  if (!namesCourse && !r.courseName.empty())
    return wrongUse("--course is only for the courseonly and scorecard reports");
  r.kind = kind;
  r.round = round.value_or(0);
  r.player = std::filesystem::absolute(args[1]).string();
  if (r.courseFile.empty()) r.courseFile = courseFileBeside(r.player);
  return writeReport(r);
}

} // namespace rl::rlg
