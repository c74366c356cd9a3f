// The columns of a round and how each maps onto the record.
#include "tools/rlg/round_columns.h"

#include <algorithm>

#include "platform/charset.h"
#include "platform/csv.h"
#include "platform/text.h"
#include "records/hole_fields.h"
#include "tools/rlg/csv_values.h"

namespace rl::rlg {

namespace {

// N is deduced from the member, so the reader sees the field's whole width and needs no
// terminating zero. The member pointer is captured by value because both functions outlive this
// call.
template <std::size_t N>
RoundColumn textColumn(std::string name, char (RoundRecord::*field)[N], bool required) {
  return {std::move(name),
          [field](const RoundRecord &r, std::string &line) {
            std::string converted;
            appendCsvField(line, fieldUtf8(std::string_view(r.*field, N), converted));
          },
          [field, required](RoundRecord &r, std::string_view text) {
            return readTextInto(r.*field, text, required);
          }};
}

// Strokes, putts and drives: a SHORT, never negative.
std::string readCount(std::string_view text, std::int16_t &into) {
  // The range 0 to 32767 makes the cast to 16 bits lossless. The field is assigned even when the
  // text is refused, so a caller must look at the returned string before it uses the record.
  long value = 0;
  std::string expected = readWhole(text, 0, 32767, value);
  into = static_cast<std::int16_t>(value);
  return expected;
}

// The element type of the per-hole field picks the overload: 16-bit elements are read as counts,
// 8-bit ones as flags.
std::string readHoleValue(std::string_view text, std::int16_t &into) {
  return readCount(text, into);
}
std::string readHoleValue(std::string_view text, std::uint8_t &into) {
  return readFlag(text, into);
}

// One column per hole of a per-hole field, named after its column stem.
void addHoleColumns(std::vector<RoundColumn> &columns, const HoleField &field) {
  std::visit(
      [&](auto member) {
        // h counts from 1 for the name, while hole(h) gives the array index, so the stem "strokes"
        // yields strokes1 to strokes18. These columns get no write function: calling it would
        // throw, and an export has to go through putHoleValues.
        for (int h = 1; h <= kHoles; ++h)
          columns.emplace_back(
              std::string(field.column) + std::to_string(h),
              [member, h](RoundRecord &r, std::string_view text) {
                return readHoleValue(text, (r.*member)[hole(h)]);
              },
              member, hole(h));
      },
      field.member);
}

// The CSV has listed the greens after the fairways from its first version.
constexpr std::string_view kCsvHoleOrder[] = {"strokes", "putts", "drive", "fairway", "green",
                                              "sand",    "water", "oob",   "lost"};

// The order of the pushes is the CSV order, for the header of an export as well as for the field
// positions an import reads.
std::vector<RoundColumn> makeRoundColumns() {
  std::vector<RoundColumn> c;
  c.push_back({"date",
               [](const RoundRecord &r, std::string &line) {
                 appendCsvField(line, dateColumn(fieldText(r.DATE)));
               },
               [](RoundRecord &r, std::string_view text) {
                 std::string digits;
                 std::string expected = readDate(text, digits);
                 setText(r.DATE, digits);
                 return expected;
               }});
  c.push_back(textColumn("course", &RoundRecord::COURSE, true));
  c.push_back(textColumn("tee", &RoundRecord::TEES, false));
  c.push_back({"fees",
               [](const RoundRecord &r, std::string &line) { appendCsvNumber(line, r.MONEY); },
               [](RoundRecord &r, std::string_view text) { return readCount(text, r.MONEY); }});
  // The result of holeField is dereferenced without a test, so each stem in kCsvHoleOrder must be
  // one it finds.
  for (std::string_view column : kCsvHoleOrder)
    addHoleColumns(c, *holeField(column));
  c.push_back(textColumn("photo1", &RoundRecord::GRAPHICFILE1, false));
  c.push_back(textColumn("photo2", &RoundRecord::GRAPHICFILE2, false));
  c.push_back(textColumn("photo3", &RoundRecord::GRAPHICFILE3, false));
  return c;
}

// The null setters become empty functions. That holds as long as an import loops over
// roundColumns() alone.
std::vector<RoundColumn> makeDerivedColumns() {
  return {
      {"score", [](const RoundRecord &r, std::string &line) { appendCsvNumber(line, r.SCORE); },
       nullptr},
      {"holes", [](const RoundRecord &r, std::string &line) { appendCsvNumber(line, r.HOLES); },
       nullptr},
      {"par", [](const RoundRecord &r, std::string &line) { appendCsvNumber(line, r.PARHOLES); },
       nullptr},
      {"differential",
       [](const RoundRecord &r, std::string &line) {
         line += r.HANDICAP.value().rounded(1).toString();
       },
       nullptr},
  };
}

} // namespace

const std::vector<RoundColumn> &roundColumns() {
  // Built on the first call and then kept unchanged; exportSteps() holds pointers to the elements,
  // which a later change to the vector could leave dangling.
  static const std::vector<RoundColumn> columns = makeRoundColumns();
  return columns;
}

const std::vector<RoundColumn> &derivedColumns() {
  static const std::vector<RoundColumn> columns = makeDerivedColumns();
  return columns;
}

namespace {

std::vector<LineStep> makeExportSteps() {
  std::vector<const RoundColumn *> columns;
  for (const auto *list : {&roundColumns(), &derivedColumns()})
    for (const RoundColumn &c : *list)
      columns.push_back(&c);
  std::vector<LineStep> steps;
  for (std::size_t i = 0; i < columns.size();) {
    const RoundColumn &c = *columns[i];
    // Counts how many columns from i on belong to the same field with hole indexes rising by one.
    // At strokes1, i is 4 and the count reaches 18, so the next step starts at 22, putts1. A plain
    // column keeps 0 and still moves on by one. The 173 columns become 20 steps: 4 plain, 9
    // fields, 3 photos and 4 derived.
    std::size_t holes = 0;
    if (!std::holds_alternative<std::monostate>(c.perHole))
      while (i + holes < columns.size() && columns[i + holes]->perHole == c.perHole &&
             columns[i + holes]->holeIndex == c.holeIndex + holes)
        ++holes;
    steps.push_back({&c, holes});
    i += std::max<std::size_t>(holes, 1);
  }
  return steps;
}

} // namespace

const std::vector<LineStep> &exportSteps() {
  static const std::vector<LineStep> steps = makeExportSteps();
  return steps;
}

} // namespace rl::rlg
