#pragma once
// File > "Restore from Backup...": the window listing the copies kept of the
// open player file (date, time, rounds), newest first, and the restore of
// the one chosen after a confirmation. The player file as it is then is
// copied first; the file is replaced in one step, and the main window loads
// it again.
#include "mainwindow/main_window.h"

namespace rl {

namespace restorebackup {
inline constexpr int BACKUPLIST = 1;
inline constexpr int RESTORE = 2;
inline constexpr int CANCEL = 3;
inline constexpr const char *kCaption = "Restore from Backup";
} // namespace restorebackup

void RESTOREBACKUPCOMMAND(MainWindow &m);

// Says the backups that could not be made since the last call, each in a
// message box; the changes they were for were made all the same.
void SAYBACKUPPROBLEMS(MainWindow &m);

} // namespace rl
