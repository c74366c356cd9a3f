// Scripted steps inside windows' event loops, and queued dialog answers.
#include "platform/ui/test_driver.h"

#include "platform/ui/widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputDevice>
#include <QLineEdit>
#include <QPointingDevice>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <stdexcept>

namespace rl::ui {

namespace {

// Plays a test's script against real windows and supplies the answers to their dialogs. when()
// queues a script under a caption, opened() hands it to the first window with that caption, and
// each runStep() call takes one step from it and runs it on a Driven, which acts on the window's
// widgets. Dialogs draw from separate answer queues, oldest answer first. A step that cannot be
// carried out, or a dialog without an answer, throws std::runtime_error through this function;
// what was never used shows up in unfinished().
[[noreturn]] void fail(const std::string &what) {
  throw std::runtime_error(what);
}

// Asks has() before useLabel(), because a script may name a number the window does not have and
// the failure text must still be built.
std::string describe(Window &w, int control) {
  const std::string label = w.has(control) ? w.useLabel(control) : std::string();
  return "control " + std::to_string(control) + (label.empty() ? "" : " " + label) + " of \"" +
         w.caption() + "\"";
}

// Scripts count rows from 1 and the model from 0. Scrolling comes first, since the rectangle of a
// row out of view lies outside the visible area and a click there would miss. The point is in
// viewport coordinates, which is why callers click view->viewport().
QPoint rowPoint(QTableView *view, std::size_t row) {
  const QModelIndex index = view->model()->index(static_cast<int>(row) - 1, 0);
  view->scrollTo(index);
  return view->visualRect(index).center();
}

} // namespace

// --- Driven

QWidget *Driven::widget(int control) const {
  QWidget *widget = w_.widget(control);
  if (!widget) fail(describe(w_, control) + " has no widget");
  return widget;
}

// Replaces the whole content of the field, so an empty text clears it.
void Driven::type(int control, const std::string &text) {
  QWidget *target = widget(control);
  QLineEdit *edit = textLineOf(target);
  if (!edit) fail(describe(w_, control) + " takes no typing");
  if (!target->isEnabled() || !target->isVisible() || edit->isReadOnly())
    fail(describe(w_, control) + " cannot be typed into");
  // The focus may sit on the control itself or on the line edit inside it, as in an editable
  // combo; either counts as being in the field.
  if (QApplication::focusWidget() != target && QApplication::focusWidget() != edit)
    focus(control); // a person clicks or tabs into the field first
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  // One key event per character, carrying the character itself (keyClicks
  // would pass only Latin-1 characters).
  const QString typed = QString::fromStdString(text);
  for (qsizetype i = 0; i < typed.size(); ++i) {
    // A character outside the basic plane takes two UTF-16 units and has to travel in one event.
    // For U+1F600 the length is 2, and the extra i += 1 below skips its second half.
    const qsizetype length = typed.at(i).isHighSurrogate() && i + 1 < typed.size() ? 2 : 1;
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, typed.mid(i, length), Qt::NoModifier);
    i += length - 1;
  }
  // Comes after the last character, so the window is given the complete text and not a partial
  // one.
  w_.acceptEdit(control);
}

void Driven::press(int control) {
  // Menu items are actions without a widget to click, so they are looked up before widget(), which
  // would fail for them.
  if (QAction *action = w_.action(control)) {
    if (!enabled(control) || !action->isVisible())
      fail(describe(w_, control) + " is not available");
    action->trigger();
    return;
  }
  auto *button = qobject_cast<QAbstractButton *>(widget(control));
  if (!button) fail(describe(w_, control) + " cannot be pressed");
  if (!button->isEnabled() || !button->isVisible())
    fail(describe(w_, control) + " is disabled or hidden");
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void Driven::tick(int check, bool on) {
  // A press toggles, so it is sent only when the state differs; ticking a box that is already
  // ticked does nothing.
  if (checked(check) != on) press(check);
}

void Driven::chooseRow(int list, std::size_t row) {
  auto *view = qobject_cast<QTableView *>(widget(list));
  if (!view || row < 1 || row > w_.rowCount(list))
    fail(describe(w_, list) + " has no row " + std::to_string(row));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowPoint(view, row));
}

