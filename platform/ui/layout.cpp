// The layout builder: numbering, scopes of menus and tabs, and the defaults
// of each kind of control.
#include "platform/ui/layout.h"

#include <algorithm>
#include <stdexcept>

namespace rl::ui {

// Turns a series of declaration calls into one flat list of control records in declaration order.
// The helpers go through add, which settles the control's number, rejects misplaced menu items and
// bad or repeated numbers, and finds the parent; they then fill in the fields of their kind. menu,
// tab and toolBar also open a scope that becomes the parent of what follows until end() closes it,
// while radios and tabs attach to the latest group or sheet instead. Mistakes in a declaration
// throw std::logic_error.
std::vector<std::string> splitValues(std::string_view text, char separator) {
  std::vector<std::string> values;
  if (text.empty()) return values;
  std::size_t start = 0;
  for (;;) {
    const auto bar = text.find(separator, start);
    // After the last separator bar is npos, so the length is larger than what remains and substr
    // cuts it to the rest. Empty pieces are kept: "A||B|" gives "A", "", "B" and "".
    values.emplace_back(text.substr(start, bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return values;
}

Layout::Layout(std::string caption, std::pair<int, int> size) {
  window_.caption = std::move(caption);
  window_.width = size.first;
  window_.height = size.second;
}

// Counting goes on from the last numbered control, whether its number was given or not: after 1, 2
// and a given 10 comes 11. If a lower number is given later, counting resumes from there and
// throws on reaching one already used.
ControlSpec &Layout::add(ControlKind kind, Rect at, int number) {
  // Overrides the default kNextNumber, so a separator does not use up a number and shift the
  // controls after it.
  if (kind == ControlKind::Separator) number = kUnnumbered;
  if (number == kNextNumber) {
    number = last_ + 1;
  } else if (number == kUnnumbered) {
    // Unique because controls_ only grows: the third declaration gets 1000002. last_ is left
    // alone, so the numbered controls count on as if this one were not there.
    number = kFirstUnnumbered + static_cast<int>(controls_.size());
  } else if (number <= 0 || number >= kFirstUnnumbered) {
    throw std::logic_error("control number " + std::to_string(number) + " of \"" + window_.caption +
                           "\" is out of range");
  }
  if (number < kFirstUnnumbered) {
    // insert reports false for a number already in the set; automatic numbers are checked here as
    // well as given ones.
    if (!used_.insert(number).second)
      throw std::logic_error("control number " + std::to_string(number) + " of \"" +
                             window_.caption + "\" is declared twice");
    last_ = number;
  }
  // Only the innermost scope counts, so an item directly inside a tab or tool bar is refused even
  // if a menu is open further out.
  const bool inMenu = !scopes_.empty() && control(scopes_.back()).kind == ControlKind::Menu;
  if ((kind == ControlKind::Item || kind == ControlKind::Separator) && !inMenu)
    throw std::logic_error("menu item outside a menu in \"" + window_.caption + "\"");
  // A deque keeps references to its elements valid when more are appended, so callers may hold on
  // to the returned record while declaring other controls.
  ControlSpec &spec = controls_.emplace_back();
  spec.kind = kind;
  spec.number = number;
  spec.at = at;
  // Groups and sheets open no scope, so their radios and tabs are tied to them by these remembered
  // numbers. The group or sheet itself has the enclosing scope as parent, through which a radio
  // still belongs to a tab.
  if (kind == ControlKind::Radio) {
    spec.parent = lastGroup_;
  } else if (kind == ControlKind::Tab) {
    spec.parent = lastSheet_;
  } else {
    spec.parent = scopes_.empty() ? kUnnumbered : scopes_.back();
  }
  return spec;
}

ControlSpec &Layout::menu(std::string text, int number) {
  ControlSpec &spec = add(ControlKind::Menu, {}, number);
  spec.text = std::move(text);
  // Pushes the number add settled on, because the argument may be only kNextNumber or kUnnumbered.
  scopes_.push_back(spec.number);
  return spec;
}

ControlSpec &Layout::item(std::string text, int number) {
  ControlSpec &spec = add(ControlKind::Item, {}, number);
  spec.text = std::move(text);
  return spec;
}

void Layout::separator() {
  add(ControlKind::Separator);
}

ControlSpec &Layout::button(std::string text, Rect at, int number) {
  return add(ControlKind::Button, at, number).caption(std::move(text));
}

ControlSpec &Layout::entry(Binding binding, std::string picture, Rect at, int number) {
  return add(ControlKind::Entry, at, number)
      .withBinding(std::move(binding))
      .withPicture(std::move(picture));
}

ControlSpec &Layout::text(std::string text, Rect at, int number) {
  return add(ControlKind::Text, at, number).caption(std::move(text));
}

// A Text control like that of text(), but with its caption left empty and a binding and picture to
// supply what it shows.
ControlSpec &Layout::value(Binding binding, std::string picture, Rect at, int number) {
  return add(ControlKind::Text, at, number)
      .withBinding(std::move(binding))
      .withPicture(std::move(picture));
}

ControlSpec &Layout::prompt(std::string text, Rect at, int number) {
  return add(ControlKind::Prompt, at, number).caption(std::move(text));
}

ControlSpec &Layout::check(std::string text, Binding binding, Rect at, int number) {
  return add(ControlKind::Check, at, number)
      .caption(std::move(text))
      .withBinding(std::move(binding));
}

ControlSpec &Layout::radioGroup(Binding binding, Rect at, int number) {
  ControlSpec &spec = add(ControlKind::RadioGroup, at, number).withBinding(std::move(binding));
  // Stays in force until the next radioGroup, so other controls may be declared between the group
  // and its radios.
  lastGroup_ = spec.number;
  return spec;
}

ControlSpec &Layout::radio(std::string text, Value value, Rect at, int number) {
  // Checked before add, so a refused radio takes no number.
  if (lastGroup_ == kUnnumbered) throw std::logic_error("radio outside a radio group");
  ControlSpec &spec = add(ControlKind::Radio, at, number).caption(std::move(text));
  spec.value = std::move(value);
  return spec;
}

ControlSpec &Layout::combo(Binding binding, std::string picture, Rect at, int number) {
  return add(ControlKind::Combo, at, number)
      .withBinding(std::move(binding))
      .withPicture(std::move(picture));
}

ControlSpec &Layout::spin(Binding binding, std::string picture, Range range, Rect at, int number) {
  ControlSpec &spec = add(ControlKind::Spin, at, number)
                          .withBinding(std::move(binding))
                          .withPicture(std::move(picture));
  spec.range = range;
  return spec;
}

ControlSpec &Layout::sheet(Rect at, int number) {
  ControlSpec &spec = add(ControlKind::Sheet, at, number);
  lastSheet_ = spec.number;
  return spec;
}

ControlSpec &Layout::tab(std::string text, int number) {
  if (lastSheet_ == kUnnumbered) throw std::logic_error("tab outside a sheet");
  ControlSpec &spec = add(ControlKind::Tab, {}, number).caption(std::move(text));
  // Each tab needs its own end(). A forgotten one goes unnoticed here, since the next tab still
  // finds its sheet, but after that tab's end() further controls would land on the earlier tab.
  scopes_.push_back(spec.number);
  return spec;
}

ControlSpec &Layout::list(Rect at, int number) {
  return add(ControlKind::List, at, number);
}
ControlSpec &Layout::panel(Rect at, int number) {
  return add(ControlKind::Panel, at, number);
}
ControlSpec &Layout::box(Rect at, int number) {
  return add(ControlKind::Box, at, number);
}

ControlSpec &Layout::groupBox(std::string text, Rect at, int number) {
  return add(ControlKind::GroupBox, at, number).caption(std::move(text));
}

ControlSpec &Layout::progress(Binding binding, Rect at, int number) {
  return add(ControlKind::Progress, at, number).withBinding(std::move(binding));
}

ControlSpec &Layout::image(std::string picture, Rect at, int number) {
  // The picture's name goes into text; the picture field holds display pictures for formatting
  // values.
  return add(ControlKind::Image, at, number).caption(std::move(picture));
}

ControlSpec &Layout::custom(Rect at, int number) {
  return add(ControlKind::Custom, at, number);
}

ControlSpec &Layout::toolBar(int height, int number) {
  // Being unnumbered by default, the bar usually gets a number from kFirstUnnumbered up, and the
  // controls on it carry that as their parent.
  ControlSpec &spec = add(ControlKind::ToolBar, {0, 0, kNatural, height}, number);
  scopes_.push_back(spec.number);
  return spec;
}

void Layout::end() {
  if (scopes_.empty()) throw std::logic_error("end() without an open menu, tab or tool bar");
  // Closes whichever scope was opened last, whatever its kind: inside a sub-menu the first end()
  // returns to the outer menu, the second leaves it.
  scopes_.pop_back();
}

// Also finds generated numbers, which add relies on to look up the open scope. Asking for 0
// throws, as add gives no control that number.
const ControlSpec &Layout::control(int number) const {
  for (const auto &c : controls_)
    if (c.number == number) return c;
  throw std::out_of_range("no control " + std::to_string(number) + " in \"" + window_.caption +
                          "\"");
}

int Layout::numberOf(std::string_view useLabel) const {
  for (const auto &c : controls_)
    if (c.useLabel == useLabel) return c.number;
  // 0 can stand for "none" because stored numbers start at 1. If several controls share a label,
  // the first declared is returned.
  return 0;
}

} // namespace rl::ui
