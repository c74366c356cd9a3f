// rlg on files written through the record layer: files the program writes
// are sound, damage is found, exports list what the program lists without
// changing the file, imports derive rounds as a save does, round-trip every
// field and leave the file untouched when a line is bad.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

#include "platform/charset.h"
#include "recordfile/file_header.h"
#include "recordfile/page_codec.h"
#include "recordfile/record_file.h"
#include "recordfile/record_kinds.h"
#include "recordfile/table.h"
#include "recordfile/table_store.h"
#include "records/data_files.h"
#include "records/ratings_table.h"
#include "records/round_rules.h"
#include "records/round_save.h"
#include "records/table_declarations.h"
#include "tests/support/damaged_page.h"
#include "tests/support/fault_file_system.h"

namespace rl {
namespace {

struct RlgRun {
  int status = -1;
  std::string out;
};

class Rlg : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("rlg-test-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    // rlg keeps its backups here, beside the test directory (whose contents
    // some tests count), not in the user's data folder.
    dataHome_ = dir_.string() + "-data";
    ::setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    std::filesystem::remove_all(dataHome_);
  }

  std::string path(const std::string &name) const { return (dir_ / name).string(); }

  // Runs rlg with the arguments (each quoted) in the test directory.
  RlgRun rlg(const std::string &args) {
    const std::string command =
        "cd '" + dir_.string() + "' && '" RLG_PATH "' " + args + " 2>" + path("stderr.txt");
    RlgRun run;
    FILE *pipe = popen(command.c_str(), "r");
    char buffer[4096];
    std::size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
      run.out.append(buffer, got);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }
  std::string errors() const { return read(path("stderr.txt")); }

