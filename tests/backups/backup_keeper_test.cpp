// Backups kept before a run first changes a data file: one copy per run and
// file, a sound copy of the file as it was, copies of two files of the same
// name kept apart, the keeping rule at its boundary, a copy that cannot be
// made said in words without stopping the change, and a restore that keeps
// the current file first and refuses what would lose rounds.
#include "backups/backup_keeper.h"

#include "platform/file_errors.h"
#include "recordfile/file_check.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace rl {
namespace {

namespace fs = std::filesystem;
using test::bytesOfFile;

const test::TestCourse kPine{"Pine Valley", 1};

// Adds a round to the player file (each add is committed at once).
void addRound(const std::string &file, FileSystem &fs = systemFileSystem()) {
  RoundRecord round = test::roundOn(kPine, test::strokesFor(80));
  Table table(roundLedgerDeclaration(), &round, fs);
  table.setName(file);
  ASSERT_EQ(table.open(), 0);
  ASSERT_EQ(table.add(), 0);
  ASSERT_EQ(table.close(), 0);
}

class Backups : public ::testing::Test {
protected:
  std::string dataFolder() const { return folder_.path("data"); }
  test::ScratchFolder folder_;
};

TEST_F(Backups, OneSoundCopyPerRunAndFileOfTheFileAsItWas) {
  fs::create_directories("a");
  fs::create_directories("b");
  test::writePlayerFile("a/Player1.RLG", {test::roundOn(kPine, test::strokesFor(90))});
  test::writePlayerFile("b/Player1.RLG", {});
  const std::string before = bytesOfFile("a/Player1.RLG");
  {
    BackupKeeper run(dataFolder());
    run.watchRecordFiles();
    addRound("a/Player1.RLG");
    addRound("a/Player1.RLG");
    addRound("b/Player1.RLG");
    EXPECT_TRUE(run.takeProblems().empty());

    const auto copies = run.copiesOf("a/Player1.RLG");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(bytesOfFile(copies[0].path), before);
    EXPECT_TRUE(checkRecordFile(bytesOfFile(copies[0].path)).sound());
    EXPECT_EQ(roundsIn(copies[0].path), 1u);
    // The other Player1.RLG has copies of its own.
    EXPECT_NE(run.folderFor("a/Player1.RLG"), run.folderFor("b/Player1.RLG"));
    ASSERT_EQ(run.copiesOf("b/Player1.RLG").size(), 1u);
    EXPECT_EQ(roundsIn(run.copiesOf("b/Player1.RLG")[0].path), 0u);
  }
  // Without a keeper watching nothing is copied; the next run copies again.
  addRound("a/Player1.RLG");
  BackupKeeper next(dataFolder(), systemFileSystem(), [] { return std::time(nullptr) + 1; });
  next.watchRecordFiles();
  addRound("a/Player1.RLG");
  const auto copies = next.copiesOf("a/Player1.RLG");
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(roundsIn(copies[0].path), 4u); // newest first
  EXPECT_EQ(roundsIn(copies[1].path), 1u);
}

TEST_F(Backups, TheNewestTwentyAndEveryCopyYoungerThanThirtyDaysStay) {
  constexpr std::time_t now = 2'000'000'000;
  constexpr std::time_t day = 24 * 60 * 60;
  // Copies newest first, one a day; then the oldest of the 21 at the age given.
  struct Case {
    std::size_t copies;
    std::time_t oldestAge;
    std::size_t expired;
  } cases[] = {
      {20, 400 * day, 0},    // twenty stay, however old
      {21, 30 * day, 1},     // the twenty-first at 30 days goes
      {21, 30 * day - 1, 0}, // a second younger it stays
      {25, 40 * day, 1},     // past twenty only what is 30 days old goes
  };
  for (const Case &c : cases) {
    std::vector<BackupCopy> copies;
    for (std::size_t i = 0; i < c.copies; ++i)
      copies.push_back({"copy" + std::to_string(i), now - static_cast<std::time_t>(i) * day});
    copies.back().taken = now - c.oldestAge;
    EXPECT_EQ(expiredCopies(copies, now).size(), c.expired) << c.copies << " " << c.oldestAge;
  }

  // The keeper removes them when it makes a copy.
  test::writePlayerFile("Player1.RLG", {});
  BackupKeeper keeper(dataFolder(), systemFileSystem(), [] { return now; });
  fs::create_directories(keeper.folderFor("Player1.RLG"));
  for (int i = 1; i <= 21; ++i) {
    const std::time_t taken = now - (i == 21 ? 31 : i) * day;
    char name[64];
    std::strftime(name, sizeof name, "/Player1_%Y-%m-%d_%H-%M-%S.RLG", std::localtime(&taken));
    std::ofstream(keeper.folderFor("Player1.RLG") + name) << "old";
  }
  keeper.watchRecordFiles();
  addRound("Player1.RLG");
  const auto kept = keeper.copiesOf("Player1.RLG");
  ASSERT_EQ(kept.size(), 21u); // the new one, the 19 youngest and one younger than 30 days
  EXPECT_EQ(kept.front().taken, now);
  EXPECT_EQ(now - kept.back().taken, 20 * day);
}

// The real file system, except that copies fail as on a full disk.
class FullDisk final : public FileSystem {
public:
  int open(const std::string &p, FileAccess a, FileShare s, bool c,
           std::unique_ptr<File> &f) override {
    return real().open(p, a, s, c, f);
  }
  int remove(const std::string &p) override { return real().remove(p); }
  int copy(const std::string &, const std::string &) override { return kDiskFull; }
  int rename(const std::string &f, const std::string &t) override { return real().rename(f, t); }
  int publish(const std::string &f, const std::string &t) override { return real().publish(f, t); }
  bool exists(const std::string &p) override { return real().exists(p); }
  bool isDirectory(const std::string &p) override { return real().isDirectory(p); }
  std::string currentDirectory() override { return real().currentDirectory(); }

private:
  static FileSystem &real() { return systemFileSystem(); }
};

TEST_F(Backups, ACopyThatCannotBeMadeIsSaidAndTheChangeIsMadeAllTheSame) {
  test::writePlayerFile("Player1.RLG", {});
  FullDisk fullDisk;
  std::ofstream("blocked") << "a file where the data folder would be";
  const struct {
    std::string folder;
    FileSystem &fs;
    std::string reason;
  } cases[] = {
      {dataFolder(), fullDisk, "the disk is full"},
      {folder_.path("blocked/data"), systemFileSystem(), "cannot be made"},
  };
  for (const auto &c : cases) {
    BackupKeeper keeper(c.folder, c.fs);
    keeper.watchRecordFiles();
    const std::size_t rounds = test::readPlayerFile("Player1.RLG").size();
    addRound("Player1.RLG", c.fs);
    EXPECT_EQ(test::readPlayerFile("Player1.RLG").size(), rounds + 1);
    const auto problems = keeper.takeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Player1.RLG"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find(c.reason), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("The change was made all the same"), std::string::npos);
  }
}

TEST_F(Backups, RestoreKeepsTheCurrentFileFirstAndRefusesWhatWouldLoseRounds) {
  test::writePlayerFile("Player1.RLG", {test::roundOn(kPine, test::strokesFor(90))});
  BackupKeeper keeper(dataFolder());
  keeper.watchRecordFiles();
  addRound("Player1.RLG");
  const std::string backup = keeper.copiesOf("Player1.RLG").at(0).path;
  const std::string now = bytesOfFile("Player1.RLG");

  // Refusals leave the file as it is.
  std::ofstream("damaged.RLG", std::ios::binary) << bytesOfFile(backup).substr(0, 700);
  test::writeCourseFile({kPine});
  {
    RoundRecord buffer{};
    Table open(roundLedgerDeclaration(), &buffer);
    open.setName("Player1.RLG");
    ASSERT_EQ(open.open(), 0);
    EXPECT_NE(keeper.restore(backup, "Player1.RLG").find("is open in another program"),
              std::string::npos);
    open.close();
  }
  EXPECT_NE(keeper.restore("damaged.RLG", "Player1.RLG").find("cannot be used"), std::string::npos);
  EXPECT_NE(keeper.restore("CourseFl.TPS", "Player1.RLG").find("is a player file"),
            std::string::npos);
  EXPECT_EQ(bytesOfFile("Player1.RLG"), now);
  EXPECT_EQ(keeper.copiesOf("Player1.RLG").size(), 1u);

  EXPECT_EQ(keeper.restore(backup, "Player1.RLG"), "");
  EXPECT_EQ(bytesOfFile("Player1.RLG"), bytesOfFile(backup));
  const auto copies = keeper.copiesOf("Player1.RLG");
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(bytesOfFile(copies[0].path), now); // the file as it was before the restore
}

} // namespace
} // namespace rl
