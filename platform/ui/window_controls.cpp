// Building each kind of control from its declaration, placing it in dialog
// units, and showing its bound variable.
#include "platform/ui/icons.h"
#include "platform/ui/window_impl.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

namespace rl::ui {

namespace {

// One Decimal on either side makes the comparison numeric, so a Decimal 1 and a stored text are
// both put through valueNumber(). Two texts are compared after withoutBlanks(), so padding it
// strips makes no difference.
bool sameValue(const Value &a, const Value &b) {
  if (std::holds_alternative<Decimal>(a) || std::holds_alternative<Decimal>(b))
    return valueNumber(a) == valueNumber(b);
  return withoutBlanks(valueText(a)) == withoutBlanks(valueText(b));
}

} // namespace

// The widget the player points at: a picture inside its scroll area.
static QWidget *widgetOf(const ControlState &c) {
  // With scroll bars, c.widget is the scroll area and the picture is its child; without them both
  // are the same widget.
  return c.pictureView ? c.pictureView : c.widget.data();
}

// The text a bound control shows: through its picture, else the plain value.
static std::string shownText(const ControlState &c) {
  // Reads the binding without testing it, so callers check that there is one first, as refresh()
  // does.
  const Value value = c.spec.binding.get();
  return c.picture ? formatValue(*c.picture, value) : valueText(value);
}

// Makes the Qt widget, menu or action for one control and stores it in c; build() or addTab() then
// finishes the job. A builder lives for a single call, while its signal handlers live as long as
// their widgets. The handlers therefore capture the window, its state and the control's number,
// not c or the builder, and look the control up again when they run.
struct ControlBuilder {
  Window &window;
  Window::Impl &d;
  ControlState &c;

  // Controls stand on the client area, or on the tool bar they are declared in.
  QWidget *parentWidget() const {
    const auto parent = d.controls.find(c.spec.parent);
    // Only a tool bar becomes a Qt parent. A control declared on a tab fails this test and stands
    // on the client area, as a sibling of the sheet and not a child of the tab's page.
    if (parent != d.controls.end() && parent->second.spec.kind == ControlKind::ToolBar)
      return parent->second.widget;
    return d.client;
  }

