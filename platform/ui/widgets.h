#pragma once
// Widgets the window runtime builds its controls from where Qt has no exact
// counterpart: the top-level window, a picture drawn centred, a box, a spin
// box whose range is checked after typing, a list model over a ListSource.
#include "platform/charset.h"
#include "platform/picturefiles/picture_file.h"
#include "platform/ui/event.h"
#include "platform/ui/list_format.h"
#include "platform/ui/picture_source.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QThreadPool>
#include <QValidator>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rl::ui {

class Window;

// The top-level widget of every window. Closing it through the title bar or
// system menu, or Escape, reports a close request instead of closing.
class WindowWidget : public QDialog {
public:
  explicit WindowWidget(Window &window);
  std::function<void()> onResized;

protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  Window &window_;
};

// A picture drawn centred: at the size asked for, else at its natural size,
// shrunk to fit when the control is smaller. A picture file is decoded, and a
// program image drawn from its vectors, at the size it is drawn, again only
// when that size changes. A large one is
// decoded by a worker thread so that the window answers meanwhile: the view
// stays empty (or shows the picture at its former size) until it is there.
class PictureView : public QWidget {
public:
  explicit PictureView(QWidget *parent) : QWidget(parent) { decoder_.setMaxThreadCount(1); }
  ~PictureView() override;
  // A program image name or a file path; blank clears the picture.
  void setPicture(const std::string &nameOrPath);
  // Pictures from this source instead (not owned); nullptr: names and paths again.
  void setSource(const PictureSource *source);
  const std::string &pictureName() const { return name_; }
  QSize naturalSize() const; // pixels; empty without a picture
  void setDrawSize(QSize size) {
    drawSize_ = size;
    update();
  }
  // Without a draw size, the picture is drawn this much larger than its
  // natural size (its window's zoom).
  void setZoom(double zoom) {
    zoom_ = zoom;
    updateGeometry();
    update();
  }
  QSize sizeHint() const override;
  // A decode by the worker thread is under way.
  bool decoding() const { return decodingFor_.isValid(); }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  std::string name_;
  double zoom_ = 1;
  const PictureSource *source_ = nullptr;
  bool programImage_ = false;
  pictures::PictureFile file_;
  QPixmap drawnProgramImage_; // the program image as drawn at the size last drawn
  QImage decoded_;            // file_ as decoded for the size last drawn
  QSize decodedFor_;          // that size, in device pixels
  QSize drawSize_;
  // The worker's decode: for which size, and of which picture set (a result
  // for a picture since replaced is dropped).
  void decodeInWorker(QSize pixels);
  QSize decodingFor_;
  int pictureCount_ = 0;
  QThreadPool decoder_; // last: waits for a running decode before the rest goes
};

// A rectangle with a border colour and an optional fill.
class BoxWidget : public QWidget {
public:
  explicit BoxWidget(QWidget *parent) : QWidget(parent) {}
  QColor border = Qt::black;
  std::optional<QColor> fill;

protected:
  void paintEvent(QPaintEvent *event) override;
};

// A check box ticked by a click anywhere on its control's area, not only on
// its square and its text: a box of the layouts' size without a text is
// mostly empty space around its square.
class CheckBox : public QCheckBox {
public:
  using QCheckBox::QCheckBox;

protected:
  bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

// Arrows stay within the range; typed values are checked by the window, so
// a value out of range can be rejected instead of silently clamped.
class RangeSpinBox : public QSpinBox {
public:
  explicit RangeSpinBox(QWidget *parent);
  int low = 0, high = 100;
  std::function<void()> onStepped;
  void stepBy(int steps) override;
  QLineEdit *line() const { return lineEdit(); }

protected:
  StepEnabled stepEnabled() const override;
};

// A sheet whose tab row can take or lose many tabs at once. QTabBar lays
// its whole row out again at every insertion and removal, measuring every
// tab, so n tabs cost n²/2 measurements; while many change each text is
// measured once, and the row is measured afresh when they are done.
class SheetWidget : public QTabWidget {
public:
  explicit SheetWidget(QWidget *parent);
  // Runs change, which adds or removes tabs of the sheet.
  void changeMany(const std::function<void()> &change);

private:
  class TabRow;
  TabRow *row_;
};

// A list box: Home and End go to its first and last row, as the arrows go
// to the next one (a table would stay in the row and go to its first or
// last column).
class ListView : public QTableView {
public:
  using QTableView::QTableView;
  // The width the column's texts in view need, in pixels. Only as many rows
  // as the view shows are measured (Qt would measure a thousand, at every
  // fit of the columns).
  int textWidth(int column);
  // Every row's height, and the columns' widths. The view is told of them
  // once: through the headers' signals it would handle each row on its own
  // (100,000 of them) and, later, draw itself again after the window's
  // drawing.
  void setRowHeight(int height);
  void setColumnWidths(const std::vector<int> &widths);

protected:
  bool event(QEvent *event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
  // By column: the texts last measured and the width they need (-1: none).
  std::vector<std::pair<QString, int>> measuredWidths_;
};

// Rows of a ListSource through the columns of a format string.
class ListModel : public QAbstractTableModel {
public:
  using QAbstractTableModel::QAbstractTableModel;
  void setColumns(std::vector<ListColumn> columns);
  void setSource(const ListSource *source);
  void reload(); // the source's rows may have changed
  const std::vector<ListColumn> &columns() const { return columns_; }
  const ListSource *source() const { return source_; }
  std::string cell(std::size_t row, int column) const; // 1-based row, 0-based column

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  std::vector<ListColumn> columns_;
  const ListSource *source_ = nullptr;
};

// Draws a column's cells with the column's indent; the row's highlight
// still spans the whole cell.
class IndentDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  std::vector<int> indents; // pixels, by column

  void paint(QPainter *painter, const QStyleOptionViewItem &option,
             const QModelIndex &index) const override;
};

// Keeps characters the stored character set cannot hold out of a text line
// bound to stored text: typing or pasting one is refused, and `refused` is
// told which character it was.
class StoredTextValidator : public QValidator {
public:
  StoredTextValidator(QObject *parent, std::function<void(const Unstorable &)> refused)
      : QValidator(parent), refused_(std::move(refused)) {}
  State validate(QString &input, int &position) const override;

private:
  std::function<void(const Unstorable &)> refused_;
};

// The text line of an entry, a combo box or a spin box; nullptr for others.
QLineEdit *textLineOf(QWidget *widget);
// Set on a combo box while the player has typed into it and the typing is
// not yet taken: the box's completion and its matching of the typed text to
// a value set the line's text anew, which clears the line's own flag.
inline constexpr char kTypedProperty[] = "roundledgerTyped";

Qt::Alignment toAlignment(Justify justify, Qt::Alignment fallback = Qt::AlignLeft);

// Keys a window can trap, both ways; Qt::Key_unknown and Key::None for the rest.
Qt::Key toQtKey(Key key);
Key fromQtKey(int qtKey);
// The mouse action of a press or double-click event; Key::None for other events.
Key mouseActionOf(const QEvent *event);

inline QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace rl::ui
