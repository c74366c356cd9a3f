#pragma once
// A PDF file written page by page as a report finishes its pages, so a long
// report never holds more than one page. It is written as an output file
// (platform/output_file.h): never over a data file in use, and put in place
// only when finished.
//
//   PdfPages pdf("/home/me/rounds.pdf");
//   Report report(layout, pdf);  ... report.end();
//   if (!pdf.finish(&error)) ...
#include "platform/output_file.h"
#include "platform/report/page.h"

#include <QRectF>
#include <QString>

#include <memory>

class QPainter;
class QPdfWriter;

namespace rl::report {

class PdfPages : public PageSink {
public:
  explicit PdfPages(const QString &path);
  ~PdfPages() override;

  void addPage(const Page &page) override;

  // Starts a page of the given size in thousandths of an inch and gives the
  // painter and the page's whole rectangle on it; nothing when the file could
  // not be started.
  QPainter *beginPage(int width, int height, QRectF *target);

  // Why the file will not be written (a data file in use, a folder that
  // cannot be written); empty when it may be.
  QString refusal() const;

  // Closes the file and puts it in place. False, with a reason naming the
  // file, when it could not be written; a document without pages is refused
  // too, and the file of that name then stays as it was.
  bool finish(QString *error);

private:
  QString path_;
  OutputFile out_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_;
  int pages_ = 0;
  bool failed_ = false;
};

} // namespace rl::report
