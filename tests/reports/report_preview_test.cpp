// The print preview driven as a person would: paging, the grid, zooming,
// the dialogs, typed values out of range, resizing, and Print or Exit.
#include "reports/report_preview.h"

#include "platform/ui/test_driver.h"
#include "preview_pages.h"
#include "reports/preview_layout.h"
#include "tests/support/gui_app.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

namespace rl {
namespace {

using namespace rl::preview;
using ui::Driven;
using ui::Key;

// Scripts the preview window with a test driver and checks what it shows and what answer it
// leaves. A test first queues steps under a window title, then calls preview(), which runs
// REPORTPREVIEW while the queued steps press, type and check inside it. Most expectations
// therefore sit in lambdas that run during that call, and the answer is compared after it: 1 to
// print, 2 to leave. Steps for dialogs opened from the preview must also be queued before
// preview() starts.
constexpr char kPreview[] = "Report Preview";

class PreviewTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { test::ensureWideScreenApp(); }
  // The checks live inside the scripts, so a window that never opened would skip them silently; an
  // unfinished script has to fail the test here.
  void TearDown() override { EXPECT_TRUE(driver.finished()) << driver.unfinished(); }

  // Runs the preview of these pages; the answer it leaves in GLOBALRESPONSE.
  int preview(const test::TestPages &pages) {
    // A new state for every run, so a test that calls preview() in a loop cannot read the answer
    // of the run before.
    ProgramState state;
    REPORTPREVIEW(state, pages.files(), "Rounds by Course");
    return state.GLOBALRESPONSE;
  }

