// The course-list load (OPENCOURSE, described in file_loads.h).
//
// Only a course file that does not exist is created. A file that exists but
// cannot be opened (held by another program, damaged, of another layout) goes
// through the file check, which offers a key rebuild or ends the program with
// its message, so the player's courses are never replaced by an empty file.
#include "mainwindow/main_commands.h"

#include "messages/check_open.h"
#include "messages/error_check.h"
#include "recordfile/error_text.h"
#include "records/course_queue_load.h"
#include "records/data_files.h"
#include "records/round_rules.h"

namespace rl {

namespace {

bool opened(int error) {
  return error == err::None || error == err::FileAlreadyOpen;
}

void createCourseFile(MainWindow &m) {
  m.files.COURSE.close();
  createWithPlaceholder(m.files.COURSE, m.state.COU, placeholderCourse(), checkAndGoOn);
  m.files.COURSE.close();
  m.files.COURSE.open();
}

void openCourseFile(MainWindow &m) {
  m.files.COURSE.close();
  const int error = m.files.COURSE.open();
  if (opened(error)) return;
  if (error == err::FileNotFound)
    createCourseFile(m);
  else
    CHECKOPEN(m.files.COURSE, false);
}

} // namespace

void OPENCOURSE(MainWindow &m) {
  openCourseFile(m);
  loadCourseQueue(m.state, m.files.COURSE);
}

} // namespace rl
