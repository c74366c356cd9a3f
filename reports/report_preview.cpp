// The print preview window; see report_preview.h.
#include "reports/report_preview.h"

#include "messages/message_box.h"
#include "platform/report/page_images.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/window.h"
#include "reports/page_image_source.h"
#include "reports/preview_dialogs.h"
#include "reports/preview_layout.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QStyle>

#include <string>

namespace rl {

namespace preview {

namespace {

// The seven display modes: the flag, its Zoom menu item, its factor (page
// width has none), the status bar's zoom text and where the mode's entry
// starts in the zoom pop-up's text.
struct ZoomMode {
  // A pointer to member, so that choose and mode can reach the flags in a loop over the table.
  std::uint8_t PreviewState::*flag;
  int item;
  // The 0 of No Zoom and Page Width is not used as a factor: the first shows the grid, and
  // fillZoom works out the second from the window's width.
  double factor;
  const char *zone;
  // Index of the entry's leading '-' in kZoomPopup; zoomPopup overwrites that character, so a
  // change to the text means counting these again.
  std::size_t popupMark;
};
// The order matters: zoomPopup takes the number of the chosen entry as a row of this table, and
// mode falls back on the first row.
const ZoomMode kModes[] = {
    {&PreviewState::ZOOMNOZOOM, ZOOMNOZOOM, 0, "No Zoom", 0},
    {&PreviewState::ZOOMPAGEWIDTH, ZOOMPAGEWIDTH, 0, "Zoom (Page Width)", 11},
    {&PreviewState::ZOOM50, ZOOM50, 0.5, "Zoom (50%)", 23},
    {&PreviewState::ZOOM75, ZOOM75, 0.75, "Zoom (75%)", 28},
    {&PreviewState::ZOOM100, ZOOM100, 1.0, "Zoom (100%)", 33},
    {&PreviewState::ZOOM200, ZOOM200, 2.0, "Zoom (200%)", 39},
    {&PreviewState::ZOOM300, ZOOM300, 3.0, "Zoom (300%)", 45},
};
// The modes stand in the order of kModes, which has no row for the lone '-' after No Zoom.
constexpr char kZoomPopup[] = "-No Zoom|-|-Page Width|-50%|-75%|-100%|-200%|-300%";

std::string pageText(std::int32_t page, std::int32_t count) {
  return "Page " + std::to_string(page) + " of " + std::to_string(count);
}

// The window's events change the state in s_, and changeDisplay then brings the controls in line
// with it. The window shows either a grid of thumbnail cells or one zoomed page, and the controls
// of the one are destroyed before those of the other are made.
class Preview {
public:
  Preview(const QStringList &pages, QString reportName)
      : pages_(pages), reportName_(std::move(reportName)), window_(previewLayout(s_)) {}

  // Runs the window until Print, Exit or closing; RETURNVALUE tells which.
  std::uint8_t run() {
    // RETURNVALUE starts at 0 and becomes 1 on Print alone, so Exit and closing the window look
    // the same to the caller.
    while (auto e = window_.nextEvent())
      handle(*e);
    return s_.RETURNVALUE;
  }

private:
  void handle(const ui::Event &e);
  void opening();
  void changeDisplay();
  void makeCells();
  void destroyCells();
  void positionCells();
  void fillCells();
  void makeZoom();
  void fillZoom();
  void next();
  void previous();
  void choose(int item); // clears all zoom flags and sets the item's
  const ZoomMode &mode() const;
  void zoomPopup();
  void savePdf();
  // Pages count from 1 and the list from 0, so page 1 is pages_[0]; the page must lie within 1 to
  // IMAGECOUNT.
  std::string file(std::int32_t page) const { return pages_[page - 1].toStdString(); }