  // Posts the press and leaves bindings alone. The button is also the context object, so the
  // connection ends with it.
  void connectButton(QAbstractButton *button) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [&window = window, &d = d, n = c.spec.number] {
                       if (d.programChanges == 0) window.post(EventKind::Accepted, n);
                     });
  }

  void menu() {
    auto *menu = new QMenu(qs(c.spec.text), d.top);
    c.menu = menu;
    // The menu's own action stands for it in its parent. Keeping it in c.action lets build()
    // disable or hide a menu the same way as an item, since c.widget stays null for both.
    c.action = menu->menuAction();
    const auto parent = d.controls.find(c.spec.parent);
    if (parent != d.controls.end() && parent->second.menu)
      parent->second.menu->addMenu(menu);
    else if (d.menuBar)
      d.menuBar->addMenu(menu);
    else
      throw std::logic_error("menus are declared in the layout of a window with a menu bar");
  }

  void item() {
    // The menu has to be declared before its items: at() throws std::out_of_range for a number not
    // yet in the map.
    QMenu *parent = d.controls.at(c.spec.parent).menu;
    if (c.spec.kind == ControlKind::Separator) {
      c.action = parent->addSeparator();
      return;
    }
    auto *action = parent->addAction(qs(c.spec.text));
    c.action = action;
    if (!c.spec.shortcut.empty()) {
      action->setShortcut(QKeySequence(qs(c.spec.shortcut)));
      action->setShortcutContext(Qt::WindowShortcut);
      d.top->addAction(action); // shortcuts work while the menu is closed
    }
    if (!c.spec.hint.empty()) action->setStatusTip(qs(c.spec.hint));
    // Only a bound item can be ticked. For an unbound one Qt passes checked as false, and the
    // handler below just posts the event.
    action->setCheckable(static_cast<bool>(c.spec.binding));
    const int n = c.spec.number;
    QObject::connect(action, &QAction::triggered, action,
                     [&window = window, &d = d, n](bool checked) {
                       if (d.programChanges != 0) return;
                       auto &self = d.controls.at(n);
                       // The variable is set before the event is posted, so whoever handles
                       // Accepted already reads the new value.
                       if (self.spec.binding) self.spec.binding.set(Decimal(checked ? 1 : 0));
                       window.post(EventKind::Accepted, n);
                     });
    QObject::connect(action, &QAction::hovered, action, [&window = window, &d = d, n] {
      window.setStatus(1, d.controls.at(n).spec.hint);
    });
  }

  void button() {
    QAbstractButton *button;
    if (c.spec.icon.empty()) {
      auto *push = new QPushButton(qs(c.spec.text), parentWidget());
      // In a dialog Qt turns autoDefault on by itself, and the default button then follows the
      // focus. With it off, the declaration alone decides which button is the default.
      push->setAutoDefault(false);
      push->setDefault(c.spec.isDefault);
      push->setFlat(c.spec.isFlat);
      button = push;
    } else {
      auto *tool = new QToolButton(parentWidget());
      tool->setText(qs(c.spec.text));
      tool->setIcon(loadIcon(c.spec.icon));
      tool->setToolButtonStyle(c.spec.text.empty() ? Qt::ToolButtonIconOnly
                                                   : Qt::ToolButtonTextUnderIcon);
      tool->setAutoRaise(c.spec.isFlat);
      // A click takes the focus, as it does on a push button, so that the
      // entry the player leaves completes its input before the press.
      tool->setFocusPolicy(Qt::StrongFocus);
      button = tool;
    }
    connectButton(button);
    if (!c.spec.shortcut.empty()) {
      auto *shortcut = new QShortcut(QKeySequence(qs(c.spec.shortcut)), d.top);
      shortcut->setContext(Qt::WindowShortcut);
      // As a click: the focus moves to the button first, so that the entry
      // the player leaves completes its input before the press.
      QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        // The shortcut belongs to the window, not the button, so it still fires when the button is
        // disabled or hidden and has to check both itself.
        if (!button->isEnabled() || !button->isVisible()) return;
        button->setFocus(Qt::ShortcutFocusReason);
        // click() emits clicked at once, so the press is posted by connectButton()'s handler and
        // needs no second post here.
        button->click();
      });
    }
    c.widget = button;
  }

  // A text line bound to stored text takes only characters of the set.
  void keepToStoredSet(QLineEdit *line) {
    if (!c.spec.binding.storedText()) return;
    // The validator is a child of the line and goes with it. A refusal reaches refuseCharacter(),
    // which keeps the first message of a burst and shows it later from the event loop.
    line->setValidator(new StoredTextValidator(
        line, [&window = window, n = c.spec.number](const Unstorable &refused) {
          window.refuseCharacter(n, refused);
        }));
  }

  void entry() {
    auto *edit = new QLineEdit(parentWidget());
    edit->setReadOnly(c.spec.readOnly);
    // Click focus leaves a read-only entry out of the Tab order while its text can still be
    // selected. crossTab() tests the same focus policy, so it skips the entry too.
    if (d.spec.formKeys && c.spec.readOnly) edit->setFocusPolicy(Qt::ClickFocus);
    // Only a text picture limits the typing to its width. A number is judged as a whole when
    // editing ends, by readNumber() in acceptEdit().
    if (c.picture && c.picture->kind() == Picture::Kind::Text)
      edit->setMaxLength(c.picture->width());
    keepToStoredSet(edit);
    const Qt::Alignment fallback =
        c.picture && c.picture->kind() == Picture::Kind::Number ? Qt::AlignRight : Qt::AlignLeft;
    edit->setAlignment(toAlignment(c.spec.justify, fallback) | Qt::AlignVCenter);
    // Qt reports the end of editing even if nothing was typed. acceptEdit() checks the line's
    // modified mark, so merely passing through an entry posts no Accepted.
    QObject::connect(edit, &QLineEdit::editingFinished, edit,
                     [&window = window, &d = d, n = c.spec.number] {
                       if (d.programChanges == 0) window.acceptEdit(n);
                     });
    c.widget = edit;
  }

  void label() {
    auto *label = new QLabel(qs(c.spec.text), parentWidget());
    // Without this QLabel guesses the format, and a text that looks like markup would be drawn as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(toAlignment(c.spec.justify) | Qt::AlignVCenter);
    c.widget = label;
  }

  void check() {
    auto *box = new CheckBox(qs(c.spec.text), parentWidget());
    // clicked comes from the player or from click(), not from setChecked(), so refresh() can tick
    // the box without writing the variable back.
    QObject::connect(box, &QCheckBox::clicked, box,
                     [&window = window, &d = d, n = c.spec.number](bool on) {
                       if (d.programChanges != 0) return;
                       auto &self = d.controls.at(n);
                       if (self.spec.binding) self.spec.binding.set(Decimal(on ? 1 : 0));
                       window.post(EventKind::Accepted, n);
                     });
    c.widget = box;
  }

  void radioGroup() {
    c.group = new QButtonGroup(d.client);
    // A group with natural width and no text has no frame: c.widget stays null and build() returns
    // early for it. The button group still exists, so its radios work the same.
    if (c.spec.at.width != kNatural || !c.spec.text.empty())
      c.widget = new QGroupBox(qs(c.spec.text), parentWidget());
  }

  void radio() {
    auto *radio = new QRadioButton(qs(c.spec.text), parentWidget());
    const int group = c.spec.parent;
    // The group must be declared before its radios. A QButtonGroup is exclusive by default, which
    // is what turns the other radios off when one is chosen.
    d.controls.at(group).group->addButton(radio);
    QObject::connect(radio, &QRadioButton::clicked, radio,
                     [&window = window, &d = d, group, n = c.spec.number] {
                       if (d.programChanges != 0) return;
                       auto &g = d.controls.at(group);
                       // A radio carries its own value but no variable. The binding belongs to the
                       // group, and the event below is posted under the group's number.
                       const Value &chosen = d.controls.at(n).spec.value;
                       if (g.spec.binding) {
                         // Choosing the radio that is on already changes nothing.
                         if (sameValue(g.spec.binding.get(), chosen)) return;
                         g.spec.binding.set(chosen);
                       }
                       window.post(EventKind::Accepted, group);
                     });
    c.widget = radio;
  }

  void combo() {
    auto *box = new QComboBox(parentWidget());
    // Has to come before the calls to lineEdit() below, which returns null for a combo box that is
    // not editable.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const auto &v : c.spec.values)
      box->addItem(qs(v));
    if (c.spec.dropLines > 0) box->setMaxVisibleItems(c.spec.dropLines);
    if (c.picture && c.picture->kind() == Picture::Kind::Text)
      box->lineEdit()->setMaxLength(c.picture->width());
    keepToStoredSet(box->lineEdit());
    const int n = c.spec.number;
    // activated is emitted for a choice by the player, not when the program changes the index or
    // the text.
    QObject::connect(box, &QComboBox::activated, box,
                     [&window = window, &d = d, n, box](int index) {
                       if (d.programChanges != 0) return;
                       auto &self = d.controls.at(n);
                       if (self.spec.binding)
                         self.spec.binding.set(box->itemText(index).toStdString());
                       window.post(EventKind::Accepted, n);
                     });
    // A second mark beside the line's own modified flag. acceptEdit() goes on if either is set and
    // clears both before it reads the text, so one piece of typing is judged once.
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box,
                     [box] { box->setProperty(kTypedProperty, true); });
    QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, box,
                     [&window = window, &d = d, n] {
                       if (d.programChanges == 0) window.acceptEdit(n);
                     });
    c.widget = box;
  }

  void spin() {
    auto *box = new RangeSpinBox(parentWidget());
    box->low = c.spec.range.low;
    box->high = c.spec.range.high;
    // A declared step of 0 or less becomes 1, as a step of 0 would leave the arrows without
    // effect; a step of 5 stays 5.
    box->setSingleStep(std::max(1, c.spec.range.step));
    box->setAlignment(toAlignment(c.spec.justify, Qt::AlignRight));
    const int n = c.spec.number;
    // Stepping posts NewSelection, while a typed number goes through acceptEdit() and ends as
    // Accepted or, outside the range, as Rejected.
    box->onStepped = [&window = window, &d = d, n, box] {
      if (d.programChanges != 0) return;
      auto &self = d.controls.at(n);
      if (self.spec.binding) self.spec.binding.set(Decimal(box->value()));
      window.post(EventKind::NewSelection, n);
    };
    // The box reads what was typed back into its text before it reports the
    // end of editing, which clears the text's modified mark.
    QObject::connect(box->line(), &QLineEdit::textEdited, box,
                     [box] { box->setProperty(kTypedProperty, true); });
    QObject::connect(box, &QAbstractSpinBox::editingFinished, box, [&window = window, &d = d, n] {
      if (d.programChanges == 0) window.acceptEdit(n);
    });
    c.widget = box;
  }

  void sheet() {
    auto *tabs = new SheetWidget(parentWidget());
    // With form keys the tab bar is no stop of its own in the Tab order; crossTab() takes the
    // player from the last control of one tab to the first of the next.
    if (d.spec.formKeys) {
      tabs->setFocusPolicy(Qt::ClickFocus);
      tabs->tabBar()->setFocusPolicy(Qt::ClickFocus);
    }
    const int n = c.spec.number;
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [&window = window, &d = d, n](int) {
      // Runs even while programChanges is above 0, so the visible controls follow the current tab
      // when the program switches it. Only the event is held back.
      window.showTabControls(n);
      if (d.programChanges == 0) window.post(EventKind::TabChange, n);
    });
    c.widget = tabs;
  }

  void tab(int position) {
    auto *tabs = static_cast<QTabWidget *>(d.controls.at(c.spec.parent).widget.data());
    auto *page = new QWidget;
    // Adding the first page makes it current, and Qt reports that as a change. Quiet keeps it from
    // being posted as a TabChange.
    const Window::Impl::Quiet quiet(d);
    const FontSpec &font = c.spec.font;
    // Qt has one font for the whole tab bar, so a tab with its own font sets it for its neighbours
    // as well, and the last such tab wins.
    if (!font.face.empty() || font.points > 0 || font.style)
      tabs->tabBar()->setFont(window.zoomedFont(font));
    // Positions count from 1, and one outside the present tabs means the end. With three tabs, 2
    // inserts at Qt index 1, while 0 or 4 appends.
    if (position <= 0 || position > tabs->count())
      tabs->addTab(page, qs(c.spec.text));
    else
      tabs->insertTab(position - 1, page, qs(c.spec.text));
    // The page stays empty, but crossTab() compares it with the sheet's pages to find which
    // control number a tab index belongs to.
    c.widget = page;
  }

  void list() {
    auto *view = new ListView(parentWidget());
    c.view = view;
    c.model = new ListModel(view);
    c.delegate = new IndentDelegate(view);
    // setModel() gives the view a new selection model, so it must come before the connection to
    // selectionModel() below.
    view->setModel(c.model);
    view->setItemDelegate(c.delegate);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setShowGrid(false);
    view->setWordWrap(false);
    // Tab leaves the list for the next control instead of walking from cell to cell.
    view->setTabKeyNavigation(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setSectionsClickable(false);
    const int n = c.spec.number;
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
                     [&window = window, &d = d, n](const QModelIndex &now, const QModelIndex &) {
                       // The current row turns invalid when the model is reset or emptied; that is
                       // no choice of the player's and is not posted.
                       if (d.programChanges == 0 && now.isValid())
                         window.post(EventKind::NewSelection, n);
                     });
    c.widget = view;
  }

  void frame(ControlKind kind) {
    if (kind == ControlKind::Panel) {
      auto *panel = new QFrame(parentWidget());
      panel->setFrameStyle(QFrame::Panel | (c.spec.isRaised ? QFrame::Raised : QFrame::Sunken));
      // The lit edges are drawn in the light colour, which vanishes on a
      // light window; mid grey keeps all four sides in sight.
      QPalette palette = panel->palette();
      palette.setColor(QPalette::Light, palette.color(QPalette::Mid));
      panel->setPalette(palette);
      c.widget = panel;
    } else if (kind == ControlKind::GroupBox) {
      c.widget = new QGroupBox(qs(c.spec.text), parentWidget());
    } else {
      auto *box = new BoxWidget(parentWidget());
      // BoxWidget paints its own border and fill. That is why build() and applyFont() leave Box
      // out when they put the declared colours into a palette.
      if (c.spec.colour) box->border = toQColor(*c.spec.colour);
      if (c.spec.background) box->fill = toQColor(*c.spec.background);
      c.widget = box;
    }
    // A frame is a sibling of the controls drawn inside it, not their parent. Letting the mouse
    // through keeps it from swallowing clicks meant for what lies beneath.
    c.widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  void progress() {
    auto *bar = new QProgressBar(parentWidget());
    bar->setRange(c.spec.range.low, c.spec.range.high);
    bar->setTextVisible(false);
    c.widget = bar;
  }

  // A strip between the menu bar and the client area.
  void toolBar() {
    auto *strip = new QFrame(d.top);
    strip->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    strip->setFixedHeight(d.units.toPixelsY(c.spec.at.height));
    // Index 0 puts the strip ahead of what the window's layout already holds. The layout sets its
    // position and width, so place() skips tool bars.
    static_cast<QBoxLayout *>(d.top->layout())->insertWidget(0, strip);
    c.widget = strip;
  }

  // An empty area; the procedure fills it (Window::setContent).
  void custom() {
    auto *area = new QWidget(parentWidget());
    auto *fill = new QVBoxLayout(area);
    fill->setContentsMargins(0, 0, 0, 0);
    c.widget = area;
  }

  void image() {
    // Starts without a parent and gets one on either path below: the scroll area takes ownership
    // in setWidget(), or setParent() hands it over.
    auto *view = new PictureView(nullptr);
    c.pictureView = view;
    view->setPicture(c.spec.text);
    if (c.spec.scrollBars) {
      auto *area = new QScrollArea(parentWidget());
      area->setWidget(view);
      area->setAlignment(Qt::AlignCenter);
      area->setBackgroundRole(QPalette::Base);
      // A scroll area that does not resize its widget leaves the size to the widget itself, so the
      // view takes its picture's size here, after setPicture().
      view->resize(view->sizeHint());
      c.widget = area;
    } else {
      view->setParent(parentWidget());
      c.widget = view;
    }
  }
};