void Driven::doubleClickRow(int list, std::size_t row) {
  auto *view = qobject_cast<QTableView *>(widget(list));
  // Row 0 is refused here because rowPoint() subtracts 1 from the row.
  if (!view || row < 1 || row > w_.rowCount(list))
    fail(describe(w_, list) + " has no row " + std::to_string(row));
  const QPoint at = rowPoint(view, row);
  // On a desktop the second click of a double click follows an ordinary first one, so the row gets
  // its plain click before the double click arrives.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

void Driven::chooseTab(int sheet, int position) {
  auto *tabs = qobject_cast<QTabWidget *>(widget(sheet));
  if (!tabs || position < 1 || position > tabs->count())
    fail(describe(w_, sheet) + " has no tab " + std::to_string(position));
  QTabBar *bar = tabs->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(position - 1).center());
}

void Driven::chooseValue(int combo, const std::string &text) {
  auto *box = qobject_cast<QComboBox *>(widget(combo));
  // Stays -1 both when the control is no combo and when the text is not among its entries; one
  // check then covers the two.
  const int index = box ? box->findText(QString::fromStdString(text)) : -1;
  if (index < 0) fail(describe(w_, combo) + " offers no \"" + text + "\"");
  // Setting the index from code does not raise activated, and the index must be current before
  // handlers of that signal read it.
  box->setCurrentIndex(index);
  emit box->activated(index); // what choosing it from the drop-down reports
}

void Driven::spinUp(int spin, int steps) {
  auto *box = qobject_cast<QSpinBox *>(widget(spin));
  if (!box || !box->isEnabled()) fail(describe(w_, spin) + " is not an enabled spin box");
  // A negative count steps down, and the spin box keeps the value within its own range.
  box->stepBy(steps);
}

void Driven::key(int control, Key key) {
  // Control 0 stands for the window itself, here and in click().
  QWidget *target = control == 0 ? w_.widget() : widget(control);
  QTest::keyClick(target, toQtKey(key));
}

void Driven::shortcut(const std::string &sequence) {
  QTest::keySequence(w_.widget(), QKeySequence(QString::fromStdString(sequence)));
}

void Driven::click(int control, Key action) {
  QWidget *target = control == 0 ? w_.widget() : widget(control);
  QPoint at = target->rect().center();
  if (control == 0) {
    // The click lands on the widget a person would hit there; frames that
    // let clicks through are passed over as the desktop passes them.
    if (QWidget *hit = target->childAt(at)) {
      // The point must be translated while target is still the window, since hit measures from its
      // own corner.
      at = hit->mapFrom(target, at);
      target = hit;
    }
  }
  switch (action) {
  case Key::MouseLeft:
    return QTest::mouseClick(target, Qt::LeftButton, {}, at);
  case Key::MouseRight:
    return QTest::mouseClick(target, Qt::RightButton, {}, at);
  case Key::MouseDouble:
    return QTest::mouseDClick(target, Qt::LeftButton, {}, at);
  default:
    fail("a click is MouseLeft, MouseRight or MouseDouble");
  }
}

void Driven::focus(int control) {
  QWidget *target = widget(control);
  // A person tabbing onto the control that has the focus already, or into a
  // window that is not active, causes no focus event; report it as it would.
  if (QApplication::focusWidget() == target) return w_.focusGained(control);
  target->setFocus(Qt::TabFocusReason);
  // Where setFocus did move the focus, Qt has already sent the event; reporting only in the other
  // case avoids doing it twice.
  if (QApplication::focusWidget() != target) w_.focusGained(control);
}

void Driven::closeWindow() {
  w_.widget()->close();
}

void Driven::resizeWindow(int width, int height) {
  // A maximised or minimised window returns to its normal state first, so that the size takes
  // effect.
  w_.widget()->showNormal();
  w_.widget()->resize(width, height);
}

std::string Driven::text(int control) const {
  return w_.text(control);
}

// For a menu item the check climbs from parent to parent until parentOf() gives 0, and one
// disabled menu on the way makes the item disabled. A control without a widget is answered from
// the window's own state and does not fail.
bool Driven::enabled(int control) const {
  // A menu item is out of reach in a disabled menu.
  if (QAction *action = w_.action(control))
    return action->isEnabled() && (w_.parentOf(control) == 0 || enabled(w_.parentOf(control)));
  QWidget *target = w_.widget(control);
  return target ? target->isEnabled() : w_.enabled(control);
}

