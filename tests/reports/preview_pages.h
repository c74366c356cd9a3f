#pragma once
// What the preview tests share: the application on a 1280 by 800 offscreen
// screen, and reports of numbered Letter pages as SVG page images in a
// temporary folder (a view box in thousandths of an inch, as the report
// engine writes them).
#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace rl::test {

inline void ensurePreviewApp() {
  if (QCoreApplication::instance()) return;
  static const std::string platform =
      std::string("offscreen:configfile=") + ROUNDLEDGER_TEST_DATA + "/offscreen-1280x800.json";
  qputenv("QT_QPA_PLATFORM", platform.c_str());
  static int argc = 1;
  static char name[] = "reports_tests";
  static char *argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

class TestPages {
public:
  // count pages, each with a frame, a few lines and its number in big type.
  explicit TestPages(int count) {
    for (int page = 1; page <= count; ++page) {
      const QString path = dir_.filePath(QString("page%1.svg").arg(page, 4, 10, QChar('0')));
      QFile file(path);
      if (!file.open(QIODevice::WriteOnly)) continue;
      QString lines;
      for (int line = 0; line < 40; ++line)
        lines += QString("<text x=\"700\" y=\"%1\" font-size=\"120\">Line %2 of page %3: "
                         "Pebble Creek   72   4/12/24   $45.00</text>")
                     .arg(3000 + line * 180)
                     .arg(line + 1)
                     .arg(page);
      file.write(QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8.5in\" "
                         "height=\"11in\" viewBox=\"0 0 8500 11000\">"
                         "<rect x=\"500\" y=\"500\" width=\"7500\" height=\"10000\" fill=\"none\" "
                         "stroke=\"black\" stroke-width=\"20\"/>"
                         "<text x=\"4250\" y=\"2400\" font-size=\"1500\" "
                         "text-anchor=\"middle\">%1</text>%2</svg>")
                     .arg(page)
                     .arg(lines)
                     .toUtf8());
      files_ << path;
    }
  }
  const QStringList &files() const { return files_; }
  std::string file(int page) const { return files_[page - 1].toStdString(); }

private:
  QTemporaryDir dir_;
  QStringList files_;
};

} // namespace rl::test
