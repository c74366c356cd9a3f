// The window's life cycle, event loop and run-time properties.
#include "platform/ui/automation.h"
#include "platform/ui/icons.h"
#include "platform/ui/window_impl.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace rl::ui {

namespace {

std::vector<Window *> &registry() {
  static std::vector<Window *> windows;
  return windows;
}

bool alerts(const std::vector<Key> &keys, Key key) {
  return key != Key::None && std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

Window::Window(const Layout &layout) : d_(std::make_unique<Impl>()) {
  d_->spec = layout.window();
  d_->font = mappedFont(d_->spec.font);
  d_->units = DialogUnits(d_->font);
  d_->top = new WindowWidget(*this);
  d_->top->setFont(d_->font);
  d_->top->setWindowTitle(qs(d_->spec.caption));
  if (!d_->spec.icon.empty()) d_->top->setWindowIcon(loadIcon(d_->spec.icon));
  Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint;
  if (d_->spec.systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (d_->spec.maximizeBox) flags |= Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint;
  d_->top->setWindowFlags(flags);
  if (d_->spec.background) {
    QPalette palette = d_->top->palette();
    palette.setColor(QPalette::Window, toQColor(*d_->spec.background));
    d_->top->setPalette(palette);
  }

  auto *column = new QVBoxLayout(d_->top);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  const auto &controls = layout.controls();
  if (std::any_of(controls.begin(), controls.end(),
                  [](const ControlSpec &c) { return c.kind == ControlKind::Menu; })) {
    d_->menuBar = new QMenuBar(d_->top);
    column->setMenuBar(d_->menuBar);
  }
  d_->client = new QWidget(d_->top);
  column->addWidget(d_->client, 1);
  if (!d_->spec.statusZones.empty()) {
    d_->statusBar = new QStatusBar(d_->top);
    d_->statusBar->setSizeGripEnabled(false);
    for (const int width : d_->spec.statusZones) {
      auto *zone = new QLabel(d_->statusBar);
      if (width > 0) zone->setFixedWidth(d_->units.toPixelsX(width));
      d_->statusBar->addWidget(zone, width > 0 ? 0 : 1);
      d_->zones.push_back(zone);
    }
    column->addWidget(d_->statusBar);
  }
  for (const Key key : d_->spec.alerts) {
    auto *shortcut = new QShortcut(QKeySequence(toQtKey(key)), d_->top);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, d_->top, [this, key] {
      post(Event{EventKind::AlertKey, 0, key, {}});
    });
  }

  for (const auto &spec : controls)
    build(spec);
  // A prompt's access letter moves the focus to the control after it.
  for (auto it = d_->controls.begin(); it != d_->controls.end(); ++it) {
    if (it->second.spec.kind != ControlKind::Prompt) continue;
    for (auto next = std::next(it); next != d_->controls.end(); ++next) {
      if (next->second.widget && next->second.widget->focusPolicy() != Qt::NoFocus) {
        static_cast<QLabel *>(it->second.widget.data())->setBuddy(next->second.widget);
        break;
      }
    }
  }
  for (auto &[number, c] : d_->controls)
    applyVisibility(c);

  const int width = d_->spec.width, height = d_->spec.height;
  if (width != kNatural && height != kNatural) {
    const QSize size(d_->units.toPixelsX(width), d_->units.toPixelsY(height));
    if (d_->spec.resizable)
      d_->client->resize(size), d_->top->resize(d_->top->sizeHint().expandedTo(size));
    else
      d_->client->setFixedSize(size);
  } else {
    d_->client->setMinimumSize(d_->client->childrenRect().bottomRight().x() + 4,
                               d_->client->childrenRect().bottomRight().y() + 4);
  }
  if (d_->spec.minWidth > 0) d_->client->setMinimumWidth(d_->units.toPixelsX(d_->spec.minWidth));

  QObject::connect(&d_->timer, &QTimer::timeout, d_->top, [this] {
    const bool pending = std::any_of(d_->events.begin(), d_->events.end(),
                                     [](const Event &e) { return e.kind == EventKind::Timer; });
    if (!pending) queue(Event(EventKind::Timer, 0));
  });
  d_->top->onResized = [this] {
    // Only a resizable window changes size by the player's hand; the size
    // it takes when it opens is not a change.
    if (!d_->spec.resizable || !d_->opened || d_->closed || d_->programChanges != 0) return;
    if (d_->client->size() == d_->shownSize) return;
    d_->shownSize = d_->client->size();
    const bool pending = std::any_of(d_->events.begin(), d_->events.end(),
                                     [](const Event &e) { return e.kind == EventKind::Resized; });
    if (!pending) queue(Event(EventKind::Resized, 0));
  };
  display();
}

Window::~Window() {
  if (isOpen()) close();
  delete d_->top;
}

// --- life cycle and events

void Window::open() {
  if (d_->opened) return;
  d_->opened = true;
  if (!registry().empty()) d_->top->setWindowModality(Qt::ApplicationModal);
  registry().push_back(this);
  {
    const Impl::Quiet quiet(*d_);
    display();
    if (d_->spec.maximized) {
      d_->top->showMaximized();
    } else {
      d_->top->show();
      if (d_->spec.centred) centre();
    }
    d_->top->activateWindow();
    d_->top->raise();
    QCoreApplication::processEvents(); // let the window take its size
    d_->shownSize = d_->client->size();
  }
  if (d_->spec.timer > 0) setTimer(d_->spec.timer);
  d_->events.push_front(Event{EventKind::Open, 0});
  if (auto *automation = Automation::current()) automation->opened(*this);
}

bool Window::isOpen() const {
  return d_->opened && !d_->closed;
}

void Window::close() {
  if (d_->closed) return;
  d_->closed = true;
  d_->timer.stop();
  d_->events.clear();
  if (d_->loop) d_->loop->quit();
  d_->top->hide();
  auto &windows = registry();
  windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
  if (d_->opened)
    if (auto *automation = Automation::current()) automation->closed(*this);
}

void Window::cancelClose() {
  d_->closing = false;
}

void Window::playerCloses() {
  queue(Event{EventKind::CloseRequest, 0});
}

void Window::post(Event event) {
  queue(std::move(event));
}

void Window::queue(Event event) {
  if (d_->closed) return;
  if (event.control != 0 && !reportsEvents(event.control)) return;
  d_->events.push_back(std::move(event));
  if (d_->loop) d_->loop->quit();
}

std::optional<Event> Window::nextEvent() {
  if (!d_->opened) open();
  if (d_->closing) close();
  while (isOpen() && d_->events.empty()) {
    if (auto *automation = Automation::current()) {
      if (automation->runStep(*this)) continue;
      if (!d_->timer.isActive()) automation->stuck(*this);
    }
    wait();
  }
  if (!isOpen()) return std::nullopt;
  Event event = std::move(d_->events.front());
  d_->events.pop_front();
  if (event.kind == EventKind::CloseRequest) d_->closing = true;
  return event;
}

void Window::wait() {
  QEventLoop loop;
  d_->loop = &loop;
  bool timedOut = false;
  QTimer watchdog;
  auto *automation = Automation::current();
  const int limit = automation ? automation->timeLimitSeconds() : headlessWaitLimitSeconds();
  if (limit > 0) {
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
      timedOut = true;
      loop.quit();
    });
    watchdog.start(limit * 1000);
  }
  loop.exec();
  d_->loop = nullptr;
  if (!timedOut || !d_->events.empty() || !isOpen()) return;
  if (automation) automation->stuck(*this);
  throw std::runtime_error("window \"" + caption() +
                           "\" waits for a person on a display without one");
}

