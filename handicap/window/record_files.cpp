// The scoring record written out; see record_files.h.
#include "handicap/window/record_files.h"

#include "handicap/scoring_record.h"
#include "handicap/window/handicap_texts.h"
#include "platform/clock.h"
#include "platform/csv.h"
#include "platform/output_file.h"
#include "platform/picture.h"
#include "platform/report/page_images.h"
#include "platform/report/pdf_pages.h"
#include "platform/report/report.h"
#include "reports/report_preview.h"

#include <QFileInfo>

#include <fstream>

namespace rl::handicapwin {

namespace {

// Turns the handicap figures into the scoring record, either as CSV lines or as laid-out report
// pages. Both forms take their columns and rows from the same scoring record functions, so they
// hold the same data in the same order. Pages go through printInto into a sink, which is a PDF
// file for saving or page images for the preview. Each path returns an empty string on success and
// a message otherwise, and checks its sink for errors only after printing has ended.
std::string dateText(std::int32_t day) {
  static const Picture date("d01");
  return date.format(Decimal(day));
}

// The columns' widths across a landscape Letter page, in thousandths of an
// inch, in the order of the scoring record's columns.
constexpr int kWidths[] = {700, 1400, 650, 450, 450, 900, 500, 800, 800, 750, 800, 550, 550, 700};

// Lays the record out: the heading and the column captions on every page,
// one band per row, the page number at the foot. `row` is the row being
// printed.
report::ReportLayout recordLayout(const std::string &heading, const std::vector<std::string> &row) {
  report::ReportLayout l;
  // 11 by 8.5 inches; margins of 500 on both sides leave the width of 10000 used by every band.
  l.pageWidth = 11000;
  l.pageHeight = 8500;
  l.font = {"Arial", 8, report::kPlain};
  l.header = report::Band({500, 400, 10000, 700});
  l.header.text({0, 0, 10000, 250}, "Scoring Record").withFont({"Arial", 14, report::kBold});
  l.header.text({0, 280, 10000, 180}, heading);
  const auto &columns = handicap::scoringRecordColumns();
  // The widths add up to exactly 10000, the width of the band. There must be a width for each
  // column, so a new column needs an entry in kWidths and room taken from the others. The 40 taken
  // off each cell keeps neighbours apart: the first ends at 660, the second starts at 700.
  int x = 0;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    l.header.text({x, 520, kWidths[c] - 40, 160}, columns[c].caption).bold();
    x += kWidths[c];
  }
  l.header.line({0, 690, 10000, 0});
  // Starts 50 below the header, which ends at 1100, and ends at 7950, above the footer at 8050.
  // The height of 6800 has room for 35 bands of 190.
  l.detailArea = {500, 1150, 10000, 6800};
  l.detail = report::Band({0, 0, 10000, 190});
  x = 0;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    // Captures the row by reference and the column by value, so the text is looked up when the
    // band prints. The caller's row must outlive the layout.
    l.detail.value({x, 20, kWidths[c] - 40, 160}, "s60", [&row, c] { return row[c]; }).left();
    x += kWidths[c];
  }
  l.footer = report::Band({500, 8050, 10000, 200});
  l.footer.pageNumber({9000, 0, 1000, 150}, "pPage <<<#p");
  return l;
}

// Prints every row of the record into the sink.
void printInto(const handicap::HandicapFigures &f, const std::string &playerFile,
               report::PageSink &sink) {
  // Sized to the columns and kept as one object: the layout refers to it, and assigning each
  // record row to it changes what the next band prints.
  std::vector<std::string> row(handicap::scoringRecordColumns().size());
  const report::ReportLayout layout = recordLayout(recordHeading(f, playerFile), row);
  report::Report report(layout, sink);
  for (const auto &r : handicap::scoringRecordRows(f, dateText)) {
    row = r;
    report.print(layout.detail);
  }
  report.end();
}

// Compares what follows the last dot, ignoring case, so the suffix is passed without a dot:
// "Card.PDF" ends in "pdf".
bool endsIn(const std::string &path, const char *suffix) {
  return QFileInfo(QString::fromStdString(path)).suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

std::string saveCsv(const handicap::HandicapFigures &f, const std::string &path) {
  OutputFile out(path);
  if (std::string refused = out.refusal(); !refused.empty()) return refused;
  {
    // Binary, so the line ends are written just as csvLine makes them. The enclosing block closes
    // the stream before commit is called.
    std::ofstream file(out.temporaryPath(), std::ios::binary);
    std::vector<std::string> header;
    for (const handicap::RecordColumn &c : handicap::scoringRecordColumns())
      header.push_back(c.caption);
    file << csvLine(header);
    for (const auto &row : handicap::scoringRecordRows(f, dateText))
      file << csvLine(row);
    // A failed open or write leaves the stream in a failed state, so this one check covers every
    // line above. Returning here skips the commit.
    if (!file.flush()) return "The file \"" + path + "\" cannot be written.";
  }
  return out.commit();
}

} // namespace

std::string recordHeading(const handicap::HandicapFigures &f, const std::string &playerFile) {
  std::string text = "Player file " + playerFile + ": ";
  text += f.history.indexTenths ? "Handicap Index " + indexText(*f.history.indexTenths)
                                : std::string("no Handicap Index yet");
  // Tested separately from the index, since either may be absent. Both are in tenths: 113 reads
  // "11.3".
  if (f.history.lowIndexTenths)
    text += " (Low Handicap Index " + indexText(*f.history.lowIndexTenths) + ")";
  return text + ", on " + dateText(clockNow().date);
}

std::string recordFileName(const std::string &chosen) {
  // Any other ending is kept and added to: "card.txt" becomes "card.txt.csv".
  return endsIn(chosen, "csv") || endsIn(chosen, "pdf") ? chosen : chosen + ".csv";
}

std::string saveRecord(const handicap::HandicapFigures &f, const std::string &playerFile,
                       const std::string &path) {
  if (!endsIn(path, "pdf")) return saveCsv(f, path);
  report::PdfPages pdf(QString::fromStdString(path));
  if (const QString refused = pdf.refusal(); !refused.isEmpty()) return refused.toStdString();
  printInto(f, playerFile, pdf);
  QString error;
  return pdf.finish(&error) ? std::string() : error.toStdString();
}

std::string printRecord(const handicap::HandicapFigures &f, const std::string &playerFile) {
  report::PageImages pages;
  printInto(f, playerFile, pages);
  // Checked before the preview opens, so it is not shown for pages that could not be made.
  if (!pages.error().isEmpty()) return pages.error().toStdString();
  previewAndPrint(pages.files(), "Scoring Record");
  return {};
}

} // namespace rl::handicapwin
