#pragma once
// Test seam for message boxes: records every box, answers from a script
// (OK when the script runs out) and turns a halt into a Halted exception.
#include "messages/message_box.h"

#include <deque>
#include <vector>

namespace rl::test {

struct Halted {
  int status;
};

class MessageRecorder {
public:
  explicit MessageRecorder(std::deque<int> answers = {}) : answers_(std::move(answers)) {
    saved_ = messageSeam();
    messageSeam().show = [this](const MessageBoxRequest &request) {
      shown.push_back(request);
      if (answers_.empty()) return BUTTON_OK;
      const int answer = answers_.front();
      answers_.pop_front();
      return answer;
    };
    messageSeam().exit = [](int status) { throw Halted{status}; };
  }
  ~MessageRecorder() { messageSeam() = saved_; }
  MessageRecorder(const MessageRecorder &) = delete;
  MessageRecorder &operator=(const MessageRecorder &) = delete;

  std::vector<std::string> captions() const {
    std::vector<std::string> c;
    for (const auto &m : shown)
      c.push_back(m.caption);
    return c;
  }

  std::vector<MessageBoxRequest> shown;

private:
  std::deque<int> answers_;
  MessageSeam saved_;
};

} // namespace rl::test
