// A round save, a new round and a deletion are all or nothing. With a power
// loss, an I/O error or a full disk at each write and flush they make, the
// player file found afterwards (after a restart, for a power loss) holds
// exactly the rounds it held before or exactly those after: never two live
// versions of a round, never none.
#include "backups/backup_keeper.h"
#include "courses/delete_warnings.h"
#include "mainwindow/main_commands.h"
#include "mainwindow/main_controls.h"
#include "mainwindow/main_layout.h"
#include "mainwindow/main_window.h"
#include "platform/ui/test_driver.h"
#include "platform/user_folders.h"
#include "records/data_files.h"
#include "rounds/choose_course.h"
#include "rounds/round_card.h"
#include "tests/support/fault_file_system.h"
#include "tests/support/gui_app.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace rl::test {
namespace {

using ui::Driven;

constexpr char kPlayerFile[] = "/data/Rounds.RLG";
const TestCourse kPine{"Pine Valley", 1};
const TestCourse kOak{"Oak Hollow", 2};

template <class Record>
void writeOn(FileSystem &fs, const TableDeclaration &declaration, const std::string &name,
             Record first, const std::vector<Record> &records) {
  Record buffer = first;
  Table table(declaration, &buffer, fs);
  table.setName(name);
  ASSERT_EQ(table.create(), 0);
  ASSERT_EQ(table.open(), 0);
  ASSERT_EQ(table.add(), 0);
  for (const Record &r : records) {
    buffer = r;
    ASSERT_EQ(table.add(), 0);
  }
  ASSERT_EQ(table.close(), 0);
}

// The scores of the live rounds of the player file, in order.
std::vector<int> liveScores(FileSystem &fs) {
  RoundRecord round;
  Table table(roundLedgerDeclaration(), &round, fs);
  table.setName(kPlayerFile);
  std::vector<int> scores;
  if (table.open() != 0) return {-1};
  table.set();
  bool first = true;
  while (table.next() == 0) {
    if (!first && round.DELETED == 0) scores.push_back(round.SCORE);
    first = false;
  }
  table.close();
  std::sort(scores.begin(), scores.end());
  return scores;
}

// The main window's state, lists and files over a file system, loaded as
// start-up loads them, without its event loop: the commands run directly.
struct MainOnFiles {
  explicit MainOnFiles(FileSystem &fs)
      : layout(mainWindowLayout(state, figures)), window(layout),
        allRows(state.rounds.ALLQUEUE,
                static_cast<char (AllQueueEntry::*)[40]>(&AllQueueEntry::COURSE),
                static_cast<std::uint8_t AllQueueEntry::*>(&AllQueueEntry::SCORE)),
        tabRows(state.rounds.TABQUEUE, &TabQueueEntry::COURSE, &TabQueueEntry::SCORE),
        files(state, fs), backups(programDataFolder(), fs), main{window,  layout,  state, figures,
                                                                 allRows, tabRows, files, backups} {
    window.setListSource(mainwin::GOLFLIST, &allRows);
    setText(state.ROUNDLEDGERFILE, kPlayerFile);
    OPENCOURSE(main);
    OPENROUNDLEDGER(main);
  }
  ~MainOnFiles() { CLOSEFILES(main); }

  ProgramState state;
  Statistics figures;
  ui::Layout layout;
  ui::Window window;
  ui::SortedListSource<AllQueueEntry> allRows;
  ui::SortedListSource<TabQueueEntry> tabRows;
  DataFiles files;
  BackupKeeper backups; // not watching: the crash tests count every change of the file system
  MainWindow main;
};

struct Command {
  const char *name;
  std::function<void(ui::TestDriver &)> script; // the windows the command opens
  std::function<void(MainWindow &)> run;
  std::vector<int> after; // live scores once it is done
};

const Command kCommands[] = {
    {"save",
     [](ui::TestDriver &d) {
       d.when("Edit Round")
           .type(roundcard::holeControl(roundcard::Row::Strokes, 1), "21")
           .press(roundcard::ROUNDSAVE);
       // After a full disk the card opens again; the player gives up.
       d.when("Edit Round").press(roundcard::CANCEL);
     },
     EDITROUNDCOMMAND,
     {80, 89}},
    {"new round",
     [](ui::TestDriver &d) {
       d.when("Choose Golf Course").press(choosecourse::OKAY);
       d.when("Add Round")
           .type(roundcard::holeControl(roundcard::Row::Strokes, 1), "5")
           .press(roundcard::ROUNDSAVE);
       d.when("Add Round").press(roundcard::CANCEL);
     },
     NEWROUNDCOMMAND,
     {5, 80, 90}},
    {"deletion",
     [](ui::TestDriver &d) { d.when("Delete Check").press(deletecheck::OKBUTTON); },
     DELETEROUNDCOMMAND,
     {80}},
};
const std::vector<int> kBefore{80, 90};

class RoundCrashSafety : public ::testing::TestWithParam<Fault> {
protected:
  static void SetUpTestSuite() { ensureWideScreenApp(); }

