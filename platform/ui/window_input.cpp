// The player's input: typed text, focus, trapped keys and mouse clicks.
#include "platform/ui/window_impl.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace rl::ui {

namespace {

bool alerts(const std::vector<Key> &keys, Key key) {
  return key != Key::None && std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

// --- the player's actions

void Window::acceptEdit(int control) {
  ControlState &c = state(control);
  QLineEdit *line = textLineOf(c.widget);
  if (!line || !line->isModified()) return;
  line->setModified(false);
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
      const Key key = fromQtKey(static_cast<QKeyEvent *>(event)->key());
      if (!alerts(c.alerts, key)) return false;
      post(Event{EventKind::AlertKey, number, key, {}});
      return true;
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

} // namespace rl::ui
