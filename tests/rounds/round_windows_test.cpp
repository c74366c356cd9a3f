// The course choice and the score card windows, driven as a player would:
// what they show, what Save derives, Cancel, Help, the fee entry, and the
// keys that move through the card.
#include "platform/ui/help.h"
#include "platform/ui/test_driver.h"
#include "recordfile/table.h"
#include "records/round_rules.h"
#include "records/round_save.h"
#include "records/table_declarations.h"
#include "rounds/choose_course.h"
#include "rounds/round_card.h"
#include "rounds/round_windows.h"
#include "tests/support/gui_app.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace rl {
namespace {

namespace fs = std::filesystem;
using namespace roundcard;
using ui::Driven;
using ui::Script;
using ui::TestDriver;
using Row = roundcard::Row;

// Drives the course choice, the Add Round card and the Edit Round card against a small course
// file, then checks the round they leave in the program state. A test queues scripts by window
// title and then calls CHOOSECOURSE or EDITROUND, which plays them; choosing a course opens the
// card within the same call. The fixture's table reads and writes through state.COU, the card's
// result lands in state.RLG, and SAVEROUND tells whether it was saved. Messages and help requests
// are captured, so they can be checked afterwards.
constexpr std::uint8_t kPars[kHoles] = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5};

// Starts from the placeholder record, so fields not set here keep its values. The last argument
// goes into the course rating, not the hole pars: those come from kPars, 36 for each nine and 72
// in all, so a course rated 71 still has holes adding up to 72.
CourseRecord course(const char *name, std::int32_t number, const char *tees, int par) {
  CourseRecord c = placeholderCourse();
  setText(c.COURSENAME, name);
  c.NUMBER = number;
  setText(c.TEES, tees);
  c.RATING = Decimal(par);
  for (int h = 1; h <= kHoles; ++h)
    c.HAND[hole(h)] = kPars[hole(h)];
  return c;
}