  static std::string read(const std::string &file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void write(const std::string &name, const std::string &text) {
    std::ofstream(path(name), std::ios::binary) << text;
  }

  std::filesystem::path dir_;
  std::string dataHome_;
};

std::string courseHeader() {
  std::string h = "course,tee,par,length";
  for (int i = 1; i <= 18; ++i)
    h += ",length" + std::to_string(i);
  for (int i = 1; i <= 18; ++i)
    h += ",par" + std::to_string(i);
  return h + ",custom\n";
}

std::string courseLine(const std::string &name, const std::string &tee, int par, int holePar) {
  std::string line = name + "," + tee + "," + std::to_string(par) + ",6400";
  for (int i = 1; i <= 18; ++i)
    (line += ',') += std::to_string(300 + i);
  for (int i = 1; i <= 18; ++i)
    (line += ',') += std::to_string(holePar);
  return line + ",\"windy, hilly\"\n";
}

std::string roundHeader() {
  std::string h = "date,course,tee,fees";
  for (const char *p :
       {"strokes", "putts", "drive", "fairway", "green", "sand", "water", "oob", "lost"})
    for (int i = 1; i <= 18; ++i)
      h += std::string(",") + p + std::to_string(i);
  return h + ",photo1,photo2,photo3\n";
}

// A round with `strokes` on holes first..first + holes - 1 and every other
// column varied so that a lost or swapped column shows.
std::string roundLine(const std::string &date, const std::string &course, const std::string &tee,
                      int strokes, int holes = 18, const std::string &fairway1 = "",
                      int first = 1) {
  std::string line = date + "," + course + "," + tee + ",35";
  for (int i = 1; i <= 18; ++i)
    (line += ',') += std::to_string(i >= first && i < first + holes ? strokes : 0);
  for (int i = 1; i <= 18; ++i)
    (line += ',') += std::to_string(i % 3);
  for (int i = 1; i <= 18; ++i)
    (line += ',') += std::to_string(200 + i);
  for (int flag = 0; flag < 6; ++flag)
    for (int i = 1; i <= 18; ++i)
      line += "," + (flag == 0 && i == 1 && !fairway1.empty()
                         ? fairway1
                         : std::string((i + flag) % 2 ? "1" : "0"));
  return line + ",/photos/a b.jpg,,\"/photos/c,d.png\"\n";
}

TEST_F(Rlg, ImportDerivesRoundsAndExportRoundTripsEveryField) {
  write("courses.csv", courseHeader() + courseLine("Pine Valley", "Blue", 72, 4) +
                           courseLine("Oak Hills", "Red", 70, 4));
  ASSERT_EQ(rlg("import-courses CourseFl courses.csv").status, 0) << errors();
  write("rounds.csv", roundHeader() + roundLine("2024-05-01", "Pine Valley", "Blue", 5) +
                          roundLine("", "Oak Hills", "Red", 4, 9));
  ASSERT_EQ(rlg("import-rounds Me.RLG rounds.csv").status, 0) << errors();

  const RlgRun exported = rlg("export-rounds Me.RLG --courses CourseFl.TPS");
  ASSERT_EQ(exported.status, 0) << errors();
  std::istringstream lines(exported.out);
  std::string header, first, second, extra;
  std::getline(lines, header);
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_FALSE(std::getline(lines, extra)); // the placeholder is not listed
  EXPECT_EQ(header + "\n",
            roundHeader().substr(0, roundHeader().size() - 1) + ",score,holes,par,differential\n");
  EXPECT_TRUE(first.ends_with("\",90,18,72,18")) << first;   // differential 90 - 72
  EXPECT_TRUE(second.ends_with("\",36,9,36,-34")) << second; // 36 - 70 on nine holes
  EXPECT_EQ(first.substr(0, 30), "2024-05-01,Pine Valley,Blue,35");

  // The derived fields as a save stores them.
  RoundRecord round;
  Table table(roundLedgerDeclaration(), &round);
  table.setName(path("Me.RLG"));
  ASSERT_EQ(table.open(openmode::ReadOnly | openmode::DenyNone), 0);
  ASSERT_EQ(table.get(3), 0);
  EXPECT_EQ(round.NUMBER, 1);
  EXPECT_EQ(round.SLOPE, 113);
  EXPECT_EQ(trimmedText(round.SCOREKEY), "90 - Pine Valley");
  ASSERT_EQ(table.get(4), 0);
  EXPECT_EQ(round.NUMBER, 2);
  EXPECT_TRUE(isBlank(round.DATE));
  ASSERT_EQ(table.close(), 0);

  write("exported.csv", exported.out);
  ASSERT_EQ(rlg("import-rounds Copy.RLG exported.csv --courses CourseFl.TPS").status, 0)
      << errors();
  EXPECT_EQ(rlg("export-rounds Copy.RLG --courses CourseFl.TPS").out, exported.out);
  for (const char *file : {"CourseFl.TPS", "Me.RLG", "Copy.RLG"})
    EXPECT_EQ(rlg(std::string("check ") + file).status, 0) << file;
}

TEST_F(Rlg, BadLinesLeaveTheFileUntouched) {
  write("courses.csv", courseHeader() + courseLine("Pine Valley", "Blue", 72, 4));
  ASSERT_EQ(rlg("import-courses CourseFl courses.csv").status, 0) << errors();
  write("good.csv", roundHeader() + roundLine("2024-05-01", "Pine Valley", "Blue", 5));
  ASSERT_EQ(rlg("import-rounds Me.RLG good.csv").status, 0) << errors();
  const std::string before = read(path("Me.RLG"));
  const std::string courseBefore = read(path("CourseFl.TPS"));

  const std::pair<std::string, std::string> cases[] = {
      {roundLine("2024-02-30", "Pine Valley", "Blue", 5), ":3: column date: expected a date"},
      {roundLine("", "Nowhere", "Blue", 5), ":3: column course: the course \"Nowhere\""},
      {roundLine("", "Pine Valley", "Blue", -1), ":3: column strokes1: expected a whole number"},
      {roundLine("", "Pine Valley", "Blue", 5, 18, "7"), ":3: column fairway1: expected 0 or 1"},
      {"1,2,3\n", ":3: expected 169 columns, found 3"},
  };
  for (const auto &[line, message] : cases) {
    write("bad.csv", roundHeader() + roundLine("", "Pine Valley", "Blue", 4) + line);
    EXPECT_EQ(rlg("import-rounds Me.RLG bad.csv").status, 1);
    EXPECT_NE(errors().find("bad.csv" + message), std::string::npos) << errors();
    EXPECT_EQ(read(path("Me.RLG")), before);
  }
  // The lines are added as they are read: a bad last line after enough good
  // ones to fill many pages still leaves nothing of the import, and a file
  // the import created for it is removed again.
  std::string late = roundHeader();
  for (int i = 0; i < 400; ++i)
    late += roundLine("", "Pine Valley", "Blue", 4);
  write("late.csv", late + roundLine("", "Pine Valley", "Blue", -1));
  for (const std::string file : {"Me.RLG", "New.RLG"}) {
    EXPECT_EQ(rlg("import-rounds " + file + " late.csv").status, 1);
    EXPECT_NE(errors().find("late.csv:402: column strokes1: expected"), std::string::npos)
        << errors();
  }
  EXPECT_EQ(read(path("Me.RLG")), before);
  EXPECT_FALSE(std::filesystem::exists(path("New.RLG")));

  write("badcourses.csv",
        courseHeader() + courseLine("Elm", "Red", 70, 4) + courseLine("Oak", "Red", 1000, 4));
  for (const std::string file : {"CourseFl", "Other"}) {
    EXPECT_EQ(rlg("import-courses " + file + " badcourses.csv").status, 1);
    EXPECT_NE(errors().find("badcourses.csv:3: column par: expected a whole number from 0 to 999"),
              std::string::npos)
        << errors();
  }
  EXPECT_EQ(read(path("CourseFl.TPS")), courseBefore);
  EXPECT_FALSE(std::filesystem::exists(path("Other.TPS")));
}

TEST_F(Rlg, CoursesAreNumberedAfterTheHighestLiveOne) {
  write("a.csv", courseHeader() + courseLine("A", "T", 72, 4) + courseLine("B", "T", 72, 4));
  ASSERT_EQ(rlg("import-courses CourseFl a.csv").status, 0) << errors();
  write("b.csv", courseHeader() + courseLine("C", "T", 72, 4));
  ASSERT_EQ(rlg("import-courses CourseFl b.csv").status, 0) << errors();
  CourseRecord course;
  Table table(courseDeclaration(), &course);
  table.setName(path("CourseFl"));
  ASSERT_EQ(table.open(), 0);
  EXPECT_EQ(table.records(), 4); // placeholder and three courses
  ASSERT_EQ(table.get(5), 0);
  EXPECT_EQ(trimmedText(course.COURSENAME), "C");
  EXPECT_EQ(course.NUMBER, 3);
  EXPECT_EQ(course.SLOPE.value(), Decimal(113));
  EXPECT_EQ(trimmedText(course.CUSTOM), "windy, hilly");
}

// Writes a player file as the program does: placeholder, rounds added,
// one replaced (old version marked deleted), one without a course.
void writeProgramFile(const std::string &file) {
  RoundRecord round;
  Table table(roundLedgerDeclaration(), &round, systemFileSystem());
  table.setName(file, 100);
  ASSERT_EQ(table.create(), 0);
  ASSERT_EQ(table.open(), 0);
  round = placeholderRound({80000, 1});
  ASSERT_EQ(table.add(), 0);
  CourseRecord course = placeholderCourse();
  setText(course.COURSENAME, "Links");
  course.NUMBER = 1;
  course.RATING = Decimal(71);
  for (int score : {80, 95, 101}) {
    clearRecord(round);
    for (int h = 1; h <= 18; ++h)
      round.STROKES[hole(h)] = static_cast<std::int16_t>(h <= score - 17 * 4 ? 5 : 4);
    deriveNewRound(round, course, makeCourseQueueEntry(course, 2), {80000, 2});
    ASSERT_EQ(beginTransaction(table), 0);
    ASSERT_EQ(table.add(), 0);
    ASSERT_EQ(endTransaction(table), 0);
  }
  ASSERT_EQ(table.get(3), 0);
  round.DELETED = 1;
  ASSERT_EQ(table.put(), 0);
  clearRecord(round);
  ASSERT_EQ(table.add(), 0); // no course: never listed
  ASSERT_EQ(table.close(), 0);
}

TEST_F(Rlg, ProgramFilesAreSoundAndDamageIsFound) {
  writeProgramFile(path("Player.RLG"));
  const RlgRun check = rlg("check Player.RLG");
  EXPECT_EQ(check.status, 0) << check.out;
  const std::string before = read(path("Player.RLG"));
  const RlgRun exported = rlg("export-rounds Player.RLG");
  EXPECT_EQ(exported.status, 0);
  EXPECT_EQ(std::count(exported.out.begin(), exported.out.end(), '\n'), 3); // header and two
  EXPECT_EQ(read(path("Player.RLG")), before);

  const RlgRun dump = rlg("dump Player.RLG");
  EXPECT_EQ(dump.status, 0);
  EXPECT_NE(dump.out.find("\"recno\":4,\"fields\":{\"RLG:DELETED\":0,"), std::string::npos);
  EXPECT_NE(dump.out.find("\"RLG:COURSE\":\"Links\""), std::string::npos);
  EXPECT_NE(dump.out.find("\"lastIssuedNumber\":6"), std::string::npos);

  // A key record removed behind the layer's back.
  OpenRecordFile file;
  ASSERT_EQ(RecordFile::open(systemFileSystem(), path("Player.RLG"), FileAccess::ReadWrite,
                             FileShare::DenyNone, false, file),
            0);
  std::optional<Record> keyRecord;
  ASSERT_EQ(file->findSuccessor(kindPrefix(1, 2), keyRecord), 0);
  ASSERT_TRUE(keyRecord);
  ASSERT_EQ(file->remove(keyRecord->header()), 0);
  ASSERT_EQ(file.close(), 0);
  const RlgRun damaged = rlg("check Player.RLG");
  EXPECT_EQ(damaged.status, 1);
  EXPECT_NE(damaged.out.find("key 2 (RLG:COURSEKEYKEY)"), std::string::npos) << damaged.out;
}

// The text of a PDF file through pdftotext -layout.
std::string pdfText(const std::string &pdf) {
  std::string text;
  FILE *pipe = popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r");
  char buffer[4096];
  std::size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
    text.append(buffer, got);
  pclose(pipe);
  return text;
}

TEST_F(Rlg, ReportWritesEachReportAsPdf) {
  if (std::system("pdftotext -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext missing";
  write("courses.csv", courseHeader() + courseLine("Pine Valley", "Blue", 72, 4) +
                           courseLine("Oak Hills", "Red", 70, 4) +
                           courseLine("Oak Hills", "White", 71, 4));
  ASSERT_EQ(rlg("import-courses CourseFl courses.csv").status, 0) << errors();
  write("rounds.csv", roundHeader() + roundLine("2024-05-01", "Pine Valley", "Blue", 5) +
                          roundLine("2024-06-02", "Oak Hills", "Red", 4));
  ASSERT_EQ(rlg("import-rounds Me.RLG rounds.csv").status, 0) << errors();
  const std::string before = read(path("Me.RLG")) + read(path("CourseFl.TPS"));
  const struct {
    const char *arguments;
    std::vector<const char *> shown;
  } reports[] = {
      {"course Me.RLG", {"- By Course", "Oak Hills", "06/02/24", "72", "Page", "Me.RLG"}},
      {"score Me.RLG", {"- By Score", "Pine Valley", "90"}},
      {"date Me.RLG", {"- By Date", "05/01/24"}},
      {"round Me.RLG --round 4", {"06/02/24", "Oak Hills", "Red", "Totals and Averages", "$35"}},
      {"totals Me.RLG", {"Roundledger - Totals", "Number of Rounds:", "2", "$70"}},
      {"courselist Me.RLG", {"- Course List", "Oak Hills", "White", "6,400"}},
      {"courseonly Me.RLG --course 'oak hills'",
       {"Roundledger - Oak Hills", "Red", "White", "Length:"}},
      {"scorecard Me.RLG --course 'Pine Valley'",
       {"Roundledger - Pine Valley", "L.Balls", "Strokes"}},
  };
  for (const auto &report : reports) {
    SCOPED_TRACE(report.arguments);
    std::remove(path("out.pdf").c_str());
    const RlgRun run = rlg(std::string("report ") + report.arguments + " --pdf out.pdf");
    ASSERT_EQ(run.status, 0) << errors();
    const std::string text = pdfText(path("out.pdf"));
    for (const char *shown : report.shown)
      EXPECT_NE(text.find(shown), std::string::npos) << shown << " not in:\n" << text;
  }
  EXPECT_EQ(read(path("Me.RLG")) + read(path("CourseFl.TPS")), before) << "files only read";

  // A course with two tees gives a card per tee.
  ASSERT_EQ(rlg("report scorecard Me.RLG --course 'Oak Hills' --pdf out.pdf").status, 0);
  const std::string cards = pdfText(path("out.pdf"));
  EXPECT_EQ(std::count(cards.begin(), cards.end(), '\f'), 2);
  // Nothing selected: no file, a message; wrong use: the usage.
  std::remove(path("none.pdf").c_str());
  EXPECT_EQ(rlg("report courseonly Me.RLG --course Nowhere --pdf none.pdf").status, 1);
  EXPECT_NE(errors().find("nothing to print"), std::string::npos) << errors();
  EXPECT_FALSE(std::filesystem::exists(path("none.pdf")));
  EXPECT_EQ(rlg("report round Me.RLG --round 99 --pdf none.pdf").status, 1);
  EXPECT_NE(errors().find("no round with record number 99"), std::string::npos) << errors();
  for (const char *wrong :
       {"report round Me.RLG --pdf x.pdf", "report course Me.RLG",
        "report scorecard Me.RLG --pdf x.pdf", "report fancy Me.RLG --pdf x.pdf"})
    EXPECT_EQ(rlg(wrong).status, 2) << wrong;
}

// Each way of finding nothing to print, and each wrong use, is said in its
// own words; both options follow one rule.
TEST_F(Rlg, ReportSaysWhyItPrintsNothing) {
  write("courses.csv", courseHeader() + courseLine("Pine Valley", "Blue", 72, 4));
  ASSERT_EQ(rlg("import-courses CourseFl courses.csv").status, 0) << errors();
  write("rounds.csv", roundHeader() + roundLine("2024-05-01", "Pine Valley", "Blue", 5));
  ASSERT_EQ(rlg("import-rounds Me.RLG rounds.csv").status, 0) << errors();
  write("none.csv", roundHeader());
  ASSERT_EQ(rlg("import-rounds Empty.RLG none.csv").status, 0) << errors();
  std::filesystem::create_directories(dir_ / "folder");
  const struct {
    const char *arguments;
    int status;
    const char *says;
  } cases[] = {
      {"course Empty.RLG --pdf x.pdf", 1, "nothing to print: "},
      {"date Empty.RLG --pdf x.pdf", 1, "Empty.RLG holds no rounds"},
      {"courseonly Me.RLG --course Nowhere --pdf x.pdf", 1,
       "nothing to print: no course named \"Nowhere\" in "},
      {"round Me.RLG --round 2 --pdf x.pdf", 1, "record number 2 of "},
      {"course folder --pdf x.pdf", 1, "folder is a folder, not a player file"},
      {"fancy Me.RLG --pdf x.pdf", 2, "\"fancy\" is not a report KIND"},
      {"course Me.RLG", 2, "--pdf OUT.pdf is missing"},
      {"course Me.RLG extra --pdf x.pdf", 2, "\"extra\" is not an argument of rlg report"},
      {"round Me.RLG --pdf x.pdf", 2, "the round report needs --round RECORDNUMBER"},
      {"round Me.RLG --round two --pdf x.pdf", 2, "--round takes a record number from 1 up"},
      {"course Me.RLG --round 4 --pdf x.pdf", 2, "--round is only for the round report"},
      {"scorecard Me.RLG --pdf x.pdf", 2, "the scorecard report needs --course NAME"},
      {"course Me.RLG --course Pine --pdf x.pdf", 2, "--course is only for the courseonly"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.arguments);
    EXPECT_EQ(rlg(std::string("report ") + c.arguments).status, c.status);
    EXPECT_NE(errors().find(c.says), std::string::npos) << errors();
    EXPECT_EQ(errors().find("no record is selected"), std::string::npos) << errors();
    EXPECT_EQ(errors().find("write it"), std::string::npos) << errors();
  }
  EXPECT_NE(errors().find("usage: rlg report"), std::string::npos) << "wrong use shows the usage";
  EXPECT_FALSE(std::filesystem::exists(path("x.pdf")));
}

TEST_F(Rlg, ReportNeverWritesItsPdfOverTheFilesItReads) {
  write("courses.csv", courseHeader() + courseLine("Pine Valley", "Blue", 72, 4));
  ASSERT_EQ(rlg("import-courses CourseFl courses.csv").status, 0) << errors();
  write("rounds.csv", roundHeader() + roundLine("2024-05-01", "Pine Valley", "Blue", 5));
  ASSERT_EQ(rlg("import-rounds Me.RLG rounds.csv").status, 0) << errors();
  ASSERT_EQ(::link(path("Me.RLG").c_str(), path("hard.pdf").c_str()), 0);
  ASSERT_EQ(::symlink("CourseFl.TPS", path("soft.pdf").c_str()), 0);
  const std::string before = read(path("Me.RLG")) + read(path("CourseFl.TPS"));
  // The same file by its name, another spelling, a hard link and a symbolic link.
  for (const char *target : {"Me.RLG", "CourseFl.TPS", "./sub/../Me.RLG", "hard.pdf", "soft.pdf"}) {
    SCOPED_TRACE(target);
    std::filesystem::create_directories(dir_ / "sub");
    EXPECT_EQ(rlg(std::string("report course Me.RLG --pdf ") + target).status, 1);
    EXPECT_NE(errors().find("in use"), std::string::npos) << errors();
    EXPECT_EQ(read(path("Me.RLG")) + read(path("CourseFl.TPS")), before);
  }
  // Another file is replaced, and its symbolic link stays a link.
  write("old.pdf", "old");
  ASSERT_EQ(::symlink("old.pdf", path("link.pdf").c_str()), 0);
  ASSERT_EQ(rlg("report course Me.RLG --pdf link.pdf").status, 0) << errors();
  EXPECT_TRUE(std::filesystem::is_symlink(path("link.pdf")));
  EXPECT_EQ(read(path("old.pdf")).substr(0, 5), "%PDF-");
  // Nothing is left beside it.
  for (const auto &entry : std::filesystem::directory_iterator(dir_))
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

// Started from another folder, rlg takes the course file beside the player
// file, as the program does.
TEST_F(Rlg, TheCourseFileIsTakenFromBesideThePlayerFile) {
  std::filesystem::create_directories(dir_ / "golf");
  write("courses.csv", courseHeader() + courseLine("Pine Valley", "Blue", 72, 4));
  ASSERT_EQ(rlg("import-courses golf/CourseFl courses.csv").status, 0) << errors();
  write("rounds.csv", roundHeader() + roundLine("2024-05-01", "Pine Valley", "Blue", 5));
  ASSERT_EQ(rlg("import-rounds golf/Me.RLG rounds.csv").status, 0) << errors();
  for (const char *command :
       {"report totals golf/Me.RLG --pdf out.pdf", "handicap golf/Me.RLG", "stats golf/Me.RLG"})
    EXPECT_EQ(rlg(command).status, 0) << command << ": " << errors();
  EXPECT_FALSE(std::filesystem::exists(path("CourseFl.TPS")));
}

// Bad files: rlg says what is wrong and leaves the file as it was.
class RlgBadFiles : public Rlg {
protected:
  void importCourses() {
    write("courses.csv", courseHeader() + courseLine("Pine Valley", "Blue", 72, 4));
    ASSERT_EQ(rlg("import-courses CourseFl courses.csv").status, 0) << errors();
  }
  void importRounds(const std::string &file, int count) {
    std::string csv = roundHeader();
    for (int i = 0; i < count; ++i)
      csv += roundLine("2024-05-01", "Pine Valley", "Blue", 3 + i % 5);
    write("rounds.csv", csv);
    ASSERT_EQ(rlg("import-rounds " + file + " rounds.csv").status, 0) << errors();
  }
  // Overwrites bytes of a file in place.
  void patch(const std::string &file, std::uint64_t at, const std::string &bytes) {
    std::fstream f(path(file), std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(at));
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::size_t lines(const std::string &text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  }
  // The first page other than the root that decodes and that `wanted`
  // accepts (number, stored image, page); -1 when none.
  static std::int64_t
  findPage(const std::string &contents,
           const std::function<bool(std::int64_t, std::string_view, const Page &)> &wanted) {
    std::int64_t found = -1;
    test::forEachDecodedPage(contents,
                             [&](std::int64_t n, std::string_view image, const Page &page) {
                               if (found < 0 && wanted(n, image, page)) found = n;
                             });
    return found;
  }
  // Runs a shell command in the test directory; its output and errors
  // together, and its exit status.
  RlgRun shell(const std::string &command) {
    RlgRun run;
    const int status = std::system(
        ("cd '" + dir_.string() + "' && (" + command + ") >" + path("shell.txt") + " 2>&1")
            .c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = read(path("shell.txt"));
    return run;
  }
};

TEST_F(RlgBadFiles, SalvageSavesTheRoundsOnTheOtherPages) {
  importCourses();
  importRounds("Me.RLG", 300);
  // A leaf page holding rounds, zeroed: the tree cannot reach past it.
  const std::int64_t victim =
      findPage(read(path("Me.RLG")), [](std::int64_t, std::string_view, const Page &page) {
        return !page.isIndex() &&
               std::count_if(page.records.begin(), page.records.end(), [](const Record &r) {
                 return r.headerLength == 9 && static_cast<std::uint8_t>(r.bytes[4]) == kind::Data;
               }) > 3;
      });
  ASSERT_GE(victim, 0);
  patch("Me.RLG", pageOffset(victim), std::string(kUnit, '\0'));
  const std::string damaged = read(path("Me.RLG"));
  EXPECT_EQ(rlg("check Me.RLG").status, 1);

  const RlgRun salvage = rlg("salvage Me.RLG Saved.RLG");
  ASSERT_EQ(salvage.status, 0) << salvage.out << errors();
  EXPECT_NE(salvage.out.find("1 damaged pages could not be read"), std::string::npos)
      << salvage.out;
  EXPECT_EQ(read(path("Me.RLG")), damaged);
  EXPECT_EQ(rlg("check Saved.RLG").status, 0);
  const std::size_t saved = lines(rlg("export-rounds Saved.RLG").out) - 1;
  EXPECT_GT(saved, 200u);
  EXPECT_LT(saved, 300u);
  EXPECT_NE(salvage.out.find(std::to_string(saved) + " rounds saved to Saved.RLG"),
            std::string::npos)
      << salvage.out;
  // Never over an existing file.
  EXPECT_EQ(rlg("salvage Me.RLG Saved.RLG").status, 1);
  EXPECT_NE(errors().find("already exists"), std::string::npos);
}

// A round's data record cut to 40 bytes, the tree re-encoded around it, so
// that only the record's length shows the damage.
TEST_F(RlgBadFiles, ARecordOfTheWrongLengthIsDamageEverywhere) {
  importCourses();
  importRounds("Me.RLG", 5);
  ASSERT_TRUE(
      test::rewriteDataRecord(path("Me.RLG"), 4, [](std::string &data) { data.resize(40); }));
  const std::string damaged = read(path("Me.RLG"));
  const RlgRun check = rlg("check Me.RLG");
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find("40 bytes"), std::string::npos) << check.out;

  const RlgRun exported = rlg("export-rounds Me.RLG");
  EXPECT_EQ(exported.status, 1) << exported.out;
  EXPECT_NE(errors().find("damaged"), std::string::npos) << errors();
  EXPECT_NE(errors().find("rlg salvage"), std::string::npos) << errors();
  for (const char *command : {"handicap Me.RLG", "report date Me.RLG --pdf out.pdf"}) {
    EXPECT_EQ(rlg(command).status, 1) << command;
    EXPECT_NE(errors().find("damaged"), std::string::npos) << command << ": " << errors();
  }

  const RlgRun salvage = rlg("salvage Me.RLG Saved.RLG");
  ASSERT_EQ(salvage.status, 0) << salvage.out << errors();
  EXPECT_NE(salvage.out.find("4 rounds saved to Saved.RLG\n"), std::string::npos) << salvage.out;
  EXPECT_NE(salvage.out.find("1 damaged records (of the wrong length) were left out"),
            std::string::npos)
      << salvage.out;
  EXPECT_EQ(salvage.out.find("no damage"), std::string::npos) << salvage.out;
  EXPECT_EQ(rlg("check Saved.RLG").status, 0);
  EXPECT_EQ(read(path("Me.RLG")), damaged);
}

// A salvage that fails on the way (here the size of a file it may write is
// limited) leaves no new file behind, so a second salvage can be run.
TEST_F(RlgBadFiles, SalvageLeavesNoFileUnlessItFinished) {
  importCourses();
  importRounds("Me.RLG", 200);
  const RlgRun limited =
      shell("trap '' XFSZ; ulimit -f 64 && '" RLG_PATH "' salvage Me.RLG Saved.RLG");
  EXPECT_EQ(limited.status, 1) << limited.out;
  std::vector<std::string> left;
  for (const auto &entry : std::filesystem::directory_iterator(dir_))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"CourseFl.TPS", "Me.RLG", "courses.csv", "rounds.csv",
                                            "shell.txt", "stderr.txt"}));
  EXPECT_EQ(rlg("salvage Me.RLG Saved.RLG").status, 0) << errors();
}

TEST_F(RlgBadFiles, ImportRefusesAFileThatFailsTheCheckUnlessForced) {
  importCourses();
  importRounds("Me.RLG", 2);
  // The last issued number set below the numbers in use.
  patch("Me.RLG", 20, std::string("\0\0\0\1", 4));
  const std::string before = read(path("Me.RLG"));
  const RlgRun check = rlg("check Me.RLG");
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find("last issued number 1 is below number"), std::string::npos) << check.out;
  EXPECT_EQ(rlg("import-rounds Me.RLG rounds.csv").status, 1);
  EXPECT_NE(errors().find("fails the structural check: last issued number 1"), std::string::npos)
      << errors();
  EXPECT_NE(errors().find("nothing was imported"), std::string::npos);
  EXPECT_EQ(read(path("Me.RLG")), before);
  EXPECT_EQ(rlg("import-rounds Me.RLG rounds.csv --force").status, 1); // the add fails with 90
  EXPECT_NE(errors().find("importing all the same"), std::string::npos) << errors();
}

TEST_F(RlgBadFiles, CsvMessages) {
  write("courses.csv", "\xEF\xBB\xBF" + courseHeader() + courseLine("Pine Valley", "Blue", 72, 4));
  EXPECT_EQ(rlg("import-courses CourseFl courses.csv").status, 0) << errors();
  std::string crOnly = courseHeader() + courseLine("Oak", "Red", 70, 4);
  std::replace(crOnly.begin(), crOnly.end(), '\n', '\r');
  write("mac.csv", crOnly);
  const std::string before = read(path("CourseFl.TPS"));
  EXPECT_EQ(rlg("import-courses CourseFl mac.csv").status, 1);
  EXPECT_NE(errors().find("mac.csv: its lines end with CR only"), std::string::npos) << errors();
  EXPECT_EQ(read(path("CourseFl.TPS")), before);
}

// A compressed page with bytes after the end of its stream: a reader never
// looks at them, but the check names the page and how many.
TEST_F(RlgBadFiles, CheckReportsBytesAfterACompressedStream) {
  importCourses();
  importRounds("Me.RLG", 300);
  const std::int64_t n =
      findPage(read(path("Me.RLG")), [](std::int64_t, std::string_view image, const Page &) {
        const std::size_t stored = readLittle16(image, 4), uncompressed = readLittle16(image, 6);
        return stored < uncompressed && stored + 3 <= image.size();
      });
  ASSERT_GE(n, 0) << "no compressed page with room after its stream";
  std::string contents = read(path("Me.RLG"));
  const std::size_t at = pageOffset(n), stored = readLittle16(contents, at + 4);
  patch("Me.RLG", at + 4,
        std::string{static_cast<char>((stored + 3) & 0xff), static_cast<char>((stored + 3) >> 8)});
  patch("Me.RLG", at + stored, "\x05\x05\x05");
  const RlgRun check = rlg("check Me.RLG");
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find("page " + std::to_string(n) +
                           ": 3 bytes after the end of its compressed records"),
            std::string::npos)
      << check.out;
  EXPECT_EQ(lines(rlg("export-rounds Me.RLG").out), 301u) << "every round still reads";
}

// Adds `count` rounds on one course in one transaction.
void addRounds(Table &table, RoundRecord &round, int count) {
  CourseRecord course = placeholderCourse();
  setText(course.COURSENAME, "Links");
  course.NUMBER = 1;
  course.RATING = Decimal(72);
  beginTransaction(table);
  for (int i = 0; i < count; ++i) {
    clearRecord(round);
    for (int h = 1; h <= 18; ++h)
      round.STROKES[hole(h)] = static_cast<std::int16_t>(4 + i % 2);
    deriveNewRound(round, course, makeCourseQueueEntry(course, 2), {80000, 2});
    table.add();
  }
  endTransaction(table);
}

// The bytes of a player file whose last save was stopped by a power loss
// after its log was written: 3 rounds saved, 4 more in the logged save.
std::string interruptedSave() {
  for (std::uint64_t change = 1; change < 60; ++change) {
    test::FaultFileSystem fs;
    RoundRecord round;
    Table table(roundLedgerDeclaration(), &round, fs);
    table.setName("/data/Me.RLG");
    if (createWithPlaceholder(table, round, placeholderRound({80000, 1}), stopAtFailure) != 0)
      break;
    addRounds(table, round, 3);
    fs.injectAt(change, test::Fault::PowerLoss);
    addRounds(table, round, 4);
    table.close();
    const auto stored = fs.durableView()->contents("/data/Me.RLG");
    const std::string bytes(stored.begin(), stored.end());
    FileHeader header;
    if (header.decode(bytes) && header.logArmed()) return bytes;
  }
  ADD_FAILURE() << "no stop left the log armed";
  return {};
}

TEST_F(RlgBadFiles, CheckOfAnInterruptedSaveChecksTheFileAsTheSaveWillLeaveIt) {
  write("Me.RLG", interruptedSave());
  const std::string before = read(path("Me.RLG"));
  const RlgRun check = rlg("check Me.RLG");
  EXPECT_EQ(check.status, 0) << check.out;
  EXPECT_EQ(check.out.find("an interrupted save will be completed when the file is next opened "
                           "for writing; checking the file as that will leave it\n"),
            0u)
      << check.out;
  EXPECT_NE(check.out.find("\nOK: "), std::string::npos) << check.out;
  EXPECT_EQ(read(path("Me.RLG")), before) << "the check completes the save only in a copy";
  EXPECT_EQ(lines(rlg("export-rounds Me.RLG").out), 1u + 7u) << "the logged rounds are read";
}

// Salvage reads the file as its opening leaves it: with the pending log of an
// interrupted save taken, so no round of that save is lost.
// One byte of a keyed field changed in a round's stored data: the key
// records no longer match it. Every reading command says the file is
// damaged instead of listing the changed round.
TEST_F(RlgBadFiles, ARoundThatDisagreesWithItsKeysIsDamageEverywhere) {
  const struct {
    const char *field;
    std::size_t offset;
  } cases[] = {
      {"course name", offsetof(RoundRecord, COURSE)},
      {"score", offsetof(RoundRecord, SCORE)},
      {"date", offsetof(RoundRecord, DATE)},
  };
  importCourses();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.field);
    std::filesystem::remove(path("Me.RLG"));
    importRounds("Me.RLG", 5);
    ASSERT_TRUE(test::rewriteDataRecord(path("Me.RLG"), 3,
                                        [&](std::string &data) { data[c.offset] ^= 0x01; }));
    const std::string damaged = read(path("Me.RLG"));
    const RlgRun check = rlg("check Me.RLG");
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("key records"), std::string::npos) << check.out;
    for (const char *command : {"export-rounds Me.RLG", "handicap Me.RLG", "stats Me.RLG",
                                "report date Me.RLG --pdf out.pdf"}) {
      const RlgRun run = rlg(command);
      EXPECT_EQ(run.status, 1) << command << ": " << run.out;
      EXPECT_NE(errors().find("damaged"), std::string::npos) << command << ": " << errors();
      EXPECT_NE(errors().find("rlg check "), std::string::npos) << command;
      EXPECT_NE(errors().find("rlg salvage "), std::string::npos) << command;
    }
    EXPECT_EQ(read(path("Me.RLG")), damaged);
  }
}