  static std::unique_ptr<FaultFileSystem> filesOnDisk() {
    auto fs = std::make_unique<FaultFileSystem>();
    writeOn(*fs, courseDeclaration(), "/data/CourseFl", placeholderCourse(),
            {courseRecord(kPine), courseRecord(kOak)});
    writeOn(*fs, roundLedgerDeclaration(), kPlayerFile, placeholderRound(Stamp{80000, 1}),
            {roundOn(kPine, strokesFor(80)), roundOn(kOak, strokesFor(90))});
    return fs;
  }

  // Runs the command with the fault at its n-th change (0: none); the live
  // scores found afterwards. Unless the power went, the round list must
  // show what the file holds.
  static std::vector<int> runWithFault(const Command &command, std::uint64_t n, Fault fault,
                                       std::uint64_t *changes = nullptr) {
    std::vector<int> listed;
    auto fs = filesOnDisk();
    ui::TestDriver driver;
    for (int i = 0; i < 40; ++i) // whatever the failures make the error check show
      driver.answerMessage(ui::kButtonOk);
    {
      MainOnFiles rig(*fs);
      const std::uint64_t before = fs->changes();
      if (n) fs->injectAt(n, fault, static_cast<std::uint32_t>(n));
      command.script(driver);
      command.run(rig.main);
      if (changes) *changes = fs->changes() - before;
      const AllQueue &all = rig.state.rounds.ALLQUEUE;
      for (std::size_t i = 1; i <= all.count(); ++i)
        listed.push_back(all.at(i).SCORE);
      std::sort(listed.begin(), listed.end());
    }
    if (fs->powerLost()) return liveScores(*fs->durableView());
    const std::vector<int> found = liveScores(*fs);
    EXPECT_EQ(listed, found) << command.name << ", fault at change " << n;
    return found;
  }

  ScratchFolder folder_; // the settings file
};

TEST_P(RoundCrashSafety, LeavesTheOldRoundsOrTheNewOnes) {
  for (const Command &command : kCommands) {
    std::uint64_t changes = 0;
    ASSERT_EQ(runWithFault(command, 0, GetParam(), &changes), command.after) << command.name;
    ASSERT_GT(changes, 0u) << command.name;
    for (std::uint64_t n = 1; n <= changes; ++n) {
      const std::vector<int> found = runWithFault(command, n, GetParam());
      EXPECT_TRUE(found == kBefore || found == command.after)
          << command.name << ", fault at change " << n << " of " << changes << ": "
          << ::testing::PrintToString(found);
    }
  }
}

std::string faultName(const ::testing::TestParamInfo<Fault> &info) {
  static const char *const names[] = {"IoError", "DiskFull", "ShortWrite", "PowerLoss",
                                      "PowerLossKeepingSome"};
  return names[static_cast<int>(info.param)];
}

// A full disk during a save says so in plain words and opens the card again
// with what was typed; the save after the golfer freed some space stores it.
class FullDiskSave : public RoundCrashSafety {};

TEST_F(FullDiskSave, SaysSoAndOpensTheCardAgainWithWhatWasTyped) {
  const struct {
    const char *card;
    const Command &command;
    const char *strokes; // typed into hole 1
    bool choosesCourse;
  } cases[] = {{"Edit Round", kCommands[0], "21", false}, {"Add Round", kCommands[1], "5", true}};
  const int strokes1 = roundcard::holeControl(roundcard::Row::Strokes, 1);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.card);
    auto fs = filesOnDisk();
    ui::TestDriver driver;
    if (c.choosesCourse) driver.when("Choose Golf Course").press(choosecourse::OKAY);
    driver.when(c.card).type(strokes1, c.strokes).press(roundcard::ROUNDSAVE);
    driver.answerMessage(ui::kButtonOk); // the disk is full
    driver.when(c.card)
        .check([&](Driven &w) { EXPECT_EQ(w.text(strokes1), c.strokes); })
        .press(roundcard::ROUNDSAVE);
    {
      MainOnFiles rig(*fs);
      fs->injectAt(1, Fault::DiskFull);
      c.command.run(rig.main);
      EXPECT_EQ(rig.state.rounds.ALLQUEUE.count(), c.command.after.size());
    }
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].caption, "Disk Full");
    EXPECT_NE(driver.messages()[0].text.find("is full, so the round was not saved"),
              std::string::npos)
        << driver.messages()[0].text;
    EXPECT_EQ(liveScores(*fs), c.command.after);
    EXPECT_TRUE(driver.finished()) << driver.unfinished();
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, RoundCrashSafety,
                         ::testing::Values(Fault::PowerLoss, Fault::PowerLossKeepingSome,
                                           Fault::IoError, Fault::DiskFull, Fault::ShortWrite),
                         faultName);

} // namespace
} // namespace rl::test
