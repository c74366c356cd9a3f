#pragma once
// Picture files the player keeps (a round's photos), read by their content
// whatever the name's extension says: GIF, JPEG, BMP and ICO (and PNG, SVG or
// whatever else the installed Qt image plugins read) through Qt; PCX and
// Windows metafiles, which Qt does not read, through ImageMagick
// (metafile_and_pcx.h).
//
// Opening reads the header alone for the natural size; pixels are decoded
// only when asked for, at the size they are shown, so a 24-megapixel photo
// in a small box is never decoded whole (JPEG decodes scaled in the decoder
// itself). Sizes and pixels are those of the upright picture: a JPEG's EXIF
// orientation is honoured. An icon file shows its largest image; an animated
// GIF its first frame. A metafile has no pixels of its own: its natural size
// is its frame at 96 dots per inch, and it is drawn sharp at any size.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace rl::pictures {

class PictureFile {
public:
  PictureFile() = default; // no picture

  // Nothing readable (missing file, not a picture, damaged header) gives a
  // null picture, as does an empty path.
  explicit PictureFile(const QString &path);

  bool isNull() const { return naturalSize_.isEmpty(); }
  const QString &path() const { return path_; }
  QSize naturalSize() const { return naturalSize_; } // pixels; empty when null

  // The picture at size pixels (its proportions are the caller's business).
  // A bitmap is decoded at that size when it is smaller than the natural
  // one and at the natural size otherwise, for the painter to enlarge. A
  // null image when the file cannot be decoded after all.
  QImage image(QSize size) const;

  // Large enough that decoding takes tens of milliseconds, too long for a
  // window to wait for (a 24-megapixel JPEG takes over 100 ms even when the
  // decoder scales it down: its compressed data is read whole).
  bool decodesSlowly() const {
    return qint64(naturalSize_.width()) * naturalSize_.height() > kQuickDecodePixels;
  }
  static constexpr qint64 kQuickDecodePixels = 2'000'000;

private:
  enum class Decoder { Qt, Paintbrush, Metafile };
  QString path_;
  Decoder decoder_ = Decoder::Qt;
  QByteArray qtFormat_; // as Qt named the format it found
  int qtImage_ = 0;     // which image of a file holding several (icons)
  QSize naturalSize_;
};

} // namespace rl::pictures
