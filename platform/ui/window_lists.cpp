// Lists, sheets, pictures, and controls created and destroyed at run time.
#include "platform/ui/window_impl.h"

#include <QAction>
#include <QButtonGroup>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rl::ui {

// --- lists

void Window::setListSource(int list, const ListSource *source) {
  // select opens a second Quiet while this one is alive, so Quiet has to bear nesting.
  const Impl::Quiet quiet(*d_);
  ControlState &c = state(list);
  if (!c.model) throw std::invalid_argument("control " + std::to_string(list) + " is not a list");
  c.model->setSource(source);
  // Runs once the model has its source, because the widths are measured from the texts.
  fitColumns(c);
  // An empty list is no special case here: select clears the selection when there are no rows.
  select(list, 1);
}

void Window::setListFormat(int list, const std::string &format) {
  const Impl::Quiet quiet(*d_);
  ControlState &c = state(list);
  if (!c.model) throw std::invalid_argument("control " + std::to_string(list) + " is not a list");
  // Read before the columns change, so the same row can be selected again at the end; 0 means
  // there is none to restore.
  const std::size_t row = selectedRow(list);
  // fitColumns parses the format from the spec, so the new one has to be stored before it runs.
  c.spec.format = format;
  const auto columns = parseListFormat(format);
  // One column with a heading is enough to show the header for the whole list.
  bool headings = false;
  for (const auto &column : columns)
    headings = headings || !column.heading.empty();
  c.model->setColumns(columns);
  fitColumns(c);
  c.view->horizontalHeader()->setVisible(headings);
  if (row > 0) select(list, row);
}

// Each column is as wide as its format says; a column whose texts (or
// heading) need more takes it from the room the list has left over at its
// right, so "Championship" is not cut while the list stands half empty.
// Measuring the texts lays out every row in view, so a new zoom (a resize)
// scales what was measured last instead: text widths follow the font's size.
void Window::fitColumns(ControlState &c, bool measure) {
  const auto columns = parseListFormat(c.spec.format);
  // Indents are in pixels and change with the zoom, so they are rebuilt on each call, and before
  // the measuring below, which adds them to the text widths.
  c.delegate->indents.clear();
  for (const auto &column : columns)
    c.delegate->indents.push_back(d_->units.toPixelsX(column.indent));
  // The scroll bar's width is set aside whether or not the bar shows. A view 400 wide with a frame
  // of 1 and a bar of 16 leaves 382; columns of 100 and 150 leave a room of 132. A negative room
  // means the format alone overfills the list, and no column is widened.
  int room =
      c.view->width() - 2 * c.view->frameWidth() - c.view->verticalScrollBar()->sizeHint().width();
  for (const auto &column : columns)
    room -= d_->units.toPixelsX(column.width);
  // Texts changed: measure again, now or when there is room to give.
  if (measure) c.columnNeeds.clear();
  // Without room nothing is measured and the needs stay as they are; a size that differs from the
  // column count makes a later call with room measure. So whenever room is positive, columnNeeds
  // has an entry for each column below.
  const bool measured = room > 0 && c.columnNeeds.size() != columns.size();
  if (measured) {
    c.columnNeeds.clear();
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const int n = static_cast<int>(i);
      const int needs = std::max(c.view->textWidth(n) + c.delegate->indents[i],
                                 c.view->horizontalHeader()->sectionSizeHint(n));
      // Kept as at zoom 1, so another zoom needs a multiplication and no new layout: 120 pixels at
      // zoom 1.5 are stored as 80 and count as 160 at zoom 2, plus the rounding pixel.
      c.columnNeeds.push_back(needs / d_->zoom);
    }
  }
  std::vector<int> widths;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    int width = d_->units.toPixelsX(columns[i].width);
    if (room > 0) {
      // A pixel more for the rounding of a scaled text's width.
      const int needs = int(std::ceil(c.columnNeeds[i] * d_->zoom)) + (measured ? 0 : 1);
      // A column never gets less than its format width, and columns further left are served first.
      // With a room of 30, a column of 100 needing 120 takes 20; the next, 60 wide and needing 90,
      // gets the last 10.
      const int more = std::clamp(needs - width, 0, room);
      width += more;
      room -= more;
    }
    widths.push_back(width);
  }
  c.view->setColumnWidths(widths);
}

std::string Window::listFormat(int list) const {
  return state(list).spec.format;
}

// Counts from 1, with 0 for no current row or a control without a view. It reads the current
// index, which select moves together with the selection.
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
    // clear() drops the current index too, so selectedRow returns 0 afterwards; clearing the
    // selection alone would leave it on the old row.
    c.view->selectionModel()->clear();
    return;
  }
  // Both row and count are at least 1 here, so r stays within the model: row 9 of 5 becomes index
  // 4, the last row.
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
  // A row outside 1 to rowCount gives an empty vector, not an exception. The row goes on to cell
  // still counted from 1, while columns count from 0.
  if (!c.model || row < 1 || row > rowCount(list)) return cells;
  for (int column = 0; column < c.model->columnCount(); ++column)
    cells.push_back(c.model->cell(row, column));
  return cells;
}

