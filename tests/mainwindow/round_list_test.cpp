// The course tabs and the round list on a real player file: tab names and
// their order, the three list orders, a tab's own list, the purge and
// re-linking of a load and of an order change, and the shown round.
#include "player_files_fixture.h"

#include "messages/message_box.h"
#include "platform/picture.h"
#include "rounds/round_card.h"

#include <cstring>
#include <utility>

#include <QTest>

namespace rl::test {
namespace {

using RoundList = PlayerFilesTest;

std::string date(int day) {
  return Picture("d01").format(Decimal(day));
}

const TestCourse kPine{"Pine Valley", 1};
const TestCourse kOakUpper{"Oak Hollow", 2};
const TestCourse kOakLower{"oak hollow", 3};
const TestCourse kGone{"Gone Course", 99}; // not in the course file

void writeFiles() {
  writeCourseFile({kPine, kOakUpper, kOakLower});
  writePlayerFile("Rounds.RLG",
                  {roundOn(kPine, strokesFor(85), 80200), roundOn(kOakUpper, strokesFor(90), 80100),
                   roundOn(kOakLower, strokesFor(78), 80300),
                   roundOn(kPine, strokesFor(100)), // no date
                   roundOn(kGone, strokesFor(88), 80150)});
}

TEST_F(RoundList, TabsAndTheThreeOrders) {
  writeFiles();
  remember(path("Rounds.RLG"));
  ui::TestDriver driver;
  start(driver, [&](Script &main) {
    main.check([&](Driven &w) {
          // Names differing only in case are two tabs, upper case first; a
          // round whose course is gone is under "Deleted".
          EXPECT_EQ(tabsOf(w), (std::vector<std::string>{"ALL", "Deleted", "Oak Hollow",
                                                         "Pine Valley", "oak hollow"}));
          EXPECT_EQ(w.window().headings(c::GOLFLIST),
                    (std::vector<std::string>{"Course", "Score", "Date"}));
          EXPECT_EQ(rowsOf(w), (std::vector<std::string>{
                                   "Deleted | 88 | " + date(80150),
                                   "Oak Hollow | 90 | " + date(80100),
                                   "Pine Valley | 85 | " + date(80200),
                                   "Pine Valley | 100 | ",
                                   "oak hollow | 78 | " + date(80300),
                               }));
          EXPECT_EQ(w.selectedRow(c::GOLFLIST), 1u);
        })
        .press(c::LISTBY_SCORE)
        .check([&](Driven &w) {
          EXPECT_EQ(w.window().headings(c::GOLFLIST),
                    (std::vector<std::string>{"Score", "Course", "Date"}));
          EXPECT_EQ(rowsOf(w), (std::vector<std::string>{
                                   "78 | oak hollow | " + date(80300),
                                   "85 | Pine Valley | " + date(80200),
                                   "88 | Deleted | " + date(80150),
                                   "90 | Oak Hollow | " + date(80100),
                                   "100 | Pine Valley | ",
                               }));
        })
        .press(c::LISTBY_DATE)
        .check([&](Driven &w) {
          EXPECT_EQ(w.window().headings(c::GOLFLIST),
                    (std::vector<std::string>{"Date", "Score", "Course"}));
          EXPECT_EQ(rowsOf(w), (std::vector<std::string>{
                                   " | 100 | Pine Valley", // no date sorts first
                                   date(80100) + " | 90 | Oak Hollow",
                                   date(80150) + " | 88 | Deleted",
                                   date(80200) + " | 85 | Pine Valley",
                                   date(80300) + " | 78 | oak hollow",
                               }));
        });
  });
}

TEST_F(RoundList, CourseTabShowsItsRoundsAndKeepsThemAcrossAnOrderChange) {
  writeFiles();
  remember(path("Rounds.RLG"));
  ui::TestDriver driver;
  start(driver, [&](Script &main) {
    main.chooseTab(c::SHEET, 4)
        .check([&](Driven &w) {
          EXPECT_EQ(trimmedText(state_->CURRENTTEXT), "Pine Valley");
          EXPECT_EQ(state_->CURRENTTAB, c::ALL + 3);
          EXPECT_EQ(rowsOf(w), (std::vector<std::string>{"Pine Valley | 85 | " + date(80200),
                                                         "Pine Valley | 100 | "}));
          EXPECT_EQ(w.text(c::RSTROKES), "85"); // the first entry is shown
          EXPECT_EQ(w.text(c::TOT18ROUNDS), "2");
        })
        .chooseRow(c::GOLFLIST, 2)
        .check([&](Driven &w) { EXPECT_EQ(w.text(c::RSTROKES), "100"); })
        .press(c::LISTBY_DATE)
        .check([&](Driven &w) {
          EXPECT_EQ(ui::valueNumber(w.window().value(c::SHEET)), Decimal(4));
          EXPECT_EQ(rowsOf(w), (std::vector<std::string>{" | 100 | Pine Valley",
                                                         date(80200) + " | 85 | Pine Valley"}));
          // The round shown before the change stays selected and shown.
          EXPECT_EQ(w.selectedRow(c::GOLFLIST), 1u);
          EXPECT_EQ(w.text(c::RSTROKES), "100");
        })
        .chooseTab(c::SHEET, 1)
        .check([&](Driven &w) {
          EXPECT_EQ(trimmedText(state_->CURRENTTEXT), "ALL");
          EXPECT_EQ(w.rowCount(c::GOLFLIST), 5u);
          EXPECT_EQ(w.text(c::TOT18ROUNDS), "5");
        });
  });
}

TEST_F(RoundList, KeysGoToTheEndsOfTheListAndSwitchTheTabs) {
  writeFiles();
  remember(path("Rounds.RLG"));
  // Ctrl+Tab and Ctrl+Shift+Tab typed in the list, where the focus rests.
  const auto switchTab = [](bool forward) {
    return [forward](Driven &w) {
      QTest::keyClick(w.window().widget(c::GOLFLIST), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                      forward ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
    };
  };
  const auto onTab = [](int position, const std::string &caption) {
    return [=](Driven &w) {
      EXPECT_EQ(ui::valueNumber(w.window().value(c::SHEET)), Decimal(position));
      EXPECT_EQ(w.text(w.window().tabAt(c::SHEET, position)), caption);
    };
  };
  ui::TestDriver driver;
  start(driver, [&](Script &main) {
    main.then([](Driven &w) { w.focus(c::GOLFLIST); })
        .key(c::GOLFLIST, ui::Key::End)
        .check([&](Driven &w) {
          EXPECT_EQ(w.selectedRow(c::GOLFLIST), 5u);
          EXPECT_EQ(w.text(c::RSTROKES), "78"); // shown, as an arrow key shows it
        })
        .key(c::GOLFLIST, ui::Key::Home)
        .check([&](Driven &w) {
          EXPECT_EQ(w.selectedRow(c::GOLFLIST), 1u);
          EXPECT_EQ(w.text(c::RSTROKES), "88");
        })
        .then(switchTab(true))
        .check(onTab(2, "Deleted"))
        .check([&](Driven &w) {
          EXPECT_EQ(trimmedText(state_->CURRENTTEXT), "Deleted"); // as a click on the tab
          EXPECT_EQ(rowsOf(w), std::vector<std::string>{"Deleted | 88 | " + date(80150)});
        })
        .then(switchTab(false))
        .check(onTab(1, "ALL"))
        .then(switchTab(false)) // wraps round to the last tab
        .check(onTab(5, "oak hollow"))
        .check([&](Driven &w) { EXPECT_EQ(w.text(c::RSTROKES), "78"); })
        .then(switchTab(true))
        .check(onTab(1, "ALL"))
        .check([&](Driven &w) { EXPECT_EQ(w.rowCount(c::GOLFLIST), 5u); });
  });
}

TEST_F(RoundList, LoadPurgesAndReLinksToTheCourseFile) {
  TestCourse renamed = kPine;
  renamed.name = "Pine Valley Championship Course Extended"; // cut to 30 in rounds
  renamed.par = 70;
  writeCourseFile({renamed});
  RoundRecord marked = roundOn(kPine, strokesFor(91));
  marked.DELETED = 1;
  RoundRecord noCourse = roundOn(kPine, strokesFor(92));
  setText(noCourse.COURSE, "");
  writePlayerFile("Rounds.RLG", {roundOn(kPine, strokesFor(85)), marked, noCourse,
                                 roundOn(kGone, strokesFor(88))});
  remember(path("Rounds.RLG"));
  ui::TestDriver driver;
  start(driver, [&](Script &main) {
    main.check([&](Driven &w) {
      EXPECT_EQ(tabsOf(w),
                (std::vector<std::string>{"ALL", "Deleted", "Pine Valley Championship Cours"}));
      EXPECT_EQ(w.rowCount(c::GOLFLIST), 2u);
    });
  });
  const auto records = readPlayerFile("Rounds.RLG");
  ASSERT_EQ(records.size(), 3u); // placeholder, the live round, the round of the gone course
  EXPECT_EQ(trimmedText(records[1].COURSE), "Pine Valley Championship Cours");
  EXPECT_EQ(records[1].COURSERATING.value(), Decimal(70));
  EXPECT_EQ(trimmedText(records[2].COURSE), "Gone Course"); // left as it was on file

  // A par value or a tee changed alone is written back by the next load too.
  for (const auto &[par, tees] : {std::pair{68, "White"}, std::pair{68, "Blue"}}) {
    renamed.par = par;
    renamed.tees = tees;
    writeCourseFile({renamed});
    ui::TestDriver next;
    start(next, [](Script &) {});
    const RoundRecord reloaded = readPlayerFile("Rounds.RLG")[1];
    EXPECT_EQ(reloaded.COURSERATING.value(), Decimal(par));
    EXPECT_EQ(trimmedText(reloaded.TEES), tees);
  }
}

// A round whose course is gone from the course file, edited and saved from
// the main window: the golfer is told why the card shows no pars, what was
// typed is stored, the round keeps the course name and tee it holds on file
// and is still listed under "Deleted", and no other round changes.
TEST_F(RoundList, ARoundWhoseCourseIsGoneIsEditedAndSaved) {
  writeFiles();
  const auto before = readPlayerFile("Rounds.RLG");
  remember(path("Rounds.RLG"));
  const int strokes1 = roundcard::holeControl(roundcard::Row::Strokes, 1);
  ui::TestDriver driver;
  driver.answerMessage(BUTTON_OK);
  driver.when("Edit Round").type(strokes1, "9").press(roundcard::ROUNDSAVE);
  start(driver, [&](Script &main) {
    std::vector<std::string> tabs;
    main.check([&](Driven &w) {
          ASSERT_EQ(w.row(c::GOLFLIST, 1)[0], "Deleted");
          tabs = tabsOf(w);
        })
        .press(c::EDITROUND)
        .check([&](Driven &w) {
          // Listed as the next load lists it.
          EXPECT_EQ(w.row(c::GOLFLIST, 1)[0], "Deleted");
          EXPECT_EQ(tabsOf(w), tabs);
        });
  });
  EXPECT_TRUE(driver.finished()) << driver.unfinished();
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].caption, "Course Not Found");
  EXPECT_NE(driver.messages()[0].text.find("\"Gone Course\", tee \"White\""), std::string::npos)
      << driver.messages()[0].text;
  const auto after = readPlayerFile("Rounds.RLG");
  std::vector<RoundRecord> live;
  for (const RoundRecord &r : after)
    if (r.DELETED == 0) live.push_back(r);
  ASSERT_EQ(live.size(), before.size());
  for (std::size_t i = 0; i + 1 < before.size(); ++i)
    EXPECT_EQ(std::memcmp(&live[i], &before[i], sizeof(RoundRecord)), 0) << "round " << i;
  const RoundRecord &edited = live.back();
  EXPECT_EQ(trimmedText(edited.COURSE), "Gone Course");
  EXPECT_EQ(trimmedText(edited.TEES), trimmedText(before.back().TEES));
  EXPECT_EQ(edited.NUMBER, before.back().NUMBER);
  EXPECT_EQ(edited.STROKES[0], 9);
  EXPECT_EQ(edited.SCORE, before.back().SCORE - before.back().STROKES[0] + 9);
}

TEST_F(RoundList, OrderChangePurgesMarkedAndEmptyRecordsOnly) {
  writeFiles();
  remember(path("Rounds.RLG"));
  ui::TestDriver driver;
  start(driver, [&](Script &main) {
    main.check([&](Driven &) {
          // Records that appear while the file is open, as a cancelled or
          // half-written save leaves them.
          RoundRecord buffer;
          Table same(roundLedgerDeclaration(), &buffer);
          same.setName(path("Rounds.RLG"));
          ASSERT_EQ(same.open(), 0);
          buffer = roundOn(kPine, strokesFor(70));
          buffer.DELETED = 1;
          ASSERT_EQ(same.add(), 0);
          clearRecord(buffer); // no course, no score
          ASSERT_EQ(same.add(), 0);
          buffer = roundOn(kPine, strokesFor(72));
          setText(buffer.COURSE, ""); // no course, a score
          ASSERT_EQ(same.add(), 0);
        })
        .press(c::LISTBY_SCORE)
        .check([&](Driven &w) {
          EXPECT_EQ(w.rowCount(c::GOLFLIST), 6u);
          EXPECT_EQ(w.row(c::GOLFLIST, 1), (std::vector<std::string>{"72", "", ""}));
          // The round of the gone course keeps its listed name.
          EXPECT_EQ(w.row(c::GOLFLIST, 4)[1], "Deleted");
        });
  });
  // The two purged records are gone; the next full load purges the third.
  EXPECT_EQ(readPlayerFile("Rounds.RLG").size(), 6u + 1u);
}

// With nothing to purge the order change lists the rounds without reading
// the file again: the lists must be those a pass over the file gives (equal
// keys in record order, the shown tab's own list) and the file stays as it
// was. The pass is forced by a record marked deleted while the file is open.
TEST_F(RoundList, OrderChangeWithNothingToPurgeListsWhatAPassOverTheFileWould) {
  writeCourseFile({kPine, kOakUpper, kOakLower});
  std::vector<RoundRecord> rounds;
  for (int i = 0; i < 24; ++i) // many rounds with equal course, score and date
    rounds.push_back(roundOn(i % 3 ? kOakUpper : kPine, strokesFor(80 + i % 4), 80100 + i % 2,
                             /*money=*/i));
  struct Lists {
    std::vector<std::int32_t> all, tab, allAgain; // the rounds, each by its money
  };
  const auto run = [&](bool withMarkedRecord) {
    writePlayerFile("Rounds.RLG", rounds);
    remember(path("Rounds.RLG"));
    Lists lists;
    std::string loaded;
    const auto listedMoney = [](const auto &list) {
      std::vector<std::int32_t> found;
      for (std::size_t i = 1; i <= list.count(); ++i)
        found.push_back(list.at(i).MONEY);
      return found;
    };
    ui::TestDriver driver;
    start(driver, [&](Script &main) {
      main.check([&](Driven &) {
            loaded = bytesOfFile(path("Rounds.RLG"));
            // Whatever order the list's upkeep left equal keys in, the
            // new order has them in record order as the pass does.
            AllQueue &all = state_->rounds.ALLQUEUE;
            const Ordering<AllQueueEntry> order = all.order();
            all.sort([](const AllQueueEntry &a, const AllQueueEntry &b) {
              return static_cast<int>(b.MONEY - a.MONEY);
            });
            all.setOrder(order);
            if (withMarkedRecord) {
              RoundRecord buffer = roundOn(kPine, strokesFor(70));
              buffer.DELETED = 1;
              Table same(roundLedgerDeclaration(), &buffer);
              same.setName(path("Rounds.RLG"));
              ASSERT_EQ(same.open(), 0);
              ASSERT_EQ(same.add(), 0);
            }
          })
          .press(c::LISTBY_SCORE)
          .check([&](Driven &) { lists.all = listedMoney(state_->rounds.ALLQUEUE); })
          .chooseTab(c::SHEET, 2) // "Oak Hollow"
          .press(c::LISTBY_DATE)
          .check([&](Driven &w) {
            lists.tab = listedMoney(state_->rounds.TABQUEUE);
            EXPECT_EQ(w.rowCount(c::GOLFLIST), 16u);
          })
          .chooseTab(c::SHEET, 1)
          .press(c::LISTBY_COURSE)
          .check([&](Driven &) {
            lists.allAgain = listedMoney(state_->rounds.ALLQUEUE);
            if (!withMarkedRecord) {
              EXPECT_EQ(bytesOfFile(path("Rounds.RLG")), loaded);
            }
          });
    });
    return lists;
  };
  const Lists fromMemory = run(false);
  const Lists fromFile = run(true);
  EXPECT_EQ(fromMemory.all, fromFile.all);
  EXPECT_EQ(fromMemory.tab, fromFile.tab);
  EXPECT_EQ(fromMemory.allAgain, fromFile.allAgain);
  EXPECT_EQ(fromMemory.all.size(), rounds.size());
}

TEST_F(RoundList, TabChangeTakesBackARoundAddedButNotSaved) {
  writeFiles();
  remember(path("Rounds.RLG"));
  ui::TestDriver driver;
  start(driver, [&](Script &main) {
    main.check([&](Driven &) {
          // A new round's pending record, as the add of a round leaves it
          // while its windows are open.
          RoundRecord buffer = placeholderRound(Stamp{80500, 1});
          buffer.DELETED = 1;
          Table same(roundLedgerDeclaration(), &buffer);
          same.setName(path("Rounds.RLG"));
          ASSERT_EQ(same.open(), 0);
          ASSERT_EQ(same.add(), 0);
          state_->PENDINGADD = same.pointer();
          state_->rounds.appendPending(state_->PENDINGADD);
        })
        .chooseTab(c::SHEET, 3)
        .check([&](Driven &w) {
          EXPECT_EQ(state_->PENDINGADD, 0);
          EXPECT_EQ(state_->rounds.ALLQUEUE.count(), 5u);
          EXPECT_EQ(rowsOf(w), std::vector<std::string>{"Oak Hollow | 90 | " + date(80100)});
        });
  });
  EXPECT_EQ(readPlayerFile("Rounds.RLG").size(), 6u); // the placeholder and the five rounds
}

} // namespace
} // namespace rl::test
