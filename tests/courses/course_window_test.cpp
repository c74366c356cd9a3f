// The course window driven as a person would: showing, saving, adding and
// deleting courses, with the file and the list checked after each.
#include "course_window_fixture.h"

#include "platform/ui/help.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace rl::coursetest {
namespace {

using ui::Key;

TEST_F(CourseWindowTest, OpensOnTheFirstCourseUntouchedWithTheLayoutOfItsTable) {
  window()
      .check([&](Driven &w) {
        showing(w, "Aspen Hills/White");
        EXPECT_EQ(w.window().width(), 314);
        EXPECT_EQ(w.window().height(), 240);
        EXPECT_FALSE(w.enabled(COURSESAVE));
        EXPECT_TRUE(w.enabled(COURSEADD));
        EXPECT_EQ(QApplication::focusWidget(), w.window().widget(COURSELIST));
        EXPECT_EQ(w.window().headings(COURSELIST),
                  (std::vector<std::string>{"Course Name", "Tee"}));
        EXPECT_EQ(w.rowCount(COURSELIST), 3u);
        EXPECT_EQ(w.text(RATING), "72");
        EXPECT_EQ(w.text(lengthControl(1)), "301");
        EXPECT_EQ(w.text(lengthControl(18)), "318");
        EXPECT_EQ(w.text(parControl(10)), "4");
        // The hole grids: the first row of nine, then the second.
        EXPECT_EQ(w.position(lengthControl(9)), (ui::Rect{232, 79, 20, 10}));
        EXPECT_EQ(w.position(parControl(10)), (ui::Rect{56, 153, 20, 10}));
        EXPECT_EQ(w.position(COURSESAVE), (ui::Rect{272, 61, 33, 37}));
        EXPECT_EQ(w.window().useLabel(lengthControl(12)), "?COU:LENGTH12");
        EXPECT_EQ(w.window().useLabel(parControl(3)), "?COU:HAND3");
      })
      .press(CANCEL);
  run();
}

// Two saves of one course: two superseded versions and one live record, all
// with the course's number; the saved course stays highlighted.
TEST_F(CourseWindowTest, SavesWriteNewVersionsUnderTheSameCourseNumber) {
  window()
      .type(parControl(1), "5")
      .check([](Driven &w) { EXPECT_TRUE(w.enabled(COURSESAVE)); })
      .press(COURSESAVE)
      .check([](Driven &w) {
        EXPECT_FALSE(w.enabled(COURSESAVE));
        showing(w, "Aspen Hills/White");
        EXPECT_EQ(w.text(parControl(1)), "5");
      })
      .type(COURSENAME, "Aspen Hills East")
      .press(COURSESAVE)
      .check([](Driven &w) { showing(w, "Aspen Hills East/White"); })
      .press(CANCEL);
  run();
  const std::vector<Stored> all = stored();
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[1], (Stored{aspen, "Aspen Hills", "White", 2, 1}));
  // The edited version is what is written back marked deleted.
  EXPECT_EQ(all[3], (Stored{all[3].recno, "Aspen Hills East", "White", 2, 1}));
  EXPECT_EQ(all[4], (Stored{all[4].recno, "Aspen Hills East", "White", 2, 0}));
  EXPECT_EQ(s.COU.HAND[hole(1)], 5);
  EXPECT_EQ(listed(), (std::vector<std::string>{"Aspen Hills East/White", "Birch Park/Red",
                                                "Cedar Ridge/Blue"}));
  EXPECT_EQ(s.CQUEUE.at(1).POINTER, all[4].recno);
  EXPECT_EQ(s.CQUEUE.at(1).SLOPE, 113);
  EXPECT_TRUE(passesRlgCheck());
}

// Entering a field is a change: choosing another entry then writes a new
// version, and the chosen entry is the one shown.
TEST_F(CourseWindowTest, EnteringAFieldAndChoosingAnotherEntrySavesAndShowsTheChosen) {
  window()
      .then([](Driven &w) { w.focus(LENGTH); })
      .chooseRow(COURSELIST, 3)
      .check([](Driven &w) {
        showing(w, "Cedar Ridge/Blue");
        EXPECT_FALSE(w.enabled(COURSESAVE));
      })
      .chooseRow(COURSELIST, 2) // untouched: nothing is written
      .check([](Driven &w) { showing(w, "Birch Park/Red"); })
      .press(CANCEL);
  run();
  EXPECT_EQ(stored().size(), 4u);
  const std::vector<Stored> kept = live();
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept.back().name, "Aspen Hills");
  EXPECT_EQ(kept.back().number, 2);
  EXPECT_TRUE(passesRlgCheck());
}