// Registers the control, lets ControlBuilder make it, then applies what the kinds share: cursor,
// colours, event filter, font and place. A parent that is looked up by number must have been built
// earlier.
void Window::build(const ControlSpec &spec) {
  // Tested before the map is touched, since operator[] would hand back the existing control and
  // its state would be overwritten.
  if (d_->controls.count(spec.number))
    throw std::logic_error("control " + std::to_string(spec.number) + " exists already in \"" +
                           d_->spec.caption + "\"");
  // References into a std::map stay valid while other controls are added, so c holds throughout
  // the build.
  ControlState &c = d_->controls[spec.number];
  c.spec = spec;
  c.alerts = spec.alerts;
  // Parsed before the builder runs, because entry() and combo() take their length limit, and
  // entry() its alignment, from c.picture.
  if (!spec.picture.empty()) c.picture.emplace(spec.picture);
  ControlBuilder b{*this, *d_, c};
  switch (spec.kind) {
  case ControlKind::Menu:
    b.menu();
    break;
  case ControlKind::Item:
  case ControlKind::Separator:
    b.item();
    break;
  case ControlKind::Button:
    b.button();
    break;
  case ControlKind::Entry:
    b.entry();
    break;
  case ControlKind::Text:
  case ControlKind::Prompt:
    b.label();
    break;
  case ControlKind::Check:
    b.check();
    break;
  case ControlKind::RadioGroup:
    b.radioGroup();
    break;
  case ControlKind::Radio:
    b.radio();
    break;
  case ControlKind::Combo:
    b.combo();
    break;
  case ControlKind::Spin:
    b.spin();
    break;
  case ControlKind::Sheet:
    b.sheet();
    break;
  case ControlKind::Tab:
    b.tab(0);
    break;
  case ControlKind::List:
    b.list();
    break;
  case ControlKind::Panel:
  case ControlKind::Box:
  case ControlKind::GroupBox:
    b.frame(spec.kind);
    break;
  case ControlKind::Progress:
    b.progress();
    break;
  case ControlKind::Image:
    b.image();
    break;
  case ControlKind::ToolBar:
    b.toolBar();
    break;
  case ControlKind::Custom:
    b.custom();
    break;
  }
  // Menus, items, separators and frameless radio groups have no widget to dress or place, and a
  // tab's page is laid out by its sheet. Only an action, where there is one, takes the disabled
  // and hidden states here.
  if (!c.widget || spec.kind == ControlKind::Tab) {
    if (c.action) c.action->setEnabled(!spec.disabled);
    if (c.action && spec.hidden) c.action->setVisible(false);
    return;
  }
  if (spec.kind == ControlKind::Sheet) c.widget->lower(); // tabs stay behind what stands on them
  if (!spec.tip.empty()) c.widget->setToolTip(qs(spec.tip));
  if (!spec.cursor.empty()) widgetOf(c)->setCursor(programCursor(spec.cursor));
  if (spec.background && spec.kind != ControlKind::Box) {
    // With scroll bars the area around the picture takes the colour, otherwise the picture itself.
    // Both Window and Base are set because widgets differ in which of the two they fill their
    // background with.
    QWidget *filled = c.spec.scrollBars ? c.widget.data() : widgetOf(c);
    QPalette palette = filled->palette();
    palette.setColor(QPalette::Window, toQColor(*spec.background));
    palette.setColor(QPalette::Base, toQColor(*spec.background));
    filled->setPalette(palette);
    filled->setAutoFillBackground(true);
  }
  c.widget->setEnabled(!spec.disabled);
  // A list receives its mouse events on its viewport and a scrolled picture on the view inside the
  // area, so these are watched under the same number. An image without scroll bars turns up twice,
  // which changes nothing: Qt keeps one installation per filter.
  for (QWidget *w : {c.widget.data(), c.view ? c.view->viewport() : nullptr,
                     static_cast<QWidget *>(c.pictureView)}) {
    if (!w) continue;
    w->installEventFilter(d_->top);
    d_->watched[w] = spec.number;
  }
  // The font goes first because place() measures natural sizes with it.
  applyFont(c);
  place(c);
  if (spec.kind == ControlKind::List && !spec.format.empty())
    setListFormat(spec.number, spec.format);
}