// A column without a heading adds an empty string, so positions in the result match the column
// numbers.
std::vector<std::string> Window::headings(int list) const {
  std::vector<std::string> all;
  for (const auto &column : state(list).model->columns())
    all.push_back(column.heading);
  return all;
}

// --- sheets

int Window::tabAt(int sheet, int position) const {
  // Positions count from 1. QTabWidget returns null for an index out of range, which ends as 0,
  // the answer for no tab.
  auto *tabs = static_cast<QTabWidget *>(state(sheet).widget.data());
  QWidget *page = tabs->widget(position - 1);
  if (!page) return 0;
  // The page is matched by its widget and not by its place, so the answer holds after tabs before
  // it are removed.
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
  // With scroll bars the picture view takes its own size inside the control, so that a picture
  // larger than the control can be scrolled.
  if (c.spec.scrollBars) c.pictureView->resize(c.pictureView->sizeHint());
  place(c);
}

// Works as setPicture does but leaves the spec's text as it was.
void Window::setPictureSource(int image, const PictureSource *source) {
  ControlState &c = state(image);
  c.pictureView->setSource(source);
  if (c.spec.scrollBars) c.pictureView->resize(c.pictureView->sizeHint());
  place(c);
}

std::string Window::picture(int image) const {
  return state(image).pictureView->pictureName();
}

Rect Window::naturalSize(int image) const {
  const QSize size = state(image).pictureView->naturalSize();
  if (!size.isValid()) return {0, 0, 0, 0};
  // In the layout's own units: a picture takes the same part of the layout
  // at any zoom, drawn that much larger.
  return {0, 0, d_->designUnits.toUnitsX(size.width()), d_->designUnits.toUnitsY(size.height())};
}

// Takes layout units and scales them by the window's current units, whereas naturalSize converts
// by the design units; a size read there and set here therefore grows with the zoom.
void Window::setPictureSize(int image, int width, int height) {
  ControlState &c = state(image);
  const QSize size(d_->units.toPixelsX(width), d_->units.toPixelsY(height));
  c.pictureView->setDrawSize(size);
  if (c.spec.scrollBars) c.pictureView->resize(size);
}

void Window::setScrollBars(int image, bool horizontal, bool vertical) {
  auto *area = qobject_cast<QScrollArea *>(state(image).widget.data());
  if (!area) throw std::invalid_argument("control " + std::to_string(image) + " does not scroll");
  // A bar that is switched on still appears only when the content is larger than the area.
  area->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  area->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// --- custom controls

void Window::setContent(int custom, QWidget *content) {
  // The area owns its content: the widget it held is deleted, so content must not be the one
  // already inside. takeAt merely detaches the layout item, and the item does not own its widget,
  // hence the two deletes.
  QWidget *area = state(custom).widget;
  QLayout *fill = area->layout();
  while (QLayoutItem *old = fill->takeAt(0)) {
    delete old->widget();
    delete old;
  }
  fill->addWidget(content);
}

QWidget *Window::content(int custom) const {
  QLayoutItem *item = state(custom).widget->layout()->itemAt(0);
  return item ? item->widget() : nullptr;
}

// --- run-time controls

void Window::create(const ControlSpec &spec) {
  // Tabs go to createTab and skip the steps below.
  if (spec.kind == ControlKind::Tab) return createTab(spec.parent, spec.number, spec.text);
  build(spec);
  ControlState &c = state(spec.number);
  // Puts the new control above siblings made earlier. A control may have no widget, such as one
  // that is an action.
  if (c.widget) c.widget->raise();
  // The new control may belong to a tab that is not selected, or to a hidden group.
  applyVisibility(c);
  refresh(c);
}

void Window::destroyTabs(int sheet, const std::vector<int> &tabs) {
  if (tabs.empty()) return;
  static_cast<SheetWidget *>(state(sheet).widget.data())->changeMany([&] {
    for (const int tab : tabs)
      destroy(tab);
  });
}

// Destroys the controls held by this one first, at any depth, then the control itself. Their
// numbers are collected beforehand because each recursive call erases from the map being walked.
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
    // Copied because the erase below ends c, and the sheet's number is still needed after it.
    const int sheet = c.spec.parent;
    // removeTab takes the page out of the sheet without deleting it, so the delete follows.
    tabs->removeTab(tabs->indexOf(c.widget));
    delete c.widget.data();
    d_->controls.erase(control);
    // Removing the selected tab makes another one current, whose controls now have to show.
    showTabControls(sheet);
    return;
  }
  // More than one entry can carry this control's number, so the whole container is swept; erase
  // hands back the next iterator to go on from.
  for (auto it = d_->watched.begin(); it != d_->watched.end();)
    it = it->second == control ? d_->watched.erase(it) : std::next(it);
  delete c.widget.data();
  // A QMenu deletes its own menuAction, so with a menu present only the menu is deleted.
  if (c.menu)
    delete c.menu.data();
  else if (c.action)
    delete c.action.data();
  delete c.group;
  // Comes last, since c refers to the entry that is erased here.
  d_->controls.erase(control);
}

} // namespace rl::ui
