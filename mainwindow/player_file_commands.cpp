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
#include "messages/message_box.h"
#include "platform/ui/dialogs.h"
#include "recordfile/error_text.h"

#include <optional>

namespace rl {

namespace {

// The file dialogs' filter: the player files, and all files.
constexpr std::string_view kPlayerFileFilter = "Roundledger|*.RLG|ALL|*.*";

// The dialog's answer, when there is one and it fits the name variable. A
// name too long for it is refused under the caption of the operation it was
// chosen for, as the record layer would refuse it, rather than cut into the
// name of some other file.
template <std::size_t N>
std::optional<std::string> fittingName(std::optional<std::string> chosen, const char (&)[N],
                                       std::string_view caption) {
  if (chosen && chosen->size() > N) {
    MESSAGE({.text = std::string(10, ' ') + errorText(err::InvalidFilename),
             .caption = std::string(caption),
             .icon = MessageIcon::Exclamation});
    return std::nullopt;
  }
  return chosen;
}

ui::FileDialog playerFileDialog(std::string title, std::string_view startName) {
  return {.title = std::move(title),
          .filter = std::string(kPlayerFileFilter),
          .startName = std::string(withoutBlanks(startName)),
          .mustExist = true,
          .confirmOverwrite = true};
}

} // namespace

void NEWPLAYERFILE(MainWindow &m) {
  ProgramState &s = m.state;
  const auto chosen =
      fittingName(ui::saveFileDialog(playerFileDialog("Create a New Roundledger File",
                                                      fieldText(s.ROUNDLEDGERFILE))),
                  s.ROUNDLEDGERFILE, "Can't Create File");
  if (!chosen) return;
  setText(s.ROUNDLEDGERFILE, *chosen);
  CREATEPLAYERFILE(m);
  OPENROUNDLEDGER(m);
}

void OPENPLAYERFILE(MainWindow &m) {
  ProgramState &s = m.state;
  const auto chosen =
      fittingName(ui::openFileDialog(playerFileDialog("Open a Different Roundledger File",
                                                      fieldText(s.ROUNDLEDGERFILE))),
                  s.ROUNDLEDGERFILE, "Can't Open File");
  if (!chosen) return;
  setText(s.ROUNDLEDGERFILE, *chosen);
  m.files.ROUNDLEDGER.close();
  OPENROUNDLEDGER(m);
}

void SAVEPLAYERFILEAS(MainWindow &m) {
  ProgramState &s = m.state;
  const auto chosen = fittingName(
      ui::saveFileDialog(playerFileDialog("Save Roundledger File As ...", fieldText(s.CHANGEFILE))),
      s.CHANGEFILE, "Can't Copy Roundledger");
  if (!chosen) return;
  setText(s.CHANGEFILE, *chosen);
  m.files.ROUNDLEDGER.close();
  CHECKERROR("Can't Close Roundledger");
  m.files.ROUNDLEDGER.copy(trimmedText(s.CHANGEFILE));
  CHECKERROR("Can't Copy Roundledger");
  setText(s.ROUNDLEDGERFILE, trimmedText(s.CHANGEFILE));
  OPENROUNDLEDGER(m);
}

} // namespace rl
