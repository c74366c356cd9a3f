// The File menu's three player-file commands. Each asks for a file name in a
// file dialog; cancelling it changes nothing. Otherwise the chosen file
// becomes the player file and is loaded (OPENROUNDLEDGER), which remembers it
// in the settings file once it opens.
//
// New: a new player file holding only its placeholder record (an existing
// file is replaced only after the dialog's own confirmation). Open: an
// existing file. Save As: the closed player file is copied to the chosen
// name, which is the player file from then on; the old file stays.
#include "mainwindow/file_loads.h"
#include "mainwindow/main_commands.h"
#include "messages/error_check.h"
#include "platform/ui/dialogs.h"
#include "recordfile/error_text.h"

namespace rl {

namespace {

// The file dialogs' filter: the player files, and all files.
constexpr std::string_view kPlayerFileFilter = "Roundledger player files|*.rlg|All files|*.*";

enum class Dialog { Open, Save };

// Asks for a player file in the dialog, starting from the name in `name`;
// the chosen name is stored there and the result is true. Cancel leaves it
// as it was. A name too long for the variable is refused under the caption
// of the operation it was chosen for, as the record layer would refuse it,
// rather than cut into the name of some other file.
template <std::size_t N>
bool choosePlayerFile(Dialog kind, std::string title, char (&name)[N], std::string_view caption) {
  const ui::FileDialog dialog{.title = std::move(title),
                              .filter = std::string(kPlayerFileFilter),
                              .startName = std::string(withoutBlanks(fieldText(name))),
                              .mustExist = true,
                              .confirmOverwrite = true};
  const auto chosen =
      kind == Dialog::Open ? ui::openFileDialog(dialog) : ui::saveFileDialog(dialog);
  if (!chosen) return false;
  if (chosen->size() > N) {
    CHECKERROR(caption, err::InvalidFilename);
    return false;
  }
  setText(name, *chosen);
  return true;
}

} // namespace

void NEWPLAYERFILE(MainWindow &m) {
  if (!choosePlayerFile(Dialog::Save, "Create a New Roundledger File", m.state.ROUNDLEDGERFILE,
                        "Can't Create File"))
    return;
  // The dialog asked before an existing file is replaced.
  CREATEPLAYERFILE(m, ExistingFile::Replace);
  OPENROUNDLEDGER(m);
}

void OPENPLAYERFILE(MainWindow &m) {
  if (!choosePlayerFile(Dialog::Open, "Open a Different Roundledger File", m.state.ROUNDLEDGERFILE,
                        "Can't Open File"))
    return;
  m.files.ROUNDLEDGER.close();
  OPENROUNDLEDGER(m);
}

void SAVEPLAYERFILEAS(MainWindow &m) {
  ProgramState &s = m.state;
  if (!choosePlayerFile(Dialog::Save, "Save Roundledger File As ...", s.CHANGEFILE,
                        "Can't Copy Roundledger"))
    return;
  m.files.ROUNDLEDGER.close();
  CHECKERROR("Can't Close Roundledger");
  m.files.ROUNDLEDGER.copy(trimmedText(s.CHANGEFILE));
  CHECKERROR("Can't Copy Roundledger");
  setText(s.ROUNDLEDGERFILE, trimmedText(s.CHANGEFILE));
  OPENROUNDLEDGER(m);
}

} // namespace rl
