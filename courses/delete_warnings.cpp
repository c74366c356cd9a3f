// The deletion confirmations; see delete_warnings.h.
#include "courses/delete_warnings.h"

#include "platform/ui/window.h"

namespace rl {

using ui::EventKind;
using ui::kBold;

namespace {

// The size is shared by all the confirmations, so the rows a caller adds must fit a height of 78:
// the lowest buttons start at 60 and are 14 high, ending at 74.
ui::Layout confirmationLayout(const char *caption) {
  ui::Layout l(caption, {185, 78});
  l.frame(ui::WindowFrame::Double).font({"MS Sans Serif", 8, ui::kPlain});
  return l;
}

// "Delete Check" with its second line naming what goes.
ui::Layout deleteCheckLayout(const char *secondLine) {
  ui::Layout l = confirmationLayout("Delete Check");
  l.text("Are you sure you want to delete", {20, 12}, deletecheck::LINE1).withFont({"", 11, kBold});
  l.text(secondLine, {67, 28}, deletecheck::LINE2).withFont({"", 11, kBold});
  l.button("OK", {41, 55, 35, 14}, deletecheck::OKBUTTON).defaultButton();
  l.button("Cancel", {109, 55, 36, 14}, deletecheck::CANCELBUTTON);
  return l;
}

// Runs a confirmation until it closes; true only when its yes button was
// pressed. Closing it any other way answers no.
bool confirmed(const ui::Layout &layout, int yes, int no) {
  ui::Window window(layout);
  window.open();
  // Stays false unless the yes button is accepted, so Escape or the title bar needs no case of its
  // own.
  bool answer = false;
  while (auto e = window.nextEvent()) {
    if (e->kind == EventKind::Open) {
      window.display();
      // Focus starts on the yes button, which is also the default one.
      window.focus(yes);
    } else if (e->kind == EventKind::Accepted && (e->control == yes || e->control == no)) {
      answer = e->control == yes;
      window.close();
    }
  }
  return answer;
}

} // namespace

ui::Layout deleteWarningLayout() {
  return deleteCheckLayout("this round?");
}

ui::Layout deleteCourseWarningLayout() {
  return deleteCheckLayout("this course?");
}

// The control numbers differ from those of the other confirmations: 4 is the yes button here but
// Cancel in deletecheck. A caller must pass confirmed the numbers from roundswarning, or the
// answers would be mixed up.
ui::Layout roundsWarningLayout() {
  ui::Layout l = confirmationLayout("Warning!!!!!");
  l.text("Any Rounds associated with this", {18, 8}, roundswarning::LINE1)
      .withFont({"", 10, kBold});
  l.text("course will now have invalid data.", {15, 20}, roundswarning::LINE2)
      .withFont({"", 10, kBold});
  l.text("Do you still want to delete?", {31, 42}, roundswarning::LINE3).withFont({"", 10, kBold});
  l.button("Delete", {42, 60, 35, 14}, roundswarning::OKBUTTON).defaultButton();
  l.button("Cancel", {109, 60, 36, 14}, roundswarning::CANCELBUTTON);
  return l;
}

void DELETEWARNING(ProgramState &state) {
  // Cleared before the window opens, so a yes left from an earlier deletion is not seen while the
  // question is still open.
  state.RDELETE = false;
  state.RDELETE =
      confirmed(deleteWarningLayout(), deletecheck::OKBUTTON, deletecheck::CANCELBUTTON);
}

void DELETECOURSEWARNING(ProgramState &state) {
  state.CDELETE = false;
  state.CDELETE =
      confirmed(deleteCourseWarningLayout(), deletecheck::OKBUTTON, deletecheck::CANCELBUTTON);
}

// Second of two questions when a course is deleted: pressDelete asks it only after CDELETE came
// back set, and deletes only when RCNDELETE is set as well.
void DELETEROUNDSNOCOURSEWARNING(ProgramState &state) {
  state.RCNDELETE = false;
  state.RCNDELETE =
      confirmed(roundsWarningLayout(), roundswarning::OKBUTTON, roundswarning::CANCELBUTTON);
}

} // namespace rl