// A new course with a typed tee that is not among the seven: it gets the
// next course number and is highlighted after Save.
TEST_F(CourseWindowTest, NewCourseTakesTheNextNumberAndKeepsATypedTee) {
  window()
      .type(parControl(1), "5") // the shown course, saved before the new one starts
      .press(COURSEADD)
      .check([](Driven &w) {
        EXPECT_FALSE(w.enabled(COURSEADD));
        EXPECT_TRUE(w.enabled(COURSESAVE));
        EXPECT_EQ(w.rowCount(COURSELIST), 4u);
        EXPECT_EQ(w.selectedRow(COURSELIST), 4u);
        EXPECT_EQ(w.text(RATING), "72");
        EXPECT_EQ(QApplication::focusWidget(), w.window().widget(COURSENAME));
      })
      .type(COURSENAME, "Dogwood Links")
      .type(TEES, "Back Nine")
      .type(LENGTH, "6450")
      .type(lengthControl(18), "512")
      .type(parControl(18), "5")
      .press(COURSESAVE)
      .check([](Driven &w) {
        showing(w, "Dogwood Links/Back Nine");
        EXPECT_TRUE(w.enabled(COURSEADD));
        EXPECT_EQ(w.text(lengthControl(18)), "512");
      })
      .press(CANCEL);
  run();
  const std::vector<Stored> kept = live();
  ASSERT_EQ(kept.size(), 4u);
  EXPECT_EQ(kept.back(), (Stored{kept.back().recno, "Dogwood Links", "Back Nine", 5, 0}));
  EXPECT_EQ(s.COURSENUMBER, 5);
  EXPECT_EQ(s.COU.SLOPE.value(), Decimal(113));
  EXPECT_EQ(s.COU.LENGTH.value(), Decimal(6450));
  EXPECT_EQ(listed().back(), "Dogwood Links/Back Nine");
  EXPECT_EQ(stored().size(), 6u); // Aspen Hills saved once, the new course once
  EXPECT_EQ(std::count_if(kept.begin(), kept.end(),
                          [](const Stored &c) { return c.name == "Aspen Hills"; }),
            1);
  EXPECT_TRUE(passesRlgCheck());
}

// A tee typed in full, one of the seven or not, is taken when the player
// moves on with Tab or Enter (the combo box matching it to its value must
// not lose it).
TEST_F(CourseWindowTest, TeeTypedIntoTheComboBoxIsTakenWhenThePlayerMovesOn) {
  const auto typeTee = [](const char *tee, Qt::Key leave) {
    return [tee, leave](Driven &w) {
      w.focus(TEES);
      QLineEdit *line = static_cast<QComboBox *>(w.window().widget(TEES))->lineEdit();
      line->selectAll();
      QTest::keyClick(line, Qt::Key_Backspace);
      QTest::keyClicks(line, tee);
      line->setText(line->text()); // as the box's inline completion does on a desktop
      QTest::keyClick(line, leave);
    };
  };
  window()
      .then(typeTee("Gold", Qt::Key_Tab))
      .check([&](Driven &) { EXPECT_EQ(trimmedText(s.COU.TEES), "Gold"); })
      .then(typeTee("Ladies Red", Qt::Key_Return))
      .check([&](Driven &) { EXPECT_EQ(trimmedText(s.COU.TEES), "Ladies Red"); })
      .then(typeTee("Back Tees", Qt::Key_Tab))
      .press(COURSESAVE)
      .check([](Driven &w) { showing(w, "Aspen Hills/Back Tees"); })
      .press(CANCEL);
  run();
}

