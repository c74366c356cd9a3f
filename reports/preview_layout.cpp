// The layouts of the print preview window and its dialogs; see preview_layout.h.
#include "reports/preview_layout.h"

#include "platform/ui/icons.h"

namespace rl::preview {

namespace {

// Declares the preview window and its two dialogs as layouts: position, text, help entry and
// control number of what they show. Spin boxes and zoom items are bound to variables passed in by
// reference, so those variables must outlive the window built from the layout. The numbers are the
// constants the event loops test, so a control added or moved here means checking them too.
const ui::FontSpec kFont{"MS Sans Serif", 10, ui::kPlain};

} // namespace

ui::Layout previewLayout(PreviewState &s) {
  // The size it takes when the player restores it from maximized.
  ui::Layout l("Report Preview", {420, 280});
  l.icon(ui::kPrinterIcon).font(kFont).background(ui::Colour{0x808080}).minWidth(315);
  // Preview writes the page text to status zone 2 and the zoom text to zone 3. The two alert keys
  // reach its handler as AlertKey events with control 0 and are posted on as PREVIOUS and NEXT.
  l.maximizeBox().maximized().statusZones({-1, 90, 70}).alert({ui::Key::PageUp, ui::Key::PageDown});

  l.menu("&File", FILEMENU);
  l.item("&Print", PRINT).statusHint("Print the report").use("?PRINT");
  l.item("Save as P&DF...", SAVEPDF).statusHint("Save the report as a PDF file").use("?SAVEPDF");
  l.separator();
  l.item("E&xit", EXIT).statusHint("Exit without printing the report").use("?EXIT");
  l.end();
  l.menu("&View", VIEWMENU).use("?VIEWMENU");
  l.item("&Next Page(s)", NEXT)
      .statusHint("View the next page or pages of the report")
      .use("?NEXT");
  l.item("&Previous Page(s)", PREVIOUS).use("?PREVIOUS");
  l.separator();
  l.item("&Jump to a page", JUMP).statusHint("Jump to a specific page of the report").use("?JUMP");
  l.separator();
  l.item("&Change Display", CHANGEDISPLAY)
      .statusHint("Change the number of pages displayed")
      .use("?CHANGEDISPLAY");
  l.end();
  l.menu("&Zoom", ZOOMMENU);
  // Each zoom item is bound to its own flag in the state. Preview::choose sets one flag and clears
  // the rest, so redisplaying the window moves the check mark.
  l.item("No &Zoom", ZOOMNOZOOM).withBinding(ui::bind(s.ZOOMNOZOOM)).use("?ZOOMNOZOOM");
  l.separator();
  l.item("Page &Width", ZOOMPAGEWIDTH).withBinding(ui::bind(s.ZOOMPAGEWIDTH)).use("?ZOOMPAGEWIDTH");
  l.separator();
  l.item("&50 Percent", ZOOM50).withBinding(ui::bind(s.ZOOM50)).use("?ZOOM50");
  l.item("&75 Percent", ZOOM75).withBinding(ui::bind(s.ZOOM75)).use("?ZOOM75");
  l.item("&100 Percent", ZOOM100).withBinding(ui::bind(s.ZOOM100)).use("?ZOOM100");
  l.item("&200 Percent", ZOOM200).withBinding(ui::bind(s.ZOOM200)).use("?ZOOM200");
  l.item("&300 Percent", ZOOM300).withBinding(ui::bind(s.ZOOM300)).use("?ZOOM300");
  l.end();

  l.toolBar(kToolBarHeight);
  l.button("", {3, 2, 14, 14}, PRINTBUTTON)
      .withIcon(ui::kPrinterIcon)
      .tooltip("Print this report")
      .flat()
      .use("?PRINTBUTTON");
  l.button("", {19, 2, 14, 14}, EXITBUTTON)
      .withIcon(ui::kNoPrinterIcon)
      .tooltip("Exit without printing the report")
      .flat()
      .use("?EXITBUTTON");
  l.button("", {37, 2, 14, 14}, ZOOMBUTTON)
      .withIcon(ui::kMagnifierIcon)
      .tooltip("Zoom in on a page of the report")
      .flat()
      .use("?ZOOMBUTTON");
  // A prompt takes the number just below its spin box, here 21, which is why the constants for the
  // spin boxes go up in twos.
  l.prompt("&Page:", {60, 4}, CURRENTPAGE - 1);
  // The range of 1 to 1 holds until Preview::opening sets the real page count; with a single page
  // the box is disabled instead.
  l.spin(ui::bind(s.CURRENTPAGE), "n4", {1, 1, 1}, {85, 3, 33, 12}, CURRENTPAGE)
      .use("?CURRENTPAGE");
  l.prompt("&Across:", {123, 4}, PAGESACROSS - 1);
  // The limit also keeps the run-time control numbers apart: 10 by 10 cells use frames 104 to 203
  // and pictures 204 to 303. A higher kMaxPages would make the two ranges overlap.
  l.spin(ui::bind(s.PAGESACROSS), "N2", {1, kMaxPages, 1}, {152, 3, 20, 12}, PAGESACROSS)
      .statusHint("Select the number of thumbnails in a row")
      .use("?PAGESACROSS");
  l.prompt("&Down:", {177, 4}, PAGESDOWN - 1);
  l.spin(ui::bind(s.PAGESDOWN), "n2", {1, kMaxPages, 1}, {202, 3, 20, 12}, PAGESDOWN)
      .statusHint("Select the number of thumbnails in a column")
      .use("?PAGESDOWN");
  l.end();
  return l;
}

ui::Layout jumpLayout(std::int32_t &page, std::int32_t pageCount) {
  ui::Layout l("Jump to a Report Page", {181, 26});
  l.font(kFont).frame(ui::WindowFrame::Double);
  l.prompt("&Page:", {5, 8}); // 1
  // The upper bound is the report's page count, so a higher number is rejected and JUMPTOPAGE puts
  // the box on the last page.
  l.spin(ui::bind(page), "n5", {1, pageCount, 1}, {30, 7, 50, 12}, JUMPPAGE)
      .statusHint("Select a page of the report")
      .use("?JUMPPAGE");
  l.button("OK", {89, 7, 40, 12}, OKBUTTON)
      .defaultButton()
      .statusHint("Jump to the selected page")
      .use("?OKBUTTON");
  l.button("Cancel", {134, 7, 40, 12}, CANCELBUTTON)
      .statusHint("Cancel this selection")
      .use("?CANCELBUTTON");
  return l;
}

ui::Layout selectDisplayLayout(std::int32_t &pagesAcross, std::int32_t &pagesDown) {
  ui::Layout l("Change the Report Display", {141, 64});
  l.font(kFont).frame(ui::WindowFrame::Double);
  l.groupBox("Pages Displayed", {3, 2, 135, 43}); // 1
  l.groupBox("Across", {7, 10, 62, 32});          // 2
  l.spin(ui::bind(pagesAcross), "N2", {1, kMaxPages, 1}, {13, 22, 50, 12}, INPUTPAGESACROSS)
      .use("?INPUT:PAGESACROSS");
  l.groupBox("Down", {72, 10, 62, 32}); // 4
  l.spin(ui::bind(pagesDown), "N2", {1, kMaxPages, 1}, {79, 22, 50, 12}, INPUTPAGESDOWN)
      .use("?INPUT:PAGESDOWN");
  l.button("OK", {98, 47, 40, 14}, OK).defaultButton().use("?OK");
  return l;
}

} // namespace rl::preview
