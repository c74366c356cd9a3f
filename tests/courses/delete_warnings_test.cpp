// The three deletion confirmations, answered as the player would.
#include "courses/delete_warnings.h"

#include "platform/ui/test_driver.h"
#include "tests/support/gui_app.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace rl {
namespace {

using ui::Driven;
using ui::Script;
using ui::TestDriver;

// One row of the table the tests loop over: what a window must show, which controls answer it, the
// call that opens it and the flag that call leaves its answer in.
struct Confirmation {
  const char *name;
  const char *caption;
  // Pairs of control number and expected text; the numbers are looked up in this row's own window.
  std::vector<std::pair<int, std::string>> texts;
  int yes, no;
  std::function<void(ProgramState &)> ask;
  // A pointer to member, so one loop can read and set a different flag for each row through
  // state.*flag.
  bool ProgramState::*flag;
};

// The first two rows share a caption, so only the LINE2 text tells the round question from the
// course one.
const Confirmation kConfirmations[] = {
    {"round",
     "Delete Check",
     {{deletecheck::LINE1, "Are you sure you want to delete"},
      {deletecheck::LINE2, "this round?"},
      {deletecheck::OKBUTTON, "OK"},
      {deletecheck::CANCELBUTTON, "Cancel"}},
     deletecheck::OKBUTTON,
     deletecheck::CANCELBUTTON,
     DELETEWARNING,
     &ProgramState::RDELETE},
    {"course",
     "Delete Check",
     {{deletecheck::LINE1, "Are you sure you want to delete"},
      {deletecheck::LINE2, "this course?"},
      {deletecheck::OKBUTTON, "OK"},
      {deletecheck::CANCELBUTTON, "Cancel"}},
     deletecheck::OKBUTTON,
     deletecheck::CANCELBUTTON,
     DELETECOURSEWARNING,
     &ProgramState::CDELETE},
    {"rounds-warning",
     "Warning!!!!!",
     {{roundswarning::LINE1, "Any Rounds associated with this"},
      {roundswarning::LINE2, "course will now have invalid data."},
      {roundswarning::LINE3, "Do you still want to delete?"},
      {roundswarning::OKBUTTON, "Delete"},
      {roundswarning::CANCELBUTTON, "Cancel"}},
     roundswarning::OKBUTTON,
     roundswarning::CANCELBUTTON,
     DELETEROUNDSNOCOURSEWARNING,
     &ProgramState::RCNDELETE},
};

class DeleteWarningsTest : public ::testing::Test {
protected:
  void SetUp() override { test::ensureGuiApp(); }
  // Fails the test when a scripted window was not played to its end; its checks would otherwise be
  // skipped unnoticed.
  void TearDown() override { EXPECT_TRUE(driver.finished()) << driver.unfinished(); }
  TestDriver driver;
  ProgramState state;
};

TEST_F(DeleteWarningsTest, ShowTheirTextsWithTheFocusOnTheYesButton) {
  for (const Confirmation &c : kConfirmations) {
    SCOPED_TRACE(c.name);
    // The script is queued before c.ask opens the window, since the flag is read as soon as that
    // call returns.
    driver.when(c.caption)
        .check([&](Driven &w) {
          for (const auto &[control, text] : c.texts)
            EXPECT_EQ(w.text(control), text) << control;
          EXPECT_EQ(QApplication::focusWidget(), w.window().widget(c.yes));
          EXPECT_EQ(w.window().width(), 185);
          EXPECT_EQ(w.window().height(), 78);
        })
        .press(c.no);
    c.ask(state);
  }
}

// Every way of answering, each asked right after a yes, so a flag left over
// from the last question would show.
TEST_F(DeleteWarningsTest, OnlyTheYesButtonOrEnterSetTheFlag) {
  // The row is passed to give because the button numbers come from it; the keys and the system
  // menu ignore it.
  struct Answer {
    const char *how;
    std::function<void(Script &, const Confirmation &)> give;
    bool yes;
  };
  const Answer answers[] = {
      {"yes button", [](Script &s, const Confirmation &c) { s.press(c.yes); }, true},
      {"Enter", [](Script &s, const Confirmation &) { s.key(0, ui::Key::Enter); }, true},
      {"Cancel", [](Script &s, const Confirmation &c) { s.press(c.no); }, false},
      {"system menu", [](Script &s, const Confirmation &) { s.closeWindow(); }, false},
      {"Escape", [](Script &s, const Confirmation &) { s.key(0, ui::Key::Escape); }, false},
  };
  for (const Confirmation &c : kConfirmations) {
    for (const Answer &a : answers) {
      SCOPED_TRACE(std::string(c.name) + ", " + a.how);
      // For Cancel the flag goes in true and has to come back false, so the window must clear it
      // itself.
      state.*c.flag = true;
      a.give(driver.when(c.caption), c);
      c.ask(state);
      EXPECT_EQ(state.*c.flag, a.yes);
    }
  }
}

TEST_F(DeleteWarningsTest, HaveADoubleFrame) {
  for (const ui::Layout &layout :
       {deleteWarningLayout(), deleteCourseWarningLayout(), roundsWarningLayout()}) {
    const Qt::WindowFlags flags = ui::Window(layout).widget()->windowFlags();
    // The mask drops the hint bits and leaves the window type. Equality is needed because
    // Qt::Dialog shares a bit with other window types.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << layout.window().caption;
  }
}

// Set ROUNDLEDGER_SCREENSHOTS to a folder to get a picture of each window.
TEST_F(DeleteWarningsTest, Screenshots) {
  const char *folder = std::getenv("ROUNDLEDGER_SCREENSHOTS");
  // FAIL also returns from the test, so a null folder never reaches std::string.
  if (!folder)
    FAIL() << "ROUNDLEDGER_SCREENSHOTS not set: a picture maker, run by the pictures target";
  for (const Confirmation &c : kConfirmations) {
    // Files are named after the row, as in delete-round.png and delete-course.png; the shared
    // caption would make the second picture overwrite the first.
    driver.when(c.caption).savePng(std::string(folder) + "/delete-" + c.name + ".png").press(c.no);
    c.ask(state);
  }
}

} // namespace
} // namespace rl
