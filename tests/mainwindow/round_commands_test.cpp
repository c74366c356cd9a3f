// New, Edit and Delete of rounds from the main window, driven as a player
// would, on real files: what the file holds afterwards, what the lists, tabs
// and figures show, and what Cancel leaves.
#include "player_files_fixture.h"

#include "courses/delete_warnings.h"
#include "records/course_queue_load.h"
#include "rounds/choose_course.h"
#include "rounds/round_card.h"
#include "stats/file_sources.h"

namespace rl::test {
namespace {

using RoundCommands = PlayerFilesTest;
using roundcard::holeControl;
using CardRow = roundcard::Row;

// The third value is the par: 72 here and 70 for Oak Hollow. The expected figures rest on it, such
// as the handicap of 15 for 85 strokes at Oak Hollow.
const TestCourse kPine{"Pine Valley", 1, 72, "Blue"};
const TestCourse kOak{"Oak Hollow", 2, 70, "White"};

// Types an 18-hole card in the Add Round or Edit Round window.
void typeCard(Driven &w, const std::vector<int> &strokes) {
  // Index 0 is hole 1. A list shorter than 18 leaves the remaining holes as they were.
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    const int h = static_cast<int>(i) + 1;
    // The card shows nine holes at a time, and a hidden field has to be brought up before it is
    // typed in. Hole 9 is on tab 1 and hole 10 on tab 2, so a full card changes tab once on the
    // way.
    if (w.hidden(holeControl(CardRow::Strokes, h)))
      w.chooseTab(roundcard::SELECTEDTAB, h <= 9 ? 1 : 2);
    w.type(holeControl(CardRow::Strokes, h), std::to_string(strokes[i]));
  }
}

// Starts each test with two courses and one Pine Valley round of 80. The base SetUp runs first, as
// the files are written to what it prepares. A test that needs other rounds writes the file again
// before it calls start.
class RoundCommandsOnFiles : public RoundCommands {
protected:
  void SetUp() override {
    RoundCommands::SetUp();
    writeCourseFile({kPine, kOak});
    writePlayerFile("Rounds.RLG", {roundOn(kPine, strokesFor(80), 81000)});
    remember(path("Rounds.RLG"));
  }
  std::string file() const { return path("Rounds.RLG"); }
};

TEST_F(RoundCommandsOnFiles, NewRoundIsStoredListedTabbedAndCounted) {
  ui::TestDriver driver;
  // The answers are set up before start, since the windows open while the main script is still
  // inside its press.
  driver.when("Choose Golf Course")
      .chooseRow(choosecourse::CHOOSECOURSELIST, 1)
      .press(choosecourse::OKAY); // Oak Hollow sorts first
  driver.when("Add Round")
      .type(roundcard::DATE, "6/14/25")
      .type(roundcard::MONEY, "35")
      .then([](Driven &w) { typeCard(w, strokesFor(85)); })
      .press(roundcard::ROUNDSAVE);
  start(driver, [&](Script &main) {
    main.press(c::NEW).check([&](Driven &w) {
      // The new round is listed first because Oak Hollow sorts before Pine Valley, not because it
      // is the newest.
      EXPECT_EQ(rowsOf(w), (std::vector<std::string>{"Oak Hollow | 85 | 06/14/25",
                                                     "Pine Valley | 80 | 10/05/22"}));
      EXPECT_EQ(tabsOf(w), (std::vector<std::string>{"ALL", "Oak Hollow", "Pine Valley"}));
      EXPECT_EQ(w.selectedRow(c::GOLFLIST), 1u); // the saved round is shown
      EXPECT_EQ(w.text(c::TOT18ROUNDS), "2");
      EXPECT_EQ(w.text(c::RSTROKES), "85");
    });
  });
  const std::vector<RoundRecord> all = readPlayerFile(file());
  ASSERT_EQ(all.size(), 4u); // placeholder, round, pending version, new round
  // The pending version stays in the file marked deleted, so the round itself is the record after
  // it.
  EXPECT_EQ(all[2].DELETED, 1);
  const RoundRecord &r = all[3];
  EXPECT_EQ(r.DELETED, 0);
  EXPECT_EQ(trimmedText(r.COURSE), "Oak Hollow");
  // The number of the chosen course, as given in kOak.
  EXPECT_EQ(r.NUMBER, 2);
  EXPECT_EQ(r.SCORE, 85);
  EXPECT_EQ(r.HOLES, 18);
  EXPECT_EQ(r.SLOPE, 113);
  EXPECT_EQ(r.HANDICAP.value(), Decimal(15)); // 85 on a par of 70
  EXPECT_EQ(r.MONEY, 35);
  // The two keys hold the same course and score in opposite order, one for each way of sorting.
  EXPECT_EQ(trimmedText(r.COURSEKEY), "Oak Hollow - 85");
  EXPECT_EQ(trimmedText(r.SCOREKEY), "85 - Oak Hollow");
  EXPECT_EQ(r.CREATED.DATE, r.CHANGED.DATE);
  EXPECT_EQ(all[2].CREATED.DATE, r.CREATED.DATE); // the pending version's stamp
}

TEST_F(RoundCommandsOnFiles, CancelLeavesFileAndListsAsTheyWere) {
  std::string before;
  std::vector<std::string> rowsBefore;
  ui::TestDriver driver;
  // Answers for the same window are used in the order given. The first New ends at the course
  // choice, the second at the card's Cancel and the third by closing the card. The fourth card is
  // an edit of the stored round, also cancelled.
  driver.when("Choose Golf Course").press(choosecourse::CANCEL);
  driver.when("Choose Golf Course").press(choosecourse::OKAY);
  driver.when("Add Round")
      .then([](Driven &w) { typeCard(w, strokesFor(90)); })
      .press(roundcard::CANCEL);
  driver.when("Choose Golf Course").press(choosecourse::OKAY);
  driver.when("Add Round").closeWindow();
  driver.when("Edit Round").type(holeControl(CardRow::Strokes, 1), "9").press(roundcard::CANCEL);
  start(driver, [&](Script &main) {
    main.check([&](Driven &w) {
          // Read once the main window is up, so that whatever opening the file does to it is not
          // taken for an effect of Cancel.
          before = bytesOfFile(file());
          rowsBefore = rowsOf(w);
        })
        .press(c::NEW)
        .key(c::GOLFLIST, ui::Key::Insert)
        .then([](Driven &w) { w.shortcut("Ctrl+N"); })
        .press(c::EDITROUND)
        .check([&](Driven &w) {
          // Equal bytes also mean that a cancelled card leaves no pending record behind. The same
          // comparison after start covers what closing the program might write.
          EXPECT_EQ(bytesOfFile(file()), before);
          EXPECT_EQ(rowsOf(w), rowsBefore);
          EXPECT_EQ(w.text(c::RSTROKES), "80");
        });
  });
  EXPECT_EQ(bytesOfFile(file()), before);
}

// A new round given up leaves the round shown before selected and shown,
// not the last of the list.
TEST_F(RoundCommandsOnFiles, CancelledNewRoundKeepsTheShownRoundSelected) {
  // Three rounds, so that the first row and the last are different and a jump to the end of the
  // list would show.
  writePlayerFile("Rounds.RLG",
                  {roundOn(kPine, strokesFor(80), 81000), roundOn(kOak, strokesFor(90), 81001),
                   roundOn(kPine, strokesFor(85), 81002)});
  ui::TestDriver driver;
  driver.when("Choose Golf Course").press(choosecourse::CANCEL);
  std::string shown;
  start(driver, [&](Script &main) {
    // The strokes are remembered from the window instead of written out, so the test does not
    // depend on which round sorts first.
    main.chooseRow(c::GOLFLIST, 1)
        .check([&](Driven &w) { shown = w.text(c::RSTROKES); })
        .press(c::NEW)
        .check([&](Driven &w) {
          EXPECT_EQ(w.selectedRow(c::GOLFLIST), 1u);
          EXPECT_EQ(w.text(c::RSTROKES), shown);
        });
  });
}

TEST_F(RoundCommandsOnFiles, SaveWithNothingTypedStoresARoundOfScoreZero) {
  ui::TestDriver driver;
  driver.when("Choose Golf Course").press(choosecourse::OKAY);
  driver.when("Add Round").press(roundcard::ROUNDSAVE);
  start(driver, [&](Script &main) {
    main.press(c::NEW).check([&](Driven &w) {
      // The date was left empty, so the row ends after the separator.
      EXPECT_EQ(rowsOf(w),
                (std::vector<std::string>{"Oak Hollow | 0 | ", "Pine Valley | 80 | 10/05/22"}));
    });
  });
  const std::vector<RoundRecord> live = liveRounds(file());
  ASSERT_EQ(live.size(), 2u);
  // The round from SetUp comes first in the file, so the new one is at index 1.
  EXPECT_EQ(live[1].SCORE, 0);
  EXPECT_EQ(live[1].HOLES, 0);
}

TEST_F(RoundCommandsOnFiles, EachSaveGivesANewRecordAndTheNextLoadPurgesTheOld) {
  std::vector<std::int32_t> numbers;
  Stamp created{};
  ui::TestDriver driver;
  // A nine-hole round made whole: the holes count follows the card.
  driver.when("Edit Round")
      .then([](Driven &w) {
        // Hole 18 is on the second tab. Clearing it leaves 17 holes played, and the second edit
        // fills it again.
        w.chooseTab(roundcard::SELECTEDTAB, 2);
        w.type(holeControl(CardRow::Strokes, 18), "");
      })
      .press(roundcard::ROUNDSAVE);
  driver.when("Edit Round")
      .then([](Driven &w) {
        w.chooseTab(roundcard::SELECTEDTAB, 2);
        w.type(holeControl(CardRow::Strokes, 18), "5");
      })
      .press(roundcard::ROUNDSAVE);
  start(driver, [&](Script &main) {
    // Taken before the first edit: the record number that the saves must exceed, and the creation
    // stamp they must carry over.
    main.check([&](Driven &) {
          numbers.push_back(state_->CURRENTPOINTER);
          created = state_->RLG.CREATED;
        })
        .press(c::EDITROUND)
        .check([&](Driven &w) {
          numbers.push_back(state_->CURRENTPOINTER);
          EXPECT_EQ(w.text(c::TOT18ROUNDS), "0"); // 17 holes do not count
        })
        .press(c::EDITROUND)
        .check([&](Driven &w) {
          numbers.push_back(state_->CURRENTPOINTER);
          EXPECT_EQ(w.text(c::TOT18ROUNDS), "1");
          // The round of 80 had 4 strokes on hole 18, so typing 5 there gives 80 - 4 + 5 = 81.
          EXPECT_EQ(rowsOf(w), (std::vector<std::string>{"Pine Valley | 81 | 10/05/22"}));
        });
  });
  ASSERT_EQ(numbers.size(), 3u);
  EXPECT_LT(numbers[0], numbers[1]);
  EXPECT_LT(numbers[1], numbers[2]);
  std::vector<RoundRecord> all = readPlayerFile(file());
  // Placeholder, the first round and one record for each of the two saves. The last is the current
  // version.
  ASSERT_EQ(all.size(), 4u); // the file grows by one record per save
  const RoundRecord &saved = all[3];
  EXPECT_EQ(saved.HOLES, 18);
  EXPECT_EQ(saved.PARHOLES, 72);
  EXPECT_EQ(saved.CREATED.DATE, created.DATE); // created once
  EXPECT_EQ(saved.CREATED.TIME, created.TIME);
  EXPECT_GT(saved.CHANGED.DATE, created.DATE); // changed on each save

  ui::TestDriver reload;
  // An empty script opens and closes the program, which is enough for the load to drop the two old
  // versions. The placeholder and the round of 81 remain.
  start(reload, [](Script &) {});
  all = readPlayerFile(file());
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].SCORE, 81);
}

