#pragma once
// Message boxes, open and save file dialogs and pop-up menus. Each is modal
// over the open windows. While a test driver is installed (test_driver.h)
// they take their answers from its queues instead of waiting for a person,
// and one that finds no answer waiting throws std::runtime_error.
#include <optional>
#include <string>
#include <string_view>

class QPrinter;

namespace rl::ui {

// Buttons of a message box; the result is the one pressed.
enum MessageButton : int { kButtonOk = 1, kButtonYes = 2, kButtonNo = 4, kButtonCancel = 8 };
enum class MessageIcon { None, Information, Question, Exclamation, Hand };

// "|" in text starts a new line. buttons is a sum of MessageButton values;
// defaultButton is one of them (0: the first). Closing the box answers No
// when there is a No button, else OK.
int message(std::string_view text, std::string_view caption, MessageIcon icon = MessageIcon::None,
            int buttons = kButtonOk, int defaultButton = 0);

// How wide (in pixels) a window must be for the desktop to show its whole
// caption in the title bar: the caption in the title font, bold as most
// desktops draw it, with room for the window icon and the frame's buttons.
int captionWidth(std::string_view caption);

struct FileDialog {
  std::string title;
  std::string filter;    // "Player Files|*.rlg|All Files|*.*": name, pattern, name, pattern ...
  std::string startName; // a file name or path to start from
  bool mustExist = true; // open dialogs
  bool confirmOverwrite = true; // save dialogs
};

// The chosen file's full path, or nothing when the player cancelled.
// Afterwards the current directory is the chosen file's folder.
std::optional<std::string> openFileDialog(const FileDialog &dialog);
std::optional<std::string> saveFileDialog(const FileDialog &dialog);

// A filter text as the Qt file dialog takes it. Patterns match regardless of
// case: "*.rlg" also offers "PLAYER.RLG"; the name shows them as given
// ("Roundledger player files (*.rlg)").
std::string qtFileFilter(std::string_view filter);

// A pop-up menu at the mouse, built from "-No Zoom|-|+Page Width|-50%": entries
// separated by "|", a lone "-" is a separator line, a leading "-" marks an
// unchecked entry and "+" a checked one. The result is the chosen entry
// counted from 1 without the separators, or 0 when the menu was dismissed.
int popupMenu(std::string_view entries);

// How a test answers the print dialog: the printer to print on, or (with
// outputFile set) a PDF file instead.
struct PrintAnswer {
  std::string printerName;
  std::string outputFile;
};

// The system print dialog over printer: the player chooses the printer, the
// copies and the pages. A note (what paper the pages print on) follows the
// dialog's title. True when the player chose to print.
bool printDialog(QPrinter &printer, const std::string &note = {});

// The desktop's alert sound.
void beep();

} // namespace rl::ui