  // A reference, not a copy: the caller's list must live as long as the preview.
  const QStringList &pages_;
  const QString reportName_;
  // Declared before window_, whose layout binds to its fields while the constructor runs.
  PreviewState s_;
  PageImageSource vectors_{PageImageSource::Drawing::Vectors};
  PageImageSource thumbnails_{PageImageSource::Drawing::KeptThumbnails};
  // Declared last, so it is destroyed first, while the state and the picture sources its controls
  // point to still exist.
  ui::Window window_;
};

void Preview::handle(const ui::Event &e) {
  using ui::EventKind;
  const int n = e.control;
  switch (e.kind) {
  case EventKind::Open:
    return opening();
  case EventKind::Resized:
    return changeDisplay();
  case EventKind::Accepted:
    if (n == PRINT || n == PRINTBUTTON) {
      s_.RETURNVALUE = 1;
      return window_.close();
    }
    if (n == EXIT || n == EXITBUTTON) return window_.close();
    if (n == SAVEPDF) return savePdf();
    if (n == NEXT) return next();
    if (n == PREVIOUS) return previous();
    if (n == JUMP) {
      // After Cancel the dialog returns the page passed in, so the assignment needs no test.
      s_.CURRENTPAGE = JUMPTOPAGE(s_.CURRENTPAGE, s_.IMAGECOUNT);
      return changeDisplay();
    }
    if (n == CHANGEDISPLAY) {
      // The mode stays as it is: chosen during a zoom, the new grid is built on the return to No
      // Zoom.
      SELECTDISPLAY(s_.PAGESACROSS, s_.PAGESDOWN);
      return changeDisplay();
    }
    // Relies on the zoom items having consecutive numbers, 11 to 17.
    if (n >= ZOOMNOZOOM && n <= ZOOM300) {
      choose(n);
      return changeDisplay();
    }
    if (n == ZOOMBUTTON) return zoomPopup();
    if (n == CURRENTPAGE) return changeDisplay();
    // A grid typed into its box counts as one chosen with the arrows.
    if (n == PAGESACROSS || n == PAGESDOWN) {
      choose(ZOOMNOZOOM);
      return changeDisplay();
    }
    return;
  case EventKind::NewSelection:
    if (n == CURRENTPAGE) return changeDisplay();
    if (n == PAGESACROSS || n == PAGESDOWN) {
      choose(ZOOMNOZOOM);
      return changeDisplay();
    }
    return;
  case EventKind::Rejected: {
    // Maps the control to the variable behind it; a rejection from any other control is ignored.
    std::int32_t *variable = n == CURRENTPAGE   ? &s_.CURRENTPAGE
                             : n == PAGESACROSS ? &s_.PAGESACROSS
                             : n == PAGESDOWN   ? &s_.PAGESDOWN
                                                : nullptr;
    if (!variable) return;
    *variable = nearestBound(window_.range(n), e.text, *variable);
    // A corrected grid size leads back to the thumbnails like an accepted one, while a corrected
    // page number keeps the mode.
    if (n != CURRENTPAGE) choose(ZOOMNOZOOM);
    return changeDisplay();
  }
  case EventKind::AlertKey:
    // Posted as if the menu item were chosen, without asking whether it is enabled; next and
    // previous check the bounds themselves.
    if (n == 0 && e.key == ui::Key::PageUp) return window_.post(EventKind::Accepted, PREVIOUS);
    if (n == 0 && e.key == ui::Key::PageDown) return window_.post(EventKind::Accepted, NEXT);
    if (e.key != ui::Key::MouseLeft) return;
    if (n == ZOOMPICTURE) {
      choose(ZOOMNOZOOM);
      return changeDisplay();
    }
    if (n >= FIRSTPICTURE && n < FIRSTPICTURE + s_.THUMBNAILSPRESENT) {
      // The distance from the first picture is the distance from the first page shown: with page 5
      // first, a click on picture 206 opens page 7.
      s_.CURRENTPAGE += n - FIRSTPICTURE;
      choose(ZOOMPAGEWIDTH);
      return changeDisplay();
    }
    return;
  default:
    return;
  }
}

void Preview::opening() {
  // The first page's size stands for every page's.
  ui::ControlSpec measure;
  // A hidden image control serves as the measure: it loads the first page, reports its size in
  // dialog units and is destroyed again.
  measure.kind = ui::ControlKind::Image;
  measure.number = MEASUREPICTURE;
  measure.hidden = true;
  window_.create(measure);
  window_.setPictureSource(MEASUREPICTURE, &vectors_);
  // Needs at least one page; previewChosePrint returns before making a Preview when the list is
  // empty.
  window_.setPicture(MEASUREPICTURE, file(1));
  const ui::Rect natural = window_.naturalSize(MEASUREPICTURE);
  s_.IMAGEWIDTH = natural.width;
  s_.IMAGEHEIGHT = natural.height;
  // Height over width, so a portrait page is above 1; the cast keeps the division from being cut
  // to a whole number.
  s_.IMAGEASPECTRATIO = static_cast<double>(s_.IMAGEHEIGHT) / s_.IMAGEWIDTH;
  window_.destroy(MEASUREPICTURE);

  s_.IMAGECOUNT = static_cast<std::int32_t>(pages_.size());
  s_.CURRENTPAGE = 1;
  s_.PAGESACROSS = 1;
  s_.PAGESDOWN = 1;
  // No grid has 0 cells across, so the first changeDisplay sees a difference and makes the cells.
  s_.DISPLAYEDPAGESACROSS = s_.DISPLAYEDPAGESDOWN = 0;
  // With one page there is nowhere to go: the spin boxes and the View menu are disabled, and the
  // code that enables Next and Previous is skipped later.
  if (s_.IMAGECOUNT == 1) {
    for (const int spin : {CURRENTPAGE, PAGESACROSS, PAGESDOWN})
      window_.disable(spin);
    window_.disable(VIEWMENU);
  } else {
    window_.setRange(CURRENTPAGE, {1, s_.IMAGECOUNT, 1});
    window_.setHint(CURRENTPAGE, "Enter a page number from 1 to " + std::to_string(s_.IMAGECOUNT));
  }
  choose(ZOOMNOZOOM);
  changeDisplay();
}

void Preview::changeDisplay() {
  // Comes before the controls change, so thumbnails still waiting for the old display are dropped
  // unless the new one asks for them again.
  thumbnails_.forgetRequests();
  if (s_.ZOOMNOZOOM) {
    if (s_.ZOOMPRESENT) {
      window_.destroy(ZOOMPICTURE);
      s_.ZOOMPRESENT = false;
    }
    // Cells are made anew when the grid's shape differs from the one on screen; paging and
    // resizing reuse them.
    if (s_.PAGESACROSS != s_.DISPLAYEDPAGESACROSS || s_.PAGESDOWN != s_.DISPLAYEDPAGESDOWN) {
      destroyCells();
      makeCells();
    }
    positionCells();
    fillCells();
    window_.setStatus(3, mode().zone);
  } else {
    destroyCells();
    if (!s_.ZOOMPRESENT) makeZoom();
    fillZoom();
    // The cells are gone, so the grid on record must go too; otherwise a return to the same grid
    // would find no difference and make none.
    s_.DISPLAYEDPAGESACROSS = s_.DISPLAYEDPAGESDOWN = 0;
  }
  window_.display(); // the Zoom menu's check items and the three spin boxes
}

void Preview::makeCells() {
  const int cells = s_.PAGESACROSS * s_.PAGESDOWN;
  for (int k = 1; k <= cells; ++k) {
    ui::ControlSpec frame;
    frame.kind = ui::ControlKind::Box;
    frame.number = FIRSTFRAME + k - 1;
    // A placeholder; changeDisplay calls positionCells right after making the cells.
    frame.at = {1, 1, 1, 1};
    frame.colour = ui::kBlack;
    frame.background = ui::kWhite;
    window_.create(frame);
    ui::ControlSpec picture;
    picture.kind = ui::ControlKind::Image;
    picture.number = FIRSTPICTURE + k - 1;
    picture.at = {1, 1, 1, 1};
    picture.cursor = ui::kZoomCursor;
    picture.alerts = {ui::Key::MouseLeft};
    window_.create(picture);
    window_.setPictureSource(picture.number, &thumbnails_);
  }
  // Destroying, positioning and filling the cells, clicks on them and the paging step all go by
  // this count.
  s_.THUMBNAILSPRESENT = cells;
  s_.DISPLAYEDPAGESACROSS = s_.PAGESACROSS;
  s_.DISPLAYEDPAGESDOWN = s_.PAGESDOWN;
}

void Preview::destroyCells() {
  for (int k = 1; k <= s_.THUMBNAILSPRESENT; ++k) {
    window_.destroy(FIRSTFRAME + k - 1);
    window_.destroy(FIRSTPICTURE + k - 1);
  }
  // With the count at 0 a further call does nothing, which lets changeDisplay call this on each
  // redraw of a zoomed page.
  s_.THUMBNAILSPRESENT = 0;
}

// Sizes in dialog units, integer arithmetic cut toward zero. The client area
// lies below the tool bar, so its height is the window's less the tool bar's.
void Preview::positionCells() {
  // One unit at either edge and three between cells: 3 across need 1 + 3 + 3 + 1 = 8, so a window
  // 308 wide leaves (308 - 8) / 3 = 100 for each cell.
  s_.TOTALXSEPARATION = 3 * s_.PAGESACROSS - 1;
  s_.TOTALYSEPARATION = 3 * s_.PAGESDOWN - 1;
  s_.THUMBNAILWIDTH = (window_.width() - s_.TOTALXSEPARATION) / s_.PAGESACROSS;
  s_.THUMBNAILHEIGHT = (window_.height() - s_.TOTALYSEPARATION) / s_.PAGESDOWN;
  s_.THUMBNAILASPECTRATIO = static_cast<double>(s_.THUMBNAILHEIGHT) / s_.THUMBNAILWIDTH;
  // Shrinks one side so the cell gets the page's proportions. For a page ratio of 1.25, a cell of
  // 100 by 100 is too wide and becomes 80 by 100; one of 100 by 150 is too tall and becomes 100 by
  // 125.
  if (s_.IMAGEASPECTRATIO > s_.THUMBNAILASPECTRATIO)
    s_.THUMBNAILWIDTH = static_cast<std::int32_t>(s_.THUMBNAILHEIGHT / s_.IMAGEASPECTRATIO);
  else
    s_.THUMBNAILHEIGHT = static_cast<std::int32_t>(s_.THUMBNAILWIDTH * s_.IMAGEASPECTRATIO);
  // A window too small for the grid still shows each cell as a dot.
  const int width = std::max(1, s_.THUMBNAILWIDTH), height = std::max(1, s_.THUMBNAILHEIGHT);
  for (int k = 1; k <= s_.THUMBNAILSPRESENT; ++k) {
    // Cells run along the rows: with 3 across, cell 5 is in row 1, column 1, both counted from 0.
    const int row = (k - 1) / s_.PAGESACROSS, column = (k - 1) % s_.PAGESACROSS;
    const ui::Rect at{1 + column * (s_.THUMBNAILWIDTH + 3), 1 + row * (s_.THUMBNAILHEIGHT + 3),
                      width, height};
    window_.setPosition(FIRSTFRAME + k - 1, at);
    window_.setPosition(FIRSTPICTURE + k - 1, at);
    // The page a little smaller than its cell, so the cell's black frame
    // shows round the white page.
    window_.setPictureSize(FIRSTPICTURE + k - 1, std::max(1, width - 1), std::max(1, height - 1));
  }
}

void Preview::fillCells() {
  for (int k = 1; k <= s_.THUMBNAILSPRESENT; ++k) {
    const std::int32_t page = s_.CURRENTPAGE + k - 1;
    const int frame = FIRSTFRAME + k - 1, picture = FIRSTPICTURE + k - 1;
    // Cells past the last page are hidden, not destroyed, so they can return when paging back:
    // from page 9 of 10, a grid of 4 hides its last two.
    if (page > s_.IMAGECOUNT) {
      if (!window_.hidden(frame)) window_.hide(frame), window_.hide(picture);
      continue;
    }
    // The picture is set when its file differs, so a mere resize does not set it again.
    if (window_.picture(picture) != file(page)) window_.setPicture(picture, file(page));
    if (window_.hidden(frame)) window_.unhide(frame), window_.unhide(picture);
  }
  const std::int32_t c = s_.CURRENTPAGE, n = s_.IMAGECOUNT;
  if (n > 1) {
    window_.enable(PREVIOUS, c != 1);
    // Next needs a page after the grid: with 4 cells from page 5 it is off for 8 pages and on for
    // 9.
    window_.enable(NEXT, c + s_.THUMBNAILSPRESENT <= n);
  }
  if (s_.THUMBNAILSPRESENT == 1 || c == n) {
    window_.setStatus(2, pageText(c, n));
  } else {
    // The last screen may be part full: 4 cells from page 9 of 10 read "Pages 9-10 of 10".
    const std::int32_t last = std::min(c + s_.THUMBNAILSPRESENT - 1, n);
    window_.setStatus(2, "Pages " + std::to_string(c) + "-" + std::to_string(last) + " of " +
                             std::to_string(n));
  }
}

void Preview::makeZoom() {
  ui::ControlSpec zoom;
  zoom.kind = ui::ControlKind::Image;
  zoom.number = ZOOMPICTURE;
  zoom.at = {0, 0, window_.width(), window_.height()};
  zoom.scrollBars = true;
  zoom.background = ui::kWhite;
  zoom.cursor = ui::kZoomCursor;
  zoom.alerts = {ui::Key::MouseLeft};
  window_.create(zoom);
  window_.setPictureSource(ZOOMPICTURE, &vectors_);
  s_.ZOOMPRESENT = true;
}

void Preview::fillZoom() {
  const ZoomMode &m = mode();
  const bool pageWidth = m.item == ZOOMPAGEWIDTH;
  if (pageWidth) {
    // The width the page can take beside the vertical scroll bar, so that
    // the whole width shows with the horizontal scroll bar off.
    const int scrollBar = window_.units().toUnitsX(
        QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
    // The factor that makes the first page's width fill the space left: 400 units for a page 200
    // wide give 2.
    s_.ZOOMMODIFIER = static_cast<double>(window_.width() - scrollBar) / s_.IMAGEWIDTH;
  } else {
    s_.ZOOMMODIFIER = m.factor;
  }
  // Set on each call, since a resize of the window comes through here with the control already
  // made.
  window_.setPosition(ZOOMPICTURE, {0, 0, window_.width(), window_.height()});
  window_.setScrollBars(ZOOMPICTURE, !pageWidth, true);
  window_.setStatus(3, m.zone);
  if (window_.picture(ZOOMPICTURE) != file(s_.CURRENTPAGE))
    window_.setPicture(ZOOMPICTURE, file(s_.CURRENTPAGE));
  window_.setStatus(2, pageText(s_.CURRENTPAGE, s_.IMAGECOUNT));
  // Scaled from the first page's size, whichever page is shown, and cut toward zero: 301 units at
  // 50% become 150.
  window_.setPictureSize(ZOOMPICTURE, static_cast<int>(s_.IMAGEWIDTH * s_.ZOOMMODIFIER),
                         static_cast<int>(s_.IMAGEHEIGHT * s_.ZOOMMODIFIER));
  // One page at a time: Next and Previous follow the zoomed page.
  if (s_.IMAGECOUNT > 1) {
    window_.enable(PREVIOUS, s_.CURRENTPAGE != 1);
    window_.enable(NEXT, s_.CURRENTPAGE != s_.IMAGECOUNT);
  }
}

void Preview::next() {
  if (s_.ZOOMNOZOOM) {
    // Steps by a whole grid if a page is left to show: with 4 cells and 10 pages, page 1 goes to
    // 5, then 9, and there it stays.
    if (s_.CURRENTPAGE + s_.THUMBNAILSPRESENT <= s_.IMAGECOUNT)
      s_.CURRENTPAGE += s_.THUMBNAILSPRESENT;
  } else if (s_.CURRENTPAGE != s_.IMAGECOUNT) {
    ++s_.CURRENTPAGE;
  }
  changeDisplay();
}

void Preview::previous() {
  if (s_.ZOOMNOZOOM) {
    s_.CURRENTPAGE -= s_.THUMBNAILSPRESENT;
    // A step back past the start stops at page 1: from page 3 with 4 cells, -1 becomes 1.
    if (s_.CURRENTPAGE <= 0) s_.CURRENTPAGE = 1;
  } else if (s_.CURRENTPAGE != 1) {
    --s_.CURRENTPAGE;
  }
  changeDisplay();
}

// The item must be one from kModes; any other number would clear all seven flags and leave no mode
// set.
void Preview::choose(int item) {
  for (const ZoomMode &m : kModes)
    s_.*m.flag = m.item == item ? 1 : 0;
}

const ZoomMode &Preview::mode() const {
  for (const ZoomMode &m : kModes)
    if (s_.*m.flag) return m;
  return kModes[0];
}

void Preview::zoomPopup() {
  std::string entries = kZoomPopup;
  // Marks the current mode by turning its '-' into '+'; for Page Width that is character 11.
  entries[mode().popupMark] = '+';
  const int chosen = ui::popupMenu(entries);
  // A result that names no entry leaves the mode and the display as they were.
  if (chosen < 1 || chosen > static_cast<int>(std::size(kModes))) return;
  choose(kModes[chosen - 1].item);
  changeDisplay();
}

void Preview::savePdf() {
  const QString name = reportName_.isEmpty() ? QStringLiteral("Report") : reportName_;
  ui::FileDialog dialog;
  dialog.title = "Save the Report as PDF";
  dialog.filter = "PDF Files|*.pdf|All Files|*.*";
  dialog.startName = (name + ".pdf").toStdString();
  // The course file is found in the current directory, which the file
  // dialog moves to the chosen folder: a PDF saved elsewhere must not move it.
  const QString current = QDir::currentPath();
  const auto chosen = ui::saveFileDialog(dialog);
  // Comes before the test for a cancelled dialog, so the directory is put back in that case too.
  QDir::setCurrent(current);
  if (!chosen) return;
  QString path = QString::fromStdString(*chosen);
  // A name typed without an extension gets ".pdf"; the dialog asked about
  // replacing the name as typed, so ask again for the one written.
  if (QFileInfo(path).suffix().isEmpty()) {
    path += ".pdf";
    if (QFileInfo::exists(path) &&
        ui::message(QFileInfo(path).fileName().toStdString() + " already exists.|Replace it?",
                    "Save as PDF", ui::MessageIcon::Question, ui::kButtonYes + ui::kButtonNo,
                    ui::kButtonNo) != ui::kButtonYes)
      return;
  }
  QString error;
  // Saving does not close the preview, and a failure is reported with the writer's own message.
  if (!report::writePageImagesPdf(pages_, path, &error))
    ui::message(error.toStdString(), "Save as PDF", ui::MessageIcon::Exclamation);
}

} // namespace

} // namespace preview

namespace {

// Whether the player chose Print in the preview of the pages (none: no).
bool previewChosePrint(const QStringList &pages, const QString &reportName) {
  if (pages.isEmpty()) return false; // nothing to show, nothing to print
  preview::Preview window(pages, reportName);
  return window.run() == 1;
}

} // namespace

void REPORTPREVIEW(ProgramState &state, const QStringList &PRINTPREVIEWQUEUE,
                   const QString &reportName) {
  // Passes the choice on as 1 for Print and 2 for anything else, an empty list included; the
  // printing itself is not done here.
  state.GLOBALRESPONSE = previewChosePrint(PRINTPREVIEWQUEUE, reportName) ? 1 : 2;
}

void previewAndPrint(const QStringList &pages, const QString &title) {
  if (!previewChosePrint(pages, title)) return;
  QPrinter printer(QPrinter::HighResolution);
  // Comes before the print dialog, so that the dialog opens on a printer already set up for these
  // pages.
  report::preparePrinter(printer, pages, title);
  if (!ui::printDialog(printer, report::paperNote(pages).toStdString())) return;
  QString error;
  if (!report::printPageImages(pages, printer, &error))
    MESSAGE({("The report could not be printed: " + error).toStdString(), "Print Error",
             MessageIcon::Exclamation, BUTTON_OK, BUTTON_OK});
}

} // namespace rl
