// Run-time properties of controls: texts, positions, fonts, states, values.
#include "platform/ui/icons.h"
#include "platform/ui/window_impl.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <stdexcept>

namespace rl::ui {

// --- properties

ControlState &Window::state(int control) {
  // Uses find and throws, where operator[] would quietly add an empty control for a wrong number.
  // The reference returned is dead once destroy erases the entry.
  const auto it = d_->controls.find(control);
  if (it == d_->controls.end())
    throw std::out_of_range("no control " + std::to_string(control) + " in \"" + d_->spec.caption +
                            "\"");
  return it->second;
}

const ControlState &Window::state(int control) const {
  // The cast serves to share one lookup; the other overload changes nothing itself.
  return const_cast<Window *>(this)->state(control);
}

bool Window::has(int control) const {
  return d_->controls.count(control) != 0;
}
ControlKind Window::kind(int control) const {
  return state(control).spec.kind;
}
// Returns 0 when the stored parent is not the number of an existing control.
int Window::parentOf(int control) const {
  const int parent = state(control).spec.parent;
  return has(parent) ? parent : 0;
}

std::string Window::useLabel(int control) const {
  return state(control).spec.useLabel;
}

std::vector<int> Window::numbers() const {
  std::vector<int> all;
  for (const auto &[number, c] : d_->controls)
    if (reportsEvents(number)) all.push_back(number);
  return all;
}

// Asks the live widget first, so text the user has typed is returned and not what was last set.
// The spec's text serves the kinds that match none of the casts.
std::string Window::text(int control) const {
  const ControlState &c = state(control);
  if (c.spec.kind == ControlKind::Tab) {
    auto *tabs = static_cast<QTabWidget *>(state(c.spec.parent).widget.data());
    return tabs->tabText(tabs->indexOf(c.widget)).toStdString();
  }
  if (c.action) return c.action->text().toStdString();
  QWidget *w = c.widget;
  if (auto *label = qobject_cast<QLabel *>(w)) return label->text().toStdString();
  if (auto *edit = qobject_cast<QLineEdit *>(w)) return edit->text().toStdString();
  // Covers push buttons, check boxes and radio buttons alike, as they share this base.
  if (auto *button = qobject_cast<QAbstractButton *>(w)) return button->text().toStdString();
  if (auto *combo = qobject_cast<QComboBox *>(w)) return combo->currentText().toStdString();
  // This is the text as displayed, with any prefix or suffix; value gives the plain number.
  if (auto *spin = qobject_cast<QSpinBox *>(w)) return spin->text().toStdString();
  if (auto *group = qobject_cast<QGroupBox *>(w)) return group->title().toStdString();
  return c.spec.text;
}

void Window::setText(int control, const std::string &text) {
  const Impl::Quiet quiet(*d_);
  ControlState &c = state(control);
  c.spec.text = text;
  if (c.spec.kind == ControlKind::Tab) {
    auto *tabs = static_cast<QTabWidget *>(state(c.spec.parent).widget.data());
    tabs->setTabText(tabs->indexOf(c.widget), qs(text));
    return;
  }
  // setPicture stores the name and places the control itself.
  if (c.spec.kind == ControlKind::Image) return setPicture(control, text);
  if (c.action) return c.action->setText(qs(text));
  QWidget *w = c.widget;
  if (auto *label = qobject_cast<QLabel *>(w))
    label->setText(qs(text));
  else if (auto *edit = qobject_cast<QLineEdit *>(w))
    edit->setText(qs(text)), edit->setModified(false);
  else if (auto *button = qobject_cast<QAbstractButton *>(w))
    button->setText(qs(text));
  else if (auto *combo = qobject_cast<QComboBox *>(w))
    combo->setEditText(qs(text));
  else if (auto *group = qobject_cast<QGroupBox *>(w))
    group->setTitle(qs(text));
  // A control sized by its text has a new size now; one with a fixed width and height stays where
  // it is.
  if (c.naturalWidth() || c.naturalHeight()) place(c);
}

// Returns the rectangle as it was set, which spares it the rounding through pixels. Only a side
// that follows the content is read back from the widget.
Rect Window::position(int control) const {
  const ControlState &c = state(control);
  Rect at = c.spec.at;
  if (c.widget && c.spec.kind != ControlKind::Tab) {
    if (c.naturalWidth()) at.width = d_->units.toUnitsX(c.widget->width());
    if (c.naturalHeight()) at.height = d_->units.toUnitsY(c.widget->height());
  }
  return at;
}

void Window::setPosition(int control, Rect at) {
  ControlState &c = state(control);
  c.spec.at = at;
  place(c);
}

void Window::setFontSize(int control, double points) {
  // Has to be a copy: changing the spec's font in place would make setFont find it equal and
  // return without applying it.
  FontSpec font = state(control).spec.font;
  font.points = points;
  setFont(control, font);
}

void Window::setFont(int control, const FontSpec &font) {
  ControlState &c = state(control);
  // A window laid out again on each resize sets the same fonts again:
  // setting a widget's font makes it measure its texts anew.
  if (c.spec.font == font) return;
  // applyFont and place are given only the state, so the new font must be in the spec before they
  // run.
  c.spec.font = font;
  applyFont(c);
  place(c);
}

void Window::setColour(int control, Colour colour) {
  ControlState &c = state(control);
  c.spec.colour = colour;
  // A box shows the colour as its border and needs a repaint, because assigning the field draws
  // nothing.
  if (auto *box = dynamic_cast<BoxWidget *>(c.widget.data()))
    box->border = toQColor(colour), box->update();
  applyFont(c);
}

void Window::setIcon(int control, const std::string &name) {
  ControlState &c = state(control);
  c.spec.icon = name;
  if (auto *button = qobject_cast<QAbstractButton *>(c.widget.data()))
    button->setIcon(loadIcon(name));
  else if (c.action)
    c.action->setIcon(loadIcon(name));
}

void Window::setTip(int control, const std::string &tip) {
  ControlState &c = state(control);
  c.spec.tip = tip;
  if (c.widget) c.widget->setToolTip(qs(tip));
}

// The hint reaches the screen through an action's status tip; for a control without an action it
// is only kept in the spec.
void Window::setHint(int control, const std::string &hint) {
  ControlState &c = state(control);
  c.spec.hint = hint;
  if (c.action) c.action->setStatusTip(qs(hint));
}

void Window::enable(int control, bool on) {
  ControlState &c = state(control);
  c.spec.disabled = !on;
  // A tab is enabled through its sheet, so that the tab itself can no longer be picked, not just
  // the page behind it.
  if (c.spec.kind == ControlKind::Tab) {
    auto *tabs = static_cast<QTabWidget *>(state(c.spec.parent).widget.data());
    tabs->setTabEnabled(tabs->indexOf(c.widget), on);
  } else if (c.action) {
    c.action->setEnabled(on);
  } else if (c.widget) {
    c.widget->setEnabled(on);
  }
  // Radio buttons are controls of their own, so the group passes its state on to them. Their own
  // disabled flags stay unchanged, and enabled on a single button reports that flag.
  if (c.spec.kind == ControlKind::RadioGroup)
    for (auto *button : c.group->buttons())
      button->setEnabled(on);
}

// For widgets the answer comes from the spec, since QWidget::isEnabled is also false when merely a
// parent is disabled.
bool Window::enabled(int control) const {
  const ControlState &c = state(control);
  if (c.action) return c.action->isEnabled();
  return !c.spec.disabled;
}

void Window::hide(int control, bool on) {
  ControlState &c = state(control);
  c.spec.hidden = on;
  if (c.action) c.action->setVisible(!on);
  applyVisibility(c);
  // The buttons are separate controls whose visibility depends on the group's flag, so each is
  // worked out again.
  if (c.spec.kind == ControlKind::RadioGroup)
    for (auto &[number, other] : d_->controls)
      if (other.spec.parent == control) applyVisibility(other);
}

// This is the control's own flag: a control on an unselected tab is off the screen and still not
// hidden by this measure.
bool Window::hidden(int control) const {
  return state(control).spec.hidden;
}

// A control shows when neither it nor its group is hidden and, on a tab,
// while that tab is selected.
void Window::applyVisibility(ControlState &c) {
  // The sheet shows and hides its pages itself; doing it here as well would interfere with the
  // selected tab.
  if (!c.widget || c.spec.kind == ControlKind::Tab) return;
  bool visible = !c.spec.hidden;
  int parent = c.spec.parent;
  // Climbs from parent to parent until one hides the control or the chain ends. For a check box on
  // tab 12 while tab 11 is current, the first step already yields false.
  while (visible && parent != kUnnumbered) {
    const auto it = d_->controls.find(parent);
    // A parent number without a control ends the climb, and the control keeps the result so far.
    if (it == d_->controls.end()) break;
    const ControlState &p = it->second;
    if (p.spec.kind == ControlKind::Tab) {
      auto *tabs = static_cast<QTabWidget *>(state(p.spec.parent).widget.data());
      visible = tabs->currentWidget() == p.widget && !state(p.spec.parent).spec.hidden;
      // A sheet may lie on a tab of another sheet, so the climb goes on from the sheet's own
      // parent.
      parent = state(p.spec.parent).spec.parent;
    } else {
      // Of the parents that are not tabs, only a hidden radio group hides its members; other kinds
      // are passed over.
      visible = p.spec.kind != ControlKind::RadioGroup || !p.spec.hidden;
      parent = p.spec.parent;
    }
  }
  c.widget->setVisible(visible);
}

void Window::showTabControls(int sheet) {
  // Goes through all controls and not just the direct children, because those on nested sheets or
  // in groups depend on the tab as well. The sheet's own visibility does not depend on which of
  // its tabs is selected.
  for (auto &[number, c] : d_->controls)
    if (number != sheet) applyVisibility(c);
}

void Window::focus(int control) {
  const Impl::Quiet quiet(*d_);
  ControlState &c = state(control);
  // With this reason a QLineEdit keeps its cursor and selection, whereas arriving by the Tab key
  // selects the whole text.
  if (c.widget) c.widget->setFocus(Qt::OtherFocusReason);
}

void Window::setReadOnly(int control, bool on) {
  ControlState &c = state(control);
  c.spec.readOnly = on;
  if (auto *edit = qobject_cast<QLineEdit *>(c.widget.data())) {
    edit->setReadOnly(on);
    // With form keys a read-only field drops out of the Tab order but still takes a click, so its
    // text can be selected and copied.
    if (d_->spec.formKeys) edit->setFocusPolicy(on ? Qt::ClickFocus : Qt::StrongFocus);
  }
}

void Window::setRange(int control, Range range) {
  const Impl::Quiet quiet(*d_);
  ControlState &c = state(control);
  c.spec.range = range;
  if (auto *spin = dynamic_cast<RangeSpinBox *>(c.widget.data())) {
    spin->low = range.low;
    spin->high = range.high;
    // A step of 0 or less becomes 1; with 0 the arrows would do nothing.
    spin->setSingleStep(std::max(1, range.step));
  } else if (auto *bar = qobject_cast<QProgressBar *>(c.widget.data())) {
    bar->setRange(range.low, range.high);
  }
}

Range Window::range(int control) const {
  return state(control).spec.range;
}

// The kind decides the type: a number for most stateful controls, the chosen button's own value
// for a radio group, text for the rest.
Value Window::value(int control) const {
  const ControlState &c = state(control);
  switch (c.spec.kind) {
  case ControlKind::Sheet:
    // Tabs count from 1; a sheet without tabs has the current index -1 and so gives 0.
    return Decimal(static_cast<QTabWidget *>(c.widget.data())->currentIndex() + 1);
  case ControlKind::Check:
    return Decimal(static_cast<QCheckBox *>(c.widget.data())->isChecked() ? 1 : 0);
  case ControlKind::Item:
    return Decimal(c.action->isChecked() ? 1 : 0);
  case ControlKind::RadioGroup:
    for (const auto &[number, radio] : d_->controls)
      if (radio.spec.parent == control && radio.spec.kind == ControlKind::Radio &&
          static_cast<QRadioButton *>(radio.widget.data())->isChecked())
        return radio.spec.value;
    // No button is checked.
    return Decimal();
  case ControlKind::Spin:
    return Decimal(static_cast<QSpinBox *>(c.widget.data())->value());
  case ControlKind::Progress:
    return Decimal(static_cast<QProgressBar *>(c.widget.data())->value());
  case ControlKind::List:
    return Decimal(static_cast<std::int64_t>(selectedRow(control)));
  default:
    return text(control);
  }
}

void Window::setValue(int control, const Value &value) {
  const Impl::Quiet quiet(*d_);
  ControlState &c = state(control);
  // Worked out up front for the numeric kinds; radio groups and text controls use the value
  // itself.
  const int whole = static_cast<int>(valueNumber(value).wholePart());
  switch (c.spec.kind) {
  case ControlKind::Sheet: {
    auto *tabs = static_cast<QTabWidget *>(c.widget.data());
    // A number outside the sheet's tabs leaves the current one selected.
    if (whole >= 1 && whole <= tabs->count()) tabs->setCurrentIndex(whole - 1);
    showTabControls(control);
    break;
  }
  case ControlKind::Check:
    static_cast<QCheckBox *>(c.widget.data())->setChecked(whole != 0);
    break;
  case ControlKind::Item:
    c.action->setChecked(whole != 0);
    break;
  case ControlKind::RadioGroup:
    // An exclusive QButtonGroup does not let its checked button be unchecked. With exclusivity
    // off, a value that no button has, such as 3 for buttons 1 and 2, leaves them all clear.
    c.group->setExclusive(false);
    for (auto &[number, radio] : d_->controls)
      if (radio.spec.parent == control && radio.spec.kind == ControlKind::Radio)
        static_cast<QRadioButton *>(radio.widget.data())
            ->setChecked(matchesValue(radio.spec.value, value));
    c.group->setExclusive(true);
    break;
  case ControlKind::Spin:
    static_cast<QSpinBox *>(c.widget.data())->setValue(whole);
    break;
  case ControlKind::Progress:
    // QProgressBar ignores a value outside its range, so it is clamped first: 130 in a range of 0
    // to 100 shows as 100. The range's low must not exceed its high.
    static_cast<QProgressBar *>(c.widget.data())
        ->setValue(std::clamp(whole, c.spec.range.low, c.spec.range.high));
    break;
  case ControlKind::List:
    // Negative numbers become 0, which clears the selection; cast directly, -1 would turn into a
    // huge row and select the last one.
    select(control, static_cast<std::size_t>(std::max(0, whole)));
    break;
  default:
    setText(control, valueText(value));
    break;
  }
}

} // namespace rl::ui
