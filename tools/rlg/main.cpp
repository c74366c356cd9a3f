// rlg: command-line tool for Roundledger record files. Each command lives in
// its own file; this table names them, with the help text of each.
//
// Help and version follow the usual GNU style: `rlg --help`, `rlg --version`,
// `rlg help COMMAND` and `rlg COMMAND --help` print to standard output and
// exit 0; a wrong call prints a short hint to standard error and exits 2.
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string_view>

#include "backups/backup_keeper.h"
#include "platform/user_folders.h"
#include "roundledger_version.h"
#include "tools/rlg/table_commands.h"

namespace {

// Finds the command the first argument names and runs it with the remaining arguments. The table
// kCommands drives it all: the same entry gives the name to match, the function to call and the
// texts for help, so a command added there is found and listed without other changes. main answers
// help and version requests and unknown names first; only then does it set up the backup keeper
// and hand over to run, which turns exceptions into exit statuses. Problems the keeper met are
// reported last.
struct Command {
  const char *name;
  int (*run)(const rl::rlg::Arguments &);
  const char *usage;
  const char *summary;
  const char *details;
};

// The order here is the order of the command list in the help. usage is written without the
// leading "rlg ", which the printing adds, and summary without a line end; details must end with
// one, because nothing is printed after it. Names longer than 16 characters would push their
// summary out of its column.
constexpr Command kCommands[] = {
    {"check", rl::rlg::checkCommand, "check FILE", "check a record file's structure",
     "Checks the container and every table of FILE: definitions, counters,\n"
     "record sizes and key records. Exit status 0 only when the file is sound,\n"
     "1 when a problem was found.\n"},
    {"dump", rl::rlg::dumpCommand, "dump FILE", "print a record file as JSON",
     "Prints the header, the tables' definitions and every record of FILE,\n"
     "field by field, as JSON on standard output.\n"},
    {"export-rounds", rl::rlg::exportRoundsCommand,
     "export-rounds PLAYERFILE [--courses COURSEFILE]", "write the rounds as CSV",
     "Writes the rounds the program lists from PLAYERFILE as CSV on standard\n"
     "output. With --courses, course names and tees are re-linked to COURSEFILE\n"
     "as the program does. The file is not changed.\n"},
    {"import-rounds", rl::rlg::importRoundsCommand,
     "import-rounds PLAYERFILE CSVFILE [--courses COURSEFILE] [--force]",
     "add rounds from a CSV file",
     "Adds the rounds of CSVFILE to PLAYERFILE in one transaction, creating it\n"
     "when it is missing. Each round is linked to the course of the same name\n"
     "and tee in COURSEFILE (default CourseFl beside PLAYERFILE). Any bad\n"
     "line is reported with its line and column and leaves the file untouched.\n"
     "An existing PLAYERFILE that fails the structural check of `rlg check` is\n"
     "refused, unchanged; --force imports into it all the same.\n"},
    {"import-courses", rl::rlg::importCoursesCommand, "import-courses COURSEFILE CSVFILE [--force]",
     "add courses from a CSV file",
     "Adds the courses of CSVFILE to COURSEFILE in one transaction, creating it\n"
     "when it is missing; they are numbered after the highest course number in\n"
     "the file. Optional columns rating,slope,index1..index18 after the course\n"
     "columns give a tee's ratings (left empty: none); after those, optional\n"
     "columns front_rating,front_slope,back_rating,back_slope give its 9-hole\n"
     "ratings (holes 1-9 and 10-18; a nine left empty is not rated), which a\n"
     "nine-hole round needs to count. Any bad line leaves the file untouched. A COURSEFILE that "
     "fails the structural check is refused,\n"
     "unchanged, unless --force is given.\n"},
    {"handicap", rl::rlg::handicapCommand,
     "handicap PLAYERFILE [--courses COURSEFILE] [--tee COURSE,TEE]",
     "print the Handicap Index and its scoring record as CSV",
     "Prints the World Handicap System index of PLAYERFILE as CSV: a first line\n"
     "'index,VALUE' (empty before 3 scores). With --tee, the Course Handicap,\n"
     "the Playing Handicaps at 95 % and 85 %, the 9-hole Course Handicaps of the\n"
     "front and back nine (empty for a nine without ratings), the strokes\n"
     "received on holes 1-18 and the score to beat on that tee (COURSE,TEE as\n"
     "the course file names them, case aside). Then the scoring record,\n"
     "newest first: date, course, tee, holes played, rated (No = the tee has\n"
     "no ratings: the course's par and slope 113 are used), Course Rating,\n"
     "slope (a nine-hole round: its nine's, and the other nine at net par),\n"
     "adjusted gross score, Score Differential, exceptional score reduction\n"
     "carried, whether the score was exceptional, whether it counts in today's\n"
     "index, the index after it and the Low Handicap Index it was held to.\n"
     "Ratings come from the RATINGS and NINERATINGS tables of COURSEFILE\n"
     "(default CourseFl beside PLAYERFILE). Rounds left out are named on\n"
     "standard error.\n"},
    {"stats", rl::rlg::statsCommand,
     "stats PLAYERFILE [--courses COURSEFILE] [--course NAME] [--tee TEE] [--from DATE] "
     "[--to DATE] [--last N] [--json]",
     "print the statistics golfers track, for a selection and for all rounds",
     "Prints, as CSV (figure,selection,all) or with --json as JSON, the figures\n"
     "of the rounds chosen by --course, --tee, --from and --to (YYYY-MM-DD) and\n"
     "--last N (the N most recent dated rounds) beside the same figures for all\n"
     "rounds: greens in regulation, fairways hit (par 4s and 5s), putts per green\n"
     "in regulation and per round, three-putts, scrambling, sand saves,\n"
     "penalties, scoring by par type and to par, and driving. Hole figures count\n"
     "every played hole, round figures the 18-hole rounds; a figure with nothing\n"
     "to divide by is empty (null in JSON). With --course and --tee, the figures\n"
     "of each hole follow. Courses come from COURSEFILE (default CourseFl beside\n"
     "PLAYERFILE). The files are only read.\n"},
    {"report", rl::rlg::reportCommand,
     "report KIND PLAYERFILE [--courses COURSEFILE] [--round RECORDNUMBER] [--course NAME] "
     "--pdf OUT.pdf",
     "write one of the eight reports as a PDF file",
     "Writes the report KIND of PLAYERFILE (and the course file) as PDF pages\n"
     "through the same layouts the program prints. KIND is course, score or\n"
     "date (the round lists), round (the score card of the round --round names),\n"
     "totals (the figures of all rounds), courselist, courseonly or scorecard\n"
     "(the course --course names).\n"},
    {"salvage", rl::rlg::salvageCommand, "salvage DAMAGED NEW",
     "copy what can still be read from a damaged file into a new one",
     "Reads every page of DAMAGED one by one, without going through its tree,\n"
     "and copies each round (or course) found on a page that can still be read\n"
     "into the new file NEW, which must not exist yet and appears only once it\n"
     "is complete. The save an interrupted program left in the file's log is\n"
     "taken first when that log is sound. Rounds marked deleted are left out, as\n"
     "the program drops them, and so are records of the wrong length. Prints how\n"
     "many were saved, how many damaged pages and records could not be read and\n"
     "how many records the file counted that were not found. DAMAGED is not\n"
     "changed.\n"},
    {"backups", rl::rlg::backupsCommand, "backups PLAYERFILE",
     "list the backups kept of a player file",
     "Lists the copies kept of PLAYERFILE (or of the course file) before a run\n"
     "of the program or of rlg first changed it, newest first: date and time,\n"
     "number of rounds ('-' for a course file) and the copy's path, separated\n"
     "by tabs. Copies are kept in $XDG_DATA_HOME/Roundledger/backups (by\n"
     "default ~/.local/share/Roundledger/backups).\n"},
    {"restore", rl::rlg::restoreCommand, "restore BACKUP PLAYERFILE",
     "put a backup in place of a player file",
     "Replaces PLAYERFILE (or the course file) by the copy BACKUP, as 'rlg\n"
     "backups' lists them, after keeping a copy of the file as it is now. The\n"
     "file is replaced in one step. Refused, and nothing changed, when BACKUP\n"
     "is damaged or of another kind, or while a program has PLAYERFILE open.\n"},
};

// Ends with its own line feed, so the messages that append it add none.
constexpr const char *kTryHelp = "Try 'rlg --help' for more information.\n";

// Compares the whole argument, so "--helpme" or "-hx" is not a call for help. main uses it both
// for the first argument and for those after the command name.
bool isHelp(std::string_view arg) {
  return arg == "--help" || arg == "-h";
}

// The name must match exactly, case included; abbreviations are not accepted. The result points
// into the constant table, so it stays valid for the whole run, and is null when no command has
// that name.
const Command *findCommand(std::string_view name) {
  for (const Command &c : kCommands)
    if (name == c.name) return &c;
  return nullptr;
}

// puts adds a line feed after its text, which is why neither block ends with one, while the printf
// between them writes its own.
int showHelp() {
  std::puts("Usage: rlg COMMAND [ARGUMENT]...\n"
            "Inspect and fill Roundledger player files and the course file.\n"
            "\n"
            "Commands:");
  // Names are padded to 16 columns so that the summaries line up: "dump" is followed by 12 blanks
  // and then the separating one.
  for (const Command &c : kCommands)
    std::printf("  %-16s %s\n", c.name, c.summary);
  std::puts("\n"
            "  -h, --help     display this help and exit\n"
            "  -V, --version  output version information and exit\n"
            "\n"
            "'rlg help COMMAND' or 'rlg COMMAND --help' describes one command.\n"
            "Exit status: 0 on success, 1 when the work failed, 2 for wrong usage,\n"
            "3 when memory ran out.");
  return 0;
}

// The result is the exit status, 0, since help that was asked for is a success; wrong calls print
// their hint to standard error elsewhere.
int showCommandHelp(const Command &c) {
  std::printf("Usage: rlg %s\n%s\n%s", c.usage, c.summary, c.details);
  return 0;
}

// The command's own status passes through unchanged. An exception derived from std::exception ends
// here as a message and a status, so main goes on to report the backup problems even after such a
// failure.
int run(const Command &c, const rl::rlg::Arguments &args) {
  try {
    return c.run(args);
  } catch (const std::bad_alloc &) {
    std::fprintf(stderr, "rlg: out of memory\n");
    return 3;
  } catch (const std::exception &failure) {
    std::fprintf(stderr, "rlg: %s\n", failure.what());
    return 1;
  }
}

// Takes a C string because it is printed with %s; callers pass the argv entry itself and not a
// string_view, which need not end in a zero byte. The result is the status for wrong usage.
int unknownCommand(const char *name) {
  std::fprintf(stderr, "rlg: unknown command '%s'\n%s", name, kTryHelp);
  return 2;
}

} // namespace

