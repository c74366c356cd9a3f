// The runtime's own widgets: top-level window, picture, box, spin box, list model.
#include "platform/ui/widgets.h"

#include "platform/ui/icons.h"
#include "platform/ui/stored_text.h"
#include "platform/ui/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace rl::ui {

Qt::Alignment toAlignment(Justify justify, Qt::Alignment fallback) {
  switch (justify) {
  case Justify::Left:
    return Qt::AlignLeft;
  case Justify::Right:
    return Qt::AlignRight;
  case Justify::Centre:
    return Qt::AlignHCenter;
  case Justify::Default:
    break;
  }
  return fallback;
}

namespace {
const std::pair<Key, Qt::Key> kKeys[] = {
    {Key::Insert, Qt::Key_Insert}, {Key::Delete, Qt::Key_Delete},     {Key::Enter, Qt::Key_Return},
    {Key::PageUp, Qt::Key_PageUp}, {Key::PageDown, Qt::Key_PageDown}, {Key::Home, Qt::Key_Home},
    {Key::End, Qt::Key_End},       {Key::Escape, Qt::Key_Escape},
};
} // namespace

QLineEdit *textLineOf(QWidget *widget) {
  if (auto *edit = qobject_cast<QLineEdit *>(widget)) return edit;
  if (auto *combo = qobject_cast<QComboBox *>(widget)) return combo->lineEdit();
  if (auto *spin = dynamic_cast<RangeSpinBox *>(widget)) return spin->line();
  return nullptr;
}

Qt::Key toQtKey(Key key) {
  for (const auto &[ours, qt] : kKeys)
    if (ours == key) return qt;
  return Qt::Key_unknown;
}

Key fromQtKey(int qtKey) {
  if (qtKey == Qt::Key_Enter) return Key::Enter; // the keypad's
  for (const auto &[ours, qt] : kKeys)
    if (qt == qtKey) return ours;
  return Key::None;
}

Key mouseActionOf(const QEvent *event) {
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return Key::None;
  const auto button = static_cast<const QMouseEvent *>(event)->button();
  if (button == Qt::RightButton) return Key::MouseRight; // a second right click is one too
  if (button != Qt::LeftButton) return Key::None;
  return type == QEvent::MouseButtonPress ? Key::MouseLeft : Key::MouseDouble;
}

WindowWidget::WindowWidget(Window &window) : window_(window) {}

void WindowWidget::closeEvent(QCloseEvent *event) {
  event->ignore();
  window_.playerCloses();
}

void WindowWidget::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    window_.playerEscapes();
    return event->accept();
  }
  // Ctrl+Tab and Ctrl+Shift+Tab switch the tabs of the window's sheet from
  // anywhere in the window, as they do from within the sheet: the sheet
  // itself moves on, wrapping round, and reports the change as a click would.
  const bool tabKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
  if (tabKey && (event->modifiers() & Qt::ControlModifier)) {
    // Only a sheet that takes the key: one that refuses it would hand it
    // back up to this window.
    auto *sheet = findChild<QTabWidget *>();
    if (sheet && sheet->isEnabled() && sheet->isVisible() && sheet->count() > 1) {
      QCoreApplication::sendEvent(sheet, event);
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

int ListView::textWidth(int column) {
  const int rowHeight = std::max(1, verticalHeader()->defaultSectionSize());
  const int rows = viewport()->height() / rowHeight + 1;
  horizontalHeader()->setResizeContentsPrecision(rows);
  // Qt measures the rows from the top one in view down to the last one in
  // view (or to the last row, when the view is hidden or not filled), at
  // most `rows` of them, and makes up the rest from the rows on either side.
  // Those texts, with the font, name what is measured: the list is fitted
  // again at every redisplay, mostly over the same texts, and measuring
  // them means laying out each one.
  const int count = model() ? model()->rowCount() : 0;
  const int top = std::max(0, rowAt(0));
  int bottom = rowAt(viewport()->height());
  if (!isVisible() || bottom < 0) bottom = count - 1;
  const int inView = std::clamp(bottom - top + 1, 0, rows);
  const int aside = rows - inView;
  QString measured = font().key() + QChar(0x1F) + QString::number(rows);
  for (int row = std::max(0, top - aside); row < std::min(count, top + inView + aside); ++row) {
    measured += QChar('\n');
    measured += model()->index(row, column).data().toString();
  }
  if (column >= static_cast<int>(measuredWidths_.size()))
    measuredWidths_.resize(column + 1, {QString(), -1});
  auto &[texts, width] = measuredWidths_[static_cast<std::size_t>(column)];
  if (width < 0 || texts != measured) {
    texts = std::move(measured);
    width = sizeHintForColumn(column);
  }
  return width;
}

void ListView::setRowHeight(int height) {
  if (verticalHeader()->defaultSectionSize() == height) return;
  {
    const QSignalBlocker quiet(verticalHeader());
    verticalHeader()->setDefaultSectionSize(height);
  }
  updateGeometries();
  viewport()->update();
}

void ListView::setColumnWidths(const std::vector<int> &widths) {
  {
    const QSignalBlocker quiet(horizontalHeader());
    for (std::size_t i = 0; i < widths.size(); ++i)
      setColumnWidth(static_cast<int>(i), widths[i]);
  }
  updateGeometries();
  viewport()->update();
}

bool ListView::event(QEvent *event) {
  const bool handled = QTableView::event(event);
  // Qt lays the rows out for a new font after the next drawing, which the
  // list would then draw once more: laid out now, it is drawn once.
  if (event->type() == QEvent::FontChange) doItemsLayout();
  return handled;
}

QModelIndex ListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (action == MoveHome || action == MoveEnd) modifiers |= Qt::ControlModifier;
  return QTableView::moveCursor(action, modifiers);
}

void WindowWidget::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  if (onResized) onResized();
}

