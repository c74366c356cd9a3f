// Course tabs and the tab change; see course_tabs.h.
//
// Tabs are only ever appended after the last one or taken from the end, so
// the tab at position p is always control 31 + p. Captions move instead:
// RENAMECOURSES writes COURSEQUEUE entry i onto tab 32 + i.
#include "mainwindow/course_tabs.h"

#include "mainwindow/display_selection.h"
#include "mainwindow/main_controls.h"
#include "mainwindow/round_list.h"
#include "messages/error_check.h"
#include "platform/charset.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace rl {

using mainwin::ALL;
using mainwin::SHEET;

namespace {

std::string courseCaption(const CourseTabEntry &entry) {
  return fieldUtf8(entry.COURSE);
}

int courseTab(std::size_t position) {
  return ALL + static_cast<int>(position);
}

void selectAllTab(MainWindow &m) {
  m.window.setValue(SHEET, Decimal(1));
}

} // namespace

void BUILDTABQUEUE(MainWindow &m) {
  ProgramState &s = m.state;
  TabQueue &tab = s.rounds.TABQUEUE;
  tab.free();
  const AllQueue &all = s.rounds.ALLQUEUE;
  const std::string_view current = fieldText(s.CURRENTTEXT);
  // Every entry taken has the tab's course, TABQUEUE's whole key, so adding
  // it in order would put it after all the others: appending is the same.
  for (std::size_t i = 1; i <= all.count(); ++i)
    if (sameText(fieldText(all.at(i).COURSE), current)) tab.append(toTabEntry(all.at(i)));
  if (tab.empty()) {
    selectAllTab(m);
    m.window.post(ui::EventKind::TabChange, SHEET);
  }
}

bool addCourseName(ProgramState &s) {
  if (isBlank(s.RLG.COURSE)) return false;
  CourseTabEntry entry;
  setText(entry.COURSE, fieldText(s.RLG.COURSE));
  // COURSEQUEUE is in name order, so a binary search finds a name.
  const CourseTabQueue &courses = s.COURSEQUEUE;
  std::size_t low = 1, high = courses.count() + 1;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const int order = compareText(fieldText(courses.at(middle).COURSE), fieldText(entry.COURSE));
    if (order == 0) return false;
    if (order < 0)
      low = middle + 1;
    else
      high = middle;
  }
  s.COURSEQUEUE.add(entry);
  return true;
}

void INSERTCOURSE(MainWindow &m) {
  ProgramState &s = m.state;
  if (!addCourseName(s)) return;
  m.window.createTab(SHEET, courseTab(s.COURSEQUEUE.count()), fieldUtf8(s.RLG.COURSE));
  RENAMECOURSES(m);
}

void RENAMECOURSES(MainWindow &m) {
  const CourseTabQueue &courses = m.state.COURSEQUEUE;
  for (std::size_t i = 1; i <= courses.count(); ++i)
    if (m.window.has(courseTab(i))) m.window.setText(courseTab(i), courseCaption(courses.at(i)));
}

void DELETECOURSE(MainWindow &m) {
  CourseTabQueue &courses = m.state.COURSEQUEUE;
  const auto position = static_cast<std::size_t>(std::max(0, m.state.CURRENTTAB - ALL));
  // Only a course tab has an entry; without one no tab is removed.
  CourseTabEntry entry;
  const int error = courses.get(position, entry);
  CHECKERROR("Can't Get Sheet Choice", error);
  if (error != 0) return;
  removeCourseTab(m, position);
}

void removeCourseTab(MainWindow &m, std::size_t position) {
  CourseTabQueue &courses = m.state.COURSEQUEUE;
  courses.remove(position);
  const int last = courseTab(courses.count() + 1);
  if (m.window.has(last)) m.window.destroy(last);
  RENAMECOURSES(m);
}

void REMOVECOURSETABS(MainWindow &m) {
  std::vector<int> tabs; // the course tabs, the last first
  for (int position = m.window.tabCount(SHEET); position > 1; --position)
    tabs.push_back(m.window.tabAt(SHEET, position));
  m.window.destroyTabs(SHEET, tabs);
  m.state.COURSEQUEUE.free();
  selectAllTab(m);
}

void CREATECOURSETABS(MainWindow &m) {
  const CourseTabQueue &courses = m.state.COURSEQUEUE;
  std::vector<std::pair<int, std::string>> tabs;
  tabs.reserve(courses.count());
  for (std::size_t i = 1; i <= courses.count(); ++i)
    tabs.emplace_back(courseTab(i), courseCaption(courses.at(i)));
  m.window.createTabs(SHEET, tabs);
}

void SHOWALLROUNDS(MainWindow &m) {
  setText(m.state.CURRENTTEXT, kAllTabText);
  m.state.rounds.showAll();
  FEEDROUNDLIST(m);
}

void SHOWTABROUNDS(MainWindow &m) {
  m.state.rounds.showTab();
  FEEDROUNDLIST(m);
}

void showRoundsOfTab(MainWindow &m, std::string_view caption) {
  if (sameText(caption, kAllTabText)) {
    SHOWALLROUNDS(m);
    return;
  }
  setText(m.state.CURRENTTEXT, caption);
  BUILDTABQUEUE(m);
  SHOWTABROUNDS(m);
}

bool SELECTTABCAPTIONED(MainWindow &m, std::string_view caption) {
  for (int position = 1; position <= m.window.tabCount(SHEET); ++position) {
    if (!sameText(tabCaption(m, m.window.tabAt(SHEET, position)), caption)) continue;
    m.window.setValue(SHEET, Decimal(position));
    TABCHANGE(m);
    return true;
  }
  return false;
}

void TABCHANGE(MainWindow &m) {
  ProgramState &s = m.state;
  s.CURRENTTAB = selectedTab(m);
  const std::string caption = tabCaption(m, s.CURRENTTAB);
  if (sameText(caption, fieldText(s.CURRENTTEXT))) return;
  DELETEPENDINGADD(m);
  showRoundsOfTab(m, caption);
  // A course tab whose rounds have all gone is removed.
  if (!sameText(caption, kAllTabText) && s.rounds.TABQUEUE.empty()) {
    DELETECOURSE(m);
    selectAllTab(m);
    return;
  }
  TOTALS(m);
  m.window.select(mainwin::GOLFLIST, 1);
  DISPLAYSELECTION(m);
}

} // namespace rl
