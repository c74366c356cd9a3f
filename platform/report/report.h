#pragma once
// A report being printed: bands go onto pages, pages go to a sink.
//
//   PageImages images;                 // or PageList, or PdfPages
//   Report report(layout, images);
//   for (each record read) report.print(layout.detail);
//   report.end();                      // finishes the last page
//
// The first band of a page starts it with the page header; a band that does
// not fit below the last one in the detail area ends the page with its footer
// and starts the next. Values are read from their bindings as their band
// prints (the header's and footer's when their page starts and ends). A report
// destroyed before end() leaves its unfinished page out, as a cancelled run
// wants. The layout and the sink must outlive the report. Needs a
// QGuiApplication (fonts are measured).
#include "platform/report/layout.h"
#include "platform/report/page.h"

#include <memory>

namespace rl::report {

class Report {
public:
  Report(const ReportLayout &layout, PageSink &sink);
  ~Report();
  Report(const Report &) = delete;
  Report &operator=(const Report &) = delete;

  // Prints a detail band of the layout for the values bound now.
  void print(const Band &band);
  // Finishes the last page; a report that printed no band has no pages.
  void end();

  // Pages started so far (the unfinished one included).
  int pageCount() const { return pageNumber_; }

private:
  void startPage();
  void finishPage();
  void place(const Band &band, int left, int top);

  const ReportLayout &layout_;
  PageSink &sink_;
  struct Measure;
  std::unique_ptr<Measure> measure_;
  Page page_;
  bool pageOpen_ = false;
  int pageNumber_ = 0;
  int cursor_ = 0; // top of the next detail band on the page
};

} // namespace rl::report