bool WindowWidget::eventFilter(QObject *watched, QEvent *event) {
  return window_.filterEvent(watched, event) || QDialog::eventFilter(watched, event);
}

void PictureView::setPicture(const std::string &nameOrPath) {
  name_ = nameOrPath;
  const auto blank = nameOrPath.find_first_not_of(' ') == std::string::npos;
  programImage_ = !source_ && !blank && !programImagePath(nameOrPath).isEmpty();
  file_ = blank || programImage_ || source_ ? pictures::PictureFile()
                                            : pictures::PictureFile(qs(nameOrPath));
  drawnProgramImage_ = QPixmap();
  decoded_ = QImage();
  decodedFor_ = QSize();
  decodingFor_ = QSize();
  ++pictureCount_;
  decoder_.clear(); // a decode not yet begun is no longer wanted
  updateGeometry();
  update();
}

PictureView::~PictureView() {
  if (source_) std::erase(source_->views_, this);
}

void PictureView::setSource(const PictureSource *source) {
  if (source_) std::erase(source_->views_, this);
  source_ = source;
  if (source_) source_->views_.push_back(this);
  setPicture(name_);
}

PictureSource::~PictureSource() {
  for (PictureView *view : std::vector(views_)) {
    view->setPicture({});
    view->setSource(nullptr);
  }
}

void PictureSource::changed(const std::string &name) const {
  for (PictureView *view : views_)
    if (view->pictureName() == name) view->update();
}

QSize PictureView::naturalSize() const {
  if (source_)
    return name_.find_first_not_of(' ') == std::string::npos ? QSize()
                                                             : source_->naturalSize(name_);
  if (programImage_) return programImageSize(name_);
  return file_.isNull() ? QSize() : file_.naturalSize();
}

QSize PictureView::sizeHint() const {
  if (drawSize_.isValid()) return drawSize_;
  const QSize natural = naturalSize();
  return natural.isValid() ? (QSizeF(natural) * zoom_).toSize() : QSize(0, 0);
}

void PictureView::paintEvent(QPaintEvent *) {
  QSize target = drawSize_;
  if (source_ && target.isValid()) {
    // Drawn at the size asked for: no need to measure it, which for a
    // source's picture may mean reading it.
    if (name_.find_first_not_of(' ') == std::string::npos) return;
  } else {
    const QSize natural = naturalSize();
    if (!natural.isValid() || natural.isEmpty()) return;
    if (!target.isValid()) target = (QSizeF(natural) * zoom_).toSize();
    if (!drawSize_.isValid() && (target.width() > width() || target.height() > height()))
      target = natural.scaled(size(), Qt::KeepAspectRatio);
  }
  const QRect area(QPoint((width() - target.width()) / 2, (height() - target.height()) / 2),
                   target);
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (source_) {
    source_->draw(painter, name_, area);
    return;
  }
  if (programImage_) {
    if (drawnProgramImage_.size() != target) drawnProgramImage_ = programPixmap(name_, target);
    painter.drawPixmap(area, drawnProgramImage_);
    return;
  }
  const QSize pixels = (QSizeF(target) * devicePixelRatioF()).toSize();
  if (decodedFor_ != pixels) {
    if (file_.decodesSlowly()) {
      decodeInWorker(pixels);
      if (decoded_.isNull()) return;
    } else {
      decoded_ = file_.image(pixels);
      decodedFor_ = pixels;
    }
  }
  painter.drawImage(area, decoded_);
}