// A new course without a name is dropped by Save and by choosing another
// entry; one left by Exit or the system menu is dropped even with a name.
TEST_F(CourseWindowTest, UnsavedNewCourseLeavesNothingBehind) {
  const struct {
    const char *what;
    std::function<void(Script &)> leave;
    bool windowStaysOpen;
  } ways[] = {
      {"Save with a blank name", [](Script &w) { w.press(COURSESAVE); }, true},
      {"another entry with a blank name", [](Script &w) { w.chooseRow(COURSELIST, 2); }, true},
      {"Exit with a name, not saved",
       [](Script &w) { w.type(COURSENAME, "Elm Flats").press(CANCEL); }, false},
      {"system menu with a name, not saved",
       [](Script &w) { w.type(COURSENAME, "Elm Flats").closeWindow(); }, false},
  };
  for (const auto &way : ways) {
    SCOPED_TRACE(way.what);
    if (!way.windowStaysOpen) driver.answerMessage(ui::kButtonNo);
    Script &script = window().press(COURSEADD);
    way.leave(script);
    if (way.windowStaysOpen)
      script
          .check([](Driven &w) {
            EXPECT_EQ(w.rowCount(COURSELIST), 3u);
            EXPECT_TRUE(w.enabled(COURSEADD));
            const std::size_t row = w.selectedRow(COURSELIST);
            EXPECT_EQ(w.text(COURSENAME), w.row(COURSELIST, row).at(0));
          })
          .press(CANCEL);
    run();
    EXPECT_EQ(live().size(), 3u);
    EXPECT_EQ(stored().size(), 3u);
    EXPECT_EQ(listed().size(), 3u);
    EXPECT_EQ(s.COURSENUMBER, 4);
  }
  EXPECT_TRUE(passesRlgCheck());
}

// Insert starts one new course, never a second; Delete drops it unasked.
TEST_F(CourseWindowTest, InsertActsAsNewOnceAndDeleteDropsThePendingCourse) {
  window()
      .key(COURSELIST, Key::Insert)
      .check([](Driven &w) { EXPECT_EQ(w.rowCount(COURSELIST), 4u); })
      .then([](Driven &w) { w.focus(COURSELIST); })
      .key(COURSELIST, Key::Insert)
      .check([](Driven &w) { EXPECT_EQ(w.rowCount(COURSELIST), 4u); })
      .key(COURSELIST, Key::Delete)
      .check([](Driven &w) {
        EXPECT_EQ(w.rowCount(COURSELIST), 3u);
        EXPECT_TRUE(w.enabled(COURSEADD));
      })
      .key(COURSELIST, Key::Enter)
      .press(CANCEL);
  run();
  EXPECT_EQ(stored().size(), 3u);
}

// Deleting asks twice; cancelling either question changes nothing.
TEST_F(CourseWindowTest, DeleteAsksTwiceAndCancellingEitherQuestionKeepsTheCourse) {
  const struct {
    const char *what;
    bool first, second;
  } answers[] = {{"cancel the first", false, false},
                 {"cancel the second", true, false},
                 {"confirm both", true, true}};
  for (const auto &a : answers) {
    SCOPED_TRACE(a.what);
    bool warned = false;
    driver.when("Delete Check")
        .check([](Driven &w) { EXPECT_EQ(w.text(2), "this course?"); })
        .press(a.first ? 3 : 4);
    if (a.first)
      driver.when("Warning!!!!!").then([&](Driven &w) {
        warned = true;
        w.press(a.second ? 4 : 5);
      });
    window()
        .chooseRow(COURSELIST, 2)
        .key(COURSELIST, Key::Delete)
        .check([&](Driven &w) {
          EXPECT_EQ(w.rowCount(COURSELIST), a.second ? 2u : 3u);
          showing(w, a.second ? "Aspen Hills/White" : "Birch Park/Red");
        })
        .press(CANCEL);
    run();
    EXPECT_EQ(warned, a.first);
    EXPECT_EQ(live().size(), a.second ? 2u : 3u);
  }
  EXPECT_EQ(listed(), (std::vector<std::string>{"Aspen Hills/White", "Cedar Ridge/Blue"}));
  EXPECT_TRUE(passesRlgCheck());
}

// Rounds find their course by name and tee: a second course of a listed
// name and tee is refused, naming the one listed, and nothing is written.
TEST_F(CourseWindowTest, ASecondCourseOfTheSameNameAndTeeIsRefused) {
  driver.answerMessage(ui::kButtonOk);
  driver.answerMessage(ui::kButtonNo); // leaving without saving what was typed
  window()
      .type(COURSENAME, "Birch Park")
      .chooseValue(TEES, "Red")
      .press(COURSESAVE)
      .check([](Driven &w) {
        EXPECT_EQ(w.text(COURSENAME), "Birch Park");
        EXPECT_TRUE(w.enabled(COURSESAVE));
      })
      .press(CANCEL);
  const std::size_t records = stored().size();
  run();
  EXPECT_EQ(stored().size(), records);
  ASSERT_EQ(driver.messages().size(), 2u);
  EXPECT_EQ(driver.messages()[0].text,
            "Birch Park (Red) is in the course list already. Change the name or the tee of this "
            "course, or choose the one listed to change it.");
  EXPECT_EQ(listed(),
            (std::vector<std::string>{"Aspen Hills/White", "Birch Park/Red", "Cedar Ridge/Blue"}));
}