void Window::applyFont(ControlState &c) {
  if (!c.widget) return;
  if (c.spec.kind == ControlKind::Tab) {
    // A tab with a font of its own gives it to its sheet's tab bar.
    const FontSpec &font = c.spec.font;
    if (!font.face.empty() || font.points > 0 || font.style)
      if (auto *tabs = qobject_cast<QTabWidget *>(d_->controls.at(c.spec.parent).widget.data()))
        tabs->tabBar()->setFont(zoomedFont(font));
    return;
  }
  c.widget->setFont(zoomedFont(c.spec.font));
  // Three roles are set because kinds draw their text with different ones: labels with WindowText,
  // entries and lists with Text, buttons with ButtonText.
  if (c.spec.colour && c.spec.kind != ControlKind::Box) {
    QPalette palette = c.widget->palette();
    const QColor colour = toQColor(*c.spec.colour);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    c.widget->setPalette(palette);
  }
  if (auto *tool = qobject_cast<QToolButton *>(c.widget.data())) fitIcon(c, tool);
  if (c.view) {
    // The view's font is already zoomed, so rows grow with it: a font 16 pixels high gives rows of
    // 18.
    const QFontMetrics metrics(c.view->font());
    c.view->setRowHeight(metrics.height() + 2);
  }
}

QFont Window::zoomedFont(const FontSpec &spec) const {
  FontSpec font = mergedFont(spec, d_->spec.font);
  // Scaled after the merge, so the zoom applies to whichever size the merge yields: 8 points at
  // zoom 1.5 become 12.
  font.points *= d_->zoom;
  return mappedFont(font);
}

