#pragma once
// One report being printed: the kind's layout over the sources, the report
// that paginates its bands into the sink, and the pass over the walked table
// that prints one detail band per record kept. The progress window drives
// the pass slice by slice; rlg runs it to its end.
//
//   ReportPrint print(kind, sources, pages, table, selection, warn);
//   if (print.pass.runToEnd()) print.report.end();
#include "platform/report/report.h"
#include "reports/core/report_layouts.h"
#include "reports/core/report_pass.h"

namespace rl {

struct ReportPrint {
  ReportPrint(ReportKind kind, const ReportSources &sources, report::PageSink &pages, Table &walked,
              Selection selection, ReportPass::Warn warn);

  report::ReportLayout layout;
  report::Report report;
  ReportPass pass;
};

} // namespace rl
