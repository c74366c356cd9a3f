// File > "Restore from Backup..."; see restore_backup.h.
#include "mainwindow/restore_backup.h"

#include "backups/backup_keeper.h"
#include "mainwindow/main_commands.h"
#include "messages/message_box.h"
#include "platform/ui/list_format.h"
#include "platform/ui/window.h"
#include "records/data_files.h"

#include <optional>

namespace rl {

using namespace restorebackup;

namespace {

std::string quoted(const std::string &text) {
  return "\"" + text + "\"";
}

// No value gives "-", which keeps an unknown count apart from an empty file: 0 gives "0 rounds", 1
// gives "1 round".
std::string roundsText(const std::optional<std::size_t> &rounds) {
  if (!rounds) return "-";
  return std::to_string(*rounds) + (*rounds == 1 ? " round" : " rounds");
}

ui::Layout restoreLayout() {
  ui::Layout l(kCaption, {230, 150});
  l.font({"MS Sans Serif", 8, ui::kPlain}).icon("ghole.ico").systemMenu();
  l.alert({ui::Key::Escape});
  // The columns #1#, #2# and #3# match the order in which RESTOREBACKUPCOMMAND fills each row:
  // date, time, rounds.
  l.list({5, 5, 220, 110}, BACKUPLIST)
      .listFormat("70L(2)~Date~@s20@#1#50L(2)~Time~@s20@#2#90L(2)~Rounds~@s20@#3#")
      .statusHint("Backups of the player file, newest first")
      .alert({ui::Key::Enter, ui::Key::MouseDouble})
      .use("?BACKUPLIST");
  l.button("&Restore", {115, 125, 50, 16}, RESTORE).defaultButton().use("?RESTORE");
  l.button("Cancel", {175, 125, 50, 16}, CANCEL).use("?CANCEL");
  return l;
}

// The row of the copy the player chose in the window (0-based), if any.
std::optional<std::size_t> chooseBackup(const ui::TextListSource &rows) {
  ui::Window window(restoreLayout());
  // The list is handed a pointer to the caller's rows, so they must stay in place until the window
  // is gone.
  window.setListSource(BACKUPLIST, &rows);
  std::optional<std::size_t> chosen;
  const auto choose = [&] {
    // The list counts rows from 1 and gives 0 for no selection: row 1 becomes index 0, while 0
    // leaves chosen empty and the window open.
    if (const std::size_t row = window.selectedRow(BACKUPLIST)) chosen = row - 1;
    if (chosen) window.close();
  };
  while (auto e = window.nextEvent()) {
    switch (e->kind) {
    case ui::EventKind::Open:
      window.select(BACKUPLIST, 1);
      window.focus(BACKUPLIST);
      break;
    case ui::EventKind::AlertKey:
      // Enter or a double click on the list does the same as the Restore button.
      if (e->control == BACKUPLIST) choose();
      // Escape is alerted on the window itself, not on a control, hence control 0.
      if (e->control == 0 && e->key == ui::Key::Escape) window.close();
      break;
    case ui::EventKind::Accepted:
      if (e->control == RESTORE) choose();
      if (e->control == CANCEL) window.close();
      break;
    default:
      break;
    }
  }
  // Still empty when the window was closed without a choice, which the caller takes as a cancel.
  return chosen;
}

} // namespace

// Nothing is touched until the golfer answers Yes; every earlier return leaves the player file
// open and the main window as it was.
void RESTOREBACKUPCOMMAND(MainWindow &m) {
  const std::string file = m.files.ROUNDLEDGER.name();
  const std::vector<BackupCopy> copies = m.backups.copiesOf(file);
  if (copies.empty()) {
    MESSAGE({"There is no backup of the player file " + quoted(file) +
                 " yet.|A copy of it is kept before the first change of each run of the "
                 "program, in " +
                 quoted(m.backups.folderFor(file)) + ".",
             "No Backups", MessageIcon::Information});
    return;
  }
  // Rows are added in the order of copies, so one index serves both: choosing the third line gives
  // 2, the third copy and its texts.
  ui::TextListSource rows;
  for (const BackupCopy &copy : copies)
    rows.rows().push_back(
        {takenDate(copy.taken), takenTime(copy.taken), roundsText(roundsIn(copy.path))});
  const std::optional<std::size_t> chosen = chooseBackup(rows);
  if (!chosen) return;
  const BackupCopy &copy = copies[*chosen];
  const std::vector<std::string> &row = rows.rows()[*chosen];
  // No is the default button, so a stray Enter does not replace the file.
  const int answer = MESSAGE({"Replace the player file " + quoted(file) + " with its backup of " +
                                  row[0] + " at " + row[1] + " (" + row[2] +
                                  ")?|The player file as it is now is backed up first.",
                              kCaption, MessageIcon::Question, BUTTON_YES + BUTTON_NO, BUTTON_NO});
  if (answer != BUTTON_YES) return;
  // The program's own open would refuse the replacement.
  m.files.ROUNDLEDGER.close();
  // An empty text from restore means success; otherwise it is the reason shown to the golfer.
  if (const std::string problem = m.backups.restore(copy.path, file); !problem.empty())
    MESSAGE({"The player file " + quoted(file) + " was not restored: " + problem +
                 ".|It is left as it was.",
             "Can't Restore Backup", MessageIcon::Exclamation});
  // Runs after a failed restore too, because the file was closed above and the main window needs
  // it open again.
  OPENROUNDLEDGER(m);
}

// Shows the boxes one after another, and none when no problem is waiting.
void SAYBACKUPPROBLEMS(MainWindow &m) {
  for (const std::string &problem : m.backups.takeProblems())
    MESSAGE({problem, "Backup Not Made", MessageIcon::Exclamation});
}

} // namespace rl