// A course file in a folder of the test's own, and its course list.
class RoundWindowsTest : public ::testing::Test {
protected:
  // Builds the course file in order: the folder is emptied, the table is named, created and
  // opened, and the placeholder is added before the courses, which makes Pine Valley record 2. The
  // list queue is filled alongside with the same courses.
  void SetUp() override {
    test::ensureGuiApp();
    // The handler captures this fixture, so the previous one is kept and put back in TearDown
    // before the fixture goes away.
    previousHelp_ = ui::setHelpHandler([this](const ui::HelpRequest &r) { help.push_back(r); });
    // Process id and test name together keep tests that run at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() /
           ("rl-rounds-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    courses.setName((dir_ / "CourseFl").string());
    ASSERT_EQ(courses.create(), 0);
    ASSERT_EQ(courses.open(), 0);
    state.COU = placeholderCourse();
    ASSERT_EQ(courses.add(), 0);
    for (const CourseRecord &c :
         {course("Pine Valley", 1, "Blue", 71),
          course("Augusta Municipal Golf Course Long Name", 2, "Red", 72)}) {
      // add() stores whatever the table's buffer holds, so the course is copied into state.COU
      // first; pointer() is then read while the table still stands on the new record.
      state.COU = c;
      ASSERT_EQ(courses.add(), 0);
      state.CQUEUE.add(makeCourseQueueEntry(c, courses.pointer()));
    }
    // Clears what the setup left in the buffers, so a course name found there later was put there
    // by the windows.
    clearRecord(state.COU);
    clearRecord(state.RLG);
  }
  // The table is closed before its folder is deleted.
  void TearDown() override {
    courses.close();
    ui::setHelpHandler(previousHelp_);
    fs::remove_all(dir_);
    EXPECT_TRUE(driver.finished()) << driver.unfinished();
  }

  // Types the strokes of holes first..last (1-based), one value each.
  static void typeStrokes(Driven &w, int first, const std::vector<int> &strokes) {
    for (std::size_t i = 0; i < strokes.size(); ++i) {
      const int h = first + static_cast<int>(i);
      // Just one nine is visible at a time, so a hidden box means the other tab has to be chosen
      // first: starting at hole 10 switches to tab 2.
      if (w.hidden(holeControl(Row::Strokes, h))) w.chooseTab(SELECTEDTAB, h <= 9 ? 1 : 2);
      w.type(holeControl(Row::Strokes, h), std::to_string(strokes[i]));
    }
  }

  TestDriver driver;
  ProgramState state;
  // Declared after state, because it is built on the address of state.COU and must be destroyed
  // before it.
  Table courses{courseDeclaration(), &state.COU};
  std::vector<ui::HelpRequest> help;

private:
  ui::HelpHandler previousHelp_;
  fs::path dir_;
};

// Follows one round from the list to the stored record. Holes count when they have strokes: nine
// values are typed, so the round has 9 holes, a score of 39 and the front nine's par of 36,
// although a green is ticked on hole 18.
TEST_F(RoundWindowsTest, ChoosingACourseOpensItsCardAndSaveDerivesTheRound) {
  driver.when("Choose Golf Course")
      .check([](Driven &w) {
        EXPECT_EQ(w.rowCount(choosecourse::CHOOSECOURSELIST), 2u);
        // The first row is highlighted on opening. The list is in name order, not the order of
        // adding, so Pine Valley, added first, is row 2.
        EXPECT_EQ(w.selectedRow(choosecourse::CHOOSECOURSELIST), 1u);
        EXPECT_EQ(w.row(choosecourse::CHOOSECOURSELIST, 2)[0], "Pine Valley");
        EXPECT_EQ(w.row(choosecourse::CHOOSECOURSELIST, 2)[1], "Blue");
      })
      .chooseRow(choosecourse::CHOOSECOURSELIST, 2)
      .press(choosecourse::OKAY);
  driver.when("Add Round")
      .check([](Driven &w) {
        EXPECT_EQ(w.text(COURSE), "Pine Valley");
        EXPECT_EQ(w.text(TEES), "Blue");
        EXPECT_EQ(w.text(holeControl(Row::Par, 4)), "5");
        EXPECT_EQ(w.text(DATE), "");
        EXPECT_EQ(w.text(MONEY), "");
        // The card opens on the front nine, with the back nine's boxes hidden.
        EXPECT_FALSE(w.hidden(holeControl(Row::Strokes, 1)));
        EXPECT_TRUE(w.hidden(holeControl(Row::Strokes, 10)));
      })
      .type(DATE, "6/14/25")
      .type(MONEY, "$46")
      .then([](Driven &w) {
        typeStrokes(w, 1, {5, 4, 3, 6, 4, 5, 3, 4, 5});
      })
      .type(holeControl(Row::Putts, 2), "2")
      .type(holeControl(Row::Drive, 2), "245")
      .tick(holeControl(Row::Fairway, 2))
      .then([](Driven &w) {
        // Hole 18 lies on the second tab, which has to be showing before its box can be ticked.
        w.chooseTab(SELECTEDTAB, 2);
        w.tick(holeControl(Row::Green, 18));
      })
      .press(ROUNDSAVE);
  CHOOSECOURSE(state, courses);

  const RoundRecord &r = state.RLG;
  EXPECT_TRUE(state.SAVEROUND);
  EXPECT_EQ(r.NUMBER, 1);
  EXPECT_EQ(trimmedText(r.COURSE), "Pine Valley");
  EXPECT_EQ(trimmedText(r.TEES), "Blue");
  EXPECT_EQ(r.COURSERATING.value(), Decimal(71));
  EXPECT_EQ(r.SCORE, 39);
  EXPECT_EQ(r.HOLES, 9);
  EXPECT_EQ(r.PARHOLES, 36);
  EXPECT_EQ(r.MONEY, 46);
  EXPECT_EQ(trimmedText(r.DATE), "81983"); // 14 June 2025
  EXPECT_EQ(r.HOLEPUTTS[hole(2)], 2);
  EXPECT_EQ(r.DRIVE[hole(2)], 245);
  EXPECT_EQ(r.FAIRWAY[hole(2)], 1);
  EXPECT_EQ(r.FAIRWAY[hole(1)], 0);
  EXPECT_EQ(r.GREEN[hole(18)], 1);
  // The chosen course is left in state.COU for the caller.
  EXPECT_EQ(trimmedText(state.COU.COURSENAME), "Pine Valley");
}

// Okay takes the row highlighted on opening, which is the Augusta course. An empty card can be
// saved: it names its course and has zero score, holes and par.
TEST_F(RoundWindowsTest, SaveWithNothingTypedStillNamesTheCourse) {
  driver.when("Choose Golf Course").press(choosecourse::OKAY);
  driver.when("Add Round").press(ROUNDSAVE);
  CHOOSECOURSE(state, courses);
  EXPECT_TRUE(state.SAVEROUND);
  EXPECT_EQ(trimmedText(state.RLG.COURSE), "Augusta Municipal Golf Course Long Name");
  EXPECT_EQ(state.RLG.SCORE, 0);
  EXPECT_EQ(state.RLG.HOLES, 0);
  EXPECT_EQ(state.RLG.PARHOLES, 0);
}

// Cancel drops what was typed; Escape and the title bar ask first when
// something was typed, and leave at once when nothing was.
TEST_F(RoundWindowsTest, LeavingWithoutSaveReportsNoSave) {
  // What is typed on hole 1, how the card is left, and whether a question must appear. Cancel does
  // not ask even after typing.
  const struct {
    const char *typed;
    std::function<void(Script &)> leave;
    bool asks;
  } leaves[] = {
      {"5", [](Script &s) { s.press(CANCEL); }, false},
      {"5", [](Script &s) { s.closeWindow(); }, true},
      {"5", [](Script &s) { s.key(0, ui::Key::Escape); }, true},
      {"", [](Script &s) { s.key(0, ui::Key::Escape); }, false},
  };
  for (const auto &leave : leaves) {
    clearRecord(state.RLG);
    // The driver keeps messages from earlier passes, so the test compares growth in the count
    // rather than the count itself.
    const std::size_t before = driver.messages().size();
    if (leave.asks) driver.answerMessage(ui::kButtonNo);
    driver.when("Choose Golf Course").press(choosecourse::OKAY);
    Script &card = driver.when("Add Round");
    if (*leave.typed) card.type(holeControl(Row::Strokes, 1), leave.typed);
    leave.leave(card);
    CHOOSECOURSE(state, courses);
    EXPECT_FALSE(state.SAVEROUND);
    // Neither Cancel nor a No to the question puts anything into the round record; even the course
    // name stays blank.
    EXPECT_TRUE(isBlank(state.RLG.COURSE));
    ASSERT_EQ(driver.messages().size(), before + (leave.asks ? 1 : 0));
    if (leave.asks) {
      EXPECT_EQ(driver.messages().back().text, "Save the changes to this round?");
    }
  }
  // Exit, Enter on the list, and the system menu in the course choice.
  state.SAVEROUND = true;
  // SAVEROUND was set to true beforehand, so finding it false shows that leaving the list resets
  // it.
  driver.when("Choose Golf Course").press(choosecourse::CANCEL);
  CHOOSECOURSE(state, courses);
  EXPECT_FALSE(state.SAVEROUND);
  driver.when("Choose Golf Course").closeWindow();
  CHOOSECOURSE(state, courses);
  EXPECT_TRUE(isBlank(state.RLG.COURSE));
  // Enter on the list acts as Okay. If it did not, the Add Round script would stay unplayed and
  // TearDown would fail.
  driver.when("Choose Golf Course").key(choosecourse::CHOOSECOURSELIST, ui::Key::Enter);
  driver.when("Add Round").press(CANCEL);
  CHOOSECOURSE(state, courses);
  EXPECT_FALSE(state.SAVEROUND);
}

TEST_F(RoundWindowsTest, HelpOpensTheRoundEntryPageAndLeavesTheCardOpen) {
  driver.when("Choose Golf Course").press(choosecourse::OKAY);
  driver.when("Add Round")
      .press(HELPROUND)
      .check([this](Driven &w) {
        // The request arrives at the fixture's handler during the press, so it can be checked
        // while the card is still open.
        ASSERT_EQ(help.size(), 1u);
        EXPECT_EQ(help[0].kind, ui::HelpRequest::Kind::Topic);
        EXPECT_EQ(help[0].text, ui::kRoundEntryHelp);
        EXPECT_TRUE(w.window().isOpen());
      })
      .press(CANCEL);
  CHOOSECOURSE(state, courses);
}

// Asked again before every key, because a key may move the focus and the next one must go to the
// new box.
QWidget *focused() {
  return QApplication::focusWidget();
}

// A refused value says what the box takes, the box shows its value again
// and keeps the focus. The fees are kept in whole units: cents are refused
// rather than dropped, and the fees show with their two decimals.
TEST_F(RoundWindowsTest, RefusedEntriesSayWhatTheBoxTakes) {
  const int strokes = holeControl(Row::Strokes, 1);
  const std::string fees =
      "cannot be taken: Fees takes an amount from $0 to $9,999, without cents.";
  const std::string strokesTake = "cannot be taken: Strokes takes a whole number from 0 to 99.";
  // The box, the text typed into it, the value it must go back to and the full message. The values
  // to go back to are those typed before the loop: 45, 5 and 3/15/26.
  const struct {
    int control;
    const char *typed, *shown;
    std::string says;
  } refused[] = {
      {MONEY, "10000", "$45.00", "\"10000\" " + fees},
      {MONEY, "-5", "$45.00", "\"-5\" " + fees},
      {MONEY, "45.50", "$45.00", "\"45.50\" " + fees},
      {strokes, "x5", "5", "\"x5\" " + strokesTake},
      {strokes, "150", "5", "\"150\" " + strokesTake},
      {DATE, "31/02/2026", "3/15/26",
       "\"31/02/2026\" cannot be taken: Date takes a date that exists, as month/day/year (such "
       "as 3/15/2026 or 3/15/26)."},
  };
  driver.when("Choose Golf Course").press(choosecourse::OKAY);
  Script &card = driver.when("Add Round");
  card.type(MONEY, "45").type(strokes, "5").type(DATE, "3/15/26");
  for (const auto &r : refused) {
    // Every refusal brings up one message, so one OK is queued for each.
    driver.answerMessage(ui::kButtonOk);
    // r refers to an element of the refused array, not to a loop copy, so the capture still holds
    // when the script runs after the loop has ended.
    card.type(r.control, r.typed).check([&r](Driven &w) {
      EXPECT_EQ(w.text(r.control), r.shown) << r.typed;
      EXPECT_EQ(focused(), w.window().widget(r.control)) << r.typed;
    });
  }
  // The top of the range is accepted with a thousands comma and zero cents; it is a nonzero
  // fraction such as 45.50 that is refused.
  card.type(MONEY, "9,999.00")
      .check([](Driven &w) { EXPECT_EQ(w.text(MONEY), "$9,999.00"); })
      .type(holeControl(Row::Drive, 1), "999")
      .press(ROUNDSAVE);
  CHOOSECOURSE(state, courses);
  // One message per refused entry and no more, so the valid entries around them passed without
  // comment.
  ASSERT_EQ(driver.messages().size(), std::size(refused));
  for (std::size_t i = 0; i < std::size(refused); ++i) {
    EXPECT_EQ(driver.messages()[i].text, refused[i].says);
    EXPECT_EQ(driver.messages()[i].caption, "Add Round");
  }
  EXPECT_EQ(state.RLG.MONEY, 9999);
  EXPECT_EQ(state.RLG.STROKES[hole(1)], 5);
  EXPECT_EQ(state.RLG.DRIVE[hole(1)], 999);
}

// Escape on a typed card asks: Cancel goes back to the card with what was
// typed, Yes saves it.
TEST_F(RoundWindowsTest, EscapeOnATypedCardAsksBeforeDroppingIt) {
  // Answers are used in order: the first Escape gets Cancel and keeps the card open, the second
  // gets Yes and saves.
  driver.answerMessage(ui::kButtonCancel);
  driver.answerMessage(ui::kButtonYes);
  driver.when("Choose Golf Course").press(choosecourse::OKAY);
  driver.when("Add Round")
      .type(holeControl(Row::Strokes, 1), "4")
      .then([](Driven &w) {
        // Typed but not yet taken: Escape takes it first.
        w.window().focus(holeControl(Row::Strokes, 2));
        // The keys go straight to the box with no Enter or Tab after them, so the 6 is still being
        // edited when Escape arrives.
        QTest::keyClicks(focused(), "6");
        w.key(0, ui::Key::Escape);
      })
      .check([](Driven &w) {
        EXPECT_TRUE(w.window().isOpen());
        EXPECT_EQ(w.text(holeControl(Row::Strokes, 2)), "6");
      })
      .key(0, ui::Key::Escape);
  CHOOSECOURSE(state, courses);
  EXPECT_TRUE(state.SAVEROUND);
  // 4 + 6 = 10: the stroke that Escape took from the box counts in the saved score.
  EXPECT_EQ(state.RLG.SCORE, 10);
  EXPECT_EQ(driver.messages().size(), 2u);
}

// Ctrl+S saves from any entry, with what was just typed there; Enter still
// moves on as Tab does.
TEST_F(RoundWindowsTest, CtrlSSavesWithWhatWasJustTyped) {
  driver.when("Choose Golf Course").press(choosecourse::OKAY);
  driver.when("Add Round").check([](Driven &w) {
    w.window().focus(holeControl(Row::Strokes, 1));
    QTest::keyClicks(focused(), "5");
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), w.window().widget(holeControl(Row::Strokes, 2)));
    QTest::keyClicks(focused(), "6");
    // Sent to the entry itself while its 6 is still being edited. The save closes the card, so
    // this has to be the last step.
    QTest::keyClick(focused(), Qt::Key_S, Qt::ControlModifier);
  });
  CHOOSECOURSE(state, courses);
  EXPECT_TRUE(state.SAVEROUND);
  EXPECT_EQ(state.RLG.STROKES[hole(1)], 5);
  EXPECT_EQ(state.RLG.STROKES[hole(2)], 6);
}

