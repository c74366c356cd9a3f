// The report runs; see report_run.h.
#include "reports/report_run.h"

#include "messages/check_open.h"
#include "messages/message_box.h"
#include "messages/standard_warning.h"
#include "platform/report/page_images.h"
#include "platform/ui/dialogs.h"
#include "records/data_files.h"
#include "reports/core/report_print.h"
#include "reports/core/report_selections.h"
#include "reports/progress_window.h"
#include "reports/report_preview.h"

namespace rl {

namespace {

// Carries one report from file opening to outcome: it counts itself in on the files it needs, runs
// the pass over one of them behind a progress window, and hands the page images to the preview.
// Counting in must come before the selection is made on the walked table, and counting out after
// the report objects are gone. The outcome is held in a local and reaches the state as the last
// step.
enum Response : int { kCompleted = 1, kCancelled = 2 };

// A run counts itself a user of the file; the first user opens it.
void countUser(CountedTable &file) {
  // The test sees the count from before the increment: going from 0 to 1 opens the file, going
  // from 1 to 2 finds it open already.
  if (file.USED++ == 0) CHECKOPEN(file, true);
}

// The last user closes the file; the caller reopens it.
void releaseUser(CountedTable &file) {
  if (--file.USED == 0) file.close();
}

void complain(const QString &what, const char *caption) {
  MESSAGE({what.toStdString(), caption, MessageIcon::Exclamation, BUTTON_OK, BUTTON_OK});
}

QString titleOf(ReportKind kind) {
  const std::string_view title = reportTitle(kind);
  // A string_view need not end in a null character, so its length is passed along.
  return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

} // namespace

void RUNREPORT(ReportKind kind, ProgramState &s, DataFiles &files, const Statistics &figures) {
  int LOCALRESPONSE = kCancelled;
  s.GLOBALREQUEST = 0;
  s.GLOBALRESPONSE = 0;
  CountedTable &walked = walksPlayerFile(kind) ? files.ROUNDLEDGER : files.COURSE;
  if (usesBothFiles(kind)) countUser(files.COURSE);
  countUser(walked);
  {
    Selection selection = selectionFor(kind, walked, s.RLG, s.COU, s.CURRENTPOINTER);
    // A copy, because the selection is moved into the report below while warn still needs the name
    // during the pass.
    const std::string tableName = selection.tableName;
    const auto warn = [&tableName](PassWarning w) {
      if (w == PassWarning::ViewOpen)
        STANDARDWARNING(Warning::ViewOpenError);
      else
        STANDARDWARNING(Warning::RecordRetrievalError, tableName);
    };
    const ReportSources sources{s.RLG, s.COU, figures, std::string(trimmedText(s.ROUNDLEDGERFILE))};
    report::PageImages pages;
    ReportPrint print(kind, sources, pages, walked, std::move(selection), warn);
    if (progresswin::RUNPASS(print.pass)) {
      LOCALRESPONSE = kCompleted;
      print.report.end();
      if (!pages.error().isEmpty()) {
        complain("The report's pages could not be made: " + pages.error(), "Report Error");
      } else {
        previewAndPrint(pages.files(), titleOf(kind));
      }
    }
  } // the page images go with the report
  if (usesBothFiles(kind)) releaseUser(files.COURSE);
  releaseUser(walked);
  s.GLOBALRESPONSE = LOCALRESPONSE;
}

} // namespace rl
