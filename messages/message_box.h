#pragma once
// The one way the error check, the standard warnings and the file check talk
// to the player: a modal message box, and the halt that ends the program
// after a fatal error. Tests answer the boxes through the runtime's test
// driver, as every other dialog, and catch the halt through its exit hook.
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
inline constexpr int BUTTON_CANCEL = ui::kButtonCancel;

struct MessageBoxRequest {
  std::string text; // "|" starts a new line
  std::string caption;
  MessageIcon icon = MessageIcon::Exclamation;
  int buttons = BUTTON_OK;
  int defaultButton = BUTTON_OK;
  friend bool operator==(const MessageBoxRequest &, const MessageBoxRequest &) = default;
};

// Shows the box modally and returns the value of the button pressed.
int MESSAGE(const MessageBoxRequest &request);

// How a halt ends the program: process exit, unless a test put a hook here
// that throws instead. It never returns.
std::function<void(int status)> &haltExit();

// Exit status of a halt: the program ends because of a failure.
inline constexpr int kHaltStatus = 1;

// Shows text in a box captioned "Halt" with the button OK, then ends the
// program with kHaltStatus.
[[noreturn]] void HALT(std::string_view text);

} // namespace rl