TEST_F(RlgBadFiles, SalvageTakesTheRoundsOfASoundPendingLog) {
  write("Me.RLG", interruptedSave());
  const RlgRun salvage = rlg("salvage Me.RLG Saved.RLG");
  ASSERT_EQ(salvage.status, 0) << salvage.out << errors();
  EXPECT_EQ(salvage.out, "7 rounds saved to Saved.RLG\nno damage was found\n");
  EXPECT_EQ(lines(rlg("export-rounds Saved.RLG").out), 1u + 7u);

  // A damaged log is used by nobody: the commands say so, the file stays as
  // it is, and salvage keeps the rounds saved before the interrupted save.
  FileHeader header;
  ASSERT_TRUE(header.decode(read(path("Me.RLG"))));
  patch("Me.RLG", header.logEnd - 512 + 24, "\x55");
  const std::string damaged = read(path("Me.RLG"));
  const RlgRun check = rlg("check Me.RLG");
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find("the log of an interrupted save is damaged"), std::string::npos)
      << check.out;
  EXPECT_EQ(rlg("export-rounds Me.RLG").status, 1);
  EXPECT_NE(errors().find("rlg salvage"), std::string::npos) << errors();
  EXPECT_EQ(rlg("import-rounds Me.RLG rounds.csv --force").status, 1);
  EXPECT_EQ(read(path("Me.RLG")), damaged);
  const RlgRun kept = rlg("salvage Me.RLG Kept.RLG");
  EXPECT_EQ(kept.status, 0) << errors();
  EXPECT_EQ(kept.out.find("3 rounds saved to Kept.RLG\nthe log of an interrupted save is damaged"),
            0u)
      << kept.out;
}

