// The shown round and the photo box; see display_selection.h.
#include "mainwindow/display_selection.h"

#include "mainwindow/course_tabs.h"
#include "mainwindow/list_formats.h"
#include "mainwindow/main_controls.h"
#include "messages/error_check.h"
#include "platform/charset.h"
#include "records/round_rules.h"
#include "stats/round_statistics.h"

#include <algorithm>

namespace rl {

using mainwin::GHOLE;
using mainwin::GOLFLIST;

namespace {

constexpr std::string_view kDefaultPicture = "flag.gif";
constexpr int kPhotoWidth = 165, kPhotoHeight = 90;
constexpr int kDefaultPictureWidth = 100, kDefaultPictureHeight = 60;

void sizePhotoBox(MainWindow &m) {
  ui::Rect box = m.window.position(GHOLE);
  box.width = m.state.IWIDTH;
  box.height = m.state.IHEIGHT;
  m.window.setPosition(GHOLE, box);
}

} // namespace

void REFRESHPHOTOBOX(MainWindow &m) {
  ProgramState &s = m.state;
  s.IWIDTH = kPhotoWidth;
  s.IHEIGHT = kPhotoHeight;
  sizePhotoBox(m);
  const bool none = isBlank(s.RLG.GRAPHICFILE1);
  m.window.setPicture(GHOLE, none ? std::string(kDefaultPicture)
                                  : fromWindows1252(withoutBlanks(fieldText(s.RLG.GRAPHICFILE1))));
  const ui::Rect natural = m.window.naturalSize(GHOLE);
  s.IWIDTH = std::min(natural.width, kPhotoWidth);
  s.IHEIGHT = std::min(natural.height, kPhotoHeight);
  if (m.window.picture(GHOLE) == kDefaultPicture) {
    s.IWIDTH = kDefaultPictureWidth;
    s.IHEIGHT = kDefaultPictureHeight;
  }
  sizePhotoBox(m);
}

void DISPLAYSELECTION(MainWindow &m) {
  ProgramState &s = m.state;
  RoundLists &lists = s.rounds;
  if (lists.ALLQUEUE.empty()) {
    // No round to show: the round panel and the photo box must not keep
    // those of another file's round.
    m.figures.round = RoundFigures{};
    m.window.display();
    REFRESHPHOTOBOX(m);
    return;
  }
  const std::size_t row = m.window.selectedRow(GOLFLIST);
  if (row >= 1 && row <= lists.shownCount()) s.CURRENTPOINTER = lists.shownPointer(row);
  if (lists.shownCount() == 0 && !sameText(fieldText(s.CURRENTTEXT), kAllTabText)) {
    DELETECOURSE(m);
    m.window.setValue(mainwin::SHEET, Decimal(1));
  }

  m.files.ROUNDLEDGER.get(s.CURRENTPOINTER);
  CHECKERROR("Can't Select Roundledger");
  if (const std::size_t course = lastCourseOf(s.CQUEUE, s.RLG))
    m.files.COURSE.get(s.CQUEUE.at(course).POINTER);
  ROUNDADD(s.RLG, s.COU, m.figures.round);
  s.CURRENTRECORD = s.RLG;
  m.window.setListFormat(GOLFLIST, std::string(roundListFormat(s.LISTBYSCORE)));
  m.window.display();
  REFRESHPHOTOBOX(m);
}

void LISTSELECTION(MainWindow &m) {
  DISPLAYSELECTION(m);
}

} // namespace rl
