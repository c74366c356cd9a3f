// The course commands: the course window ("Course" button, "Edit/Add
// Course") on the course list, then everything that depends on the courses
// again; and the ratings window ("Ratings...").
#include "mainwindow/main_commands.h"

#include "courses/course_window.h"
#include "courses/ratings_window.h"
#include "mainwindow/course_tabs.h"
#include "mainwindow/display_selection.h"
#include "mainwindow/main_controls.h"
#include "recordfile/table_name.h"
#include "records/data_files.h"

#include <sys/stat.h>

namespace rl {

namespace {

// What tells whether a file was written: its identity, size and time of
// last change.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec changed{};
  bool operator==(const FileStamp &o) const {
    return device == o.device && inode == o.inode && size == o.size &&
           changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
  }
};

FileStamp stampOf(Table &table) {
  struct stat info {};
  if (::stat(completePath(trimmedName(table.name()), table.fileSystem()).c_str(), &info) != 0)
    return {};
  return {info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

} // namespace

void COURSECOMMAND(MainWindow &m) {
  const FileStamp before = stampOf(m.files.COURSE);
  coursewin::COURSE2(m.state, m.files.COURSE);
  // Nothing saved, deleted or added: the lists, the tab and the round stay
  // as they are, and neither file is reloaded, since a load purges and
  // rewrites. The buffers are read again for the shown round, as the
  // window used the course buffer.
  if (stampOf(m.files.COURSE) == before) {
    if (m.files.ROUNDLEDGER.isOpen() && !m.state.rounds.ALLQUEUE.empty()) DISPLAYSELECTION(m);
    m.window.display();
    return;
  }
  // The loads carry the window's changes everywhere: the course list drops
  // the versions saves replaced, and every round takes its course's name,
  // tee and par as they are now (or "Deleted"), with the tabs, the figures
  // and the pars of the shown round following. The tab and the round shown
  // before stay shown while they still exist.
  // Without a player file (none would open) there are no rounds to follow.
  const std::int32_t shown = m.state.CURRENTPOINTER;
  const std::string tab(fieldText(m.state.CURRENTTEXT));
  const bool rounds = m.files.ROUNDLEDGER.isOpen();
  OPENCOURSE(m);
  if (!rounds) {
    m.window.display();
    return;
  }
  OPENROUNDLEDGER(m);
  SELECTTABCAPTIONED(m, tab);
  const RoundLists &lists = m.state.rounds;
  if (const std::size_t row = lists.shownPosition(shown); row != 0) {
    m.window.select(mainwin::GOLFLIST, row);
    DISPLAYSELECTION(m);
  }
  m.window.display();
}

void RATINGSCOMMAND(MainWindow &m) {
  ratingswin::COURSERATINGS(m.state, m.files);
}

} // namespace rl