// A full disk, on a small file system of its own (mounting one needs root
// and a private mount namespace).
TEST_F(RlgBadFiles, FullDiskIsNamedAndLeavesTheFilesAsTheyWere) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  // A chroot or a container may refuse a mount namespace even to root.
  const RlgRun probe = shell("unshare -m true");
  if (probe.status != 0) GTEST_SKIP() << "no private mount namespace here: " << probe.out;
  importCourses();
  importRounds("Me.RLG", 2);
  std::string csv = roundHeader();
  for (int i = 0; i < 2000; ++i)
    csv += roundLine("2024-05-01", "Pine Valley", "Blue", 3 + i % 5);
  write("big.csv", csv);
  const RlgRun run = shell(
      "unshare -m sh -c 'mkdir -p small && mount -t tmpfs -o size=64k tmpfs small || exit 99; "
      "cp Me.RLG CourseFl.TPS small/ && cd small || exit 98; "
      "\"" RLG_PATH "\" import-rounds Me.RLG ../big.csv; echo status=$?; "
      "cmp -s Me.RLG ../Me.RLG && echo unchanged; "
      "\"" RLG_PATH "\" import-rounds New.RLG ../big.csv; echo status=$?; ls -A'");
  if (run.status == 99) GTEST_SKIP() << "no small file system could be mounted: " << run.out;
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("Me.RLG: disk full"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("New.RLG: disk full"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("status=1\nunchanged\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("status=1\nCourseFl.TPS\nMe.RLG\n"), std::string::npos)
      << "nothing left of the new file: " << run.out;
}

// Memory running out (a low limit on the address space, a CSV line far
// longer than what is left) ends with a message and exit status 3, never an
// abort, and nothing is imported, not even the lines before it.
TEST_F(RlgBadFiles, OutOfMemoryEndsWithItsMessageAndStatus3) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer cannot start under a limit on the address space";
#endif
  importCourses();
  std::string csv = roundHeader();
  for (int i = 0; i < 3; ++i)
    csv += roundLine("2024-05-01", "Pine Valley", "Blue", 4);
  write("huge.csv",
        csv + std::string(std::size_t{64} << 20, 'x') + "\n" + csv.substr(roundHeader().size()));
  const auto limited = [&](int mb, const std::string &args) {
    return shell("ulimit -v " + std::to_string(mb * 1024) + " && '" RLG_PATH "' " + args);
  };
  // The smallest limit, in steps of 16 MB, under which rlg starts.
  int startsUnder = 0;
  for (int mb = 32; mb <= 1024 && !startsUnder; mb += 16)
    if (limited(mb, "--version").status == 0) startsUnder = mb;
  ASSERT_GT(startsUnder, 0) << "rlg did not start under 1 GB of address space";
  const RlgRun run = limited(startsUnder + 32, "import-rounds Me.RLG huge.csv");
  EXPECT_EQ(run.status, 3) << run.out;
  EXPECT_EQ(run.out, "rlg: out of memory\n");
  EXPECT_FALSE(std::filesystem::exists(path("Me.RLG"))) << "a file the import created stays";
  importRounds("Old.RLG", 1);
  const std::string before = read(path("Old.RLG"));
  EXPECT_EQ(limited(startsUnder + 32, "import-rounds Old.RLG huge.csv").status, 3);
  EXPECT_EQ(read(path("Old.RLG")), before);
}

// Two imports creating the same missing file at once: the program's files
// take one writer at a time, so the second may be refused, but every round
// an import reports added is in the file, none became the placeholder, and
// no temporary file stays behind.
TEST_F(RlgBadFiles, RacingCreatorsLoseNoRound) {
  importCourses();
  write("one.csv", roundHeader() + roundLine("2024-05-01", "Pine Valley", "Blue", 4));
  for (int run = 0; run < 40; ++run) {
    const std::string file = "Race" + std::to_string(run) + ".RLG";
    const auto one = [&](const char *said) {
      return "'" RLG_PATH "' import-rounds " + file + " one.csv 2>" + said;
    };
    ASSERT_EQ(std::system(("cd '" + dir_.string() + "' && (" + one("a.txt") + " & " + one("b.txt") +
                           " & wait)")
                              .c_str()),
              0);
    const std::string said = read(path("a.txt")) + read(path("b.txt"));
    std::size_t added = 0;
    for (std::size_t at = 0; (at = said.find("1 rounds added", at)) != std::string::npos; ++at)
      ++added;
    EXPECT_GE(added, 1u) << said;
    if (added < 2) {
      EXPECT_NE(said.find("open in another program"), std::string::npos) << said;
    }
    EXPECT_EQ(lines(rlg("export-rounds " + file).out), 1 + added) << file << "\n" << said;
    const auto leftovers = std::distance(std::filesystem::directory_iterator(dir_),
                                         std::filesystem::directory_iterator());
    EXPECT_EQ(leftovers, 7 + run) << "a temporary file was left behind";
  }
}

// Text crosses into the files as the Windows character set and comes out as
// UTF-8 again; limits count characters.
std::string courseRecordName(const std::string &file, int recno) {
  CourseRecord course;
  Table table(courseDeclaration(), &course);
  table.setName(file);
  if (table.open(openmode::ReadOnly | openmode::DenyNone) != 0 || table.get(recno) != 0) return {};
  return std::string(trimmedText(course.COURSENAME));
}

TEST_F(Rlg, AccentedNamesAreStoredInTheWindowsSetAndExportedAsTheSameText) {
  const std::string name = "Château de la Brûlerie – Étang";
  // 40 characters, more bytes of UTF-8: fits the 40-character course of a round.
  const std::string forty = "Étang d'Or à Sainte-Hélène – Île Verte 1";
  ASSERT_EQ(windows1252Width(forty), 40u);
  ASSERT_GT(forty.size(), 40u);
  write("courses.csv",
        courseHeader() + courseLine(name, "Bleu", 72, 4) + courseLine(forty, "Rouge", 71, 4));
  ASSERT_EQ(rlg("import-courses CourseFl courses.csv").status, 0) << errors();
  EXPECT_EQ(courseRecordName(path("CourseFl.TPS"), 3),
            "Ch\xE2teau de la Br\xFBlerie \x96 \xC9tang");
  EXPECT_NE(rlg("dump CourseFl.TPS").out.find("\"COU:COURSENAME\":\"" + name + "\""),
            std::string::npos);

  write("rounds.csv", roundHeader() + roundLine("2024-05-01", name, "Bleu", 5) +
                          roundLine("2024-05-02", forty, "Rouge", 4));
  ASSERT_EQ(rlg("import-rounds Me.RLG rounds.csv").status, 0) << errors();
  const RlgRun exported = rlg("export-rounds Me.RLG");
  ASSERT_EQ(exported.status, 0) << errors();
  EXPECT_NE(exported.out.find("\n2024-05-01," + name + ",Bleu,35,"), std::string::npos)
      << exported.out;
  EXPECT_NE(exported.out.find("\n2024-05-02," + forty + ",Rouge,35,"), std::string::npos);
  EXPECT_NE(rlg("dump Me.RLG").out.find("\"RLG:COURSE\":\"" + name + "\""), std::string::npos);
}

TEST_F(Rlg, EveryPrintableCharacterRoundTripsThroughImportExportAndDump) {
  std::string stored; // every character of the set that shows something
  for (int b = 0x21; b <= 0xFF; ++b)
    if (b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
      stored += static_cast<char>(b);
  // As course names of up to 40 characters each, quoted in the CSV.
  std::vector<std::string> names;
  std::string courses = courseHeader(), rounds = roundHeader();
  const std::string all = fromWindows1252(stored);
  for (std::string_view rest = all; !rest.empty();) {
    names.emplace_back(cutToWidth(rest, 40));
    rest.remove_prefix(names.back().size());
  }
  const auto quoted = [](std::string text) {
    std::string out = "\"";
    for (char c : text)
      (out += c) += c == '"' ? "\"" : "";
    return out + "\"";
  };
  for (const std::string &n : names) {
    courses += courseLine(quoted(n), "T", 72, 4);
    rounds += roundLine("2024-05-01", quoted(n), "T", 5);
  }
  write("courses.csv", courses);
  ASSERT_EQ(rlg("import-courses CourseFl courses.csv").status, 0) << errors();
  write("rounds.csv", rounds);
  ASSERT_EQ(rlg("import-rounds Me.RLG rounds.csv").status, 0) << errors();
  const std::string exported = rlg("export-rounds Me.RLG").out;
  const std::string dumped = rlg("dump CourseFl.TPS").out;
  for (const std::string &n : names) {
    const std::string column = n.find_first_of(",\"") == std::string::npos ? n : quoted(n);
    EXPECT_NE(exported.find("2024-05-01," + column + ",T,35,"), std::string::npos) << n;
    std::string json;
    for (char c : n)
      (json += c == '"' || c == '\\' ? "\\" : "") += c;
    EXPECT_NE(dumped.find("\"COU:COURSENAME\":\"" + json + "\""), std::string::npos) << n;
  }
}

TEST_F(Rlg, CharactersTheSetCannotHoldAreRefusedNamingCharacterColumnAndLine) {
  write("courses.csv", courseHeader() + courseLine("Pine Valley", "Blue", 72, 4) +
                           courseLine("Wrocław Golf", "Blue", 72, 4));
  EXPECT_EQ(rlg("import-courses CourseFl courses.csv").status, 1);
  EXPECT_NE(errors().find("courses.csv:3: column course: expected Western European "
                          "(Windows-1252) characters only; \"ł\" (U+0142) cannot be stored"),
            std::string::npos)
      << errors();
  EXPECT_EQ(courseRecordName(path("CourseFl.TPS"), 3), "") << "nothing of the file is stored";

  write("courses.csv", courseHeader() + courseLine("Pine Valley", "Blue", 72, 4));
  ASSERT_EQ(rlg("import-courses CourseFl courses.csv").status, 0) << errors();
  const std::pair<std::string, std::string> cases[] = {
      {roundLine("", "Pine Valley", "Blue 🏌", 5),
       ":2: column tee: expected Western European "
       "(Windows-1252) characters only; \"🏌\" (U+1F3CC)"},
      {roundLine("", "Pine Valley\xE9", "Blue", 5), ":2: column course: expected UTF-8 text, not "
                                                    "byte 0xE9"},
      {roundLine("", std::string(41, 'a'), "Blue", 5),
       ":2: column course: expected at most 40 characters"},
  };
  for (const auto &[line, message] : cases) {
    write("bad.csv", roundHeader() + line);
    EXPECT_EQ(rlg("import-rounds Me.RLG bad.csv").status, 1);
    EXPECT_NE(errors().find("bad.csv" + message), std::string::npos) << errors();
  }
}

} // namespace
} // namespace rl