bool Driven::hidden(int control) const {
  if (QAction *action = w_.action(control)) return !action->isVisible();
  QWidget *target = w_.widget(control);
  // Visibility is judged relative to the window, so a control does not count as hidden merely
  // because the window is not shown. One on a tab page that is not in front does count as hidden.
  return target ? !target->isVisibleTo(w_.widget()) : w_.hidden(control);
}

// Anything that is neither an action nor a button reads as unchecked.
bool Driven::checked(int control) const {
  if (QAction *action = w_.action(control)) return action->isChecked();
  auto *button = qobject_cast<QAbstractButton *>(w_.widget(control));
  return button && button->isChecked();
}

Rect Driven::position(int control) const {
  return w_.position(control);
}
std::size_t Driven::selectedRow(int list) const {
  return w_.selectedRow(list);
}
std::size_t Driven::rowCount(int list) const {
  return w_.rowCount(list);
}
std::vector<std::string> Driven::row(int list, std::size_t row) const {
  return w_.row(list, row);
}
std::string Driven::status(int zone) const {
  return w_.status(zone);
}

bool Driven::savePng(const std::string &path) const {
  return w_.grab().save(QString::fromStdString(path), "PNG");
}

// --- Script

Script &Script::then(Step step) {
  // Only queues the step; nothing touches a window until runStep() reaches it.
  steps_.push_back(std::move(step));
  return *this;
}
Script &Script::type(int control, std::string text) {
  // The text is captured by copy because the step runs long after this call has returned.
  return then([=](Driven &w) { w.type(control, text); });
}
Script &Script::press(int control) {
  return then([=](Driven &w) { w.press(control); });
}
Script &Script::tick(int check, bool on) {
  return then([=](Driven &w) { w.tick(check, on); });
}
Script &Script::chooseRow(int list, std::size_t row) {
  return then([=](Driven &w) { w.chooseRow(list, row); });
}
Script &Script::chooseTab(int sheet, int position) {
  return then([=](Driven &w) { w.chooseTab(sheet, position); });
}
Script &Script::chooseValue(int combo, std::string text) {
  return then([=](Driven &w) { w.chooseValue(combo, text); });
}
Script &Script::key(int control, Key key) {
  return then([=](Driven &w) { w.key(control, key); });
}
Script &Script::closeWindow() {
  return then([](Driven &w) { w.closeWindow(); });
}
Script &Script::wait() {
  // The empty step is a marker that runStep() removes without running anything.
  return then(nullptr);
}

Script &Script::savePng(std::string path) {
  return then([=](Driven &w) {
    // Turns a failed save into an exception, as the step would otherwise pass unnoticed.
    if (!w.savePng(path)) fail("cannot save \"" + path + "\"");
  });
}

// --- TestDriver

TestDriver::TestDriver(int timeLimitSeconds) : timeLimit_(timeLimitSeconds) {
  Automation::install(this);
}

TestDriver::~TestDriver() {
  // Clears the hook only while it still points here, so a driver installed later stays in place.
  if (Automation::current() == this) Automation::install(nullptr);
  // The synthetic input devices the driven events created belong to the
  // application object. A test program that keeps that object in a static
  // variable destroys it after Qt's device registry, and deleting the devices
  // then crashes at exit; leaving them unowned lets the program end cleanly.
  for (const QInputDevice *device :
       {static_cast<const QInputDevice *>(QPointingDevice::primaryPointingDevice()),
        QInputDevice::primaryKeyboard()})
    if (device && device->parent() == QCoreApplication::instance())
      const_cast<QInputDevice *>(device)->setParent(nullptr);
}

Script &TestDriver::when(const std::string &caption) {
  // Returns the stored script itself, so chained calls add their steps in place. A caption may be
  // queued more than once, one script for each opening.
  return waiting_.emplace_back(caption, Script{}).second;
}

void TestDriver::answerMessage(int button) {
  messageAnswers_.push_back(button);
}
void TestDriver::answerFile(std::optional<std::string> path) {
  fileAnswers_.push_back(std::move(path));
}
void TestDriver::answerPopup(int entry) {
  popupAnswers_.push_back(entry);
}
void TestDriver::answerPrint(std::optional<PrintAnswer> answer) {
  printAnswers_.push_back(std::move(answer));
}

bool TestDriver::finished() const {
  return unfinished().empty();
}

