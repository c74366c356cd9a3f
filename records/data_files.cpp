// The data files and their shared steps; see data_files.h.
#include "records/data_files.h"

#include "platform/file_errors.h"
#include "platform/text.h"
#include "recordfile/error_text.h"
#include "recordfile/table_name.h"
#include "records/table_declarations.h"

#include <random>
#include <string>

namespace rl {

DataFiles::DataFiles(ProgramState &state, FileSystem &fs)
    : ROUNDLEDGER(roundLedgerDeclaration(), &state.RLG, fs),
      COURSE(courseDeclaration(), &state.COU, fs), inUse_([this] {
        const auto pathOf = [](Table &t) {
          const std::string name = trimmedName(t.name());
          return name.empty() ? name : completePath(name, t.fileSystem());
        };
        return std::vector<DataFileInUse>{{"player file", pathOf(ROUNDLEDGER)},
                                          {"course file", pathOf(COURSE)}};
      }) {
  COURSE.setName(fs.currentDirectory() + "/" + std::string(kCourseFileName));
  namePlayerFile(state);
}

void DataFiles::namePlayerFile(ProgramState &state) {
  const std::string given = trimmedName(trimmedText(state.ROUNDLEDGERFILE));
  if (!given.empty()) {
    const std::string complete = completePath(given, ROUNDLEDGER.fileSystem());
    // A name too long to keep stays as given; its open fails and says so.
    if (complete.size() < sizeof state.ROUNDLEDGERFILE) setText(state.ROUNDLEDGERFILE, complete);
  }
  ROUNDLEDGER.setName(trimmedText(state.ROUNDLEDGERFILE));
}

namespace {

// A hidden name beside the file, unique to this create.
std::string temporaryNameBeside(const std::string &path) {
  static std::mt19937_64 draw{std::random_device{}()};
  const auto slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + "." + base + ".new-" + std::to_string(draw() % 1000000000);
}

} // namespace

int createAtomically(Table &table, const std::function<int()> &addPlaceholder,
                     const StepCheck &check, ExistingFile existing, bool *made) {
  if (made) *made = false;
  FileSystem &fs = table.fileSystem();
  const std::string name = trimmedName(table.name());
  const std::string path = completePath(name, fs);
  const std::string temporary = temporaryNameBeside(path);
  int first = 0;
  const auto step = [&](int error, std::string_view caption) {
    if (!first) first = error;
    return check(error, caption);
  };
  table.setName(temporary);
  if (step(table.create(), "Can't Create File") &&
      step(table.open(openmode::Program), "Can't Open New File"))
    step(addPlaceholder(), "Can't Add First Record");
  int moved = table.close();
  if (!first && !moved)
    moved = existing == ExistingFile::Replace ? fs.rename(temporary, path)
                                              : fs.publish(temporary, path);
  if (first || moved) fs.remove(temporary);
  table.setName(name);
  // Another process put its finished file there first: that file is used.
  const bool madeHere = !first && !moved;
  if (moved == kAlreadyExists) moved = 0;
  if (first) return first;
  if (moved) {
    step(moved, "Can't Create File");
    return moved;
  }
  if (const int e = table.open(openmode::Program)) {
    step(e, "Can't Open New File");
    return e;
  }
  if (made) *made = madeHere;
  return 0;
}

bool isCourseFile(const std::string &path, FileSystem &fs) {
  CourseRecord course;
  Table table(courseDeclaration(), &course, fs);
  table.setName(path);
  return table.open(openmode::ReadOnly | openmode::DenyNone) == err::None;
}

bool stopAtFailure(int error, std::string_view) {
  return error == err::None;
}

int readPastPlaceholder(Table &table, const std::function<void()> &each) {
  int error = table.set();
  if (error) return error;
  // The walk keeps its reader slot for a batch of records at a time rather
  // than locking for each: a writer waits at most one batch to commit, and
  // the batches after its commit read what it wrote.
  constexpr int kBatch = 256;
  int read = 0;
  table.holdAccess();
  forEachPastPlaceholder(
      [&] {
        if (++read % kBatch == 0) {
          table.releaseAccess();
          table.holdAccess();
        }
        return (error = table.next()) == err::None;
      },
      each);
  table.releaseAccess();
  return error == err::RecordNotAvailable ? err::None : error;
}

int passOverRecords(Table &table, const std::function<void()> &each) {
  beginTransaction(table);
  const int ended = readPastPlaceholder(table, each);
  // A pass that met damage writes nothing of what it changed before it.
  if (ended == err::FileSystemError)
    abandonTransaction(table);
  else
    endTransaction(table);
  return ended;
}

} // namespace rl