void PictureView::decodeInWorker(QSize pixels) {
  if (decodingFor_ == pixels) return;
  decodingFor_ = pixels;
  decoder_.clear();
  decoder_.start([this, file = file_, pixels, picture = pictureCount_] {
    QImage image = file.image(pixels);
    QMetaObject::invokeMethod(
        this,
        [this, pixels, picture, image = std::move(image)] {
          if (picture != pictureCount_ || pixels != decodingFor_) return;
          decoded_ = image;
          decodedFor_ = pixels;
          decodingFor_ = QSize();
          update();
        },
        Qt::QueuedConnection);
  });
}

void BoxWidget::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  if (fill) painter.fillRect(rect(), *fill);
  painter.setPen(border);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

class SheetWidget::TabRow : public QTabBar {
public:
  using QTabBar::QTabBar;
  // While remembering, a text is measured once; afterwards the row is
  // measured and laid out afresh, as a change of font would have it.
  void remember(bool on) {
    remembering_ = on;
    sizes_.clear();
    if (on) return;
    QEvent measureAgain(QEvent::FontChange);
    changeEvent(&measureAgain);
  }

protected:
  QSize tabSizeHint(int index) const override {
    if (!remembering_) return QTabBar::tabSizeHint(index);
    const QString text = tabText(index); // the shortened text while the minimum is measured
    auto size = sizes_.constFind(text);
    if (size == sizes_.constEnd()) size = sizes_.insert(text, QTabBar::tabSizeHint(index));
    return *size;
  }

private:
  bool remembering_ = false;
  mutable QHash<QString, QSize> sizes_;
};

SheetWidget::SheetWidget(QWidget *parent) : QTabWidget(parent), row_(new TabRow(this)) {
  // As QTabWidget's own row: the pane's frame is the line under the tabs, and
  // style sheets find the row by its name.
  row_->setDrawBase(false);
  row_->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
  setTabBar(row_);
}

void SheetWidget::changeMany(const std::function<void()> &change) {
  struct Remembering {
    TabRow *row;
    explicit Remembering(TabRow *r) : row(r) { row->remember(true); }
    ~Remembering() { row->remember(false); }
  } remembering(row_);
  change();
}

RangeSpinBox::RangeSpinBox(QWidget *parent) : QSpinBox(parent) {
  // Typing may go past the range so that the window can reject it.
  setRange(-999'999'999, 999'999'999);
  setKeyboardTracking(false);
}

void RangeSpinBox::stepBy(int steps) {
  const int next = std::clamp(value() + steps * singleStep(), low, high);
  if (next == value()) return;
  setValue(next);
  if (onStepped) onStepped();
}

QAbstractSpinBox::StepEnabled RangeSpinBox::stepEnabled() const {
  StepEnabled enabled = StepNone;
  if (value() < high) enabled |= StepUpEnabled;
  if (value() > low) enabled |= StepDownEnabled;
  return enabled;
}

void ListModel::setColumns(std::vector<ListColumn> columns) {
  beginResetModel();
  columns_ = std::move(columns);
  endResetModel();
}

void ListModel::setSource(const ListSource *source) {
  beginResetModel();
  source_ = source;
  endResetModel();
}

void ListModel::reload() {
  beginResetModel();
  endResetModel();
}

std::string ListModel::cell(std::size_t row, int column) const {
  return cellText(columns_.at(static_cast<std::size_t>(column)), *source_, row);
}

int ListModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() || !source_ ? 0 : static_cast<int>(source_->rowCount());
}

int ListModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ListModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || !source_) return {};
  const auto &column = columns_[static_cast<std::size_t>(index.column())];
  if (role == Qt::DisplayRole)
    return QString::fromStdString(cell(static_cast<std::size_t>(index.row()) + 1, index.column()));
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(toAlignment(column.justify) | Qt::AlignVCenter);
  return {};
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(columns_.size()))
    return {};
  const auto &column = columns_[static_cast<std::size_t>(section)];
  if (role == Qt::DisplayRole) return QString::fromStdString(column.heading);
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(toAlignment(column.headingJustify) | Qt::AlignVCenter);
  return {};
}

void IndentDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const {
  const auto column = static_cast<std::size_t>(index.column());
  const int indent = column < indents.size() ? indents[column] : 0;
  if (indent == 0) return QStyledItemDelegate::paint(painter, option, index);
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  QStyle *style = item.widget ? item.widget->style() : QApplication::style();
  const QString text = item.text;
  item.text.clear();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
  item.text = text;
  item.rect.adjust(indent, 0, 0, 0);
  item.state &= ~QStyle::State_HasFocus;
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
}

QValidator::State StoredTextValidator::validate(QString &input, int &) const {
  const Windows1252 stored = toStoredText(input);
  if (stored) return Acceptable;
  refused_(*stored.refused);
  return Invalid;
}

} // namespace rl::ui