void Window::setTimer(int hundredths) {
  d_->timerHundredths = hundredths;
  if (hundredths > 0)
    d_->timer.start(hundredths * 10);
  else
    d_->timer.stop();
}

int Window::timer() const {
  return d_->timerHundredths;
}

const std::vector<Window *> &Window::openWindows() {
  return registry();
}

// --- the window

std::string Window::caption() const {
  return d_->top->windowTitle().toStdString();
}
void Window::setCaption(const std::string &caption) {
  d_->top->setWindowTitle(qs(caption));
}
void Window::setIcon(const std::string &name) {
  d_->top->setWindowIcon(loadIcon(name));
}
int Window::width() const {
  return d_->units.toUnitsX(d_->client->width());
}
int Window::height() const {
  return d_->units.toUnitsY(d_->client->height());
}
const DialogUnits &Window::units() const {
  return d_->units;
}

void Window::setSize(int width, int height) {
  const Impl::Quiet quiet(*d_);
  const QSize size(d_->units.toPixelsX(width), d_->units.toPixelsY(height));
  if (d_->spec.resizable) {
    d_->client->resize(size);
    d_->top->resize(d_->top->size() - d_->client->size() + size);
  } else {
    d_->client->setFixedSize(size);
    d_->top->adjustSize();
  }
}