// A tee longer than its column takes the room the list has to spare.
TEST_F(CourseWindowTest, ListColumnsAreWideEnoughForTheirTexts) {
  store("Dune Links", "Championship", 5);
  load();
  window()
      .check([](Driven &w) {
        auto *view = static_cast<QTableView *>(w.window().widget(COURSELIST));
        const QFontMetrics metrics(view->font());
        EXPECT_GT(view->columnWidth(1), metrics.horizontalAdvance("Championship"));
        EXPECT_EQ(view->columnWidth(0), w.window().units().toPixelsX(145));
      })
      .press(CANCEL);
  run();
}

// A refused value says what the box takes; the box keeps its value.
TEST_F(CourseWindowTest, HoleLengthTheFieldCannotHoldIsRefused) {
  driver.answerMessage(ui::kButtonOk);
  driver.answerMessage(ui::kButtonOk);
  window()
      .type(lengthControl(3), "40000")
      .check([](Driven &w) {
        EXPECT_EQ(w.text(lengthControl(3)), "303");
        EXPECT_EQ(QApplication::focusWidget(), w.window().widget(lengthControl(3)));
      })
      .type(parControl(3), "300")
      .check([](Driven &w) { EXPECT_EQ(w.text(parControl(3)), "4"); })
      .type(lengthControl(4), "32000")
      .press(COURSESAVE)
      .press(CANCEL);
  run();
  EXPECT_EQ(s.COU.HOLELENGTH[hole(3)], 303);
  EXPECT_EQ(s.COU.HOLELENGTH[hole(4)], 32000);
  EXPECT_EQ(s.COU.HAND[hole(3)], 4);
  ASSERT_EQ(driver.messages().size(), 2u);
  EXPECT_EQ(driver.messages()[0].text,
            "\"40000\" cannot be taken: Length takes a whole number from -32,768 to 32,767.");
  EXPECT_EQ(driver.messages()[1].text,
            "\"300\" cannot be taken: Par takes a whole number from 0 to 255.");
}

// Leaving with typed changes asks, whichever way: Cancel stays with the
// typing, No drops it, Yes saves it. Without typing nothing is asked.
TEST_F(CourseWindowTest, LeavingWithTypedChangesAsksToSaveThem) {
  const struct {
    const char *what;
    std::function<void(Script &)> leave;
    const char *typed; // nothing: only the focus enters a field
    int answer;
  } ways[] = {
      {"Exit, Yes", [](Script &w) { w.press(CANCEL); }, "5", ui::kButtonYes},
      {"Escape, No", [](Script &w) { w.key(0, Key::Escape); }, "6", ui::kButtonNo},
      {"title bar, Yes", [](Script &w) { w.closeWindow(); }, "3", ui::kButtonYes},
      {"Escape without typing", [](Script &w) { w.key(0, Key::Escape); }, nullptr, 0},
  };
  for (const auto &way : ways) {
    SCOPED_TRACE(way.what);
    const std::size_t messages = driver.messages().size(), records = stored().size();
    Script &script = window();
    if (way.typed) {
      driver.answerMessage(ui::kButtonCancel);
      driver.answerMessage(way.answer);
      script.type(parControl(1), way.typed);
      way.leave(script);
      script.check([](Driven &w) { EXPECT_TRUE(w.window().isOpen()); });
    } else {
      script.then([](Driven &w) { w.focus(parControl(1)); });
    }
    way.leave(script);
    run();
    EXPECT_EQ(driver.messages().size(), messages + (way.typed ? 2 : 0));
    if (way.typed) {
      EXPECT_EQ(driver.messages().back().text, "Save the changes to Aspen Hills (White)?");
    }
    // A save supersedes the shown version with a new one.
    EXPECT_EQ(stored().size(), records + (way.answer == ui::kButtonYes ? 1 : 0));
  }
  EXPECT_EQ(live().size(), 3u);
}

TEST_F(CourseWindowTest, HelpOpensTheCourseTopicAndTheWindowStaysOpen) {
  std::vector<ui::HelpRequest> asked;
  const auto previous = ui::setHelpHandler([&](const ui::HelpRequest &r) { asked.push_back(r); });
  window()
      .press(HELPCOURSE)
      .check([](Driven &w) { EXPECT_TRUE(w.window().isOpen()); })
      .press(CANCEL);
  run();
  ui::setHelpHandler(previous);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].kind, ui::HelpRequest::Kind::Topic);
  EXPECT_EQ(asked[0].text, "~Filenew");
}

