// The message seam and the halt; see message_box.h.
#include "messages/message_box.h"

#include <cstdlib>

namespace rl {

MessageSeam &messageSeam() {
  static MessageSeam seam{
      .show =
          [](const MessageBoxRequest &r) {
            return ui::message(r.text, r.caption, r.icon, r.buttons, r.defaultButton);
          },
      .exit = [](int status) { std::exit(status); },
  };
  return seam;
}

int MESSAGE(const MessageBoxRequest &request) {
  return messageSeam().show(request);
}

void HALT(std::string_view text) {
  MESSAGE({.text = std::string(text),
           .caption = "Halt",
           .icon = MessageIcon::Exclamation,
           .buttons = BUTTON_OK,
           .defaultButton = BUTTON_OK});
  messageSeam().exit(kHaltStatus);
  std::abort(); // a seam whose exit returned: never carry on after a halt
}

} // namespace rl
