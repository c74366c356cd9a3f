// The course window's procedure and its routines; see course_window.h.
#include "courses/course_window.h"

#include "courses/course_layout.h"
#include "courses/course_list.h"
#include "courses/course_storage.h"
#include "courses/delete_warnings.h"
#include "messages/error_check.h"
#include "messages/message_box.h"
#include "messages/notices.h"
#include "platform/ui/help.h"
#include "platform/ui/window.h"
#include "recordfile/error_text.h"
#include "records/table_declarations.h"

#include <cstring>

namespace rl::coursewin {

namespace {

using ui::EventKind;

class CourseWindow {
public:
  CourseWindow(ProgramState &state, Table &courseFile)
      : s_(state), file_(courseFile), store_(state, courseFile),
        window_(courseWindowLayout(state.COU)), rows_(courseListRows(state.CQUEUE)) {
    window_.setListSource(COURSELIST, &rows_);
  }

  void run() {
    while (auto e = window_.nextEvent())
      handle(*e);
  }

private:
  void handle(const ui::Event &e) {
    switch (e.kind) {
    case EventKind::Open:
      window_.disable(COURSESAVE);
      OPENCOURSE();
      // With no course to choose, New is where the player starts: typing
      // into an empty list would be lost.
      window_.focus(s_.CQUEUE.count() == 0 ? COURSEADD : COURSELIST);
      COURSERECORDCHANGED_ = false;
      break;
    case EventKind::Focus:
      if (isCourseField(e.control)) courseFieldEntered();
      break;
    case EventKind::Rejected:
      window_.refuseTyped(e);
      break;
    case EventKind::NewSelection:
      if (e.control == COURSELIST) otherEntryChosen();
      break;
    case EventKind::AlertKey:
      if (e.control != COURSELIST) break;
      if (e.key == ui::Key::Insert) pressNew();
      if (e.key == ui::Key::Delete) pressDelete();
      break; // Enter and a double click do nothing
    case EventKind::Accepted:
      accepted(e.control);
      break;
    case EventKind::CloseRequest:
      // Escape and the title bar leave as Exit does.
      if (mayLeave())
        store_.DELETEPENDINGCOURSEADD();
      else
        window_.cancelClose();
      break;
    default:
      break;
    }
  }

  void accepted(int control) {
    switch (control) {
    case COURSEADD:
      pressNew();
      break;
    case COURSESAVE:
      pressSave();
      break;
    case COURSEDELETE:
      pressDelete();
      break;
    case CANCEL:
      if (!mayLeave()) break;
      store_.DELETEPENDINGCOURSEADD();
      window_.close();
      break;
    case HELPCOURSE:
      ui::showHelpTopic(ui::kCourseWindowHelp);
      break;
    default:
      break;
    }
  }

  // The start state: the buffer cleared, the first entry highlighted and shown.
  void OPENCOURSE() {
    window_.enable(COURSEADD);
    clearRecord(s_.COU);
    window_.display(COURSELIST);
    window_.select(COURSELIST, 1);
    DISPLAYCOURSESELECTION();
  }

  // Reads the highlighted entry's course into the buffer and shows it,
  // untouched. With an empty list the fields are blank.
  void DISPLAYCOURSESELECTION() {
    shown_ = 0;
    const std::size_t row = window_.selectedRow(COURSELIST);
    CourseQueueEntry entry;
    if (row == 0 || s_.CQUEUE.get(row, entry) != 0) {
      clearRecord(s_.COU);
    } else if (file_.get(entry.POINTER) == err::None) {
      shown_ = entry.POINTER;
    } else {
      CHECKERROR("Can't Get Course");
      clearRecord(s_.COU);
    }
    window_.display();
    COURSERECORDCHANGED_ = false;
    window_.disable(COURSESAVE);
    shownAs_ = s_.COU;
  }

  // Leaving with typed changes asks whether to save them first: Yes saves
  // (a failed save keeps the window open), No drops them, Cancel stays.
  bool mayLeave() {
    window_.acceptTyped();
    if (pendingNameBlank() || std::memcmp(&shownAs_, &s_.COU, sizeof shownAs_) == 0) return true;
    switch (MESSAGE({"Save the changes to " + courseAndTee(s_.COU) + "?", window_.caption(),
                     MessageIcon::Question, BUTTON_YES + BUTTON_NO + BUTTON_CANCEL, BUTTON_YES})) {
    case BUTTON_YES:
      return pressSave();
    case BUTTON_NO:
      return true;
    default:
      return false;
    }
  }

