#pragma once
// PCX ("Paintbrush") pictures and Windows metafiles through ImageMagick's
// Magick++. The bytes are handed over in memory with their format named, so
// ImageMagick never interprets a file name (its "|command" and "format:"
// prefixes) and never picks another of its coders by itself.
#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

namespace rl::pictures {

enum class MagickFormat { Paintbrush, Metafile };

// The format a file's first bytes announce; nothing for other files. Reads
// at most the first 8 bytes.
std::optional<MagickFormat> magickFormatOf(const QByteArray &head);

// Dots per inch at which a metafile's natural size is taken: that of a
// desktop screen at 100 %.
inline constexpr int kMetafileDotsPerInch = 96;

// The natural size from the header (a metafile's frame at
// kMetafileDotsPerInch); empty when the bytes are not readable as format.
QSize magickNaturalSize(const QByteArray &bytes, MagickFormat format);

// The picture at size pixels: a metafile drawn at that size, a PCX picture
// decoded whole and scaled down when size is smaller. Null when unreadable.
QImage magickImage(const QByteArray &bytes, MagickFormat format, QSize size);

} // namespace rl::pictures