TEST_F(RoundWindowsTest, EnterAndTabMoveThroughTheCard) {
  driver.when("Choose Golf Course").press(choosecourse::OKAY);
  driver.when("Add Round")
      .check([](Driven &w) {
        ui::Window &win = w.window();
        EXPECT_EQ(focused(), win.widget(DATE));
        QTest::keyClicks(focused(), "6/1/25");
        QTest::keyClick(focused(), Qt::Key_Return);
        EXPECT_EQ(focused(), win.widget(MONEY));
        QTest::keyClick(focused(), Qt::Key_Tab);
        // The tab bar is passed over: straight on to the first hole.
        EXPECT_EQ(focused(), win.widget(holeControl(Row::Strokes, 1)));
        // Return runs along the strokes of the visible nine. After hole 9 it goes on to the next
        // row of the same nine, not to hole 10.
        for (int h = 1; h <= 9; ++h) {
          QTest::keyClicks(focused(), "4");
          QTest::keyClick(focused(), Qt::Key_Return);
        }
        // The pars cannot be typed into: the putts come next.
        EXPECT_EQ(focused(), win.widget(holeControl(Row::Putts, 1)));
        QTest::keyClick(focused(), Qt::Key_Backtab);
        EXPECT_EQ(focused(), win.widget(holeControl(Row::Strokes, 9)));
        // The greens are the last row of a nine. Tab from hole 9 turns to the second tab by itself
        // and Backtab returns to the first, as the tab control's value shows.
        win.focus(holeControl(Row::Green, 9));
        QTest::keyClick(focused(), Qt::Key_Tab);
        EXPECT_EQ(focused(), win.widget(holeControl(Row::Strokes, 10)));
        EXPECT_EQ(ui::valueNumber(win.value(SELECTEDTAB)), Decimal(2));
        QTest::keyClick(focused(), Qt::Key_Backtab);
        EXPECT_EQ(focused(), win.widget(holeControl(Row::Green, 9)));
        EXPECT_EQ(ui::valueNumber(win.value(SELECTEDTAB)), Decimal(1));
        win.focus(ROUNDSAVE);
      })
      .key(ROUNDSAVE, ui::Key::Enter); // Enter on a button presses it
  CHOOSECOURSE(state, courses);
  EXPECT_TRUE(state.SAVEROUND);
  EXPECT_EQ(state.RLG.SCORE, 36);
  EXPECT_EQ(state.RLG.HOLES, 9);
  // Dates are stored as a day count in text: 1 June is 13 days before 14 June, and 81983 - 13 =
  // 81970.
  EXPECT_EQ(trimmedText(state.RLG.DATE), "81970");
}

