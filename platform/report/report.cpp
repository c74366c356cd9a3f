// Pagination: bands stacked in the detail area, header and footer around
// them, every item resolved to its place, text and measured size on the page.
#include "platform/report/report.h"

#include "platform/gui/program_images.h"
#include "platform/picture.h"
#include "platform/report/page_font.h"

#include <QFontMetricsF>
#include <QImage>

#include <cmath>
#include <map>
#include <tuple>

namespace rl::report {

// Font metrics, parsed pictures and image sizes, kept for the life of the report: a long
// report prints the same few fonts and pictures thousands of times.
struct Report::Measure {
  // A missing style shares its entry with plain. References into a std::map survive later
  // insertions, so place can hold one while other entries are added.
  const QFontMetricsF &metrics(const FontSpec &font) {
    const auto key = std::make_tuple(font.face, font.points, font.style.value_or(kPlain));
    auto found = fonts.find(key);
    if (found == fonts.end()) found = fonts.emplace(key, QFontMetricsF(pageFont(font))).first;
    return found->second;
  }
  const Picture &picture(const std::string &text) {
    auto found = pictures.find(text);
    if (found == pictures.end()) found = pictures.emplace(text, Picture(text)).first;
    return found->second;
  }

  const QSize &imageSize(const std::string &name) {
    auto found = images.find(name);
    if (found == images.end()) found = images.emplace(name, ui::programImageSize(name)).first;
    return found->second;
  }