// A save or deletion the file refuses is reported; the course stays as it
// was on file and in the list, and the fields keep what was typed.
TEST_F(CourseWindowTest, FailedSaveOrDeletionIsReportedAndChangesNothing) {
  window()
      .type(COURSENAME, "Aspen Hills North")
      .then([&](Driven &w) {
        fs.injectAt(1, test::Fault::DiskFull);
        w.press(COURSESAVE);
      })
      .check([](Driven &w) {
        EXPECT_EQ(w.rowCount(COURSELIST), 3u);
        EXPECT_EQ(w.text(COURSENAME), "Aspen Hills North");
        EXPECT_EQ(w.row(COURSELIST, w.selectedRow(COURSELIST)).at(0), "Aspen Hills");
      })
      .chooseRow(COURSELIST, 3)
      .then([&](Driven &w) {
        fs.injectAt(1, test::Fault::DiskFull);
        w.key(COURSELIST, Key::Delete);
      })
      .check([](Driven &w) {
        EXPECT_EQ(w.rowCount(COURSELIST), 3u);
        showing(w, "Cedar Ridge/Blue");
      })
      .press(CANCEL);
  driver.answerMessage(ui::kButtonOk);
  driver.when("Delete Check").press(3);
  driver.when("Warning!!!!!").press(4);
  driver.answerMessage(ui::kButtonOk);
  run();
  ASSERT_EQ(driver.messages().size(), 2u);
  EXPECT_EQ(driver.messages()[0].caption, "Can't Save Course");
  EXPECT_EQ(driver.messages()[1].caption, "Can't Delete Course");
  // Choosing another entry after the failed save saved it then.
  std::vector<std::string> names;
  for (const Stored &c : live())
    names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Cedar Ridge", "Birch Park", "Aspen Hills North"}));
  EXPECT_TRUE(passesRlgCheck());
}

// With no courses the window opens on New, and Enter on it starts the first
// course with the focus in its name, where the player's typing goes.
TEST_F(CourseFileTest, WithNoCoursesTheWindowOpensOnNew) {
  load();
  ui::TestDriver driver;
  driver.when("Add or Edit Golf Course")
      .check([](Driven &w) {
        EXPECT_EQ(QApplication::focusWidget(), w.window().widget(COURSEADD));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      })
      .check([](Driven &w) {
        EXPECT_EQ(QApplication::focusWidget(), w.window().widget(COURSENAME));
        EXPECT_FALSE(w.enabled(COURSEADD));
        QTest::keyClicks(QApplication::focusWidget(), "Pine Valley");
      })
      .check([](Driven &w) { EXPECT_EQ(w.text(COURSENAME), "Pine Valley"); })
      .press(CANCEL);
  driver.answerMessage(ui::kButtonNo); // the new course is not to be saved
  COURSE2(s, file);
  EXPECT_TRUE(driver.finished()) << driver.unfinished();
}

// With no courses a course field only shows how to add one.
TEST_F(CourseFileTest, WithNoCoursesEnteringAFieldShowsHowToAddOne) {
  load();
  ui::TestDriver driver;
  driver.when("How to Add Golf Course Entries").key(0, Key::Enter); // OK is the default button
  driver.when("Add or Edit Golf Course")
      .then([](Driven &w) { w.focus(COURSENAME); })
      .check([](Driven &w) {
        EXPECT_FALSE(w.enabled(COURSESAVE));
        EXPECT_EQ(QApplication::focusWidget(), w.window().widget(COURSEADD));
        EXPECT_EQ(w.text(COURSENAME), "");
      })
      .press(CANCEL);
  COURSE2(s, file);
  EXPECT_TRUE(driver.finished()) << driver.unfinished();
  EXPECT_TRUE(stored().empty());
}

// Set ROUNDLEDGER_SCREENSHOTS to a folder for pictures of the window showing
// a stored course and with a new course pending.
TEST_F(CourseWindowTest, Screenshots) {
  const char *folder = std::getenv("ROUNDLEDGER_SCREENSHOTS");
  if (!folder)
    FAIL() << "ROUNDLEDGER_SCREENSHOTS not set: a picture maker, run by the pictures target";
  window()
      .savePng(std::string(folder) + "/course-window.png")
      .press(COURSEADD)
      .type(COURSENAME, "Dogwood Links")
      .savePng(std::string(folder) + "/course-window-new.png")
      .press(CANCEL);
  run();
}

} // namespace
} // namespace rl::coursetest
