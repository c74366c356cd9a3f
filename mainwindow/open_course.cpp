// The course-list load (OPENCOURSE, described in file_loads.h).
//
// Only a course file that does not exist is created. A file that exists but
// cannot be opened (held by another program, damaged, of another layout) goes
// through the file check, which offers a key rebuild or ends the program with
// its message, so the player's courses are never replaced by an empty file.
#include "mainwindow/main_commands.h"

#include "mainwindow/file_trouble.h"
#include "messages/check_open.h"
#include "messages/message_box.h"
#include "recordfile/error_text.h"
#include "recordfile/table_name.h"
#include "records/course_queue_load.h"
#include "records/data_files.h"
#include "records/round_rules.h"

#include <cstdlib>
#include <unistd.h>
#include <utility>

namespace rl {

namespace {

bool opened(int error) {
  return error == err::None || error == err::FileAlreadyOpen;
}

// False, after saying why, when the file cannot be made (a folder that may
// not be written): the program then runs without courses to change.
bool createCourseFile(MainWindow &m, const std::string &path) {
  m.files.COURSE.close();
  const int error = createWithPlaceholder(m.files.COURSE, m.state.COU, placeholderCourse(),
                                          tellCreateFailure("course file", path));
  m.files.COURSE.close();
  return error == err::None && opened(m.files.COURSE.open());
}

// Another copy of the program holds the course file: say so and end, with a
// failure status, before anything is read or written.
[[noreturn]] void endCourseFileInUse(const std::string &path) {
  MESSAGE({"The course file \"" + path +
               "\" is in use by another program (another Roundledger, or rlg filling it). "
               "Try again when that program is done with it: close it, then start "
               "Roundledger again.",
           "Course File In Use", MessageIcon::Exclamation});
  haltExit()(kHaltStatus);
  std::abort(); // the exit hook never returns
}

// A damaged course file is shown read-only, so nothing is written over the
// damage; one that cannot even be read ends the program with a message
// that names the commands to check and salvage it.
void openDamagedCourseFile(MainWindow &m, const std::string &path, bool told) {
  m.state.COURSEREADONLY = true;
  if (opened(m.files.COURSE.open(openmode::ReadOnly | openmode::DenyNone))) {
    if (!told) tellCourseFileDamaged(path, true);
    return;
  }
  tellCourseFileDamaged(path, false);
  haltExit()(kHaltStatus);
  std::abort(); // the exit hook never returns
}

// The course file is opened again before each report and after the course
// window; that it cannot be written is told only the first time.
void openCourseFile(MainWindow &m) {
  CountedTable &course = m.files.COURSE;
  course.close();
  const bool toldReadOnly = std::exchange(m.state.COURSEREADONLY, false);
  const int error = course.open();
  if (opened(error)) return;
  const std::string path = completePath(trimmedName(course.name()), course.fileSystem());
  if (error == err::FileNotFound) {
    m.state.COURSEREADONLY = toldReadOnly || !createCourseFile(m, path);
  } else if (error == err::AccessDenied && readableButNotWritable(path) &&
             opened(course.open(openmode::ReadOnly | openmode::DenyNone))) {
    m.state.COURSEREADONLY = true;
    if (!toldReadOnly) tellReadOnly("course file", path);
  } else if (error == err::AccessDenied && ::access(path.c_str(), R_OK | W_OK) == 0) {
    endCourseFileInUse(path);
  } else if (error == err::FileSystemError) {
    openDamagedCourseFile(m, path, toldReadOnly);
  } else {
    CHECKOPEN(course, false);
  }
}

} // namespace

void OPENCOURSE(MainWindow &m) {
  CHOOSECOURSEFILE(m);
  openCourseFile(m);
  if (loadCourseQueue(m.state, m.files.COURSE) != err::FileSystemError || m.state.COURSEREADONLY)
    return;
  // A damaged page or record met on the way: what was read is kept, and the
  // file is open only for reading from now on.
  const std::string path =
      completePath(trimmedName(m.files.COURSE.name()), m.files.COURSE.fileSystem());
  m.files.COURSE.close();
  openDamagedCourseFile(m, path, false);
}

} // namespace rl
