#pragma once
// Message boxes answered through the test driver for tests that open no
// window of their own: every box is recorded, answered from a script (OK
// once the script is used up), and a halt becomes a Halted exception.
#include "messages/message_box.h"
#include "platform/ui/test_driver.h"
#include "tests/support/gui_app.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace rl::test {

struct Halted {
  int status;
};

class MessageRecorder {
public:
  explicit MessageRecorder(const std::deque<int> &answers = {}) {
    ensureGuiApp();
    for (const int answer : answers)
      driver_.answerMessage(answer);
    driver_.answerEveryMessage(BUTTON_OK);
    savedExit_ = haltExit();
    haltExit() = [](int status) { throw Halted{status}; };
  }
  ~MessageRecorder() { haltExit() = savedExit_; }
  MessageRecorder(const MessageRecorder &) = delete;
  MessageRecorder &operator=(const MessageRecorder &) = delete;

  std::vector<MessageBoxRequest> shown() const {
    std::vector<MessageBoxRequest> boxes;
    for (const ui::ShownMessage &m : driver_.messages())
      boxes.push_back({m.text, m.caption, m.icon, m.buttons, m.defaultButton});
    return boxes;
  }
  std::vector<std::string> captions() const {
    std::vector<std::string> c;
    for (const ui::ShownMessage &m : driver_.messages())
      c.push_back(m.caption);
    return c;
  }

private:
  ui::TestDriver driver_;
  std::function<void(int)> savedExit_;
};

} // namespace rl::test