std::string TestDriver::unfinished() const {
  std::string left;
  for (const auto &[caption, script] : waiting_)
    left += "script for \"" + caption + "\" never ran; ";
  // A script with no steps left counts as done even while its window is still open.
  for (const auto &[window, script] : running_)
    if (!script.steps_.empty())
      left +=
          std::to_string(script.steps_.size()) + " steps left in \"" + window->caption() + "\"; ";
  if (!messageAnswers_.empty())
    left += std::to_string(messageAnswers_.size()) + " message answers unused; ";
  if (!fileAnswers_.empty()) left += std::to_string(fileAnswers_.size()) + " file answers unused; ";
  if (!popupAnswers_.empty())
    left += std::to_string(popupAnswers_.size()) + " pop-up answers unused; ";
  if (!printAnswers_.empty())
    left += std::to_string(printAnswers_.size()) + " print answers unused; ";
  return left;
}

// Captions must match exactly, and the oldest matching script wins. A window without a match
// simply gets no script.
void TestDriver::opened(Window &window) {
  for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
    if (it->first != window.caption()) continue;
    // The script is moved out before erase() destroys its entry, and the loop ends at once because
    // the iterator is no longer valid.
    running_[&window] = std::move(it->second);
    waiting_.erase(it);
    return;
  }
}

void TestDriver::closed(Window &window) {
  // The map is keyed by the window's address and unfinished() reads captions through it, so the
  // entry has to go before the window does. Steps still queued go with it.
  running_.erase(&window);
}

// Returns true only when a step ran. False means there is no script, no step left, or a wait().
bool TestDriver::runStep(Window &window) {
  const auto it = running_.find(&window);
  if (it == running_.end() || it->second.steps_.empty()) return false;
  // Delivers pending events first, so the step meets the window with the effects of earlier ones
  // in place.
  QCoreApplication::processEvents();
  // The step leaves the queue before it runs: it may open another window whose loop calls
  // runStep() again, or close this one and erase the script, while the local copy stays alive.
  const Script::Step step = std::move(it->second.steps_.front());
  it->second.steps_.pop_front();
  if (!step) return false; // wait(): the window waits for its own next event
  Driven driven(window);
  step(driven);
  return true;
}

void TestDriver::stuck(Window &window) {
  // Throwing ends a test that would otherwise sit in the event loop with nobody to give input.
  fail("window \"" + window.caption() + "\" waits for input and no scripted step is left");
}

int TestDriver::answerMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                              int buttons, int defaultButton) {
  ShownMessage shown{std::string(text), std::string(caption), icon, buttons, defaultButton, 0};
  // Queued answers come first; everyMessage_ serves once they are used up, and 0 there means no
  // standing answer.
  if (messageAnswers_.empty() && !everyMessage_)
    fail("unexpected message box \"" + shown.caption + "\": " + shown.text);
  if (messageAnswers_.empty()) {
    shown.answer = everyMessage_;
  } else {
    shown.answer = messageAnswers_.front();
    messageAnswers_.pop_front();
  }
  messages_.push_back(shown);
  // Buttons are bits, so the answer must share one with the offered set: with buttons 3, answer 1
  // passes and answer 4 fails. The box is recorded before this check, so a refused answer still
  // appears in messages_.
  if (!(shown.answer & buttons))
    fail("message box \"" + shown.caption + "\" has no button " + std::to_string(shown.answer));
  return shown.answer;
}

std::optional<std::string> TestDriver::answerFile(const FileDialog &dialog, bool) {
  // Recorded before the queue is checked, so an unexpected dialog is listed as well; answerPopup()
  // does the same.
  fileDialogs_.push_back(dialog);
  if (fileAnswers_.empty()) fail("unexpected file dialog \"" + dialog.title + "\"");
  auto answer = std::move(fileAnswers_.front());
  fileAnswers_.pop_front();
  return answer;
}

int TestDriver::answerPopup(std::string_view entries) {
  popups_.emplace_back(entries);
  if (popupAnswers_.empty()) fail("unexpected pop-up menu \"" + std::string(entries) + "\"");
  const int answer = popupAnswers_.front();
  popupAnswers_.pop_front();
  return answer;
}

std::optional<PrintAnswer> TestDriver::answerPrint() {
  if (printAnswers_.empty()) fail("unexpected print dialog");
  // The answer is moved out before pop_front() destroys the queue's element.
  auto answer = std::move(printAnswers_.front());
  printAnswers_.pop_front();
  return answer;
}

} // namespace rl::ui
