#pragma once
// The hook through which a test driver acts inside windows' event loops and
// answers modal dialogs. The program runs with no automation installed.
#include "platform/ui/dialogs.h"

#include <optional>
#include <string>

namespace rl::ui {

class Window;

class Automation {
public:
  virtual ~Automation() = default;
  virtual void opened(Window &window) = 0;
  virtual void closed(Window &window) = 0;
  // Runs the next scripted step of the window, if it has one; false otherwise.
  virtual bool runStep(Window &window) = 0;
  // The window waits for input that no script will give: report and throw.
  [[noreturn]] virtual void stuck(Window &window) = 0;
  virtual int answerMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                            int buttons, int defaultButton) = 0;
  virtual std::optional<std::string> answerFile(const FileDialog &dialog, bool save) = 0;
  virtual int answerPopup(std::string_view entries) = 0;
  // Nothing: the player cancels the print dialog.
  virtual std::optional<PrintAnswer> answerPrint() = 0;
  // How long a window may wait for input before stuck() is called.
  virtual int timeLimitSeconds() const = 0;

  static Automation *current();
  static void install(Automation *automation); // nullptr removes it
};

// On a display without a screen (the offscreen platform) nobody can answer a
// window or dialog, so waiting for one longer than this is a fault, reported
// by an exception instead of a hang. 0 on a real display: no limit.
int headlessWaitLimitSeconds();

} // namespace rl::ui
