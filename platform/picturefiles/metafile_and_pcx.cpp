// PCX pictures and Windows metafiles read from memory through Magick++.
#include "platform/picturefiles/metafile_and_pcx.h"

#include <Magick++.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <set>

#include <QCryptographicHash>

namespace rl::pictures {

namespace {

void initializeMagick() {
  static std::once_flag once;
  std::call_once(once, [] { Magick::InitializeMagick(nullptr); });
}

unsigned byteAt(const QByteArray &bytes, int at) {
  return static_cast<unsigned char>(bytes[at]);
}

// An image ready to read bytes of the format, a metafile at dotsPerInch.
// Quiet, so that a warning about a harmless oddity is not thrown like an
// error.
Magick::Image readerFor(MagickFormat format, std::size_t dotsPerInch) {
  initializeMagick();
  Magick::Image image;
  image.quiet(true);
  image.magick(format == MagickFormat::Paintbrush ? "PCX" : "WMF");
  if (format == MagickFormat::Metafile) image.density(Magick::Geometry(dotsPerInch, dotsPerInch));
  return image;
}

// The library's metafile decoder leaks some memory on each malformed
// metafile it is given. Metafiles that failed are remembered by their
// contents and never handed to it again, which bounds the leak to once per
// malformed file and session (the photo box asks again at every selection).
class FailedMetafiles {
public:
  bool known(const QByteArray &bytes) {
    const std::lock_guard<std::mutex> hold(mutex_);
    return failed_.count(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1)) != 0;
  }
  void note(const QByteArray &bytes) {
    const std::lock_guard<std::mutex> hold(mutex_);
    failed_.insert(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
  }

private:
  std::mutex mutex_;
  std::set<QByteArray> failed_;
};

FailedMetafiles &failedMetafiles() {
  static FailedMetafiles failed;
  return failed;
}

Magick::Blob blobOf(const QByteArray &bytes) {
  return Magick::Blob(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QImage toQImage(Magick::Image &image) {
  QImage out(static_cast<int>(image.columns()), static_cast<int>(image.rows()),
             QImage::Format_RGBA8888);
  if (out.isNull()) return {};
  // Rows of a 32-bit image are packed without padding.
  image.write(0, 0, image.columns(), image.rows(), "RGBA", Magick::CharPixel, out.bits());
  return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

std::optional<MagickFormat> magickFormatOf(const QByteArray &head) {
  if (head.size() < 8) return std::nullopt;
  // PCX: manufacturer 10, a known version, run-length or no encoding, and
  // 1, 2, 4 or 8 bits per pixel and plane.
  const unsigned version = byteAt(head, 1), bits = byteAt(head, 3);
  if (byteAt(head, 0) == 0x0A && (version <= 5 && version != 1) && byteAt(head, 2) <= 1 &&
      (bits == 1 || bits == 2 || bits == 4 || bits == 8))
    return MagickFormat::Paintbrush;
  // A placeable metafile's key, or the header of a plain one (in memory or
  // on disk, nine words long, version 1 or 3).
  if (head.startsWith(QByteArray::fromHex("d7cdc69a"))) return MagickFormat::Metafile;
  const unsigned type = byteAt(head, 0) | byteAt(head, 1) << 8;
  const unsigned words = byteAt(head, 2) | byteAt(head, 3) << 8;
  const unsigned metaVersion = byteAt(head, 4) | byteAt(head, 5) << 8;
  if ((type == 1 || type == 2) && words == 9 && (metaVersion == 0x0100 || metaVersion == 0x0300))
    return MagickFormat::Metafile;
  return std::nullopt;
}

QSize magickNaturalSize(const QByteArray &bytes, MagickFormat format) {
  const bool metafile = format == MagickFormat::Metafile;
  if (metafile && failedMetafiles().known(bytes)) return {};
  try {
    Magick::Image image = readerFor(format, kMetafileDotsPerInch);
    image.ping(blobOf(bytes));
    return {static_cast<int>(image.columns()), static_cast<int>(image.rows())};
  } catch (const Magick::Exception &) {
    if (metafile) failedMetafiles().note(bytes);
    return {};
  }
}

QImage magickImage(const QByteArray &bytes, MagickFormat format, QSize size) {
  if (size.isEmpty()) return {};
  try {
    std::size_t dotsPerInch = kMetafileDotsPerInch;
    if (format == MagickFormat::Metafile) {
      // Drawn at whole dots per inch large enough for size, then brought to
      // size exactly.
      const QSize natural = magickNaturalSize(bytes, format);
      if (natural.isEmpty()) return {};
      const double scale = std::max(double(size.width()) / natural.width(),
                                    double(size.height()) / natural.height());
      dotsPerInch =
          static_cast<std::size_t>(std::max(1.0, std::ceil(kMetafileDotsPerInch * scale)));
    }
    Magick::Image image = readerFor(format, dotsPerInch);
    try {
      image.read(blobOf(bytes));
    } catch (const Magick::Exception &) {
      if (format == MagickFormat::Metafile) failedMetafiles().note(bytes);
      throw;
    }
    QImage picture = toQImage(image);
    const bool smaller = size.width() < picture.width() || size.height() < picture.height();
    if (format == MagickFormat::Metafile ? picture.size() != size : smaller)
      picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture;
  } catch (const Magick::Exception &) {
    return {};
  }
}

} // namespace rl::pictures
