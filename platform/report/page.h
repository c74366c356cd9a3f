#pragma once
// Finished pages, independent of any paint device: every item placed on the
// page in thousandths of an inch, texts already formatted, natural sizes
// already measured. The renderer draws a page onto any device; tests read
// its texts and positions.
#include "platform/gui/style.h"
#include "platform/report/layout.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rl::report {

struct PageText {
  Rect at; // the text's box on the page; the text is drawn from its top
  QString text;
  FontSpec font; // complete: face, points and style
  Colour colour;
  Justify justify; // Left, Right or Centre within at
};

struct PageLine {
  Rect at; // one of width or height is 0
  Colour colour;
  int thickness;
};

struct PageBox {
  Rect at;
  std::optional<Colour> frame;
  std::optional<Colour> fill;
  int thickness;
};

struct PagePicture {
  Rect at;
  std::string name;
  std::shared_ptr<const QImage> image; // drawn instead of the named picture
};

using PageItem = std::variant<PageText, PageLine, PageBox, PagePicture>;

struct Page {
  int number = 0; // from 1
  int width = 8500, height = 11000;
  std::vector<PageItem> items; // in drawing order

  // The texts in drawing order, for tests and searching.
  QStringList texts() const;
  // The first text item showing exactly text, or nothing.
  std::optional<PageText> findText(const QString &text) const;
};

// Receives each page when it is finished, so a long report is streamed to its
// destination instead of being held whole.
class PageSink {
public:
  virtual ~PageSink() = default;
  virtual void addPage(const Page &page) = 0;
};

// Keeps every page in memory: for tests and small reports.
class PageList : public PageSink {
public:
  void addPage(const Page &page) override { pages_.push_back(page); }
  const std::vector<Page> &pages() const { return pages_; }

private:
  std::vector<Page> pages_;
};

} // namespace rl::report