TEST_F(RoundWindowsTest, EditRoundShowsTheRoundsOwnCourseAndRederivesOnSave) {
  const CourseRecord pine = course("Pine Valley", 1, "Blue", 71);
  // A reference to the record EDITROUND works on, so the checks after each call see what that call
  // left, and each edit builds on the one before.
  RoundRecord &r = state.RLG;
  setText(r.COURSE, "Pine Valley");
  setText(r.TEES, "Blue");
  for (int h = 1; h <= 9; ++h)
    r.STROKES[hole(h)] = 4;
  deriveEnteredRound(r, pine, makeCourseQueueEntry(pine, 2));
  setText(r.COURSE, "Pine Valley (old name)"); // the round keeps what it was stored with
  r.MONEY = 30;
  ASSERT_EQ(r.HOLES, 9);
  driver.when("Edit Round")
      .check([](Driven &w) {
        // Course name and tees come from the round itself, while the hole pars come from the
        // course passed in.
        EXPECT_EQ(w.text(COURSE), "Pine Valley (old name)");
        EXPECT_EQ(w.text(TEES), "Blue");
        EXPECT_EQ(w.text(MONEY), "$30.00");
        EXPECT_EQ(w.text(holeControl(Row::Strokes, 3)), "4");
        EXPECT_EQ(w.text(holeControl(Row::Par, 3)), "3");
      })
      .then([](Driven &w) {
        // The back nine added to a nine-hole round, one front hole cleared.
        typeStrokes(w, 10, {5, 5, 5, 5, 5, 5, 5, 5, 5});
        // Typing the back nine left the second tab showing, so the first has to be chosen before
        // hole 1 can be reached.
        w.chooseTab(SELECTEDTAB, 1);
        w.type(holeControl(Row::Strokes, 1), "");
      })
      .press(ROUNDSAVE);
  EDITROUND(state, &pine);
  EXPECT_TRUE(state.SAVEROUND);
  // Eight front holes at 4 and nine back holes at 5 make 32 + 45 = 77 over 17 holes. The par is 72
  // less the 4 of the cleared hole 1.
  EXPECT_EQ(r.SCORE, 8 * 4 + 9 * 5);
  EXPECT_EQ(r.HOLES, 17);
  EXPECT_EQ(r.PARHOLES, 72 - 4);
  EXPECT_EQ(trimmedText(r.COURSE), "Pine Valley (old name)");
  EXPECT_EQ(r.NUMBER, 1);

  // Without its course the holes are still counted; their par stays.
  driver.when("Edit Round")
      .check([](Driven &w) { EXPECT_EQ(w.text(holeControl(Row::Par, 3)), "0"); })
      .chooseTab(SELECTEDTAB, 2)
      .type(holeControl(Row::Strokes, 18), "")
      .press(ROUNDSAVE);
  EDITROUND(state, nullptr);
  // Clearing hole 18 takes the count from 17 to 16, but with no course to read pars from, the par
  // total stays at 68.
  EXPECT_EQ(r.HOLES, 16);
  EXPECT_EQ(r.PARHOLES, 72 - 4);

  // Cancel on the edit card also leaves without a question, though a stroke was changed; no answer
  // is queued for one.
  driver.when("Edit Round").type(holeControl(Row::Strokes, 2), "9").press(CANCEL);
  EDITROUND(state, &pine);
  EXPECT_FALSE(state.SAVEROUND);
}

