// A page's items in a QDataStream, each with its kind first. The format lives
// only as long as a report's temporary folder, so it needs no versions beyond
// the tag that makes a foreign file read as no page.
#include "platform/report/page_file.h"

#include <QDataStream>
#include <QFile>
#include <QImage>

namespace rl::report {
namespace {

// savePage writes this first and loadPage compares it before it reads any item.
constexpr quint32 kTag = 0x524C5047; // "RLPG"

// Each field is cast to 32 bits, which fixes its size in the file; the reader below must take them
// in the same order.
QDataStream &operator<<(QDataStream &out, const Rect &at) {
  return out << qint32(at.x) << qint32(at.y) << qint32(at.width) << qint32(at.height);
}
QDataStream &operator>>(QDataStream &in, Rect &at) {
  qint32 x, y, width, height;
  in >> x >> y >> width >> height;
  at = {x, y, width, height};
  return in;
}

// An absent colour still writes a 0 after its false flag, so the reader takes both values
// unconditionally and stays in step.
QDataStream &operator<<(QDataStream &out, const std::optional<Colour> &colour) {
  return out << bool(colour) << quint32(colour ? colour->bgr : 0);
}
QDataStream &operator>>(QDataStream &in, std::optional<Colour> &colour) {
  bool present;
  quint32 bgr;
  in >> present >> bgr;
  colour = present ? std::optional<Colour>(Colour{bgr}) : std::nullopt;
  return in;
}

// These values are the first byte of each item in the file, and readItem switches on them.
enum Kind : quint8 { kText, kLine, kBox, kPicture };

// A font without a style is stored as plain, so it comes back with the style set.
void write(QDataStream &out, const PageText &text) {
  out << quint8(kText) << text.at << text.text << QString::fromStdString(text.font.face)
      << text.font.points << quint32(text.font.style.value_or(ui::kPlain))
      << quint32(text.colour.bgr) << quint8(text.justify);
}
void write(QDataStream &out, const PageLine &line) {
  out << quint8(kLine) << line.at << quint32(line.colour.bgr) << qint32(line.thickness);
}
void write(QDataStream &out, const PageBox &box) {
  out << quint8(kBox) << box.at << box.frame << box.fill << qint32(box.thickness);
}
// The flag tells the reader whether image data follows; without an image, the name alone is kept.
void write(QDataStream &out, const PagePicture &picture) {
  out << quint8(kPicture) << picture.at << QString::fromStdString(picture.name)
      << bool(picture.image);
  if (picture.image) out << *picture.image;
}

// Reads back what the matching write put out, so a field added to one must be added to the other
// at the same place. A stream that runs out can still yield an item here; loadPage finds that by
// the stream's status.
std::optional<PageItem> readItem(QDataStream &in) {
  quint8 kind;
  in >> kind;
  Rect at;
  in >> at;
  quint32 colour;
  qint32 thickness;
  switch (kind) {
  case kText: {
    QString text, face;
    double points;
    quint32 style;
    quint8 justify;
    in >> text >> face >> points >> style >> colour >> justify;
    return PageText{at, text,
                    ui::FontSpec{face.toStdString(), points, static_cast<ui::FontStyle>(style)},
                    Colour{colour}, static_cast<Justify>(justify)};
  }
  case kLine:
    in >> colour >> thickness;
    return PageLine{at, Colour{colour}, thickness};
  case kBox: {
    std::optional<Colour> frame, fill;
    in >> frame >> fill >> thickness;
    return PageBox{at, frame, fill, thickness};
  }
  case kPicture: {
    QString name;
    bool made = false;
    in >> name >> made;
    std::shared_ptr<QImage> image;
    if (made) in >> *(image = std::make_shared<QImage>());
    return PagePicture{at, name.toStdString(), std::move(image)};
  }
  default:
    // The length of an unknown kind cannot be known, so the items after it cannot be reached and
    // loadPage gives up the whole page.
    return std::nullopt;
  }
}

} // namespace

bool savePage(const Page &page, const QString &file) {
  // A temporary file read back only by this program: no safe-save dance, no
  // flush to disk, which would cost more than drawing the page.
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return false;
  QDataStream stream(&out);
  stream << kTag << qint32(page.number) << qint32(page.width) << qint32(page.height)
         << quint32(page.items.size());
  for (const PageItem &item : page.items)
    std::visit([&stream](const auto &each) { write(stream, each); }, item);
  // Closing writes out what is still buffered, so the errors are looked at only afterwards.
  out.close();
  if (stream.status() == QDataStream::Ok && out.error() == QFile::NoError) return true;
  // A half-written page is removed rather than left for loadPage to find.
  out.remove();
  return false;
}

std::optional<Page> loadPage(const QString &file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
  QDataStream stream(&in);
  quint32 tag, count;
  qint32 number, width, height;
  stream >> tag >> number >> width >> height >> count;
  // drawPage divides by the width and height, so a page with a zero or negative size is turned
  // away here.
  if (tag != kTag || width <= 0 || height <= 0) return std::nullopt;
  Page page;
  page.number = number;
  page.width = width;
  page.height = height;
  // The count comes from the file, so the status is tested too: the loop ends at the first short
  // read, however large the count.
  for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
    std::optional<PageItem> item = readItem(stream);
    if (!item) return std::nullopt;
    page.items.push_back(std::move(*item));
  }
  // The last item may have been cut short and still appended, so the status decides whether the
  // page counts.
  if (stream.status() != QDataStream::Ok) return std::nullopt;
  return page;
}

} // namespace rl::report