void Window::fitIcon(ControlState &c, QToolButton *tool) {
  const QRect px = d_->units.toPixels(c.spec.at);
  if (px.width() <= 0 || px.height() <= 0) {
    // A button of natural size shows its icon at the icon's own size.
    const QSize own = programImageSize(c.spec.icon);
    // An image without a valid size counts as 32 by 32, which at zoom 1.5 gives an icon of 48 by
    // 48.
    tool->setIconSize((QSizeF(own.isValid() ? own : QSize(32, 32)) * d_->zoom).toSize());
    return;
  }
  const int textHeight = c.spec.text.empty() ? 0 : QFontMetrics(tool->font()).height() + 2;
  // The icon is the largest square that leaves 8 pixels each way and room for the text line, but
  // at least 8. On a button of 80 by 60 without text that is min(72, 52) = 52; with a font 16
  // high, textHeight is 18 and the side is min(72, 34) = 34.
  const int side = std::max(8, std::min(px.width() - 8, px.height() - textHeight - 8));
  tool->setIconSize(QSize(side, side));
}

void Window::place(ControlState &c) {
  if (!c.widget || c.spec.kind == ControlKind::Tab || c.spec.kind == ControlKind::ToolBar) return;
  QRect px = d_->units.toPixels(c.spec.at);
  // The origin shifts the layout within the client area. A button on a tool bar is placed relative
  // to its strip and must not be shifted.
  if (c.widget->parentWidget() == d_->client) px.translate(d_->origin);
  // Measuring is dear (a label lays its text out for it), and a control of
  // fixed size needs no measure; a button is measured still, as its size at
  // zoom 1 bounds it at smaller zooms.
  if (!c.naturalWidth() && !c.naturalHeight() &&
      !qobject_cast<QAbstractButton *>(c.widget.data())) {
    c.widget->setGeometry(px);
    return;
  }
  QSize natural = c.widget->sizeHint();
  if (c.spec.kind == ControlKind::Text && c.picture) {
    // A value keeps the width of its picture so its justification holds.
    const QFontMetrics metrics(c.widget->font());
    // A picture 6 wide with zeros of 7 pixels asks for 42, so a value measuring 20 still gets 42
    // and a longer one keeps its own width.
    natural.setWidth(
        std::max(natural.width(), metrics.horizontalAdvance(QString(c.picture->width(), '0'))));
  }
  if (c.spec.kind == ControlKind::RadioGroup && !c.spec.text.empty())
    natural = c.widget->sizeHint();
  // A flat button draws no bevel, so it needs no room for one: its text
  // line and a little air, as tall as a text of its font.
  if (c.spec.isFlat && c.spec.icon.empty())
    natural.setHeight(QFontMetrics(c.widget->font()).height() + 4);
  // A button's frame and the style's least width do not shrink with a
  // smaller zoom, so there it keeps the proportions it has at zoom 1 and
  // stays clear of its neighbours.
  if (qobject_cast<QAbstractButton *>(c.widget.data())) {
    // The size at zoom 1 is remembered as the bound for smaller zooms: 80 by 24 allows at most 40
    // by 12 at zoom 0.5. A button not yet placed at zoom 1 has no valid bound and keeps its
    // measured size.
    if (d_->zoom == 1)
      c.designNatural = natural;
    else if (d_->zoom < 1 && c.designNatural.isValid())
      natural = natural.boundedTo((QSizeF(c.designNatural) * d_->zoom).toSize());
  }
  // Width and height are decided separately, so a control may have a declared width and a natural
  // height.
  px.setWidth(c.naturalWidth() ? natural.width() : px.width());
  px.setHeight(c.naturalHeight() ? natural.height() : px.height());
  c.widget->setGeometry(px);
  if (auto *tool = qobject_cast<QToolButton *>(c.widget.data())) fitIcon(c, tool);
}

