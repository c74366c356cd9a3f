#pragma once
// Reports of numbered Letter pages as SVG page images in a temporary folder
// (a view box in thousandths of an inch, as the report engine writes them),
// for the preview's tests and benchmark.
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace rl::test {

class TestPages {
public:
  // count pages, each with a frame, its number in big type and lines of a
  // round list.
  explicit TestPages(int count, int lines = 40) {
    for (int page = 1; page <= count; ++page) {
      const QString path = dir_.filePath(QString("page%1.svg").arg(page, 4, 10, QChar('0')));
      QFile file(path);
      if (!file.open(QIODevice::WriteOnly)) continue;
      // Rows as a round list prints them: one text per column.
      QString rows;
      static const char *const columns[] = {"Pebble Creek", "Blue", "4/12/24", "72",
                                            "88",           "34",   "$45.00",  "18"};
      const int x[] = {700, 3300, 4300, 5100, 5700, 6300, 6900, 7600};
      for (int line = 0; line < lines; ++line)
        for (int column = 0; column < 8; ++column)
          rows += QString("<text x=\"%1\" y=\"%2\" font-size=\"120\">%3</text>")
                      .arg(x[column])
                      .arg(3000 + line * 7500 / lines)
                      .arg(column == 0 ? QString("Line %1 of page %2").arg(line + 1).arg(page)
                                       : QString(columns[column]));
      file.write(QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8.5in\" "
                         "height=\"11in\" viewBox=\"0 0 8500 11000\">"
                         "<rect x=\"500\" y=\"500\" width=\"7500\" height=\"10000\" fill=\"none\" "
                         "stroke=\"black\" stroke-width=\"20\"/>"
                         "<text x=\"4250\" y=\"2400\" font-size=\"1500\" "
                         "text-anchor=\"middle\">%1</text>%2</svg>")
                     .arg(page)
                     .arg(rows)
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
