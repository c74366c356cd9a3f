// Message boxes and the halt; see message_box.h.
#include "messages/message_box.h"

#include <cstdlib>

namespace rl {

int MESSAGE(const MessageBoxRequest &r) {
  return ui::message(r.text, r.caption, r.icon, r.buttons, r.defaultButton);
}

std::function<void(int status)> &haltExit() {
  static std::function<void(int status)> exit = [](int status) { std::exit(status); };
  return exit;
}

void HALT(std::string_view text) {
  MESSAGE({.text = std::string(text),
           .caption = "Halt",
           .icon = MessageIcon::Exclamation,
           .buttons = BUTTON_OK,
           .defaultButton = BUTTON_OK});
  haltExit()(kHaltStatus);
  std::abort(); // a hook that returned: never carry on after a halt
}

} // namespace rl
