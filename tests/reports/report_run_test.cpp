// Report runs as the main window starts them, on its open files: the pages
// reach the preview and, when the player prints, the printer chosen in the
// print dialog; every run leaves the files it counted closed for the caller
// to reopen, whether it completed, was cancelled or found nothing.
#include "report_test_files.h"

#include "../support/gui_app.h"
#include "platform/ui/test_driver.h"
#include "records/data_files.h"
#include "reports/choose_print_course.h"
#include "reports/preview_layout.h"
#include "reports/progress_window.h"
#include "reports/report_run.h"
#include "rounds/choose_course.h"
#include "stats/statistics.h"

#include <QProcess>
#include <QStandardPaths>

namespace rl::test {
namespace {

using ui::Driven;

constexpr char kPreview[] = "Report Preview";
const TestCourse kOak{"Oak Hills", 1, 72, "Blue"};
const TestCourse kPine{"Pine Valley", 2, 70, "White"};

// The text of a PDF file.
std::string pdfText(const std::string &pdf) {
  QProcess p;
  p.start("pdftotext", {QString::fromStdString(pdf), "-"});
  p.waitForFinished();
  return p.readAllStandardOutput().toStdString();
}

class ReportRunTest : public ReportFilesTest {
protected:
  void SetUp() override {
    ensureGuiApp();
    writeCourseFile({kOak, kPine});
    writePlayerFile("Player.RLG", {roundScored(kOak, 84, 72690), roundScored(kPine, 91, 72700)});
    setText(state.ROUNDLEDGERFILE, folder.path("Player.RLG"));
    files.namePlayerFile(state);
    // The main window holds both files open without counting itself.
    ASSERT_EQ(files.ROUNDLEDGER.open(), 0);
    ASSERT_EQ(files.COURSE.open(), 0);
  }
  void TearDown() override { EXPECT_TRUE(driver.finished()) << driver.unfinished(); }

  void expectFilesReleased() {
    EXPECT_EQ(files.ROUNDLEDGER.USED, 0);
    EXPECT_EQ(files.COURSE.USED, 0);
  }

  ui::TestDriver driver;
  ProgramState state;
  Statistics figures;
  DataFiles files{state};
};

TEST_F(ReportRunTest, PagesGoToThePreviewAndThenToThePrinterChosen) {
  const std::string pdf = folder.path("printed.pdf");
  driver.when(kPreview).press(preview::PRINTBUTTON);
  driver.answerPrint(ui::PrintAnswer{"", pdf});
  RUNREPORT(ReportKind::RoundsByCourse, state, files, figures);
  EXPECT_EQ(state.GLOBALRESPONSE, 1);
  // The run closed the player file it counted; the course file it left alone.
  EXPECT_FALSE(files.ROUNDLEDGER.isOpen());
  EXPECT_TRUE(files.COURSE.isOpen());
  expectFilesReleased();
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
  const std::string text = pdfText(pdf);
  EXPECT_NE(text.find("- By Course"), std::string::npos) << text;
  EXPECT_NE(text.find("Pine Valley"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << "one page";
}

TEST_F(ReportRunTest, LeavingThePreviewPrintsNothing) {
  driver.when(kPreview).press(preview::EXITBUTTON);
  RUNREPORT(ReportKind::Totals, state, files, figures);
  EXPECT_EQ(state.GLOBALRESPONSE, 1); // completed, though not printed
  EXPECT_FALSE(files.COURSE.isOpen());
  expectFilesReleased();
}

TEST_F(ReportRunTest, CancelShowsNoPagesAndReleasesTheFiles) {
  driver.when("Progress...").press(progresswin::CANCEL);
  RUNREPORT(ReportKind::Round, state, files, figures);
  EXPECT_EQ(state.GLOBALRESPONSE, 2);
  // The round card counted both files and closed both.
  EXPECT_FALSE(files.ROUNDLEDGER.isOpen());
  EXPECT_FALSE(files.COURSE.isOpen());
  expectFilesReleased();
}

TEST_F(ReportRunTest, NothingSelectedClosesAtOnceWithoutAMessage) {
  setText(state.COU.COURSENAME, "No Such Course");
  RUNREPORT(ReportKind::CourseOnly, state, files, figures);
  EXPECT_EQ(state.GLOBALRESPONSE, 2);
  EXPECT_TRUE(driver.messages().empty());
  expectFilesReleased();
}

TEST_F(ReportRunTest, AFileAnotherRunCountsStaysOpen) {
  files.COURSE.USED = 1;
  driver.when(kPreview).press(preview::EXITBUTTON);
  RUNREPORT(ReportKind::CourseList, state, files, figures);
  EXPECT_TRUE(files.COURSE.isOpen());
  EXPECT_EQ(files.COURSE.USED, 1);
}

TEST_F(ReportRunTest, ScoreCardCourseChoice) {
  // Exit prints nothing.
  driver.when("Choose Golf Course").press(choosecourse::CANCEL);
  state.PRINTED = false;
  CHOOSEPRINTCOURSE(state, files, figures);
  EXPECT_FALSE(state.PRINTED);
  EXPECT_TRUE(files.COURSE.isOpen());
  // With no course listed, Okay closes the window and prints nothing.
  ASSERT_EQ(state.CQUEUE.count(), 0u);
  driver.when("Choose Golf Course").press(choosecourse::OKAY);
  CHOOSEPRINTCOURSE(state, files, figures);
  EXPECT_FALSE(state.PRINTED);
  // Okay prints the card of the highlighted course.
  const std::int32_t oak = recordNumbers<CourseRecord>(courseDeclaration(), "CourseFl")[1];
  state.CQUEUE.add(makeCourseQueueEntry(courseRecord(kOak), oak));
  driver.when("Choose Golf Course")
      .chooseRow(choosecourse::CHOOSECOURSELIST, 1)
      .press(choosecourse::OKAY);
  driver.when(kPreview).press(preview::EXITBUTTON);
  CHOOSEPRINTCOURSE(state, files, figures);
  EXPECT_TRUE(state.PRINTED);
  EXPECT_FALSE(files.COURSE.isOpen());
}

} // namespace
} // namespace rl::test
