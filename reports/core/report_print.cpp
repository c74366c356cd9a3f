// One report being printed; see report_print.h.
#include "reports/core/report_print.h"

namespace rl {

// Wires layout, report and pass together in declaration order, which must stay: the report is
// built from the layout, and each band prints through both.
ReportPrint::ReportPrint(ReportKind kind, const ReportSources &sources, report::PageSink &pages,
                         Table &walked, Selection selection, ReportPass::Warn warn)
    : layout(reportLayout(kind, sources)), report(layout, pages),
      pass(
          walked, std::move(selection), [this] { report.print(layout.detail); }, std::move(warn)) {}

} // namespace rl
