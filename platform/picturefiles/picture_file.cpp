// Natural sizes from the header, pixels at the shown size; see picture_file.h.
#include "platform/picturefiles/picture_file.h"

#include "platform/picturefiles/metafile_and_pcx.h"

#include <QFile>
#include <QImageReader>

namespace rl::pictures {

namespace {

QByteArray fileBytes(const QString &path, qint64 most = -1) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return most < 0 ? file.readAll() : file.read(most);
}

// A reader that decides the format from the content and turns the picture
// upright. Its sizes (read and scaled) are those of the picture as stored,
// turned a quarter when the orientation turns it a quarter.
void setUp(QImageReader &reader) {
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
}

bool turnsAQuarter(const QImageReader &reader) {
  return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
}

} // namespace

PictureFile::PictureFile(const QString &path) : path_(path) {
  if (path.isEmpty()) return;
  if (const auto format = magickFormatOf(fileBytes(path, 8))) {
    decoder_ = *format == MagickFormat::Paintbrush ? Decoder::Paintbrush : Decoder::Metafile;
    naturalSize_ = magickNaturalSize(fileBytes(path), *format);
    return;
  }
  QImageReader reader(path);
  setUp(reader);
  if (!reader.canRead()) return;
  qtFormat_ = reader.format();
  naturalSize_ = reader.size();
  // An icon file holds one image per size: the largest is the picture.
  const int images = qtFormat_ == "ico" ? reader.imageCount() : 1;
  for (int i = 1; i < images && reader.jumpToImage(i); ++i) {
    const QSize size = reader.size();
    if (size.width() * size.height() > naturalSize_.width() * naturalSize_.height()) {
      naturalSize_ = size;
      qtImage_ = i;
    }
  }
  if (!naturalSize_.isValid()) {
    // A format that cannot tell its size without decoding.
    QImageReader whole(path, qtFormat_);
    setUp(whole);
    naturalSize_ = whole.read().size();
  } else if (turnsAQuarter(reader)) {
    naturalSize_.transpose();
  }
}

QImage PictureFile::image(QSize size) const {
  if (isNull() || size.isEmpty()) return {};
  if (decoder_ != Decoder::Qt)
    return magickImage(
        fileBytes(path_),
        decoder_ == Decoder::Paintbrush ? MagickFormat::Paintbrush : MagickFormat::Metafile, size);
  QImageReader reader(path_, qtFormat_);
  setUp(reader);
  if (qtImage_ > 0) reader.jumpToImage(qtImage_);
  if (size.width() < naturalSize_.width() || size.height() < naturalSize_.height())
    reader.setScaledSize(turnsAQuarter(reader) ? size.transposed() : size);
  return reader.read();
}

} // namespace rl::pictures