  ui::TestDriver driver;
};

// The pages the thumbnail cells show, 0 for a hidden cell.
std::vector<int> shownPages(Driven &w, const test::TestPages &pages) {
  std::vector<int> shown;
  // Picture controls are numbered consecutively from FIRSTPICTURE, so the first number the window
  // lacks ends the grid. While zoomed there are no such controls and the result is empty.
  for (int picture = FIRSTPICTURE; w.window().has(picture); ++picture) {
    if (w.hidden(picture)) {
      shown.push_back(0);
      continue;
    }
    // A cell is known by its picture file, which is looked up among the pages to get the page
    // number back. The search ends only at a match, so the cell must show one of these pages.
    const std::string file = w.window().picture(picture);
    int page = 1;
    while (pages.file(page) != file)
      ++page;
    shown.push_back(page);
  }
  return shown;
}

// Escape leaves the preview as Exit does: nothing is printed.
TEST_F(PreviewTest, EscapeLeavesWithoutPrinting) {
  const test::TestPages pages(2);
  driver.when(kPreview).key(0, Key::Escape);
  EXPECT_EQ(preview(pages), 2);
}

// With one page there is nothing to arrange or page through, so the View menu and all three spin
// boxes are disabled, while the zoom commands still work.
TEST_F(PreviewTest, AOnePageReportCanOnlyBeZoomedPrintedOrLeft) {
  const test::TestPages pages(1);
  driver.when(kPreview)
      .check([](Driven &w) {
        EXPECT_EQ(w.status(2), "Page 1 of 1");
        EXPECT_EQ(w.status(3), "No Zoom");
        EXPECT_FALSE(w.enabled(VIEWMENU));
        for (const int spin : {CURRENTPAGE, PAGESACROSS, PAGESDOWN})
          EXPECT_FALSE(w.enabled(spin)) << spin;
        EXPECT_TRUE(w.checked(ZOOMNOZOOM));
      })
      .press(ZOOM200)
      .check([](Driven &w) {
        EXPECT_EQ(w.status(3), "Zoom (200%)");
        EXPECT_TRUE(w.checked(ZOOM200));
        EXPECT_FALSE(w.checked(ZOOMNOZOOM));
        // Zooming swaps the controls: the single zoom picture exists and the thumbnail cells are
        // gone, not merely hidden.
        EXPECT_TRUE(w.window().has(ZOOMPICTURE));
        EXPECT_FALSE(w.window().has(FIRSTPICTURE));
      })
      .key(0, Key::PageDown) // nothing to page to
      .check([](Driven &w) { EXPECT_EQ(w.status(2), "Page 1 of 1"); })
      .press(EXITBUTTON);
  EXPECT_EQ(preview(pages), 2);
}

// One step up on both spin boxes turns the single cell into 2 by 2, so the grid moves by 4 pages:
// from page 5 it shows 5, 6 and 7 and leaves the fourth cell empty.
TEST_F(PreviewTest, SevenPagesInATwoByTwoGridFromPageFive) {
  const test::TestPages pages(7);
  driver.when(kPreview)
      .then([](Driven &w) { w.spinUp(PAGESACROSS); })
      .then([](Driven &w) { w.spinUp(PAGESDOWN); })
      .type(CURRENTPAGE, "5")
      .check([&](Driven &w) {
        EXPECT_EQ(shownPages(w, pages), (std::vector<int>{5, 6, 7, 0}));
        // The frame of an unused cell is hidden along with its picture; offset 3 is the fourth
        // cell.
        EXPECT_TRUE(w.hidden(FIRSTFRAME + 3));
        EXPECT_EQ(w.status(2), "Pages 5-7 of 7");
        EXPECT_FALSE(w.enabled(NEXT)); // 5 + 4 > 7
        EXPECT_TRUE(w.enabled(PREVIOUS));
      })
      .key(0, Key::PageDown) // Next does nothing when fewer pages remain than cells
      .check([&](Driven &w) {
        EXPECT_EQ(shownPages(w, pages), (std::vector<int>{5, 6, 7, 0}));
      })
      .key(0, Key::PageUp)
      .check([&](Driven &w) {
        // 5 - 4 = 1, so the grid is full again and the page box follows the paging.
        EXPECT_EQ(shownPages(w, pages), (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(w.status(2), "Pages 1-4 of 7");
        EXPECT_FALSE(w.enabled(PREVIOUS));
        EXPECT_TRUE(w.enabled(NEXT));
        EXPECT_EQ(w.text(CURRENTPAGE), "1");
      })
      .press(NEXT)
      .check([&](Driven &w) {
        EXPECT_EQ(shownPages(w, pages), (std::vector<int>{5, 6, 7, 0}));
      })
      .press(EXIT);
  EXPECT_EQ(preview(pages), 2);
}

// The grid's page arithmetic at both ends: Previous from a page no further
// than one grid from the start lands on page 1 (from page 4 of a 2 by 2 grid
// it would be page 0, which does not exist); Next goes on only while a page
// is left for the first cell.
TEST_F(PreviewTest, TheGridPagesExactlyToItsFirstAndLastPage) {
  const test::TestPages pages(7);
  // A starting page typed into the page box, whether Next is enabled there, and the cells after
  // Page Down and after Page Up. Both moves begin at the same page because it is typed again
  // between them; where Next is disabled, afterNext is simply the unchanged grid.
  const struct {
    const char *from;
    bool nextEnabled;
    std::vector<int> afterNext, afterPrevious;
  } cases[] = {
      {"3", true, {7, 0, 0, 0}, {1, 2, 3, 4}},  // 3 + 4 = 7: page 7 is left
      {"4", false, {4, 5, 6, 7}, {1, 2, 3, 4}}, // 4 + 4 > 7; 4 - 4 = 0
      {"2", true, {6, 7, 0, 0}, {1, 2, 3, 4}},
  };
  // The lambdas hold test by reference, which is sound because preview() plays the script before
  // the iteration ends.
  for (const auto &test : cases) {
    driver.when(kPreview)
        .then([](Driven &w) { w.spinUp(PAGESACROSS); })
        .then([](Driven &w) { w.spinUp(PAGESDOWN); })
        .type(CURRENTPAGE, test.from)
        .check([&](Driven &w) {
          SCOPED_TRACE(test.from);
          EXPECT_EQ(w.enabled(NEXT), test.nextEnabled);
          // Previous is enabled from page 2 on, even when less than a full grid lies before the
          // current page.
          EXPECT_TRUE(w.enabled(PREVIOUS));
        })
        .key(0, Key::PageDown)
        .check([&](Driven &w) {
          SCOPED_TRACE(test.from);
          EXPECT_EQ(shownPages(w, pages), test.afterNext);
        })
        .type(CURRENTPAGE, test.from)
        .key(0, Key::PageUp)
        .check([&](Driven &w) {
          SCOPED_TRACE(test.from);
          EXPECT_EQ(shownPages(w, pages), test.afterPrevious);
          EXPECT_EQ(w.text(CURRENTPAGE), "1");
          EXPECT_FALSE(w.enabled(PREVIOUS));
        })
        .press(EXIT);
    EXPECT_EQ(preview(pages), 2);
  }
}

// Two steps up on each box give nine cells, which pages 4 to 12 fill exactly. Going back gives 4 -
// 9 = -5, which is held at page 1.
TEST_F(PreviewTest, PreviousInAThreeByThreeGridAtPageFourGoesToPageOne) {
  const test::TestPages pages(12);
  driver.when(kPreview)
      .then([](Driven &w) { w.spinUp(PAGESACROSS, 2); })
      .then([](Driven &w) { w.spinUp(PAGESDOWN, 2); })
      .type(CURRENTPAGE, "4")
      .check([](Driven &w) { EXPECT_EQ(w.status(2), "Pages 4-12 of 12"); })
      .press(PREVIOUS)
      .check([](Driven &w) {
        EXPECT_EQ(w.text(CURRENTPAGE), "1");
        EXPECT_EQ(w.status(2), "Pages 1-9 of 12");
      })
      .press(EXIT);
  preview(pages);
}

// The status wording follows the pages shown, not the number of cells: page 3 of 3 in a grid two
// across still reads as a single page, not as a range.
TEST_F(PreviewTest, OneCellAlwaysNamesOnePageAndTheLastPageOfAGridToo) {
  const test::TestPages pages(3);
  driver.when(kPreview)
      .type(CURRENTPAGE, "3")
      .check([](Driven &w) { EXPECT_EQ(w.status(2), "Page 3 of 3"); })
      .then([](Driven &w) { w.spinUp(PAGESACROSS); })
      .check([](Driven &w) { EXPECT_EQ(w.status(2), "Page 3 of 3"); })
      .press(EXIT);
  preview(pages);
}

// With three cells across, the thumbnails are pages 4, 5 and 6, so the picture at offset 2 is page
// 4 + 2 = 6.
TEST_F(PreviewTest, AClickOnTheThirdThumbnailFromPageFourShowsPageSixAtPageWidth) {
  const test::TestPages pages(9);
  driver.when(kPreview)
      .then([](Driven &w) { w.spinUp(PAGESACROSS, 2); })
      .type(CURRENTPAGE, "4")
      .then([](Driven &w) { w.click(FIRSTPICTURE + 2); })
      .check([&](Driven &w) {
        EXPECT_EQ(w.status(2), "Page 6 of 9");
        EXPECT_EQ(w.status(3), "Zoom (Page Width)");
        EXPECT_TRUE(w.checked(ZOOMPAGEWIDTH));
        EXPECT_EQ(w.window().picture(ZOOMPICTURE), pages.file(6));
        EXPECT_FALSE(w.window().has(FIRSTPICTURE));
        // The page takes the window's width but for the vertical scroll bar.
        const int width = w.window().widget(ZOOMPICTURE)->width();
        // The full width is read two parents up from the picture. The picture may not exceed it
        // and must come within 40 pixels of it, which leaves room for a scroll bar whatever its
        // style.
        const int client = w.window().widget(ZOOMPICTURE)->parentWidget()->parentWidget()->width();
        EXPECT_LE(width, client);
        EXPECT_GT(width, client - 40);
        EXPECT_TRUE(w.enabled(NEXT)); // in zoom mode the next page is one away
      })
      .key(0, Key::PageDown)
      .check([](Driven &w) { EXPECT_EQ(w.status(2), "Page 7 of 9"); })
      .then([](Driven &w) { w.click(ZOOMPICTURE); }) // back to the thumbnails from page 7
      .check([&](Driven &w) {
        EXPECT_EQ(w.status(3), "No Zoom");
        // The three-across grid survives the zoom, and its first cell takes the page reached while
        // zoomed.
        EXPECT_EQ(shownPages(w, pages), (std::vector<int>{7, 8, 9}));
      })
      .press(EXIT);
  preview(pages);
}

TEST_F(PreviewTest, TheZoomPopUpMarksTheCurrentModeAndSetsTheChosenOne) {
  const test::TestPages pages(2);
  // Pop-up answers count the choices from 1 and pass over the separator: No Zoom, Page Width, 50%,
  // 75%, 100% makes 100% the fifth.
  driver.answerPopup(5); // 100%
  driver.answerPopup(0); // dismissed
  driver.when(kPreview)
      .press(ZOOMBUTTON)
      .check([](Driven &w) {
        EXPECT_EQ(w.status(3), "Zoom (100%)");
        EXPECT_TRUE(w.checked(ZOOM100));
      })
      .press(ZOOMBUTTON)
      .check([](Driven &w) { EXPECT_EQ(w.status(3), "Zoom (100%)"); })
      .press(EXIT);
  preview(pages);
  ASSERT_EQ(driver.popups().size(), 2u);
  // In the recorded menus a plus marks the ticked choice, a minus an unticked one, and a minus
  // alone is the separator. The first menu was recorded before the choice took effect, the second
  // after it.
  EXPECT_EQ(driver.popups()[0], "+No Zoom|-|-Page Width|-50%|-75%|-100%|-200%|-300%");
  EXPECT_EQ(driver.popups()[1], "-No Zoom|-|-Page Width|-50%|-75%|+100%|-200%|-300%");
}

TEST_F(PreviewTest, ValuesTypedOutsideTheRangesGoToTheNearestBound) {
  const test::TestPages pages(12);
  driver.when(kPreview)
      .type(CURRENTPAGE, "25")
      .check([](Driven &w) {
        EXPECT_EQ(w.text(CURRENTPAGE), "12");
        EXPECT_EQ(w.status(2), "Page 12 of 12");
      })
      .type(CURRENTPAGE, "0")
      .check([](Driven &w) { EXPECT_EQ(w.text(CURRENTPAGE), "1"); })
      .type(PAGESACROSS, "11")
      .then([](Driven &w) { w.spinUp(PAGESDOWN, 15); })
      .check([](Driven &w) {
        // The spin arrows stop at the same bound as typing: 15 steps up from 1 end at 10, just as
        // a typed 11 does.
        EXPECT_EQ(w.text(PAGESACROSS), "10");
        EXPECT_EQ(w.text(PAGESDOWN), "10");
        // 10 by 10 makes 100 cells, offsets 0 to 99. They all exist although the report has 12
        // pages, since cells without a page are hidden rather than removed.
        EXPECT_TRUE(w.window().has(FIRSTPICTURE + 99));
        EXPECT_FALSE(w.window().has(FIRSTPICTURE + 100));
      })
      .press(EXIT);
  preview(pages);
}

TEST_F(PreviewTest, TheDialogsJumpAndChangeTheGridWithinTheirRanges) {
  const test::TestPages pages(30);
  driver.when(kPreview)
      .press(JUMP)
      .check([](Driven &w) { EXPECT_EQ(w.status(2), "Page 17 of 30"); })
      .press(JUMP) // cancelled: stays
      .check([](Driven &w) { EXPECT_EQ(w.status(2), "Page 17 of 30"); })
      .press(ZOOM75)
      .press(CHANGEDISPLAY) // zoomed: the new grid waits for No Zoom
      .check([](Driven &w) {
        // The spin boxes take the new grid at once, while the zoomed page stays on screen.
        EXPECT_EQ(w.status(3), "Zoom (75%)");
        EXPECT_EQ(w.text(PAGESACROSS), "10");
        EXPECT_EQ(w.text(PAGESDOWN), "2");
      })
      .press(ZOOMNOZOOM)
      .check([](Driven &w) {
        // 10 by 2 gives 20 cells starting at page 17, enough for the remaining 14 pages; offset 19
        // is the last cell.
        EXPECT_EQ(w.status(2), "Pages 17-30 of 30");
        EXPECT_TRUE(w.window().has(FIRSTPICTURE + 19));
      })
      .press(EXIT);
  // Two scripts under the same title are used in turn, one for each opening of the dialog. The
  // second also shows that the dialog starts from the current page.
  driver.when("Jump to a Report Page").type(JUMPPAGE, "17").press(OKBUTTON);
  driver.when("Jump to a Report Page")
      .check([](Driven &w) { EXPECT_EQ(w.text(JUMPPAGE), "17"); })
      .type(JUMPPAGE, "3")
      .press(CANCELBUTTON);
  driver.when("Change the Report Display")
      .type(INPUTPAGESACROSS, "12") // the nearest bound
      .type(INPUTPAGESDOWN, "2")
      .press(OK);
  preview(pages);
}

TEST_F(PreviewTest, ResizingRecomputesTheCellsAndThePageWidthFactor) {
  const test::TestPages pages(4);
  // Both values are filled in by early steps and compared by later ones, so they live outside the
  // lambdas.
  ui::Rect before;
  int zoomedWidth = 0;
  driver.when(kPreview)
      .then([](Driven &w) { w.spinUp(PAGESACROSS); })
      .check([&](Driven &w) { before = w.position(FIRSTPICTURE + 1); })
      .then([](Driven &w) {
        // Any maximised state is left first, so that the resize sets the window's actual size.
        w.window().widget()->showNormal();
        w.window().widget()->resize(700, 500);
      })
      .check([&](Driven &w) {
        const ui::Rect after = w.position(FIRSTPICTURE + 1);
        EXPECT_LT(after.height, before.height);
        // The second cell starts after a left margin of 1, the first cell's width and a gap of 3;
        // a width of 300 would put it at 304.
        EXPECT_EQ(after.x, 1 + after.width + 3);
        EXPECT_EQ(w.position(FIRSTFRAME + 1), after);
      })
      .press(ZOOMPAGEWIDTH)
      .check([&](Driven &w) { zoomedWidth = w.window().widget(ZOOMPICTURE)->width(); })
      .then([](Driven &w) { w.window().widget()->resize(900, 500); })
      .check(
          [&](Driven &w) { EXPECT_GT(w.window().widget(ZOOMPICTURE)->width(), zoomedWidth + 150); })
      .press(EXIT);
  preview(pages);
}

TEST_F(PreviewTest, SaveAsPdfWritesEveryPageAndSaysWhyWhenItCannot) {
  const test::TestPages pages(3);
  QTemporaryDir folder;
  // The first answer is the bare name "rounds", so finding this file also shows that the extension
  // was added.
  const std::string pdf = folder.filePath("rounds.pdf").toStdString();
  const QString current = QDir::currentPath();
  driver.answerFile(folder.filePath("rounds").toStdString()); // typed without an extension
  driver.answerFile(folder.filePath("no/such/folder/rounds.pdf").toStdString());
  driver.answerFile(std::nullopt); // the player cancels
  driver.answerMessage(ui::kButtonOk);
  // The three presses take the three file answers in order: one is written, one fails, one is
  // cancelled.
  driver.when(kPreview).press(SAVEPDF).press(SAVEPDF).press(SAVEPDF).press(EXIT);
  EXPECT_EQ(preview(pages), 2);
  ASSERT_EQ(driver.fileDialogs().size(), 3u);
  // The suggested name is the report title passed to REPORTPREVIEW plus the extension.
  EXPECT_EQ(driver.fileDialogs()[0].startName, "Rounds by Course.pdf");
  QFile written(QString::fromStdString(pdf));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 3)
      << "one PDF page per page";
  // Only the failed save speaks; the written file and the cancelled dialog bring no message.
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_NE(driver.messages()[0].text.find("rounds.pdf"), std::string::npos);
  EXPECT_EQ(QDir::currentPath(), current); // the course file is still found where it was
}

// One way out of the preview: the step that takes it and the answer it must leave, 1 for printing
// and 2 for not printing.
struct Leaving {
  const char *how;
  std::function<void(Driven &)> act;
  int response;
};

TEST_F(PreviewTest, PrintFromTheMenuOrTheToolBarPrintsExitAndClosingDoNot) {
  const Leaving cases[] = {
      {"File menu Print", [](Driven &w) { w.press(PRINT); }, 1},
      {"tool bar Print", [](Driven &w) { w.press(PRINTBUTTON); }, 1},
      {"File menu Exit", [](Driven &w) { w.press(EXIT); }, 2},
      {"tool bar Exit", [](Driven &w) { w.press(EXITBUTTON); }, 2},
      {"closing the window", [](Driven &w) { w.closeWindow(); }, 2},
  };
  const test::TestPages pages(2);
  for (const Leaving &c : cases) {
    SCOPED_TRACE(c.how);
    // One script is queued per run, so each way out acts on a newly opened preview.
    driver.when(kPreview).then(c.act);
    EXPECT_EQ(preview(pages), c.response);
  }
}

} // namespace
} // namespace rl
