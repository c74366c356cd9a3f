#pragma once
// The one way the error check, the standard warnings and the file check talk
// to the player: a modal message box, and the halt that ends the program
// after a fatal error. Both go through a program-wide seam, so that tests
// answer the boxes and catch the halt instead of ending the test program.
#include "platform/ui/dialogs.h"

#include <functional>
#include <string>
#include <string_view>

namespace rl {

using ui::MessageIcon;

// Button values; a set of buttons is their sum, a box returns the one pressed.
inline constexpr int BUTTON_OK = ui::kButtonOk;
inline constexpr int BUTTON_YES = ui::kButtonYes;
inline constexpr int BUTTON_NO = ui::kButtonNo;

struct MessageBoxRequest {
  std::string text; // "|" starts a new line
  std::string caption;
  MessageIcon icon = MessageIcon::Exclamation;
  int buttons = BUTTON_OK;
  int defaultButton = BUTTON_OK;
  friend bool operator==(const MessageBoxRequest &, const MessageBoxRequest &) = default;
};

struct MessageSeam {
  // Shows the box modally and returns the value of the button pressed.
  std::function<int(const MessageBoxRequest &)> show;
  // Ends the program with the given status; never returns.
  std::function<void(int status)> exit;
};

// The program-wide seam. It starts out bound to the window runtime's message
// box and to process exit.
MessageSeam &messageSeam();

// Shows a box through the seam.
int MESSAGE(const MessageBoxRequest &request);

// Exit status of a halt: the program ends because of a failure.
inline constexpr int kHaltStatus = 1;

// Shows text in a box captioned "Halt" with the button OK, then ends the
// program with kHaltStatus.
[[noreturn]] void HALT(std::string_view text);

} // namespace rl
