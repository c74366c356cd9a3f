#pragma once
// Prints a report's pages over the files of the test's scratch folder, from
// the buffers and figures the test sets, walking the player file or the
// course file as the report does.
#include "report_test_files.h"

#include "../support/gui_app.h"
#include "reports/core/report_print.h"
#include "reports/core/report_selections.h"

#include <gtest/gtest.h>

#include <vector>

namespace rl::test {

class ReportPagesFixture : public ReportFilesTest {
protected:
  void SetUp() override { ensureGuiApp(); }

  std::vector<report::Page> print(ReportKind kind, std::int32_t selectedRound = 0) {
    const bool rounds = walksPlayerFile(kind);
    Table table(rounds ? roundLedgerDeclaration() : courseDeclaration(),
                rounds ? static_cast<void *>(&RLG) : static_cast<void *>(&COU));
    table.setName(rounds ? "Player.RLG" : "CourseFl");
    EXPECT_EQ(table.open(), 0);
    report::PageList pages;
    const ReportSources sources{RLG, COU, figures, "/home/golfer/Player.RLG"};
    ReportPrint print(kind, sources, pages, table,
                      selectionFor(kind, table, RLG, COU, selectedRound),
                      [](PassWarning) { ADD_FAILURE() << "warning"; });
    if (print.pass.runToEnd()) print.report.end();
    return pages.pages();
  }

  RoundRecord RLG = placeholderRound({});
  CourseRecord COU = placeholderCourse();
  Statistics figures;
};

} // namespace rl::test
