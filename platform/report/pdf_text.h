#pragma once
// The text a PDF viewer copies and searches comes from each font's map of
// glyphs to characters. Qt's PDF engine maps a glyph to the first character
// the font draws with it, and the font engine draws a tab with the space
// glyph when the font has no tab of its own: every space would then be
// copied as a tab ("augusta\tpines"). mendSpaceMapping maps that glyph back
// to the space, in place: the map is written uncompressed and the mended
// entry has the same length, so no offset in the file moves.
#include <QString>

namespace rl::report {

// False when the file cannot be read or written back.
bool mendSpaceMapping(const QString &pdfPath);

} // namespace rl::report
