// The player's input: typed text, focus, trapped keys and mouse clicks.
#include "platform/ui/dialogs.h"
#include "platform/ui/typed_refusal.h"
#include "platform/ui/window_impl.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <utility>

namespace rl::ui {

namespace {

bool alerts(const std::vector<Key> &keys, Key key) {
  return key != Key::None && std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A label's words as a name: "&Page:" -> "Page".
std::string labelName(const std::string &text) {
  std::string name(withoutBlanks(text));
  name.erase(std::remove(name.begin(), name.end(), '&'), name.end());
  while (!name.empty() && (name.back() == ':' || name.back() == ' '))
    name.pop_back();
  return name;
}

// The label a form shows in front of a box: the nearest text on its left
// whose top lies within the box's height, on the same tab.
std::string labelInFront(const std::map<int, ControlState> &controls, const ControlState &c) {
  const ControlState *found = nullptr;
  for (const auto &[number, other] : controls) {
    if (other.spec.kind != ControlKind::Text && other.spec.kind != ControlKind::Prompt) continue;
    if (other.spec.parent != c.spec.parent || other.spec.at.x >= c.spec.at.x) continue;
    const int top = other.spec.at.y;
    if (top < c.spec.at.y - 2 || top >= c.spec.at.y + std::max(c.spec.at.height, 8)) continue;
    if (!found || other.spec.at.x > found->spec.at.x) found = &other;
  }
  return found ? labelName(found->spec.text) : std::string();
}

// What the player calls a control: the prompt that leads to it, else its
// tooltip, status hint or the label in front of it.
std::string fieldName(const std::map<int, ControlState> &controls, const ControlState &c) {
  for (const auto &[number, other] : controls) {
    if (other.spec.kind != ControlKind::Prompt || !other.widget) continue;
    if (static_cast<const QLabel *>(other.widget.data())->buddy() != c.widget) continue;
    if (std::string name = labelName(other.spec.text); !name.empty()) return name;
  }
  for (const std::string *name : {&c.spec.tip, &c.spec.hint})
    if (!withoutBlanks(*name).empty()) return std::string(withoutBlanks(*name));
  if (std::string name = labelInFront(controls, c); !name.empty()) return name;
  return "this box";
}

} // namespace

void Window::refuseCharacter(int control, const Unstorable &refused) {
  if (!d_->refusal.empty()) return; // one message for one burst of typing
  d_->refusal = unstorableMessage(refused, fieldName(d_->controls, state(control)));
  // Not while the line edit is still handling the keystroke or paste: the
  // event loop shows it next, or nextEvent() when it comes first.
  QMetaObject::invokeMethod(
      d_->client, [this] { showRefusal(); }, Qt::QueuedConnection);
}

void Window::refuseTyped(const Event &rejected) {
  const ControlState &c = state(rejected.control);
  message(typedRefusal(rejected.text, fieldName(d_->controls, c), c.picture ? &*c.picture : nullptr,
                       c.spec.binding),
          d_->spec.caption, MessageIcon::Exclamation);
  display(rejected.control);
  focus(rejected.control);
}

void Window::showRefusal() {
  if (d_->refusal.empty()) return;
  const std::string text = std::exchange(d_->refusal, std::string());
  message(text, d_->spec.caption, MessageIcon::Exclamation);
}

// --- the player's actions

void Window::acceptEdit(int control) {
  ControlState &c = state(control);
  QLineEdit *line = textLineOf(c.widget);
  if (!line || !(line->isModified() || c.widget->property(kTypedProperty).toBool())) return;
  line->setModified(false);
  c.widget->setProperty(kTypedProperty, false);
  const std::string typed = line->text().toStdString();
  const auto reject = [&] { post(Event{EventKind::Rejected, control, Key::None, typed}); };
  if (c.spec.kind == ControlKind::Spin) {
    const auto number = Decimal::parse(typed);
    if (!number || *number < Decimal(c.spec.range.low) || *number > Decimal(c.spec.range.high))
      return reject();
    if (c.spec.binding) c.spec.binding.set(*number);
    return post(EventKind::Accepted, control);
  }
  std::optional<Value> read = Value(typed);
  if (c.picture) {
    const bool numeric =
        c.spec.binding ? c.spec.binding.numeric() : c.picture->kind() != Picture::Kind::Text;
    if (numeric) {
      auto number = c.picture->readNumber(typed);
      read = number ? std::optional<Value>(*number) : std::nullopt;
    } else {
      auto text = c.picture->readText(typed);
      read = text ? std::optional<Value>(*text) : std::nullopt;
    }
  }
  if (!read) return reject();
  if (c.spec.binding && c.spec.binding.numeric() && !c.spec.binding.holds(valueNumber(*read)))
    return reject();
  if (c.spec.binding) {
    c.spec.binding.set(*read);
    refresh(c);
  }
  post(EventKind::Accepted, control);
}

void Window::acceptTyped() {
  for (const auto &[number, c] : d_->controls)
    if (textLineOf(c.widget)) acceptEdit(number);
}

void Window::focusGained(int control) {
  if (d_->programChanges == 0) post(EventKind::Focus, control);
  const ControlState &c = state(control);
  if (!c.spec.hint.empty()) setStatus(1, c.spec.hint);
}

bool Window::filterEvent(QObject *watched, QEvent *event) {
  // A mouse action the window traps is the window's wherever it happens;
  // taking it keeps it from reaching the control, or its parent a second time.
  const Key mouse = mouseActionOf(event);
  if (alerts(d_->spec.alerts, mouse)) {
    post(Event{EventKind::AlertKey, 0, mouse, {}});
    return true;
  }
  const auto found = d_->watched.find(watched);
  if (found == d_->watched.end()) return false;
  const int number = found->second;
  ControlState &c = state(number);
  {
    switch (event->type()) {
    case QEvent::FocusIn: {
      const auto reason = static_cast<QFocusEvent *>(event)->reason();
      if (reason != Qt::OtherFocusReason && reason != Qt::ActiveWindowFocusReason &&
          reason != Qt::PopupFocusReason)
        focusGained(number);
      return false;
    }
    case QEvent::KeyPress: {
      const auto *press = static_cast<QKeyEvent *>(event);
      const Key key = fromQtKey(press->key());
      if (alerts(c.alerts, key)) {
        post(Event{EventKind::AlertKey, number, key, {}});
        return true;
      }
      // Enter presses the button that has the focus, as on any desktop.
      if ((press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter) &&
          c.spec.kind == ControlKind::Button) {
        static_cast<QAbstractButton *>(c.widget.data())->click();
        return true;
      }
      return d_->spec.formKeys &&
             formKeyPressed(number, press->key(), press->modifiers() & Qt::ShiftModifier);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (alerts(c.alerts, mouse)) post(Event{EventKind::AlertKey, number, mouse, {}});
      return false;
    case QEvent::Enter:
      if (!c.spec.hint.empty()) setStatus(1, c.spec.hint);
      return false;
    default:
      return false;
    }
  }
  return false;
}

// --- the keys of a paper form

bool Window::formKeyPressed(int control, int key, bool shift) {
  ControlState &c = state(control);
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  const bool movesOn =
      key == Qt::Key_Tab || key == Qt::Key_Backtab ||
      (enter && (c.spec.kind == ControlKind::Entry || c.spec.kind == ControlKind::Check));
  if (!movesOn) return false;
  const bool forward = key != Qt::Key_Backtab && !shift;
  if (crossTab(control, forward)) return true;
  if (!enter) return false; // Qt moves the focus along the chain
  QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                forward ? Qt::NoModifier : Qt::ShiftModifier);
  QCoreApplication::sendEvent(c.widget.data(), &tab);
  return true;
}

bool Window::crossTab(int control, bool forward) {
  const auto &controls = d_->controls;
  const auto tab = controls.find(state(control).spec.parent);
  if (tab == controls.end() || tab->second.spec.kind != ControlKind::Tab) return false;
  const auto takesTab = [](const ControlState &o) {
    return o.widget && o.widget->isEnabled() && (o.widget->focusPolicy() & Qt::TabFocus);
  };
  const auto onTab = [&](const ControlState &o, int tabNumber) {
    return o.spec.parent == tabNumber && takesTab(o);
  };
  // Another control of the same tab is next: the focus chain leads there.
  const auto here = controls.find(control);
  if (forward) {
    for (auto n = std::next(here); n != controls.end(); ++n)
      if (onTab(n->second, tab->first)) return false;
  } else {
    for (auto n = std::make_reverse_iterator(here); n != controls.rend(); ++n)
      if (onTab(n->second, tab->first)) return false;
  }
  auto *tabs = static_cast<QTabWidget *>(state(tab->second.spec.parent).widget.data());
  const int index = tabs->indexOf(tab->second.widget) + (forward ? 1 : -1);
  if (index < 0 || index >= tabs->count()) return false;
  int nextTab = 0, target = 0;
  for (const auto &[number, o] : controls)
    if (o.spec.kind == ControlKind::Tab && o.widget == tabs->widget(index)) nextTab = number;
  for (const auto &[number, o] : controls) {
    if (!onTab(o, nextTab)) continue;
    target = number;
    if (forward) break; // the first; going back, the last
  }
  if (target == 0) return false;
  tabs->setCurrentIndex(index); // reports the tab change: the player moved onto the tab
  state(target).widget->setFocus(Qt::TabFocusReason);
  return true;
}

} // namespace rl::ui