// Copies the bound variable into the widget, the opposite way to acceptEdit(). A control without a
// binding keeps what it shows, and a list reloads from its model's source instead.
void Window::refresh(ControlState &c) {
  // Setting a value makes some widgets emit the signals they emit for the player. Quiet counts, so
  // it may nest inside another one held by the caller.
  const Impl::Quiet quiet(*d_);
  const Binding &binding = c.spec.binding;
  switch (c.spec.kind) {
  case ControlKind::Item:
    if (binding && c.action) c.action->setChecked(!binding.number().isZero());
    break;
  case ControlKind::Entry:
    if (binding) {
      auto *edit = static_cast<QLineEdit *>(c.widget.data());
      edit->setText(qs(withoutBlanks(shownText(c))));
      // acceptEdit() ignores a line that is not modified, so text put here by the program is not
      // read back as typing.
      edit->setModified(false);
    }
    break;
  case ControlKind::Text:
    if (binding) {
      static_cast<QLabel *>(c.widget.data())->setText(qs(withoutBlanks(shownText(c))));
      // A new text may need another size, so a label with a natural side is measured and placed
      // again.
      if (c.naturalWidth() || c.naturalHeight()) place(c);
    }
    break;
  case ControlKind::Check:
    if (binding) static_cast<QCheckBox *>(c.widget.data())->setChecked(!binding.number().isZero());
    break;
  case ControlKind::RadioGroup:
    if (binding) setValue(c.spec.number, binding.get());
    break;
  case ControlKind::Combo:
    if (binding)
      static_cast<QComboBox *>(c.widget.data())->setEditText(qs(withoutBlanks(shownText(c))));
    break;
  case ControlKind::Spin:
    if (binding)
      static_cast<QSpinBox *>(c.widget.data())
          ->setValue(static_cast<int>(binding.number().wholePart()));
    break;
  // QProgressBar ignores a value outside its range and would keep the old bar. Clamped, 130 in a
  // range of 0 to 100 shows as 100.
  case ControlKind::Progress:
    if (binding)
      static_cast<QProgressBar *>(c.widget.data())
          ->setValue(std::clamp(static_cast<int>(binding.number().wholePart()), c.spec.range.low,
                                c.spec.range.high));
    break;
  case ControlKind::List:
    if (c.model->source()) {
      // The row is read before the reload, which may disturb the selection, and chosen again
      // afterwards. Rows count from 1, so a result of 0 becomes the first row.
      const std::size_t row = selectedRow(c.spec.number);
      c.model->reload();
      fitColumns(c);
      select(c.spec.number, std::max<std::size_t>(row, 1));
    }
    break;
  default:
    break;
  }
}

