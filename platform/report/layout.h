#pragma once
// Report layouts as data: a page header, one or more detail bands and a page
// footer, each a table of items positioned in thousandths of an inch relative
// to its band, with fonts, colours and display pictures.
//
//   ReportLayout layout;
//   layout.header = Band({1000, 1000, 6000, 927});
//   layout.header.text({1563, 104, 1688, 354}, "Roundledger").font({"Impact", 22});
//   layout.header.picture({1031, 10}, "WHOLE.BMP");
//   layout.header.box({10, 604, 5979, 292}).fill(Colour{0xE1E1E1});
//   layout.detailArea = {1000, 2260, 6000, 7500};
//   layout.detail = Band({0, 0, 6000, 333});
//   layout.detail.line({94, 31, 5792, 0});
//   layout.detail.value({94, 104, 2917, 188}, "s30", [&] { return courseName(); })
//       .font({"", 12, kBold}).left();
//   layout.footer = Band({1000, 9700, 6000, 396});
//   layout.footer.pageNumber({5260, 250, 698, 135}, "pPage <<<#p").font({"Arial", 8});
//
// A value is read from its binding when its band prints, so a band shows what
// the caller's record buffers and figures hold at that moment. Texts are
// UTF-8; the caller converts stored text when it binds a record field.
// Each setter returns the item, so one statement describes an item.
#include "platform/decimal.h"
#include "platform/gui/style.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class QImage;

namespace rl::report {

using ui::Colour;
using ui::FontSpec;
using ui::Justify;
using ui::kBlack;
using ui::kBold;
using ui::kPlain;

// Thousandths of an inch. A width or height of 0 is the item's natural size.
struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Rect &, const Rect &) = default;
};

// What a value shows: a number (also a day number or a time) or a text.
using FieldValue = std::variant<Decimal, std::string>;
using Binding = std::function<FieldValue()>;

// The parts every printed item has: place, font, colour and justification.
template <class Self> struct ItemStyle {
  Rect at;
  FontSpec font;          // unset parts come from the report's font
  Colour colour = kBlack; // text or line colour
  Justify justify = Justify::Default;

  Self &withFont(FontSpec f) {
    font = std::move(f);
    return self();
  }
  Self &points(double size) {
    font.points = size;
    return self();
  }
  Self &bold() {
    font.style = kBold;
    return self();
  }
  Self &inColour(Colour c) {
    colour = c;
    return self();
  }
  Self &left() {
    justify = Justify::Left;
    return self();
  }
  Self &right() {
    justify = Justify::Right;
    return self();
  }
  Self &centre() {
    justify = Justify::Centre;
    return self();
  }

private:
  Self &self() { return static_cast<Self &>(*this); }
};

// A fixed text; left-justified unless told otherwise.
struct TextSpec : ItemStyle<TextSpec> {
  std::string text;
};

// A bound value through a display picture; right-justified unless told
// otherwise. Its natural width is the picture's width in digits (texts: the
// text's own width), so numbers line up on their right edge.
struct ValueSpec : ItemStyle<ValueSpec> {
  std::string picture;
  Binding source; // empty: the page number
};

// A straight line from (x, y), at.width long across or at.height long down.
struct LineSpec : ItemStyle<LineSpec> {
  int thickness = 10;
};

// A rectangle with an optional frame and an optional fill.
struct BoxSpec : ItemStyle<BoxSpec> {
  std::optional<Colour> frame = kBlack;
  std::optional<Colour> fillColour;
  int thickness = 10;

  BoxSpec &fill(Colour c) {
    fillColour = c;
    return *this;
  }
  BoxSpec &noFrame() {
    frame.reset();
    return *this;
  }
};

// One of the program's pictures ("WHOLE.BMP"); a natural size is the
// picture's pixels at 96 per inch. Or, with image set, a picture the program
// made (a plot), drawn into its place keeping its proportions.
struct PictureSpec : ItemStyle<PictureSpec> {
  std::string name;
  std::shared_ptr<const QImage> image;
};

using Item = std::variant<TextSpec, ValueSpec, LineSpec, BoxSpec, PictureSpec>;

// A band: its place and size and its items. The page header and footer sit at
// their place on every page; a detail band is stacked in the detail area, its
// x and y shifting its items inside the slot of its height.
class Band {
public:
  Band() = default;
  explicit Band(Rect at) : at_(at) {}

  const Rect &at() const { return at_; }
  const std::vector<Item> &items() const { return items_; }

  TextSpec &text(Rect at, std::string text);
  ValueSpec &value(Rect at, std::string picture, Binding source);
  ValueSpec &pageNumber(Rect at, std::string picture);
  LineSpec &line(Rect at);
  BoxSpec &box(Rect at);
  PictureSpec &picture(Rect at, std::string name);
  PictureSpec &picture(Rect at, std::shared_ptr<const QImage> image);

private:
  template <class Spec> Spec &add(Spec spec);

  Rect at_;
  std::vector<Item> items_;
};

// A whole report. The page is Letter, 8.5 by 11 inches, unless told otherwise.
struct ReportLayout {
  int pageWidth = 8500, pageHeight = 11000;
  FontSpec font{"Arial", 10, kPlain};
  Band header;
  Band footer;
  Rect detailArea;
  Band detail;
};

} // namespace rl::report