void Window::centre() {
  const QScreen *screen = d_->top->screen() ? d_->top->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = d_->top->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  d_->top->move(frame.topLeft());
}

void Window::setStatus(int zone, const std::string &text) {
  if (zone < 1 || zone > static_cast<int>(d_->zones.size())) return;
  d_->zones[static_cast<std::size_t>(zone - 1)]->setText(qs(text));
}

std::string Window::status(int zone) const {
  if (zone < 1 || zone > static_cast<int>(d_->zones.size())) return {};
  return d_->zones[static_cast<std::size_t>(zone - 1)]->text().toStdString();
}

// --- refresh

void Window::display() {
  for (auto &[number, c] : d_->controls)
    refresh(c);
}

void Window::display(int control) {
  refresh(state(control));
}

// --- properties

ControlState &Window::state(int control) {
  const auto it = d_->controls.find(control);
  if (it == d_->controls.end())
    throw std::out_of_range("no control " + std::to_string(control) + " in \"" + d_->spec.caption +
                            "\"");
  return it->second;
}

const ControlState &Window::state(int control) const {
  return const_cast<Window *>(this)->state(control);
}

bool Window::has(int control) const {
  return d_->controls.count(control) != 0;
}
ControlKind Window::kind(int control) const {
  return state(control).spec.kind;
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
  if (auto *button = qobject_cast<QAbstractButton *>(w)) return button->text().toStdString();
  if (auto *combo = qobject_cast<QComboBox *>(w)) return combo->currentText().toStdString();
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
  if (c.naturalWidth() || c.naturalHeight()) place(c);
}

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
  ControlState &c = state(control);
  c.spec.font.points = points;
  applyFont(c);
  place(c);
}

void Window::setFont(int control, const FontSpec &font) {
  ControlState &c = state(control);
  c.spec.font = font;
  applyFont(c);
  place(c);
}

void Window::setColour(int control, Colour colour) {
  ControlState &c = state(control);
  c.spec.colour = colour;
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

void Window::setHint(int control, const std::string &hint) {
  ControlState &c = state(control);
  c.spec.hint = hint;
  if (c.action) c.action->setStatusTip(qs(hint));
}

void Window::enable(int control, bool on) {
  ControlState &c = state(control);
  c.spec.disabled = !on;
  if (c.spec.kind == ControlKind::Tab) {
    auto *tabs = static_cast<QTabWidget *>(state(c.spec.parent).widget.data());
    tabs->setTabEnabled(tabs->indexOf(c.widget), on);
  } else if (c.action) {
    c.action->setEnabled(on);
  } else if (c.widget) {
    c.widget->setEnabled(on);
  }
  if (c.spec.kind == ControlKind::RadioGroup)
    for (auto *button : c.group->buttons())
      button->setEnabled(on);
}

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
  if (c.spec.kind == ControlKind::RadioGroup)
    for (auto &[number, other] : d_->controls)
      if (other.spec.parent == control) applyVisibility(other);
}

bool Window::hidden(int control) const {
  return state(control).spec.hidden;
}

// A control shows when neither it nor its group is hidden and, on a tab,
// while that tab is selected.
void Window::applyVisibility(ControlState &c) {
  if (!c.widget || c.spec.kind == ControlKind::Tab) return;
  bool visible = !c.spec.hidden;
  int parent = c.spec.parent;
  while (visible && parent != kUnnumbered) {
    const auto it = d_->controls.find(parent);
    if (it == d_->controls.end()) break;
    const ControlState &p = it->second;
    if (p.spec.kind == ControlKind::Tab) {
      auto *tabs = static_cast<QTabWidget *>(state(p.spec.parent).widget.data());
      visible = tabs->currentWidget() == p.widget && !state(p.spec.parent).spec.hidden;
      parent = state(p.spec.parent).spec.parent;
    } else {
      visible = p.spec.kind != ControlKind::RadioGroup || !p.spec.hidden;
      parent = p.spec.parent;
    }
  }
  c.widget->setVisible(visible);
}