// Adds a tab at run time without going through build(), so it makes its own spec and its own check
// for a number in use. Callers follow it with showTabControls().
void Window::addTab(int sheet, int number, const std::string &text, int position) {
  ControlSpec spec;
  spec.kind = ControlKind::Tab;
  spec.number = number;
  spec.parent = sheet;
  spec.text = text;
  if (d_->controls.count(number))
    throw std::logic_error("control " + std::to_string(number) + " exists already");
  ControlState &c = d_->controls[number];
  // Has to be stored before tab() runs, which reads the parent sheet, the text and the font from
  // c.spec.
  c.spec = spec;
  ControlBuilder{*this, *d_, c}.tab(position);
}

void Window::createTab(int sheet, int number, const std::string &text, int position) {
  addTab(sheet, number, text, position);
  showTabControls(sheet);
}

void Window::createTabs(int sheet, const std::vector<std::pair<int, std::string>> &tabs) {
  // The number must be that of a sheet, as the cast is unchecked. The additions run inside one
  // changeMany() call, and position 0 appends each, so the tabs stand in the order of the vector.
  static_cast<SheetWidget *>(state(sheet).widget.data())->changeMany([&] {
    for (const auto &[number, text] : tabs)
      addTab(sheet, number, text, 0);
  });
  showTabControls(sheet);
}

// Makes the file-local sameValue() available as a member, so that values compared elsewhere match
// by the same rule as a click on a radio.
bool Window::matchesValue(const Value &a, const Value &b) {
  return sameValue(a, b);
}

} // namespace rl::ui
