// Mends the space glyph's character in a PDF's font maps; see pdf_text.h.
#include "platform/report/pdf_text.h"

#include <QByteArray>
#include <QFile>

namespace rl::report {

namespace {

const QByteArray kTab = "<0009>";
const QByteArray kSpace = "<0020>";

// Within one "begin...end" section of a map: every character entry that is
// a tab becomes a space. In a range "<lo> <hi> <first>" the first character
// counts only when the range is one code, since the later codes follow it.
void mendSection(QByteArray &bytes, qsizetype from, qsizetype to, bool ranges) {
  for (qsizetype at = bytes.indexOf(kTab, from); at >= 0 && at < to;
       at = bytes.indexOf(kTab, at + kTab.size())) {
    if (ranges) {
      const qsizetype lineStart = bytes.lastIndexOf('\n', at) + 1;
      const QByteArray line = bytes.mid(lineStart, at - lineStart).trimmed();
      const bool inArray = line.contains('[');
      const QList<QByteArray> codes = line.split(' ');
      const bool oneCode = codes.size() == 2 && codes[0] == codes[1];
      if (!inArray && !oneCode) continue;
    }
    bytes.replace(at, kTab.size(), kSpace);
  }
}

bool mendSections(QByteArray &bytes, const QByteArray &begin, const QByteArray &end, bool ranges) {
  bool mended = false;
  for (qsizetype at = bytes.indexOf(begin); at >= 0; at = bytes.indexOf(begin, at + 1)) {
    const qsizetype stop = bytes.indexOf(end, at);
    if (stop < 0) break;
    const QByteArray before = bytes.mid(at, stop - at);
    mendSection(bytes, at, stop, ranges);
    mended = mended || bytes.mid(at, stop - at) != before;
  }
  return mended;
}

} // namespace

bool mendSpaceMapping(const QString &pdfPath) {
  QFile file(pdfPath);
  if (!file.open(QIODevice::ReadWrite)) return false;
  QByteArray bytes = file.readAll();
  const bool chars = mendSections(bytes, "beginbfchar", "endbfchar", false);
  const bool ranges = mendSections(bytes, "beginbfrange", "endbfrange", true);
  if (!chars && !ranges) return true;
  return file.seek(0) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace rl::report
