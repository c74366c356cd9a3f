// File > "Restore from Backup...", driven as a player would: the copy kept
// before the run's first change is listed with its rounds and, once the
// confirmation is given, put back with a copy of the file as it was first;
// declined, nothing changes. A backup that cannot be made is said and the
// change is made all the same.
#include "player_files_fixture.h"

#include "backups/backup_keeper.h"
#include "courses/delete_warnings.h"
#include "mainwindow/restore_backup.h"
#include "messages/message_box.h"
#include "platform/user_folders.h"

#include <fstream>

namespace rl::test {
namespace {

using RestoreBackup = PlayerFilesTest;
namespace r = restorebackup;

const TestCourse kPine{"Pine Valley", 1, 72, "Blue"};

TEST_F(RestoreBackup, TheChosenCopyIsPutBackAfterTheConfirmation) {
  writeCourseFile({kPine});
  writePlayerFile("Rounds.RLG",
                  {roundOn(kPine, strokesFor(80), 81000), roundOn(kPine, strokesFor(90), 81001)});
  remember(path("Rounds.RLG"));
  ui::TestDriver driver;
  driver.when("Delete Check").press(deletecheck::OKBUTTON);
  for (int pass = 0; pass < 2; ++pass)
    driver.when(r::kCaption)
        .check([](Driven &w) {
          ASSERT_EQ(w.rowCount(r::BACKUPLIST), 1u);
          EXPECT_EQ(w.row(r::BACKUPLIST, 1).at(2), "2 rounds");
        })
        .press(r::RESTORE);
  driver.answerMessage(BUTTON_NO); // the first confirmation is declined
  driver.answerMessage(BUTTON_YES);
  std::string afterDelete;
  start(driver, [&](Script &main) {
    main.press(c::DELETE)
        .check([&](Driven &w) {
          EXPECT_EQ(w.rowCount(c::GOLFLIST), 1u);
          afterDelete = bytesOfFile(path("Rounds.RLG"));
        })
        .press(c::ITEM_RESTORE_BACKUP)
        .check([&](Driven &w) {
          EXPECT_EQ(w.rowCount(c::GOLFLIST), 1u);
          EXPECT_EQ(bytesOfFile(path("Rounds.RLG")), afterDelete);
        })
        .press(c::ITEM_RESTORE_BACKUP)
        .check([&](Driven &w) {
          EXPECT_EQ(rowsOf(w), (std::vector<std::string>{"Pine Valley | 80 | 10/05/22",
                                                         "Pine Valley | 90 | 10/06/22"}));
        });
  });
  const std::vector<ui::ShownMessage> shown = driver.messages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].caption, r::kCaption);
  EXPECT_NE(shown[1].text.find("(2 rounds)?"), std::string::npos) << shown[1].text;
  EXPECT_EQ(liveRounds(path("Rounds.RLG")).size(), 2u);
  // The copy before the restore, of the file after the delete, and the copy
  // before the delete.
  BackupKeeper keeper(programDataFolder());
  const auto copies = keeper.copiesOf(path("Rounds.RLG"));
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(roundsIn(copies[0].path), 1u);
  EXPECT_EQ(roundsIn(copies[1].path), 2u);
}

TEST_F(RestoreBackup, ABackupThatCannotBeMadeIsSaidAndTheDeleteIsMade) {
  writeCourseFile({kPine});
  writePlayerFile("Rounds.RLG", {roundOn(kPine, strokesFor(80), 81000)});
  remember(path("Rounds.RLG"));
  std::ofstream(path("blocked")) << "a file where the data folder would be";
  ::setenv("XDG_DATA_HOME", path("blocked").c_str(), 1);
  ui::TestDriver driver;
  driver.when("Delete Check").press(deletecheck::OKBUTTON);
  driver.answerEveryMessage(BUTTON_OK);
  start(driver, [&](Script &main) {
    main.press(c::DELETE)
        .check([&](Driven &w) { EXPECT_EQ(w.rowCount(c::GOLFLIST), 0u); })
        .press(c::ITEM_RESTORE_BACKUP);
  });
  EXPECT_EQ(liveRounds(path("Rounds.RLG")).size(), 0u);
  const std::vector<ui::ShownMessage> shown = driver.messages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].caption, "Backup Not Made");
  EXPECT_NE(shown[0].text.find(path("Rounds.RLG")), std::string::npos) << shown[0].text;
  EXPECT_NE(shown[0].text.find("cannot be made"), std::string::npos) << shown[0].text;
  EXPECT_EQ(shown[1].caption, "No Backups");
}

} // namespace
} // namespace rl::test
