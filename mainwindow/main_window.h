#pragma once
// The main window (DISPLAYROUNDLEDGER): the program's only long-lived window.
// It opens maximized, adapts its layout to a wide screen, runs start-up, and
// then dispatches every command by the number of the control that caused it
// until the player exits.
#include "platform/ui/event.h"
#include "platform/ui/layout.h"
#include "platform/ui/list_format.h"
#include "platform/ui/window.h"
#include "records/program_state.h"
#include "stats/statistics.h"

#include <string_view>

namespace rl {

class BackupKeeper;
struct DataFiles;

// What the main window's commands work on.
struct MainWindow {
  ui::Window &window;
  const ui::Layout &layout;
  ProgramState &state;
  Statistics &figures;
  const ui::ListSource &allRows; // ALLQUEUE as the round list shows it
  const ui::ListSource &tabRows; // TABQUEUE likewise
  DataFiles &files;              // the player file and the course file, kept open
  BackupKeeper &backups;         // copies of both, kept before the run first changes them
  // A player file named on the command line, opened at start-up instead of
  // the remembered one; empty when none was given.
  std::string_view givenPlayerFile = {};
};

// Runs the main window until the player exits; the files are closed then.
// `givenPlayerFile`, when not empty, is the player file to open at start-up.
void DISPLAYROUNDLEDGER(ProgramState &state, Statistics &figures,
                        std::string_view givenPlayerFile = {});

// Carries out the command of one event of the main window's loop.
void dispatchMainEvent(MainWindow &main, const ui::Event &event);

} // namespace rl