TEST_F(RoundCommandsOnFiles, DeletingTheLastRoundOfACourseRemovesItsTab) {
  writePlayerFile("Rounds.RLG", {roundOn(kPine, strokesFor(80), 81000, 30),
                                 roundOn(kOak, strokesFor(88), 81001)});
  ui::TestDriver driver;
  // Three deletes are answered in turn: Cancel for the button, OK for the Delete key in the list,
  // and Enter on the OK button for the last round.
  driver.when("Delete Check").press(deletecheck::CANCELBUTTON);
  driver.when("Delete Check").press(deletecheck::OKBUTTON);
  driver.when("Delete Check").key(deletecheck::OKBUTTON, ui::Key::Enter);
  start(driver, [&](Script &main) {
    main.chooseTab(c::SHEET, 2) // "Oak Hollow"
        .press(c::DELETE)
        .check([&](Driven &w) {
          // The cancelled delete leaves the round and the Oak Hollow tab in place.
          EXPECT_EQ(rowsOf(w), (std::vector<std::string>{"Oak Hollow | 88 | 10/06/22"}));
        })
        .key(c::GOLFLIST, ui::Key::Delete)
        .check([&](Driven &w) {
          EXPECT_EQ(tabsOf(w), (std::vector<std::string>{"ALL", "Pine Valley"}));
          // The selected tab has gone, so the window falls back to tab 1, "ALL". Both the control
          // and the program's own tab text must say so, as the list and figures follow them.
          EXPECT_EQ(w.window().value(c::SHEET), ui::Value(Decimal(1)));
          EXPECT_EQ(fieldText(state_->CURRENTTEXT).substr(0, 3), "ALL");
          EXPECT_EQ(rowsOf(w), (std::vector<std::string>{"Pine Valley | 80 | 10/05/22"}));
          EXPECT_EQ(w.text(c::RSTROKES), "80");
          EXPECT_EQ(w.text(c::RLG_MONEY), "$30.00");
        })
        .press(c::DELETE)
        .check([&](Driven &w) {
          // No round left: the panels show none.
          EXPECT_EQ(w.rowCount(c::GOLFLIST), 0u);
          EXPECT_EQ(w.text(c::RLG_MONEY), "");
          EXPECT_EQ(w.text(c::RSTROKES), "0");
        });
  });
  const std::vector<RoundRecord> all = readPlayerFile(file());
  // The placeholder and both rounds: a delete marks the record and does not shorten the file.
  ASSERT_EQ(all.size(), 3u); // marked deleted until the next load
  EXPECT_EQ(all[1].DELETED, 1);
  EXPECT_EQ(all[2].DELETED, 1);
  EXPECT_EQ(liveRounds(file()).size(), 0u);
}

