#pragma once
// Drives windows as a person would, for tests: scripts of steps run inside
// the window's own event loop, keyed by the window's caption, and queues of
// answers for message boxes, file dialogs and pop-up menus.
//
//   TestDriver driver;   // installed for its lifetime; headless under offscreen
//   driver.when("Choose Golf Course")
//       .chooseRow(CHOOSECOURSELIST, 2)
//       .press(OKAY);
//   driver.when("Add Round")
//       .type(DATEENTRY, "3/15/24")
//       .check([](Driven &w) { EXPECT_EQ(w.text(FEES), ""); })
//       .press(ROUNDSAVE);
//   driver.answerMessage(kButtonYes);
//   CHOOSECOURSE();      // opens the windows; the scripts act in them
//
// A script belongs to the next window that opens with its caption; its steps
// run one at a time, each when the window has handled everything the previous
// step caused and waits for input. A window that waits with no step left and
// no timer running, a dialog with no answer queued, or a window that waits
// longer than the time limit throws std::runtime_error out of nextEvent() or
// the dialog, so a test fails instead of hanging. So does a step that cannot
// be done as a person would (pressing a disabled or hidden button). Steps may
// use the test framework's expectations freely.
//
// Driven acts on the real widgets with synthetic mouse and key events.
#include "platform/ui/automation.h"
#include "platform/ui/window.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rl::ui {

class Driven {
public:
  explicit Driven(Window &window) : w_(window) {}
  Window &window() { return w_; }

  // --- acting
  // Moves the focus to the entry (as a click would), replaces its text by
  // keystrokes and completes it (as Enter would).
  void type(int control, const std::string &text);
  void press(int control); // button click, menu item, radio, check box
  void tick(int check, bool on = true);
  void chooseRow(int list, std::size_t row); // click on the row (1-based)
  void doubleClickRow(int list, std::size_t row);
  void chooseTab(int sheet, int position); // 1-based
  void chooseValue(int combo, const std::string &text);
  void spinUp(int spin, int steps = 1);       // arrows; negative steps go down
  void key(int control, Key key);             // a key on the control (0: the window)
  void shortcut(const std::string &sequence); // "Ctrl+N"
  // A mouse action (MouseLeft, MouseRight or MouseDouble) in the middle of
  // the control; 0: of the window, on whatever stands there.
  void click(int control, Key action = Key::MouseLeft);
  void clickImage(int image) { click(image); }
  void focus(int control);
  void closeWindow(); // the system menu's Close
  // The player drags the window's border (or the desktop maximizes it) to
  // this size of the whole window, in pixels.
  void resizeWindow(int width, int height);

  // --- reading what the window shows
  std::string text(int control) const;
  bool enabled(int control) const;
  bool hidden(int control) const;
  bool checked(int control) const; // check boxes, radios, check items
  Rect position(int control) const;
  std::size_t selectedRow(int list) const;
  std::size_t rowCount(int list) const;
  std::vector<std::string> row(int list, std::size_t row) const;
  std::string status(int zone) const;
  // Saves the window as a PNG; false when it cannot be written.
  bool savePng(const std::string &path) const;

private:
  QWidget *widget(int control) const;
  Window &w_;
};

class Script {
public:
  using Step = std::function<void(Driven &)>;
  Script &then(Step step);
  Script &check(Step step) { return then(std::move(step)); }
  Script &type(int control, std::string text);
  Script &press(int control);
  Script &tick(int check, bool on = true);
  Script &chooseRow(int list, std::size_t row);
  Script &chooseTab(int sheet, int position);
  Script &chooseValue(int combo, std::string text);
  Script &key(int control, Key key);
  Script &closeWindow();
  Script &savePng(std::string path);
  // Lets the window wait for its next event of its own (a timer tick, say)
  // before the next step runs.
  Script &wait();

private:
  friend class TestDriver;
  std::deque<Step> steps_;
};

struct ShownMessage {
  std::string text, caption;
  MessageIcon icon = MessageIcon::None;
  int buttons = 0;
  int defaultButton = 0;
  int answer = 0;
};

class TestDriver : public Automation {
public:
  explicit TestDriver(int timeLimitSeconds = 20);
  ~TestDriver() override;

  Script &when(const std::string &caption);

  void answerMessage(int button);
  // Answers every message box with this button once the queued answers are
  // used up (0: none, an unexpected box fails).
  void answerEveryMessage(int button) { everyMessage_ = button; }
  void answerFile(std::optional<std::string> path); // nothing: the player cancels
  void answerPopup(int entry);
  void answerPrint(std::optional<PrintAnswer> answer); // nothing: the player cancels

  const std::vector<ShownMessage> &messages() const { return messages_; }
  const std::vector<FileDialog> &fileDialogs() const { return fileDialogs_; }
  const std::vector<std::string> &popups() const { return popups_; } // their entry texts
  // Every script has run to its end and every queued answer was used.
  bool finished() const;
  std::string unfinished() const; // what is left, for a failure message

  // Automation
  void opened(Window &window) override;
  void closed(Window &window) override;
  bool runStep(Window &window) override;
  [[noreturn]] void stuck(Window &window) override;
  int answerMessage(std::string_view text, std::string_view caption, MessageIcon icon, int buttons,
                    int defaultButton) override;
  std::optional<std::string> answerFile(const FileDialog &dialog, bool save) override;
  int answerPopup(std::string_view entries) override;
  std::optional<PrintAnswer> answerPrint() override;
  int timeLimitSeconds() const override { return timeLimit_; }

private:
  std::deque<std::pair<std::string, Script>> waiting_; // by caption, in order of when()
  std::map<Window *, Script> running_;
  std::deque<int> messageAnswers_;
  int everyMessage_ = 0;
  std::deque<std::optional<std::string>> fileAnswers_;
  std::deque<int> popupAnswers_;
  std::deque<std::optional<PrintAnswer>> printAnswers_;
  std::vector<ShownMessage> messages_;
  std::vector<FileDialog> fileDialogs_;
  std::vector<std::string> popups_;
  int timeLimit_;
};

} // namespace rl::ui
