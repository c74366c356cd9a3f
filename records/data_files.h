#pragma once
// The program's two data files, the player file and the course file, and the
// steps every user of them shares: creating a file with the placeholder
// record it starts with, and the full pass in record-number order that passes
// over that placeholder. The main window's loads, the statistics, the report
// runs, the windows and rlg all reach the files through these.
#include "platform/output_file.h"
#include "recordfile/table.h"
#include "records/program_state.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace rl {

// The course file, shared by every player file, in the current directory.
inline constexpr std::string_view kCourseFileName = "CourseFl";

// A data file's table with the count of report runs using it
// (ROUNDLEDGER::USED, COURSE::USED): a report run opens the file when the
// count is 0, adds itself, and closes the file when its count returns to 0.
// The main window keeps both files open without counting itself.
class CountedTable : public Table {
public:
  using Table::Table;
  std::int32_t USED = 0;
};

// The player file and the course file, each bound to its record buffer in
// the program state, open from start-up to exit.
struct DataFiles {
  // The course file is named once, in the current directory of this moment,
  // so that a file dialog moving the current directory elsewhere does not
  // take the course list with it.
  explicit DataFiles(ProgramState &state, FileSystem &fs = systemFileSystem());

  CountedTable ROUNDLEDGER; // the player file, named by ROUNDLEDGERFILE
  CountedTable COURSE;      // the course file

  // Names the player file's table after ROUNDLEDGERFILE, first completed
  // to the absolute name the record layer opens (against the current
  // directory of this moment), so that a dialog moving the current directory
  // later never sends a reopen to another folder.
  void namePlayerFile(ProgramState &state);

private:
  // Both files, under their names of the moment, are never replaced by a
  // report's PDF or any other output.
  DataFilesInUse inUse_;
};

// What a caller does after each step of a multi-step file operation, right
// after the step while the record layer still holds its error: it reports a
// failure under the step's caption ("Can't Create File") as it sees fit and
// answers whether to go on. The windows run the error check and go on
// (checkAndGoOn, messages/error_check.h); rlg stops at the first failure.
using StepCheck = std::function<bool(int error, std::string_view caption)>;
// A StepCheck that goes on only after a success and reports nothing.
bool stopAtFailure(int error, std::string_view caption);

// What creating a data file does when a file of that name already exists:
// Keep opens that file (another process created it first); Replace puts the
// new file in its place (the player asked for it).
enum class ExistingFile { Keep, Replace };

// Creates the table's file with the placeholder record every data file
// starts with, atomically: the new file is created ("Can't Create File"),
// opened ("Can't Open New File") and given the placeholder, copied into the
// table's record buffer and added ("Can't Add First Record"), under a
// temporary name beside it, and only then moved into place. So nobody ever
// sees the file without its placeholder, and a create that fails leaves no
// file behind. The file is left open. Returns the first error (0 when every
// step succeeded). made, when given, tells whether the file left open is the
// one this call made (not one another process put there first).
int createAtomically(Table &table, const std::function<int()> &addPlaceholder,
                     const StepCheck &check, ExistingFile existing, bool *made = nullptr);

template <class Record>
int createWithPlaceholder(Table &table, Record &buffer, const Record &placeholder,
                          const StepCheck &check, ExistingFile existing = ExistingFile::Keep,
                          bool *made = nullptr) {
  return createAtomically(
      table,
      [&] {
        buffer = placeholder;
        return table.add();
      },
      check, existing, made);
}

// True when the file at path holds the course table: a course file, which
// the open of a player file refuses as not its own.
bool isCourseFile(const std::string &path, FileSystem &fs = systemFileSystem());

// The records of a table after its first one, which is the file's
// placeholder and never a round or a course: `next` reads the next record
// and answers false at the end; `each` runs for every record after the
// first. The statistics pass reads its rounds through this.
template <class Next, class Each> void forEachPastPlaceholder(Next next, Each each) {
  if (!next()) return;
  while (next())
    each();
}

// A pass over the table in record-number order, `each` running with every
// record after the placeholder in the table's record buffer. Returns the
// error that ended the pass: 0 at the end of the table.
int readPastPlaceholder(Table &table, const std::function<void()> &each);

// The same full pass inside a transaction on the table (lock wait 1 second;
// a failure to begin it is ignored), as the loads run it. Returns the error
// that ended the pass; a pass ended by damage (90) is rolled back.
int passOverRecords(Table &table, const std::function<void()> &each);

} // namespace rl
