// The main window's procedure; see main_window.h.
#include "mainwindow/main_window.h"

#include "backups/backup_keeper.h"

#include "mainwindow/main_commands.h"
#include "mainwindow/main_controls.h"
#include "mainwindow/main_layout.h"
#include "mainwindow/main_steps.h"
#include "mainwindow/resolution.h"
#include "mainwindow/restore_backup.h"
#include "platform/user_folders.h"

namespace rl {

// Builds everything the main window's commands share as locals of one call and lends it to them by
// reference through MainWindow, so none of it may be kept after the return. Open and Resized
// events are handled here, and the others go to dispatchMainEvent. When nextEvent yields nothing,
// the loop ends and both record files are closed.
void DISPLAYROUNDLEDGER(ProgramState &state, Statistics &figures,
                        std::string_view givenPlayerFile) {
  const ui::Layout layout = mainWindowLayout(state, figures);
  // ALLQUEUE entries extend TABQUEUE's; both lists show course, score, date.
  using All = AllQueueEntry;
  // The casts are needed because a pointer to an inherited member has the base's type, not
  // AllQueueEntry's.
  const ui::SortedListSource<All> allRows(
      state.rounds.ALLQUEUE, static_cast<char(All::*)[40]>(&All::COURSE),
      static_cast<std::uint8_t All::*>(&All::SCORE), static_cast<char(All::*)[20]>(&All::DATE));
  const ui::SortedListSource<TabQueueEntry> tabRows(state.rounds.TABQUEUE, &TabQueueEntry::COURSE,
                                                    &TabQueueEntry::SCORE, &TabQueueEntry::DATE);
  // Declared after the layout and both row sources, so it is destroyed before them.
  ui::Window window(layout);
  window.setListSource(mainwin::GOLFLIST, &allRows);
  DataFiles files(state);
  BackupKeeper backups(programDataFolder());
  // Must come before the loop, since STARTUP runs inside it.
  backups.watchRecordFiles();
  MainWindow main{window,  layout, state,   figures,        allRows,
                  tabRows, files,  backups, givenPlayerFile};

  window.open();
  while (auto e = window.nextEvent()) {
    if (e->kind == ui::EventKind::Open) {
      adaptMainLayout(window, layout);
      STARTUP(main);
    } else if (e->kind == ui::EventKind::Resized) {
      adaptMainLayout(window, layout);
    } else {
      dispatchMainEvent(main, *e);
    }
    // A change made without its backup says so once it is done.
    SAYBACKUPPROBLEMS(main);
  }
  CLOSEFILES(main);
}

} // namespace rl
