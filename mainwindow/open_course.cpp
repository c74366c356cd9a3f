// The course-list load; see file_loads.h.
//
// Only a course file that does not exist is created. A file that exists but
// cannot be opened (held by another program, damaged, of another layout) goes
// through the file check, which offers a key rebuild or ends the program with
// its message, so the player's courses are never replaced by an empty file.
#include "mainwindow/file_loads.h"

#include "messages/check_open.h"
#include "messages/error_check.h"
#include "recordfile/error_text.h"
#include "records/round_rules.h"

#include <algorithm>

namespace rl {

namespace {

bool opened(int error) {
  return error == err::None || error == err::FileAlreadyOpen;
}

void createCourseFile(MainContext &m) {
  m.COURSE.close();
  m.COURSE.create();
  CHECKERROR("Can't Create File");
  m.COURSE.open();
  CHECKERROR("Can't Open New File");
  m.state.COU = placeholderCourse();
  m.COURSE.add();
  CHECKERROR("Can't Add First Record");
  m.COURSE.close();
  m.COURSE.open();
}

void openCourseFile(MainContext &m) {
  m.COURSE.close();
  const int error = m.COURSE.open();
  if (opened(error)) return;
  if (error == err::FileNotFound)
    createCourseFile(m);
  else
    CHECKOPEN(m.COURSE, false);
}

} // namespace

void OPENCOURSE(MainContext &m) {
  ProgramState &s = m.state;
  openCourseFile(m);
  s.CQUEUE.free();
  s.COURSENUMBER = 0;

  beginTransaction(m.COURSE);
  m.COURSE.set();
  // The first record is the file's placeholder.
  if (m.COURSE.next() == err::None) {
    while (m.COURSE.next() == err::None) {
      if (purgedAtLoad(s.COU)) {
        m.COURSE.erase();
        continue;
      }
      s.COURSENUMBER = std::max(s.COURSENUMBER, s.COU.NUMBER);
      s.CQUEUE.add(makeCourseQueueEntry(s.COU, m.COURSE.pointer()));
    }
  }
  endTransaction(m.COURSE);
}

} // namespace rl
