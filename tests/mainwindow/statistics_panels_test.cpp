// The statistics of the shown round and the overall statistics of the
// selected tab, computed from real files and read off the main window and
// the Totals window as the player sees them.
#include "player_files_fixture.h"

#include "stats/window/totals_window.h"

namespace rl::test {
namespace {

using StatisticsPanels = PlayerFilesTest;

// Three par-3 holes (3, 7, 12), four par-5 holes (4, 9, 13, 18).
const TestCourse kHome{
    "Home", 1, 72, "White", {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 4, 4, 5}};
const TestCourse kHomeLower{"home", 2};
const TestCourse kNine{"Nine Only", 3};

// 80 strokes: a birdie, 9 pars, 8 bogeys; par 3s in 3, 3, 4; two drives of
// 250 and 231; 31 putts.
RoundRecord eighty() {
  RoundRecord r = roundOn(kHome, {4, 5, 3, 5, 5, 5, 3, 5, 5, 5, 4, 4, 5, 5, 4, 5, 4, 4}, 80100, 45);
  r.DRIVE[hole(1)] = 250;
  r.DRIVE[hole(2)] = 231;
  for (int h = 1; h <= kHoles; ++h)
    r.HOLEPUTTS[hole(h)] = h <= 13 ? 2 : 1;
  return r;
}

RoundRecord withPutts(RoundRecord r, int putts) {
  for (int h = 1; h <= kHoles; ++h)
    r.HOLEPUTTS[hole(h)] = static_cast<std::int16_t>(h <= putts - kHoles ? 2 : 1);
  return r;
}

TEST_F(StatisticsPanels, RoundAndTabFiguresOfTheWorkedExamples) {
  writeCourseFile({kHome, kHomeLower, kNine});
  RoundRecord placeholder = placeholderRound(Stamp{80000, 1});
  placeholder.HOLES = 18; // never counted, whatever it holds
  placeholder.STROKES[0] = 60;
  writeTable(roundLedgerDeclaration(), "Stats.RLG", placeholder,
             {eighty(), withPutts(roundOn(kHome, strokesFor(81), 80200, 40), 30),
              withPutts(roundOn(kHomeLower, strokesFor(70), 80300), 30),
              roundOn(kNine, std::vector<int>(9, 5), 80400),
              roundOn(kHome, std::vector<int>(9, 4))});
  remember(path("Stats.RLG"));
  ui::TestDriver driver;
  driver.when("Totals Window")
      .check([](Driven &w) {
        using namespace totalswin;
        EXPECT_EQ(w.text(AVEPUTTSHOLE), "1.69");
        EXPECT_EQ(w.text(AVEPUTTSROUND), "30.33");
        EXPECT_EQ(w.text(TOTMONEY), "$85.00");
        EXPECT_EQ(w.text(TOTBIRDIES), "9");
        EXPECT_EQ(w.text(AVEDRIVE), "240.00");
      })
      .press(totalswin::BUTTON1);
  start(driver, [&](Script &main) {
    main.chooseRow(c::GOLFLIST, 2) // after the nine holes on "Home": the 80
        .check([&](Driven &w) {
          EXPECT_EQ(w.text(c::RSTROKES), "80");
          EXPECT_EQ(w.text(c::RPUTTS), "31");
          EXPECT_EQ(w.text(c::RDRIVE), "240");
          EXPECT_EQ(w.text(c::RPAR3), "3.33");
          EXPECT_EQ(w.text(c::RPAR4), "4.64");
          EXPECT_EQ(w.text(c::RPAR5), "4.75");
          EXPECT_EQ(w.text(c::RBIRDIES), "1");
          EXPECT_EQ(w.text(c::RPARS), "9");
          EXPECT_EQ(w.text(c::RBOGIES), "8");
          EXPECT_EQ(w.text(c::RLG_MONEY), "$45.00");
          EXPECT_EQ(w.text(c::COU_RATING), "72");
          // "ALL": the three 18-hole rounds; nine-hole rounds and the
          // placeholder never count.
          EXPECT_EQ(w.text(c::TOT18ROUNDS), "3");
          EXPECT_EQ(w.text(c::TOTBEST), "70");
          EXPECT_EQ(w.text(c::TOTWORST), "81");
        })
        .press(c::TOTALSBUTTON)
        .chooseTab(c::SHEET, 2) // "Home": its own rounds only, case included
        .check([&](Driven &w) {
          EXPECT_EQ(w.text(c::TOT18ROUNDS), "2");
          EXPECT_EQ(w.text(c::AVESTROKES), "80.5");
          EXPECT_EQ(w.text(c::AVESTROKESOVER), "8.5");
        })
        .chooseTab(c::SHEET, 4) // "home": under its par
        .check([&](Driven &w) { EXPECT_EQ(w.text(c::AVESTROKESOVER), "-2.0"); })
        .chooseTab(c::SHEET, 3) // "Nine Only": no 18-hole round
        .check([&](Driven &w) {
          EXPECT_EQ(w.text(c::TOT18ROUNDS), "0");
          EXPECT_EQ(w.text(c::TOTBEST), "500");
          EXPECT_EQ(w.text(c::TOTWORST), "0");
          EXPECT_EQ(w.text(c::AVESTROKES), "0.0");
        });
  });
}

TEST_F(StatisticsPanels, AveragesAreRoundedTwiceOnTheWayToThePanel) {
  writeCourseFile({kHome});
  std::vector<RoundRecord> rounds;
  for (int i = 0; i < 29; ++i) // 80.448...: stored as 80.45, shown as 80.5
    rounds.push_back(roundOn(kHome, strokesFor(i < 13 ? 81 : 80), 80000 + i));
  writePlayerFile("Stats.RLG", rounds);
  remember(path("Stats.RLG"));
  ui::TestDriver driver;
  start(driver, [&](Script &main) {
    main.check([&](Driven &w) {
      EXPECT_EQ(figures_->overall.AVESTROKES, Decimal("80.45"));
      EXPECT_EQ(w.text(c::AVESTROKES), "80.5");
      EXPECT_EQ(w.text(c::AVESTROKESOVER), "8.5");
    });
  });
}

TEST_F(StatisticsPanels, RoundMarkedDeletedAfterTheLoadIsNotCounted) {
  writeCourseFile({kHome});
  writePlayerFile("Stats.RLG", {roundOn(kHome, strokesFor(80)), roundOn(kHome, strokesFor(90))});
  remember(path("Stats.RLG"));
  ui::TestDriver driver;
  start(driver, [&](Script &main) {
    main.check([&](Driven &) {
          RoundRecord buffer = roundOn(kHome, strokesFor(60));
          buffer.DELETED = 1; // a superseded version, as a save leaves it
          Table same(roundLedgerDeclaration(), &buffer);
          same.setName(path("Stats.RLG"));
          ASSERT_EQ(same.open(), 0);
          ASSERT_EQ(same.add(), 0);
        })
        .chooseTab(c::SHEET, 2)
        .check([&](Driven &w) {
          EXPECT_EQ(w.text(c::TOT18ROUNDS), "2");
          EXPECT_EQ(w.text(c::TOTBEST), "80");
        });
  });
}

TEST_F(StatisticsPanels, RoundWhoseCourseIsGoneShowsNoPars) {
  // "Home" (par 72) lists first and is read first; the round on the course
  // no longer in the file must not borrow its pars.
  const TestCourse gone{"Gone", 99};
  writeCourseFile({kHome});
  writePlayerFile("Stats.RLG", {roundOn(kHome, strokesFor(72)), roundOn(gone, strokesFor(72))});
  remember(path("Stats.RLG"));
  const int parFigures[] = {c::COU_RATING, c::REAGLES, c::RBIRDIES, c::RPARS,
                            c::RBOGIES,    c::RPAR3,   c::RPAR4,    c::RPAR5};
  ui::TestDriver driver;
  start(driver, [&](Script &main) {
    main.chooseRow(c::GOLFLIST, 1) // "Deleted" lists first
        .check([&](Driven &w) {
          ASSERT_EQ(w.row(c::GOLFLIST, 1)[0], "Deleted");
          for (const int figure : parFigures)
            EXPECT_TRUE(w.hidden(figure)) << figure;
          EXPECT_EQ(figures_->round.RPARS, 0);
          EXPECT_EQ(w.text(c::RSTROKES), "72"); // figures without pars stay
          EXPECT_FALSE(w.hidden(c::RSTROKES));
          // Counted among the rounds, but with no pars of its own.
          EXPECT_EQ(w.text(c::TOT18ROUNDS), "2");
          EXPECT_EQ(figures_->overall.TOTPARS, 11); // the fours on its par 4s
        })
        .chooseRow(c::GOLFLIST, 2)
        .check([&](Driven &w) {
          for (const int figure : parFigures)
            EXPECT_FALSE(w.hidden(figure)) << figure;
          EXPECT_EQ(w.text(c::COU_RATING), "72");
          EXPECT_EQ(w.text(c::RPARS), "11");
        });
  });
}

TEST_F(StatisticsPanels, FileWithoutRoundsShowsNoCoursesPar) {
  writeCourseFile({kHome});
  writePlayerFile("Stats.RLG", {});
  remember(path("Stats.RLG"));
  ui::TestDriver driver;
  start(driver, [&](Script &main) {
    main.check([&](Driven &w) { EXPECT_EQ(w.text(c::COU_RATING), "0"); });
  });
}

} // namespace
} // namespace rl::test
