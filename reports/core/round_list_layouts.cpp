// The three round lists: one line per round with course, date and score.
// They differ in the heading, the bold column and a few positions.
#include "reports/core/report_layouts.h"
#include "reports/core/report_values.h"

namespace rl {

namespace {

using report::Band;
using report::kBold;
using report::kPlain;
namespace v = reportvalues;

// Builds the page header, detail line and footer of the three round lists. variantOf supplies the
// heading and the positions that differ, and roundListLayout compares the kind again to choose the
// bold column. Course, date and score are bound to the round record, not read here, so the record
// must outlive the layout and each line shows what the buffer holds when it prints.
struct RoundListVariant {
  const char *heading;
  report::Rect headingAt;
  int footerHeight;
  report::Rect playerFileAt;
  report::Rect pageNumberAt;
};

RoundListVariant variantOf(ReportKind kind) {
  switch (kind) {
  case ReportKind::RoundsByScore:
    return {"- By Score", {3208, 198, 1396, 260}, 354, {125, 31, 5854, 208}, {5198, 219, 698, 135}};
  case ReportKind::RoundsByDate:
    return {"- By Date", {3188, 188, 1365, 260}, 406, {125, 31, 5875, 208}, {5250, 219, 698, 135}};
  // RoundsByCourse has no case of its own, so a kind not named above also gets this variant.
  default:
    return {"- By Course", {3188, 188, 1365, 260}, 396, {94, 52, 5865, 208}, {5260, 250, 698, 135}};
  }
}

report::FontSpec lineFont(bool bold) {
  return {"", 12, bold ? kBold : kPlain};
}

} // namespace

report::ReportLayout roundListLayout(ReportKind kind, const ReportSources &s) {
  const RoundListVariant variant = variantOf(kind);
  report::ReportLayout l;

  l.header = Band({1000, 1000, 6000, 927});
  l.header.text(variant.headingAt, variant.heading).withFont({"", 16, kBold}).left();
  l.header.picture({1031, 10}, "WHOLE.BMP");
  l.header.text({1563, 104, 1688, 354}, "Roundledger").withFont({"Impact", 22, kPlain});
  l.header.box({10, 604, 5979, 292}).fill(report::Colour{0xE1E1E1});
  l.header.text({125, 667, 938, 167}, "COURSE");
  l.header.text({3260, 656, 1396, 167}, "DATE");
  l.header.text({5083, 667, 813, 167}, "SCORE").right();

  // At 333 a line, 22 lines take 7326 of the 7500 and end at 9586, clear of the footer at 9700.
  l.detailArea = {1000, 2260, 6000, 7500};
  l.detail = Band({0, 0, 6000, 333});
  l.detail.line({94, 31, 5792, 0});
  l.detail.value({94, 104, 2917, 188}, "s30", v::storedText(s.RLG.COURSE))
      .withFont(lineFont(kind == ReportKind::RoundsByCourse))
      .left();
  l.detail.value({3240, 104, 906, 198}, "D01", v::digitsDate(s.RLG.DATE))
      .withFont(lineFont(kind == ReportKind::RoundsByDate))
      .left();
  // The score sets its own face, so a change to lineFont does not reach this column.
  l.detail.value({4510, 104, 1396, 167}, "n3", v::number(s.RLG, &RoundRecord::SCORE))
      .withFont({"Arial", 12, kind == ReportKind::RoundsByScore ? kBold : kPlain})
      .right();

  l.footer = Band({1000, 9700, 6000, variant.footerHeight});
  // The file name is copied into the binding, so unlike the record fields it does not depend on
  // the sources staying alive.
  l.footer
      .value(variant.playerFileAt, "s100",
             [file = s.playerFile] { return report::FieldValue(file); })
      .left();
  l.footer.pageNumber(variant.pageNumberAt, "pPage <<<#p").withFont({"Arial", 8, kPlain});
  return l;
}

} // namespace rl