  void courseFieldEntered() {
    if (s_.CQUEUE.count() == 0) {
      PRESSADD();
      window_.focus(COURSEADD);
      return;
    }
    window_.enable(COURSESAVE);
    COURSERECORDCHANGED_ = true;
  }

  bool pendingNameBlank() const {
    return store_.PENDINGCOURSEADD != 0 && isBlank(s_.COU.COURSENAME);
  }

  // Highlights the entry of the course stored as `record` (the first entry
  // when the list has none).
  void SELECTCURRENTCOURSEENTRY(std::int32_t record) {
    const std::size_t row =
        s_.CQUEUE.find([record](const CourseQueueEntry &e) { return e.POINTER == record; });
    window_.display(COURSELIST);
    window_.select(COURSELIST, row == 0 ? 1 : row);
  }

  // The player highlighted another entry: a touched course is saved first,
  // a pending course without a name is dropped, and the chosen entry is
  // shown. When the save fails the course being edited stays highlighted
  // and shown as edited.
  void otherEntryChosen() {
    const std::size_t row = window_.selectedRow(COURSELIST);
    if (row == 0) return;
    const std::int32_t chosen = s_.CQUEUE.at(row).POINTER;
    if (chosen == shown_) return;
    if (pendingNameBlank()) {
      store_.DELETEPENDINGCOURSEADD();
      window_.enable(COURSEADD);
    } else if (COURSERECORDCHANGED_) {
      if (store_.SAVECOURSERECORD(shown_) == 0) {
        SELECTCURRENTCOURSEENTRY(shown_);
        return;
      }
      window_.enable(COURSEADD);
    }
    SELECTCURRENTCOURSEENTRY(chosen);
    DISPLAYCOURSESELECTION();
  }

  void pressNew() {
    // One new course at a time, whatever asks for it.
    if (store_.PENDINGCOURSEADD != 0 || !window_.enabled(COURSEADD)) return;
    // A touched course is saved before the buffer is cleared, as it is when
    // another entry is chosen.
    if (COURSERECORDCHANGED_ && shown_ != 0 && store_.SAVECOURSERECORD(shown_) == 0) return;
    if (!store_.ADDCOURSERECORD()) return;
    window_.disable(COURSEADD);
    window_.display(COURSELIST);
    window_.select(COURSELIST, s_.CQUEUE.count());
    DISPLAYCOURSESELECTION();
    window_.focus(COURSENAME);
    courseFieldEntered();
  }

  // False when the save failed (and was reported).
  bool pressSave() {
    if (pendingNameBlank()) {
      store_.DELETEPENDINGCOURSEADD();
      window_.enable(COURSEADD);
      window_.display(COURSELIST);
      DISPLAYCOURSESELECTION();
      return true;
    }
    const std::int32_t saved = store_.SAVECOURSERECORD(shown_);
    if (saved == 0) return false; // reported; the course stays as edited
    window_.enable(COURSEADD);
    COURSERECORDCHANGED_ = false;
    window_.focus(COURSELIST);
    s_.CQUEUE.sort();
    SELECTCURRENTCOURSEENTRY(saved);
    DISPLAYCOURSESELECTION();
    return true;
  }

  void pressDelete() {
    if (store_.PENDINGCOURSEADD != 0) {
      store_.DELETEPENDINGCOURSEADD();
      window_.enable(COURSEADD);
      window_.display(COURSELIST);
      DISPLAYCOURSESELECTION();
      return;
    }
    if (shown_ == 0) return;
    DELETECOURSEWARNING(s_);
    if (!s_.CDELETE) return;
    DELETEROUNDSNOCOURSEWARNING(s_);
    if (!s_.RCNDELETE) return;
    if (!store_.deleteCourse(shown_)) return;
    window_.display(COURSELIST);
    window_.select(COURSELIST, 1);
    DISPLAYCOURSESELECTION();
  }

  ProgramState &s_;
  Table &file_;
  CourseStorage store_;
  ui::Window window_;
  const ui::SortedListSource<CourseQueueEntry> rows_;
  // Record number of the course in the fields; 0 when none is shown.
  std::int32_t shown_ = 0;
  CourseRecord shownAs_{}; // the shown course as it was read
  bool COURSERECORDCHANGED_ = false;
};

} // namespace

void COURSE2(ProgramState &state, Table &courseFile) {
  CourseWindow(state, courseFile).run();
}

} // namespace rl::coursewin
