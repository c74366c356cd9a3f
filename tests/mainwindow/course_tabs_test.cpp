// Course tabs kept in step with COURSEQUEUE when course names come and go,
// and a tab whose rounds have all gone falling back to "ALL".
#include "player_files_fixture.h"

#include "backups/backup_keeper.h"
#include "mainwindow/course_tabs.h"
#include "mainwindow/main_steps.h"
#include "platform/user_folders.h"

namespace rl::test {
namespace {

using CourseTabs = PlayerFilesTest;

TEST_F(CourseTabs, NewAndRemovedCourseNamesKeepTheTabsInNameOrder) {
  ProgramState s;
  Statistics f;
  const ui::Layout layout = mainWindowLayout(s, f);
  ui::Window window(layout);
  const ui::SortedListSource<TabQueueEntry> rows(s.rounds.TABQUEUE, &TabQueueEntry::COURSE);
  DataFiles files(s);
  BackupKeeper backups(programDataFolder());
  MainWindow m{window, layout, s, f, rows, rows, files, backups};
  const auto tabs = [&] {
    std::vector<std::pair<int, std::string>> all;
    for (int p = 1; p <= window.tabCount(c::SHEET); ++p)
      all.emplace_back(window.tabAt(c::SHEET, p), window.text(window.tabAt(c::SHEET, p)));
    return all;
  };
  for (const char *name : {"Pine Valley", "Zed Links"}) {
    setText(s.RLG.COURSE, name);
    INSERTCOURSE(m);
  }
  setText(s.RLG.COURSE, "Aspen Ridge"); // sorts first: the captions move along
  INSERTCOURSE(m);
  INSERTCOURSE(m); // a name that has its tab already
  setText(s.RLG.COURSE, "");
  INSERTCOURSE(m);
  using Tabs = std::vector<std::pair<int, std::string>>;
  EXPECT_EQ(tabs(),
            (Tabs{{32, "ALL"}, {33, "Aspen Ridge"}, {34, "Pine Valley"}, {35, "Zed Links"}}));

  s.CURRENTTAB = 34;
  DELETECOURSE(m);
  EXPECT_EQ(tabs(), (Tabs{{32, "ALL"}, {33, "Aspen Ridge"}, {34, "Zed Links"}}));
  s.CURRENTTAB = c::ALL; // "ALL" has no entry: reported, and no tab goes
  ui::TestDriver driver;
  driver.answerMessage(ui::kButtonOk);
  DELETECOURSE(m);
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].caption, "Can't Get Sheet Choice");
  EXPECT_EQ(tabs().size(), 3u);
}

TEST_F(CourseTabs, TabWhoseRoundsHaveGoneFallsBackToAll) {
  const TestCourse pine{"Pine Valley", 1}, oak{"Oak Hollow", 2};
  writeCourseFile({pine, oak});
  writePlayerFile("Rounds.RLG", {roundOn(pine, strokesFor(85)), roundOn(oak, strokesFor(90))});
  remember(path("Rounds.RLG"));
  ui::TestDriver driver;
  start(driver, [&](Script &main) {
    main.check([&](Driven &) {
          // The round of "Oak Hollow" leaves the list, as its deletion does.
          AllQueue &all = state_->rounds.ALLQUEUE;
          all.remove(all.find([](const AllQueueEntry &e) { return e.SCORE == 90; }));
        })
        .chooseTab(c::SHEET, 2)
        .check([&](Driven &w) {
          EXPECT_EQ(tabsOf(w), (std::vector<std::string>{"ALL", "Pine Valley"}));
          EXPECT_EQ(ui::valueNumber(w.window().value(c::SHEET)), Decimal(1));
          EXPECT_EQ(trimmedText(state_->CURRENTTEXT), "ALL");
          EXPECT_EQ(rowsOf(w), std::vector<std::string>{"Pine Valley | 85 | "});
          EXPECT_EQ(w.text(c::RSTROKES), "85");
        });
  });
}

} // namespace
} // namespace rl::test
