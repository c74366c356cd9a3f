// The Reports menu of the main window: each item runs its report into the
// preview, and afterwards the window has its files back with the same lists.
#include "player_files_fixture.h"

#include "reports/preview_layout.h"
#include "rounds/choose_course.h"
#include "tests/support/file_bytes.h"

#include <QProcess>
#include <QStandardPaths>

namespace rl::test {
namespace {

using ReportCommands = PlayerFilesTest;

constexpr char kPreview[] = "Report Preview";

// Runs pdftotext with "-" as its output, so the text comes back on standard output and no file is
// written. If the program cannot be started the result is empty, so the caller looks for the tool
// first.
std::string pdfText(const std::string &pdf) {
  QProcess p;
  p.start("pdftotext", {QString::fromStdString(pdf), "-"});
  p.waitForFinished();
  return p.readAllStandardOutput().toStdString();
}

// Two rounds on Oak Hollow and one on Pine Valley, so that lists and tabs have more than one
// course to keep. The dates are day numbers ten days apart: 72700 prints as 01/14/00.
void writeFiles() {
  const TestCourse pine{"Pine Valley", 1}, oak{"Oak Hollow", 2};
  writeCourseFile({pine, oak});
  writePlayerFile("Rounds.RLG",
                  {roundOn(pine, strokesFor(85), 72690), roundOn(oak, strokesFor(90), 72700),
                   roundOn(oak, strokesFor(80), 72710)});
}

TEST_F(ReportCommands, EveryReportReachesThePreviewAndTheFilesComeBack) {
  writeFiles();
  remember(path("Rounds.RLG"));
  ui::TestDriver driver;
  const int items[] = {c::ITEM_PRINT_BY_COURSE,       c::ITEM_PRINT_BY_DATE,
                       c::ITEM_PRINT_BY_SCORE,        c::ITEM_PRINT_SELECTED_ROUND,
                       c::ITEM_PRINT_TOTALS,          c::ITEM_PRINT_COURSE_LIST,
                       c::ITEM_PRINT_SELECTED_COURSE, c::ITEM_PRINT_SCORE_CARD};
  // Filled by the first step of the script, before a report has run, and compared after each one.
  // They are declared outside the script because its steps run later, inside start.
  std::vector<std::string> rows, tabs;
  start(driver, [&](Script &main) {
    main.check([&](Driven &w) {
      rows = rowsOf(w);
      tabs = tabsOf(w);
    });
    for (int item : items) {
      // The score card asks for a course before it prints, so that window needs an answer as well
      // as the preview.
      if (item == c::ITEM_PRINT_SCORE_CARD)
        driver.when("Choose Golf Course").press(choosecourse::OKAY);
      driver.when(kPreview).press(preview::EXITBUTTON);
      main.press(item).check([&](Driven &w) {
        EXPECT_EQ(rowsOf(w), rows);
        EXPECT_EQ(tabsOf(w), tabs);
      });
    }
    // The files are open again: a round shown is read from the player file.
    main.then([](Driven &w) { w.chooseRow(c::GOLFLIST, 3); }).check([](Driven &w) {
      EXPECT_EQ(w.text(c::RSTROKES), "85");
    });
  });
  // Both courses are still in the queue after the last report, neither lost nor loaded twice.
  EXPECT_EQ(state_->CQUEUE.count(), 2u);
  EXPECT_TRUE(driver.messages().empty());
}

TEST_F(ReportCommands, SaveAsPdfNeverReplacesTheFilesInUse) {
  writeFiles();
  remember(path("Rounds.RLG"));
  const std::string before = bytesOfFile(path("Rounds.RLG")) + bytesOfFile(path("CourseFl.TPS"));
  ui::TestDriver driver;
  // The two save dialogs are answered with the files in use, player file first. The messages below
  // are checked in that same order.
  for (const char *file : {"Rounds.RLG", "CourseFl.TPS"}) {
    driver.answerFile(path(file));
    driver.answerMessage(ui::kButtonOk);
  }
  driver.when(kPreview).press(preview::SAVEPDF).press(preview::SAVEPDF).press(preview::EXITBUTTON);
  start(driver, [&](Script &main) {
    main.press(c::ITEM_PRINT_BY_COURSE).check([](Driven &w) {
      EXPECT_EQ(w.rowCount(c::GOLFLIST), 3u);
    });
  });
  // Stops the test here if a refusal is missing, as the next lines index the list.
  ASSERT_EQ(driver.messages().size(), 2u);
  EXPECT_NE(driver.messages()[0].text.find("is the player file"), std::string::npos)
      << driver.messages()[0].text;
  EXPECT_NE(driver.messages()[1].text.find("is the course file"), std::string::npos)
      << driver.messages()[1].text;
  // Compares the bytes of both files, so even a partial overwrite shows.
  EXPECT_EQ(bytesOfFile(path("Rounds.RLG")) + bytesOfFile(path("CourseFl.TPS")), before);
}

TEST_F(ReportCommands, TheRoundCardPrintsTheSelectedRound) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
  writeFiles();
  remember(path("Rounds.RLG"));
  ui::TestDriver driver;
  driver.when(kPreview).press(preview::PRINTBUTTON);
  // Printing is sent to a PDF, whose text can then be searched.
  driver.answerPrint(ui::PrintAnswer{"", path("card.pdf")});
  start(driver, [&](Script &main) {
    main.then([](Driven &w) { w.chooseRow(c::GOLFLIST, 2); }) // Oak Hollow, 90
        .press(c::ITEM_PRINT_SELECTED_ROUND);
  });
  const std::string text = pdfText(path("card.pdf"));
  EXPECT_NE(text.find("Oak Hollow"), std::string::npos) << text;
  EXPECT_NE(text.find("01/14/00"), std::string::npos) << text; // its date
  EXPECT_EQ(text.find("Pine Valley"), std::string::npos) << text;
  // pdftotext ends each page with a form feed, so one form feed means one page.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << "one page";
}

} // namespace
} // namespace rl::test
