#pragma once
// The text of a PDF file as pdftotext reads it with its layout kept (pages end
// in a form feed); empty when pdftotext is missing or takes too long.
#include <QProcess>
#include <QString>

namespace rl::test {

inline QString pdfText(const QString &pdf) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", pdf, "-"});
  if (!pdftotext.waitForFinished(20000)) {
    pdftotext.kill();
    pdftotext.waitForFinished(2000);
    return {};
  }
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace rl::test
