// The Statistics window's page printed; see statistics_page.h.
#include "stats/golfer_window/statistics_page.h"

#include "platform/chart/chart_file.h"
#include "platform/report/page_images.h"
#include "platform/report/report.h"
#include "platform/ui/dialogs.h"
#include "stats/golfer_window/statistics_texts.h"
#include "stats/golfer_window/trend_chart.h"

#include <QImage>
#include <QPrinter>

#include <memory>
#include <span>

namespace rl::statisticswin {

namespace {

constexpr int kWidth = 7500; // of the detail area, in thousandths of an inch
constexpr int kRow = 190;

// The columns' widths of the figures and of the holes.
constexpr int kFigureColumns[] = {3600, 1300, 1300};
// The nine widths match the nine figures figuresOf gives for a hole. They add up to 7300 and must
// stay within kWidth.
constexpr int kHoleColumns[] = {600, 600, 800, 800, 900, 900, 900, 800, 1000};

// A row of texts bound to `row`, in columns of the widths; the first column
// left, the others right; bold for the captions.
report::Band rowBand(std::span<const int> widths, const std::vector<std::string> &row, bool bold) {
  // The values read `row` through a reference when they are evaluated, so the caller's vector must
  // outlive the band and can be refilled between prints. A row shorter than the columns leaves the
  // rest blank. The 80 taken off each width keeps neighbouring columns apart.
  report::Band band({0, 0, kWidth, kRow});
  int x = 0;
  for (std::size_t c = 0; c < widths.size(); ++c) {
    auto &value = band.value({x, 20, widths[c] - 80, 160}, "s60",
                             [&row, c] { return c < row.size() ? row[c] : std::string(); });
    if (c == 0)
      value.left();
    else
      value.right();
    if (bold) value.bold();
    x += widths[c];
  }
  return band;
}

} // namespace

void printPage(const StatisticsPage &page, report::PageSink &sink) {
  // section and row are the texts the bands below are bound to. They are declared before the bands
  // and stay in place until the last print.
  std::string section;
  std::vector<std::string> row;
  report::ReportLayout layout;
  layout.font = {"Arial", 9, report::kPlain};
  layout.header = report::Band({500, 400, kWidth, 900});
  layout.header.text({0, 0, kWidth, 280}, "Statistics").withFont({"Arial", 14, report::kBold});
  layout.header.text({0, 320, kWidth, 180}, page.heading);
  layout.header.text({0, 520, kWidth, 180}, selectionNote(page.statistics));
  layout.header.line({0, 780, kWidth, 0});
  // The header ends at 400 + 900 = 1300, the detail area runs from 1400 to 10500 and the footer
  // starts at 10600, so a change to one must leave the others clear.
  layout.detailArea = {500, 1400, kWidth, 9100};
  layout.footer = report::Band({500, 10600, kWidth, 200});
  layout.footer.pageNumber({6500, 0, 1000, 150}, "pPage <<<#p");

  report::Band title({0, 0, kWidth, 360});
  title.value({0, 120, kWidth, 200}, "s80", [&section] { return section; })
      .withFont({"Arial", 11, report::kBold})
      .left();
  const report::Band figureHeads = rowBand(kFigureColumns, row, true),
                     figureRow = rowBand(kFigureColumns, row, false),
                     holeHeads = rowBand(kHoleColumns, row, true),
                     holeRow = rowBand(kHoleColumns, row, false);
  const auto image = std::make_shared<const QImage>(
      chart::chartImage(makeTrendChart(page.trends, page.plot), page.heading));
  report::Band plot({0, 0, kWidth, 4900});
  plot.picture({0, 200, kWidth, 4690}, image);

  report::Report report(layout, sink);
  const auto print = [&](const report::Band &band) { report.print(band); };
  section = "Figures";
  print(title);
  // The same vector feeds the heads and the rows, so it has to be filled before each print.
  row = {"Figure", "Selection", "All rounds"};
  print(figureHeads);
  for (const auto &r : figureRows(page.statistics)) {
    row = r;
    print(figureRow);
  }
  // The figures take 360 + 24 * 190 = 4920 of the 9100 in height, and the holes 360 + 19 * 190 =
  // 3970, together 8890. More rows in either table soon use up what is left.
  if (page.statistics.oneTee) {
    section = "Hole by hole";
    print(title);
    row = holeCaptions();
    print(holeHeads);
    for (const auto &r : holeRows(page.statistics)) {
      row = r;
      print(holeRow);
    }
  }
  section = "Plot: " + page.trends.of(page.plot).name;
  print(title);
  print(plot);
  report.end();
}

std::string printStatistics(const StatisticsPage &page) {
  // The page is drawn to image files before the dialog opens, so a failure there is reported
  // without asking for a printer. The same files are then handed to the printer.
  report::PageImages pages;
  printPage(page, pages);
  if (!pages.error().isEmpty()) return pages.error().toStdString();
  QPrinter printer(QPrinter::HighResolution);
  report::preparePrinter(printer, pages.files(), "Statistics");
  // Cancelling returns the same empty text as success, so the caller cannot tell the two apart.
  if (!ui::printDialog(printer)) return {};
  QString error;
  return report::printPageImages(pages.files(), printer, &error) ? std::string()
                                                                 : error.toStdString();
}

} // namespace rl::statisticswin