TEST_F(RoundCommandsOnFiles, UnderAllTheTabOfACourseWithoutRoundsGoesAtOnce) {
  writePlayerFile("Rounds.RLG",
                  {roundOn(kPine, strokesFor(80), 81000), roundOn(kOak, strokesFor(88), 81001)});
  ui::TestDriver driver;
  driver.when("Delete Check").press(deletecheck::OKBUTTON); // the shown round: Oak Hollow
  start(driver, [&](Script &main) {
    // No tab is chosen first, so the delete is made under "ALL", where the list goes on with the
    // other course.
    main.press(c::DELETE).check([&](Driven &w) {
      EXPECT_EQ(tabsOf(w), (std::vector<std::string>{"ALL", "Pine Valley"}));
      EXPECT_EQ(rowsOf(w), (std::vector<std::string>{"Pine Valley | 80 | 10/05/22"}));
      EXPECT_EQ(w.text(c::RSTROKES), "80");
    });
  });
}

TEST_F(RoundCommandsOnFiles, ANewCourseSortingFirstKeepsTheSelectedTabOnItsCourse) {
  // Aspen Ridge has no rounds yet and so no tab, which is why Pine Valley is still tab 2 when the
  // script starts.
  writeCourseFile({kPine, kOak, TestCourse{"Aspen Ridge", 3}});
  ui::TestDriver driver;
  driver.when("Choose Golf Course").press(choosecourse::OKAY); // Aspen Ridge
  driver.when("Add Round")
      .then([](Driven &w) { typeCard(w, strokesFor(75)); })
      .press(roundcard::ROUNDSAVE);
  start(driver, [&](Script &main) {
    main.chooseTab(c::SHEET, 2) // "Pine Valley"
        .press(c::NEW)
        .check([&](Driven &w) {
          EXPECT_EQ(tabsOf(w), (std::vector<std::string>{"ALL", "Aspen Ridge", "Pine Valley"}));
          // The tabs were ALL, Pine Valley and are now ALL, Aspen Ridge, Pine Valley, so the
          // selection must move from 2 to 3 to stay on its course. The list stays with Pine Valley
          // too, and the new round is not in it.
          EXPECT_EQ(w.window().value(c::SHEET), ui::Value(Decimal(3)));
          EXPECT_EQ(state_->CURRENTTAB, 34);
          EXPECT_EQ(rowsOf(w), (std::vector<std::string>{"Pine Valley | 80 | 10/05/22"}));
        });
  });
}