  std::map<std::tuple<std::string, double, unsigned>, QFontMetricsF> fonts;
  std::map<std::string, Picture> pictures;
  std::map<std::string, QSize> images;
};

namespace {

int rounded(double mils) {
  return static_cast<int>(std::lround(mils));
}

// Works on a copy, so the layout's own item stays unmoved and can be placed again on the next
// page.
Rect shifted(Rect at, int left, int top) {
  at.x += left;
  at.y += top;
  return at;
}

// Numbers, and texts whose picture is not a text one, go through the picture's format. Other texts
// are cut to its width: with width 5, "Rose" padded with blanks is cut to five characters and then
// shown as "Rose".
QString formatted(const Picture &picture, const FieldValue &value) {
  if (const auto *number = std::get_if<Decimal>(&value))
    return QString::fromStdString(picture.format(*number));
  const std::string &text = std::get<std::string>(value);
  if (picture.kind() != Picture::Kind::Text) return QString::fromStdString(picture.format(text));
  // Cut by characters, not bytes, and drop the blank padding of a field.
  QString shown = QString::fromUtf8(text).left(picture.width());
  while (shown.endsWith(u' '))
    shown.chop(1);
  return shown;
}

// A text's box with its natural parts measured: width from the text (or from
// naturalWidth when given), height from the font.
PageText placedText(Rect at, QString text, const FontSpec &font, Colour colour, Justify justify,
                    const QFontMetricsF &metrics, double naturalWidth) {
  // Only a size of 0 or less is measured; a width the layout set is kept even when the text is
  // longer.
  if (at.width <= 0) at.width = rounded(std::max(naturalWidth, metrics.horizontalAdvance(text)));
  if (at.height <= 0) at.height = rounded(metrics.height());
  return PageText{at, std::move(text), font, colour, justify};
}

} // namespace

Report::Report(const ReportLayout &layout, PageSink &sink)
    : layout_(layout), sink_(sink), measure_(std::make_unique<Measure>()) {}

Report::~Report() = default;

// In an area 9000 high with the cursor at 8800, a band of 200 still fits, while one of 300 would
// reach 9100 and starts a new page. A band taller than the area is placed at the top of a page and
// runs over, since the cursor test keeps empty pages from being finished for it.
void Report::print(const Band &band) {
  const Rect &area = layout_.detailArea;
  if (pageOpen_ && cursor_ > 0 && cursor_ + band.at().height > area.height) finishPage();
  if (!pageOpen_) startPage();
  place(band, area.x + band.at().x, area.y + cursor_ + band.at().y);
  // Only the height moves the cursor; the band's own y shifts its items without taking up room.
  cursor_ += band.at().height;
}

// With no page open nothing is sent, so a report that printed no band gives no pages.
void Report::end() {
  if (pageOpen_) finishPage();
}

// The page number is raised before the header is placed, because a value without a source prints
// it.
void Report::startPage() {
  page_ = Page{};
  page_.number = ++pageNumber_;
  page_.width = layout_.pageWidth;
  page_.height = layout_.pageHeight;
  pageOpen_ = true;
  cursor_ = 0;
  place(layout_.header, layout_.header.at().x, layout_.header.at().y);
}

// The footer's values are fetched only now, after every band of the page has been placed.
void Report::finishPage() {
  place(layout_.footer, layout_.footer.at().x, layout_.footer.at().y);
  pageOpen_ = false;
  sink_.addPage(page_);
  // The page is emptied for reuse once the sink returns, so a sink must copy what it wants to
  // keep, as PageList does.
  page_.items.clear();
}

// Turns a band's items into page items; left and top are added to each item's own position. Value
// sources are called here, at the moment of placing.
void Report::place(const Band &band, int left, int top) {
  for (const Item &item : band.items()) {
    if (const auto *text = std::get_if<TextSpec>(&item)) {
      const FontSpec font = ui::mergedFont(text->font, layout_.font);
      const Justify justify = text->justify == Justify::Default ? Justify::Left : text->justify;
      page_.items.emplace_back(placedText(shifted(text->at, left, top),
                                          QString::fromUtf8(text->text), font, text->colour,
                                          justify, measure_->metrics(font), 0));
    } else if (const auto *value = std::get_if<ValueSpec>(&item)) {
      const FontSpec font = ui::mergedFont(value->font, layout_.font);
      // Values default to the right and fixed texts to the left.
      const Justify justify = value->justify == Justify::Default ? Justify::Right : value->justify;
      const Picture &picture = measure_->picture(value->picture);
      // A value without a source shows the current page number.
      const FieldValue shown = value->source ? value->source() : FieldValue{Decimal(pageNumber_)};
      // A picture 8 wide at 70 thousandths a digit gives a box at least 560 wide, however short
      // the number, so figures keep a common right edge.
      const QFontMetricsF &metrics = measure_->metrics(font);
      // A number, date or page number is as wide as its picture in digits.
      const double natural = picture.kind() == Picture::Kind::Text
                                 ? 0
                                 : picture.width() * metrics.horizontalAdvance(u'0');
      page_.items.emplace_back(placedText(shifted(value->at, left, top), formatted(picture, shown),
                                          font, value->colour, justify, metrics, natural));
    } else if (const auto *line = std::get_if<LineSpec>(&item)) {
      page_.items.emplace_back(
          PageLine{shifted(line->at, left, top), line->colour, line->thickness});
    } else if (const auto *box = std::get_if<BoxSpec>(&item)) {
      page_.items.emplace_back(
          PageBox{shifted(box->at, left, top), box->frame, box->fillColour, box->thickness});
    } else if (const auto *picture = std::get_if<PictureSpec>(&item)) {
      Rect at = shifted(picture->at, left, top);
      const QSize pixels =
          picture->image ? picture->image->size() : measure_->imageSize(picture->name);
      // Pixels count as 96 to the inch: 48 become 500 thousandths. Multiplying first matters, as
      // 48 / 96 in whole numbers is 0. Width and height are filled in separately, so a layout may
      // set just one.
      if (at.width <= 0) at.width = pixels.width() * 1000 / 96;
      if (at.height <= 0) at.height = pixels.height() * 1000 / 96;
      page_.items.emplace_back(PagePicture{at, picture->name, picture->image});
    }
  }
}

} // namespace rl::report