void Window::showTabControls(int sheet) {
  for (auto &[number, c] : d_->controls)
    if (number != sheet) applyVisibility(c);
}

void Window::focus(int control) {
  const Impl::Quiet quiet(*d_);
  ControlState &c = state(control);
  if (c.widget) c.widget->setFocus(Qt::OtherFocusReason);
}

void Window::setReadOnly(int control, bool on) {
  ControlState &c = state(control);
  c.spec.readOnly = on;
  if (auto *edit = qobject_cast<QLineEdit *>(c.widget.data())) edit->setReadOnly(on);
}

void Window::setRange(int control, Range range) {
  const Impl::Quiet quiet(*d_);
  ControlState &c = state(control);
  c.spec.range = range;
  if (auto *spin = dynamic_cast<RangeSpinBox *>(c.widget.data())) {
    spin->low = range.low;
    spin->high = range.high;
    spin->setSingleStep(std::max(1, range.step));
  } else if (auto *bar = qobject_cast<QProgressBar *>(c.widget.data())) {
    bar->setRange(range.low, range.high);
  }
}

Range Window::range(int control) const {
  return state(control).spec.range;
}

Value Window::value(int control) const {
  const ControlState &c = state(control);
  switch (c.spec.kind) {
  case ControlKind::Sheet:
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
  const int whole = static_cast<int>(valueNumber(value).wholePart());
  switch (c.spec.kind) {
  case ControlKind::Sheet: {
    auto *tabs = static_cast<QTabWidget *>(c.widget.data());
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
    static_cast<QProgressBar *>(c.widget.data())
        ->setValue(std::clamp(whole, c.spec.range.low, c.spec.range.high));
    break;
  case ControlKind::List:
    select(control, static_cast<std::size_t>(std::max(0, whole)));
    break;
  default:
    setText(control, valueText(value));
    break;
  }
}

// --- lists

void Window::setListSource(int list, const ListSource *source) {
  const Impl::Quiet quiet(*d_);
  ControlState &c = state(list);
  if (!c.model) throw std::invalid_argument("control " + std::to_string(list) + " is not a list");
  c.model->setSource(source);
  select(list, 1);
}

void Window::setListFormat(int list, const std::string &format) {
  const Impl::Quiet quiet(*d_);
  ControlState &c = state(list);
  if (!c.model) throw std::invalid_argument("control " + std::to_string(list) + " is not a list");
  const std::size_t row = selectedRow(list);
  c.spec.format = format;
  auto columns = parseListFormat(format);
  c.delegate->indents.clear();
  bool headings = false;
  for (const auto &column : columns) {
    c.delegate->indents.push_back(d_->units.toPixelsX(column.indent));
    headings = headings || !column.heading.empty();
  }
  c.model->setColumns(columns);
  for (std::size_t i = 0; i < columns.size(); ++i)
    c.view->setColumnWidth(static_cast<int>(i), d_->units.toPixelsX(columns[i].width));
  c.view->horizontalHeader()->setVisible(headings);
  if (row > 0) select(list, row);
}

std::string Window::listFormat(int list) const {
  return state(list).spec.format;
}

std::size_t Window::selectedRow(int list) const {
  const ControlState &c = state(list);
  if (!c.view) return 0;
  const QModelIndex current = c.view->selectionModel()->currentIndex();
  return current.isValid() ? static_cast<std::size_t>(current.row()) + 1 : 0;
}

void Window::select(int list, std::size_t row) {
  const Impl::Quiet quiet(*d_);
  ControlState &c = state(list);
  const std::size_t count = rowCount(list);
  if (count == 0 || row == 0) {
    c.view->selectionModel()->clear();
    return;
  }
  const int r = static_cast<int>(std::min(row, count)) - 1;
  const QModelIndex index = c.model->index(r, 0);
  c.view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
  c.view->scrollTo(index);
}

std::size_t Window::rowCount(int list) const {
  const ControlState &c = state(list);
  return c.model ? static_cast<std::size_t>(c.model->rowCount()) : 0;
}

std::vector<std::string> Window::row(int list, std::size_t row) const {
  const ControlState &c = state(list);
  std::vector<std::string> cells;
  if (!c.model || row < 1 || row > rowCount(list)) return cells;
  for (int column = 0; column < c.model->columnCount(); ++column)
    cells.push_back(c.model->cell(row, column));
  return cells;
}

std::vector<std::string> Window::headings(int list) const {
  std::vector<std::string> all;
  for (const auto &column : state(list).model->columns())
    all.push_back(column.heading);
  return all;
}

// --- sheets

int Window::tabAt(int sheet, int position) const {
  auto *tabs = static_cast<QTabWidget *>(state(sheet).widget.data());
  QWidget *page = tabs->widget(position - 1);
  if (!page) return 0;
  for (const auto &[number, c] : d_->controls)
    if (c.spec.kind == ControlKind::Tab && c.widget == page) return number;
  return 0;
}

int Window::tabCount(int sheet) const {
  return static_cast<QTabWidget *>(state(sheet).widget.data())->count();
}

// --- images

void Window::setPicture(int image, const std::string &nameOrPath) {
  ControlState &c = state(image);
  c.spec.text = nameOrPath;
  c.pictureView->setPicture(nameOrPath);
  if (c.spec.scrollBars) c.pictureView->resize(c.pictureView->sizeHint());
  place(c);
}

std::string Window::picture(int image) const {
  return state(image).pictureView->pictureName();
}

Rect Window::naturalSize(int image) const {
  const QSize size = state(image).pictureView->naturalSize();
  if (!size.isValid()) return {0, 0, 0, 0};
  return {0, 0, d_->units.toUnitsX(size.width()), d_->units.toUnitsY(size.height())};
}

void Window::setPictureSize(int image, int width, int height) {
  ControlState &c = state(image);
  const QSize size(d_->units.toPixelsX(width), d_->units.toPixelsY(height));
  c.pictureView->setDrawSize(size);
  if (c.spec.scrollBars) c.pictureView->resize(size);
}

void Window::setScrollBars(int image, bool horizontal, bool vertical) {
  auto *area = qobject_cast<QScrollArea *>(state(image).widget.data());
  if (!area) throw std::invalid_argument("control " + std::to_string(image) + " does not scroll");
  area->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  area->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// --- run-time controls

void Window::create(const ControlSpec &spec) {
  if (spec.kind == ControlKind::Tab) return createTab(spec.parent, spec.number, spec.text);
  build(spec);
  ControlState &c = state(spec.number);
  if (c.widget) c.widget->raise();
  applyVisibility(c);
  refresh(c);
}

void Window::destroy(int control) {
  const Impl::Quiet quiet(*d_);
  std::vector<int> held;
  for (const auto &[number, c] : d_->controls)
    if (c.spec.parent == control && number != control) held.push_back(number);
  for (const int number : held)
    destroy(number);
  ControlState &c = state(control);
  if (c.spec.kind == ControlKind::Tab) {
    auto *tabs = static_cast<QTabWidget *>(state(c.spec.parent).widget.data());
    const int sheet = c.spec.parent;
    tabs->removeTab(tabs->indexOf(c.widget));
    delete c.widget.data();
    d_->controls.erase(control);
    showTabControls(sheet);
    return;
  }
  for (auto it = d_->watched.begin(); it != d_->watched.end();)
    it = it->second == control ? d_->watched.erase(it) : std::next(it);
  delete c.widget.data();
  if (c.menu)
    delete c.menu.data();
  else if (c.action)
    delete c.action.data();
  delete c.group;
  d_->controls.erase(control);
}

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
      if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
          alerts(c.alerts, Key::MouseLeft))
        post(Event{EventKind::AlertKey, number, Key::MouseLeft, {}});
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

// --- for the test driver

QWidget *Window::widget() const {
  return d_->top;
}
QWidget *Window::widget(int control) const {
  const ControlState &c = state(control);
  return c.pictureView ? c.pictureView : c.widget.data();
}
QAction *Window::action(int control) const {
  return state(control).action;
}
QImage Window::grab() const {
  return d_->top->grab().toImage();
}

} // namespace rl::ui