// Set ROUNDLEDGER_SCREENSHOTS to a folder to get a picture of each window.
TEST_F(RoundWindowsTest, Screenshots) {
  const char *folder = std::getenv("ROUNDLEDGER_SCREENSHOTS");
  // FAIL returns from the test, so no window is opened and no script is queued without a folder.
  if (!folder)
    FAIL() << "ROUNDLEDGER_SCREENSHOTS not set: a picture maker, run by the pictures target";
  const std::string dir(folder);
  driver.when("Choose Golf Course")
      .savePng(dir + "/choose-golf-course.png")
      .press(choosecourse::OKAY);
  driver.when("Add Round")
      .type(DATE, "6/14/25")
      .type(MONEY, "45")
      .then([](Driven &w) {
        typeStrokes(w, 1, {5, 4, 3, 6, 4, 5, 3, 4, 5});
      })
      .tick(holeControl(Row::Fairway, 1))
      .savePng(dir + "/add-round.png")
      .press(ROUNDSAVE);
  CHOOSECOURSE(state, courses);
  driver.when("Edit Round")
      .then([](Driven &w) { w.chooseTab(SELECTEDTAB, 2); })
      .savePng(dir + "/edit-round.png")
      .press(CANCEL);
  // Edits the round just saved, with the course that CHOOSECOURSE left in state.COU, so the second
  // picture shows a filled card.
  EDITROUND(state, &state.COU);
}

} // namespace
} // namespace rl