namespace rl {
namespace {

// The optional ratings columns of a course line: rating, slope, index1..18.
std::string withRatings(std::string line, const std::string &rating, const std::string &slope,
                        const std::vector<int> &indexes) {
  line.pop_back(); // the newline
  line += "," + rating + "," + slope;
  for (int index : indexes)
    line += "," + (index ? std::to_string(index) : std::string());
  return line + "\n";
}

std::string ratingsHeader() {
  std::string h = courseHeader();
  h.pop_back();
  h += ",rating,slope";
  for (int i = 1; i <= 18; ++i)
    h += ",index" + std::to_string(i);
  return h + "\n";
}

// ... and after them the 9-hole ratings, the 18-hole ones left empty.
std::string withNineRatings(std::string line, const std::string &frontRating,
                            const std::string &frontSlope, const std::string &backRating,
                            const std::string &backSlope) {
  line.pop_back();
  line += std::string(20, ',') + "," + frontRating + "," + frontSlope + "," + backRating + "," +
          backSlope;
  return line + "\n";
}

std::string nineRatingsHeader() {
  std::string h = ratingsHeader();
  h.pop_back();
  return h + ",front_rating,front_slope,back_rating,back_slope\n";
}

std::vector<int> reversedIndexes() {
  std::vector<int> v;
  for (int h = 1; h <= 18; ++h)
    v.push_back(19 - h);
  return v;
}

TEST_F(Rlg, HandicapFromRatedAndUnratedTees) {
  write(
      "courses.csv",
      ratingsHeader() +
          withRatings(courseLine("Pine Valley", "Blue", 72, 4), "71.4", "125", reversedIndexes()) +
          withRatings(courseLine("Oak Hills", "Red", 70, 4), "", "", std::vector<int>(18, 0)));
  ASSERT_EQ(rlg("import-courses CourseFl courses.csv").status, 0) << errors();
  EXPECT_NE(errors().find("1 tee ratings added"), std::string::npos) << errors();
  EXPECT_EQ(rlg("check CourseFl.TPS").status, 0) << errors();
  {
    // The course table reads as before: the placeholder and the two courses.
    CourseRecord course;
    Table table(courseDeclaration(), &course);
    table.setName(path("CourseFl"));
    ASSERT_EQ(table.open(openmode::ReadOnly | openmode::DenyNone), 0);
    EXPECT_EQ(table.records(), 3);
  }

  write("rounds.csv", roundHeader() + roundLine("2024-05-01", "Pine Valley", "Blue", 5) +
                          roundLine("2024-05-02", "Oak Hills", "Red", 5) +
                          roundLine("2024-05-03", "Pine Valley", "Blue", 4) +
                          roundLine("2024-05-04", "Oak Hills", "Red", 4, 9));
  ASSERT_EQ(rlg("import-rounds Me.RLG rounds.csv").status, 0) << errors();

  const RlgRun run = rlg("handicap Me.RLG");
  ASSERT_EQ(run.status, 0) << errors();
  // Pine Valley Blue: 113 / 125 x (90 - 71.4) = 16.8144 -> 16.8 and
  // 113 / 125 x (72 - 71.4) = 0.5424 -> 0.5; Oak Hills Red has no ratings:
  // its par 70 and slope 113: 90 - 70 = 20.0. Three scores: 0.5 - 2.0 = -1.5.
  // The scoring record, newest first.
  const std::string record =
      "date,course,tee,holes,rated,course_rating,slope,adjusted_gross,differential,"
      "exceptional_reduction,exceptional,counts,index_after,low_index\n"
      "2024-05-03,Pine Valley,Blue,18,Yes,71.4,125,72,0.5,,No,Yes,-1.5,\n"
      "2024-05-02,Oak Hills,Red,18,No,70.0,113,90,20.0,,No,No,,\n"
      "2024-05-01,Pine Valley,Blue,18,Yes,71.4,125,90,16.8,,No,No,,\n";
  EXPECT_EQ(run.out, "index,-1.5\n" + record);
  EXPECT_NE(errors().find("1 nine-hole round on a nine without ratings is left out. A nine "
                          "counts with its own Course Rating and Slope Rating"),
            std::string::npos)
      << errors();

  // Pine Valley Blue: -1.5 x 125 / 113 + (71.4 - 72) = -2.259: Course Handicap
  // -2 (plus 2); x 95 % = -2.146 and x 85 % = -1.920, both -2. The two
  // strokes go back on stroke indexes 18 and 17, holes 1 and 2. A fourth score
  // gives its lowest less 1.0: below -1.5 takes a differential of -0.6 or
  // less: 113 / 125 x (70 - 71.4) = -1.27 does it, 71 (-0.36) does not.
  const RlgRun tee = rlg("handicap Me.RLG --tee 'pine valley,BLUE'");
  ASSERT_EQ(tee.status, 0) << errors();
  EXPECT_EQ(tee.out, "index,-1.5\n"
                     "course_handicap,-2\n"
                     "playing_handicap_95,-2\n"
                     "playing_handicap_85,-2\n"
                     "course_handicap_front_nine,\n"
                     "course_handicap_back_nine,\n"
                     "strokes_by_hole,-1 -1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
                     "score_to_beat,70\n" +
                         record);
  EXPECT_EQ(rlg("handicap Me.RLG --tee 'Pine Valley,Red'").status, 1);
  EXPECT_NE(errors().find("--tee Pine Valley,Red: the course file has no such course and tee"),
            std::string::npos)
      << errors();
}

TEST_F(Rlg, StatsOfTheLastRoundBesideAllRounds) {
  write("courses.csv", courseHeader() + courseLine("Pine Valley", "Blue", 72, 4) +
                           courseLine("Oak Hills", "Red", 72, 4));
  ASSERT_EQ(rlg("import-courses CourseFl courses.csv").status, 0) << errors();
  write("rounds.csv", roundHeader() + roundLine("2024-05-01", "Pine Valley", "Blue", 4) +
                          roundLine("2024-05-03", "Pine Valley", "Blue", 5) +
                          roundLine("2024-05-02", "Oak Hills", "Red", 4, 9));
  ASSERT_EQ(rlg("import-rounds Me.RLG rounds.csv").status, 0) << errors();

  const RlgRun run = rlg("stats Me.RLG --last 1 --json");
  ASSERT_EQ(run.status, 0) << errors();
  const auto all = run.out.find("\"all\"");
  ASSERT_NE(all, std::string::npos) << run.out;
  const std::string selection = run.out.substr(0, all), everyRound = run.out.substr(all);
  // The last round: bogeys on every par-4 hole, greens on the even holes
  // with their putts 2, 1, 0 in turn, fairways, sand, out of bounds on the
  // odd ones, water and lost balls on the even ones, drives of 201 to 218.
  for (const char *figure :
       {"\"rounds\": 1,", "\"greens_in_regulation_pct\": 50.0,",
        "\"putts_per_green_in_regulation\": 1.00,", "\"scrambling_pct\": 0.0,",
        "\"penalties_per_round\": 27.00,", "\"average_score\": 90.00,",
        "\"average_to_par\": 18.00,", "\"par3_average\": null,", "\"bogeys_pct\": 100.0,",
        "\"average_drive\": 209.50,", "\"longest_drive\": 218"})
    EXPECT_NE(selection.find(figure), std::string::npos) << figure << "\n" << selection;
  // All rounds: the nine holes count for the holes, not for the rounds.
  for (const char *figure : {"\"rounds\": 3,", "\"rounds_18_holes\": 2,", "\"holes_played\": 45,",
                             "\"average_score\": 81.00,"})
    EXPECT_NE(everyRound.find(figure), std::string::npos) << figure << "\n" << everyRound;

  // CSV by default; each hole of one course and tee follows its figures.
  const RlgRun csv = rlg("stats Me.RLG --course \"Pine Valley\" --tee Blue --from 2024-05-02");
  ASSERT_EQ(csv.status, 0) << errors();
  EXPECT_NE(csv.out.find("figure,selection,all\nrounds,1,3\n"), std::string::npos) << csv.out;
  EXPECT_NE(csv.out.find("\nhole,par,length,played,average,to_par,greens_pct,putts,cost_rank\n"
                         "1,4,301,1,5.00,1.00,0.0,1.00,1\n"),
            std::string::npos)
      << csv.out;
  EXPECT_EQ(rlg("stats Me.RLG --from 2024-13-01").status, 2);
  EXPECT_EQ(rlg("stats Me.RLG --last 0").status, 2);
}

TEST_F(Rlg, BadRatingsLeaveTheCourseFileUntouched) {
  write("good.csv", courseHeader() + courseLine("Pine Valley", "Blue", 72, 4));
  ASSERT_EQ(rlg("import-courses CourseFl good.csv").status, 0) << errors();
  const std::string before = read(path("CourseFl.TPS"));
  std::vector<int> repeated = reversedIndexes();
  repeated[1] = repeated[0];
  // Files without the 9-hole columns, as before, and with them.
  const std::string eighteen = ratingsHeader();
  const std::string nines = nineRatingsHeader();
  const struct {
    const std::string &header;
    std::string line;
    const char *message;
  } cases[] = {
      {eighteen, withRatings(courseLine("Oak", "Red", 72, 4), "71.4", "200", reversedIndexes()),
       ":2: column slope: expected"},
      {eighteen, withRatings(courseLine("Oak", "Red", 72, 4), "12.0", "120", reversedIndexes()),
       ":2: column rating: expected a Course Rating from 40.0 to 99.9"},
      // Not cut to 72.3 without a word.
      {eighteen, withRatings(courseLine("Oak", "Red", 72, 4), "72.35", "120", reversedIndexes()),
       ":2: column rating: expected a Course Rating from 40.0 to 99.9 with one decimal"},
      {eighteen, withRatings(courseLine("Oak", "Red", 72, 4), "70.2", "120", repeated),
       "Stroke index 18 is given to hole 1 and to hole 2"},
      {nines, withNineRatings(courseLine("Oak", "Red", 72, 4), "35.2", "121", "52.0", "125"),
       ":2: column back_rating: expected a Course Rating from 20.0 to 50.0"},
      {nines, withNineRatings(courseLine("Oak", "Red", 72, 4), "35.2", "", "", ""),
       ":2: column front_slope: expected"},
  };
  for (const auto &[header, line, message] : cases) {
    write("bad.csv", header + line);
    EXPECT_EQ(rlg("import-courses CourseFl bad.csv").status, 1);
    EXPECT_NE(errors().find(message), std::string::npos) << errors();
    EXPECT_EQ(read(path("CourseFl.TPS")), before);
  }
}

// A nine-hole round counts with the ratings of the nine it was played over
// and the other nine at net par, once there is an index.
TEST_F(Rlg, NineHoleRoundsCountWithTheirNinesRatings) {
  std::string pine =
      withRatings(courseLine("Pine Valley", "Blue", 72, 4), "71.4", "125", reversedIndexes());
  pine.pop_back();
  write("courses.csv", nineRatingsHeader() + pine + ",35.2,121,36.2,129\n");
  ASSERT_EQ(rlg("import-courses CourseFl courses.csv").status, 0) << errors();
  EXPECT_NE(errors().find("1 tee 9-hole ratings added"), std::string::npos) << errors();
  EXPECT_EQ(rlg("check CourseFl.TPS").status, 0) << errors();

  write("rounds.csv", roundHeader() + roundLine("2024-05-01", "Pine Valley", "Blue", 5) +
                          roundLine("2024-05-02", "Pine Valley", "Blue", 5) +
                          roundLine("2024-05-03", "Pine Valley", "Blue", 5) +
                          roundLine("2024-05-04", "Pine Valley", "Blue", 5, 9) +
                          roundLine("2024-05-05", "Pine Valley", "Blue", 5, 9, "", 10));
  ASSERT_EQ(rlg("import-rounds Me.RLG rounds.csv").status, 0) << errors();
  const RlgRun run = rlg("handicap Me.RLG");
  ASSERT_EQ(run.status, 0) << errors();
  // Three rounds of 90: 113 / 125 x (90 - 71.4) = 16.8; index 16.8 - 2.0 =
  // 14.8. Front nine 35.2 / 121: 9-hole Course Handicap 14.8 / 2 x 121 / 113
  // + (35.2 - 36) = 7.12 -> 7, no 5 capped; 113 / 121 x (45 + 36 + 7 - 70.4)
  // = 16.44 -> 16.4; index 16.4 - 1.0 = 15.4. Back nine 36.2 / 129: 15.4 / 2
  // x 129 / 113 + 0.2 = 8.99 -> 9; 113 / 129 x (45 + 36 + 9 - 72.4) = 15.42
  // -> 15.4, the lowest of five: 15.4.
  EXPECT_EQ(run.out, "index,15.4\n"
                     "date,course,tee,holes,rated,course_rating,slope,adjusted_gross,differential,"
                     "exceptional_reduction,exceptional,counts,index_after,low_index\n"
                     "2024-05-05,Pine Valley,Blue,9,Yes,36.2,129,45,15.4,,No,Yes,15.4,\n"
                     "2024-05-04,Pine Valley,Blue,9,Yes,35.2,121,45,16.4,,No,No,15.4,\n"
                     "2024-05-03,Pine Valley,Blue,18,Yes,71.4,125,90,16.8,,No,No,14.8,\n"
                     "2024-05-02,Pine Valley,Blue,18,Yes,71.4,125,90,16.8,,No,No,,\n"
                     "2024-05-01,Pine Valley,Blue,18,Yes,71.4,125,90,16.8,,No,No,,\n");

  // The tee's 9-hole Course Handicaps at 15.4: front 7.7 x 121 / 113 - 0.8 =
  // 7.45 -> 7, back 7.7 x 129 / 113 + 0.2 = 8.99 -> 9.
  const RlgRun tee = rlg("handicap Me.RLG --tee 'Pine Valley,Blue'");
  EXPECT_NE(tee.out.find("course_handicap_front_nine,7\ncourse_handicap_back_nine,9\n"),
            std::string::npos)
      << tee.out;

  // Before the first index two nines make one score: 113 / 121 x (45 - 35.2)
  // = 9.152 and 113 / 129 x (45 - 36.2) = 7.709, 16.861 -> 16.9.
  write("nines.csv", roundHeader() + roundLine("2024-04-01", "Pine Valley", "Blue", 5, 9) +
                         roundLine("2024-04-02", "Pine Valley", "Blue", 5, 9, "", 10));
  ASSERT_EQ(rlg("import-rounds Nines.RLG nines.csv --courses CourseFl").status, 0) << errors();
  const RlgRun nines = rlg("handicap Nines.RLG --courses CourseFl");
  ASSERT_EQ(nines.status, 0) << errors();
  EXPECT_NE(nines.out.find("\n2024-04-02,Pine Valley,Blue,18,Yes,35.2+36.2,121/129,90,16.9,"),
            std::string::npos)
      << nines.out;
}

// Stored ratings the Ratings window would refuse (a flipped Slope, a Course
// Rating of 0.0) are damage: the check names them and the handicap leaves
// that tee's rounds out instead of counting them with a made-up value.
TEST_F(Rlg, StoredRatingsOutOfRangeAreDamage) {
  write(
      "courses.csv",
      ratingsHeader() +
          withRatings(courseLine("Pine Valley", "Blue", 72, 4), "71.4", "125", reversedIndexes()) +
          withRatings(courseLine("Oak Hills", "Red", 70, 4), "69.0", "120", reversedIndexes()));
  ASSERT_EQ(rlg("import-courses CourseFl courses.csv").status, 0) << errors();
  write("rounds.csv", roundHeader() + roundLine("2024-05-01", "Pine Valley", "Blue", 5) +
                          roundLine("2024-05-02", "Oak Hills", "Red", 5) +
                          roundLine("2024-05-03", "Oak Hills", "Red", 4));
  ASSERT_EQ(rlg("import-rounds Me.RLG rounds.csv").status, 0) << errors();
  const struct {
    const char *damage;
    void (*apply)(RatingsRecord &);
  } cases[] = {
      {"Slope 32767", [](RatingsRecord &r) { r.SLOPE = 32767; }},
      {"Course Rating 0.0", [](RatingsRecord &r) { r.COURSERATING = Decimal(0); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.damage);
    RatingsByNumber ratings;
    ASSERT_EQ(RatingsTable(path("CourseFl")).read(ratings), 0);
    ASSERT_EQ(ratings.size(), 2u);
    RatingsRecord pine = ratings.begin()->second;
    c.apply(pine);
    ASSERT_EQ(RatingsTable(path("CourseFl")).store({pine}), 0);

    const RlgRun check = rlg("check CourseFl.TPS");
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("the stored ratings of course number " + std::to_string(pine.NUMBER) +
                             " are damaged"),
              std::string::npos)
        << check.out;
    const RlgRun handicap = rlg("handicap Me.RLG");
    EXPECT_EQ(handicap.out.find("Pine Valley"), std::string::npos) << handicap.out;
    EXPECT_NE(handicap.out.find("Oak Hills"), std::string::npos) << handicap.out;
    EXPECT_NE(errors().find("1 round on a tee whose stored ratings are damaged is left out."),
              std::string::npos)
        << errors();
  }
}

// The courses of an import and their tees' ratings are stored in one
// transaction: when the ratings cannot be stored (here the file holds a
// RATINGS table of another layout), the courses are not stored either.
TEST_F(Rlg, ImportedCoursesAndTheirRatingsAreOneTransaction) {
  write("good.csv", courseHeader() + courseLine("Pine Valley", "Blue", 72, 4));
  ASSERT_EQ(rlg("import-courses CourseFl good.csv").status, 0) << errors();
  {
    CourseRecord other;
    Table foreign(courseDeclaration(), &other);
    foreign.setName(ratingsTableName(path("CourseFl")));
    ASSERT_EQ(foreign.create(), 0);
  }
  const std::string before = read(path("CourseFl.TPS"));
  write("rated.csv", ratingsHeader() + withRatings(courseLine("Oak Hills", "Red", 70, 4), "69.0",
                                                   "120", reversedIndexes()));
  EXPECT_EQ(rlg("import-courses CourseFl rated.csv").status, 1);
  EXPECT_NE(errors().find("Invalid Record Declaration"), std::string::npos) << errors();
  EXPECT_EQ(read(path("CourseFl.TPS")), before);

  // Into a file without ratings, the table is made in the same transaction.
  write("two.csv",
        ratingsHeader() +
            withRatings(courseLine("Elm", "White", 71, 4), "70.0", "118", reversedIndexes()) +
            withRatings(courseLine("Ash", "White", 71, 4), "70.5", "119", reversedIndexes()));
  ASSERT_EQ(rlg("import-courses New.TPS two.csv").status, 0) << errors();
  EXPECT_EQ(rlg("check New.TPS").status, 0);
  RatingsByNumber ratings;
  ASSERT_EQ(RatingsTable(path("New.TPS")).read(ratings), 0);
  EXPECT_EQ(ratings.size(), 2u);
}

} // namespace
} // namespace rl