// The order of the steps matters: each answer that needs no file, such as help, version or an
// unknown command, returns before the backup keeper is created.
int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "rlg: missing command\n%s", kTryHelp);
    return 2;
  }
  // argv[1] may be read only because the count was checked above. The view refers to argv's own
  // text, which lasts as long as the program.
  const std::string_view first = argv[1];
  if (isHelp(first)) return showHelp();
  if (first == "--version" || first == "-V") {
    std::printf("rlg (Roundledger) %s\n", rl::kVersion);
    return 0;
  }
  // "help" is handled here and is not in the table, so a command entered there under that name
  // could never be reached. Without a second argument it gives the general help; arguments after
  // the command name are ignored.
  if (first == "help") {
    if (argc < 3) return showHelp();
    const Command *c = findCommand(argv[2]);
    return c ? showCommandHelp(*c) : unknownCommand(argv[2]);
  }
  // Looked up before the remaining arguments are searched for --help, so an unknown command
  // followed by --help is still an error with status 2.
  const Command *c = findCommand(first);
  if (!c) return unknownCommand(argv[1]);
  // A help request counts at any place after the command, even where an option's value or a file
  // name would stand: "rlg dump -h" shows the help and does not open a file called -h. Such a name
  // has to be given as ./-h.
  for (int i = 2; i < argc; ++i)
    if (isHelp(argv[i])) return showCommandHelp(*c);
  // A command that changes a file keeps a copy of it first.
  rl::BackupKeeper backups(rl::programDataFolder());
  // Has to come before run: the keeper must be watching by the time the command opens its files,
  // or a change could be made with no copy kept.
  backups.watchRecordFiles();
  // The program's and the command's names are left out: "rlg salvage A B" passes A and B. With
  // argc 2 both ends of the range are equal and the list is empty, which each command has to
  // handle itself.
  const int status = run(*c, rl::rlg::Arguments(argv + 2, argv + argc));
  // Asked for after the command has finished, so that problems met while it ran are included. They
  // are only reported: a copy that could not be kept does not change the exit status, which
  // remains the command's.
  for (const std::string &problem : backups.takeProblems())
    std::fprintf(stderr, "rlg: %s\n", problem.c_str());
  return status;
}