// The figures of a whole pass under the tab over the files as they are now,
// through opens of its own.
OverallFigures passOverFiles(const std::string &file, const std::string &tab) {
  // A state of its own, so that reading the files does not disturb the records the running window
  // holds. It is declared before the tables because they read into its COU and RLG buffers and
  // must not outlive it.
  ProgramState state;
  Table courseFile(courseDeclaration(), &state.COU);
  courseFile.setName("CourseFl");
  Table player(roundLedgerDeclaration(), &state.RLG);
  player.setName(file);
  // A file that does not open gives empty figures, which then differ from the shown ones and fail
  // the comparison.
  if (courseFile.open() != 0 || player.open() != 0) return {};
  // The pass looks courses up in this queue, so it has to be filled first.
  loadCourseQueue(state, courseFile);
  PlayerFileRounds rounds(player, state.RLG);
  CourseFileReader courses(courseFile, state.COU);
  Statistics figures;
  overallPass(rounds, courses, state.CQUEUE, tab, state.RLG, state.COU, figures);
  return figures.overall;
}

TEST_F(RoundCommandsOnFiles, TheFiguresAfterEachChangeAreThoseOfAWholePass) {
  writePlayerFile("Rounds.RLG",
                  {roundOn(kPine, strokesFor(80), 81000, 30), roundOn(kPine, strokesFor(93), 81002),
                   roundOn(kOak, strokesFor(88), 81001, 25)});
  ui::TestDriver driver;
  driver.when("Choose Golf Course").press(choosecourse::OKAY); // Oak Hollow
  driver.when("Add Round")
      .type(roundcard::MONEY, "35")
      .then([](Driven &w) { typeCard(w, strokesFor(77)); })
      .press(roundcard::ROUNDSAVE);
  // The first edit is of the new Oak Hollow round, the second of a Pine Valley round. Each changes
  // the score, so the old value has to leave the figures and the new one enter them.
  for (int i = 0; i < 2; ++i)
    driver.when("Edit Round")
        .type(holeControl(CardRow::Strokes, 1), "9")
        .press(roundcard::ROUNDSAVE);
  driver.when("Delete Check").press(deletecheck::OKBUTTON);
  driver.when("Delete Check").press(deletecheck::OKBUTTON);
  std::vector<OverallFigures> shown;
  std::vector<std::string> tabs;
  const auto keep = [&](const std::string &tab) {
    // The tab is copied into the returned step, since the argument is gone by the time the script
    // runs. The vectors are taken by reference and live until the end of the test.
    return [&, tab](Driven &) {
      shown.push_back(figures_->overall);
      tabs.push_back(tab);
      // Compares what the window keeps up to date with a fresh count from the files, so a change
      // added twice or not taken off shows at the step that caused it.
      EXPECT_EQ(figures_->overall, passOverFiles(file(), tab)) << "after step " << shown.size();
    };
  };
  start(driver, [&](Script &main) {
    main.press(c::NEW)
        .check(keep("ALL"))
        .press(c::EDITROUND)
        .check(keep("ALL"))
        .press(c::DELETE)
        .check(keep("ALL"))
        .chooseTab(c::SHEET, 3) // "Pine Valley"
        .check(keep("Pine Valley"))
        .press(c::EDITROUND)
        .check(keep("Pine Valley"))
        .press(c::DELETE)
        .check(keep("Pine Valley"))
        .chooseTab(c::SHEET, 1)
        .check(keep("ALL"));
  });
  // One entry for each check in the script. Fewer would mean that the script stopped early and
  // some comparisons never ran.
  ASSERT_EQ(shown.size(), 7u);
  // Three rounds and one added make four. The two deletes take the added Oak Hollow round and one
  // Pine Valley round, which leaves two.
  EXPECT_EQ(shown.back().TOT18ROUNDS, 2); // Oak Hollow 88 and one Pine Valley round
}

} // namespace
} // namespace rl::test