namespace rl {
namespace {

// Lines of `rlg backups`: date and time, rounds, path.
std::vector<std::vector<std::string>> backupLines(const std::string &out) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '\t');)
      fields.push_back(field);
    lines.push_back(fields);
  }
  return lines;
}

TEST_F(RlgBadFiles, ImportsKeepSoundBackupsThatRestorePutsBack) {
  importCourses();
  importRounds("Me.RLG", 2);
  importRounds("Me.RLG", 3); // a copy of the file with 2 rounds
  importRounds("Me.RLG", 1); // and with 5
  const RlgRun listed = rlg("backups Me.RLG");
  ASSERT_EQ(listed.status, 0) << errors();
  const auto lines = backupLines(listed.out);
  ASSERT_EQ(lines.size(), 3u) << listed.out; // the first, of the new file's placeholder alone
  ASSERT_EQ(lines[0].size(), 3u) << listed.out;
  EXPECT_EQ(lines[0][1], "5");
  EXPECT_EQ(lines[1][1], "2");
  EXPECT_EQ(lines[2][1], "0");
  for (const auto &line : lines)
    EXPECT_EQ(rlg("check '" + line[2] + "'").status, 0) << line[2];

  ASSERT_EQ(rlg("restore '" + lines[1][2] + "' Me.RLG").status, 0) << errors();
  EXPECT_EQ(read(path("Me.RLG")), read(lines[1][2]));
  const auto after = backupLines(rlg("backups Me.RLG").out);
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[0][1], "6"); // the file as it was before the restore

  // A data folder that cannot be made: said, and the import is made.
  write("blocked", "not a folder");
  ::setenv("XDG_DATA_HOME", path("blocked/data").c_str(), 1);
  importRounds("Me.RLG", 1);
  EXPECT_NE(errors().find("No backup of"), std::string::npos) << errors();
  EXPECT_NE(errors().find("cannot be made"), std::string::npos) << errors();
  const std::string exported = rlg("export-rounds Me.RLG").out;
  EXPECT_EQ(std::count(exported.begin(), exported.end(), '\n'),
            1 + 2 + 1); // header, 2 restored, 1 new
}

} // namespace
} // namespace rl
