// The columns of a round and how each maps onto the record.
#include "tools/rlg/round_columns.h"

#include "platform/text.h"
#include "tools/rlg/csv_values.h"

namespace rl::rlg {

namespace {

template <std::size_t N>
RoundColumn textColumn(std::string name, char (RoundRecord::*field)[N], bool required) {
  return {std::move(name),
          [field](const RoundRecord &r) { return std::string(trimmedText(r.*field)); },
          [field, required](RoundRecord &r, std::string_view text) {
            std::string expected = readText(text, N, required);
            if (expected.empty()) setText(r.*field, text);
            return expected;
          }};
}

// One column per hole; read stores the text into the hole's value.
template <class Value, class Read>
void addHoleColumns(std::vector<RoundColumn> &columns, const std::string &prefix,
                    Value (RoundRecord::*field)[kHoles], Read read) {
  for (int h = 1; h <= kHoles; ++h)
    columns.push_back(
        {prefix + std::to_string(h),
         [field, h](const RoundRecord &r) { return std::to_string((r.*field)[hole(h)]); },
         [field, h, read](RoundRecord &r, std::string_view text) {
           return read(text, (r.*field)[hole(h)]);
         }});
}

// Strokes, putts and drives: a SHORT, never negative.
std::string readCount(std::string_view text, std::int16_t &into) {
  long value = 0;
  std::string expected = readWhole(text, 0, 32767, value);
  into = static_cast<std::int16_t>(value);
  return expected;
}

std::vector<RoundColumn> makeRoundColumns() {
  std::vector<RoundColumn> c;
  c.push_back({"date", [](const RoundRecord &r) { return dateColumn(fieldText(r.DATE)); },
               [](RoundRecord &r, std::string_view text) {
                 std::string digits;
                 std::string expected = readDate(text, digits);
                 setText(r.DATE, digits);
                 return expected;
               }});
  c.push_back(textColumn("course", &RoundRecord::COURSE, true));
  c.push_back(textColumn("tee", &RoundRecord::TEES, false));
  c.push_back({"fees", [](const RoundRecord &r) { return std::to_string(r.MONEY); },
               [](RoundRecord &r, std::string_view text) { return readCount(text, r.MONEY); }});
  addHoleColumns(c, "strokes", &RoundRecord::STROKES, readCount);
  addHoleColumns(c, "putts", &RoundRecord::HOLEPUTTS, readCount);
  addHoleColumns(c, "drive", &RoundRecord::DRIVE, readCount);
  addHoleColumns(c, "fairway", &RoundRecord::FAIRWAY, readFlag);
  addHoleColumns(c, "green", &RoundRecord::GREEN, readFlag);
  addHoleColumns(c, "sand", &RoundRecord::SAND, readFlag);
  addHoleColumns(c, "water", &RoundRecord::WATER, readFlag);
  addHoleColumns(c, "oob", &RoundRecord::OOB, readFlag);
  addHoleColumns(c, "lost", &RoundRecord::LOST, readFlag);
  c.push_back(textColumn("photo1", &RoundRecord::GRAPHICFILE1, false));
  c.push_back(textColumn("photo2", &RoundRecord::GRAPHICFILE2, false));
  c.push_back(textColumn("photo3", &RoundRecord::GRAPHICFILE3, false));
  return c;
}

std::vector<RoundColumn> makeDerivedColumns() {
  return {
      {"score", [](const RoundRecord &r) { return std::to_string(r.SCORE); }, nullptr},
      {"holes", [](const RoundRecord &r) { return std::to_string(r.HOLES); }, nullptr},
      {"par", [](const RoundRecord &r) { return std::to_string(r.PARHOLES); }, nullptr},
      {"differential",
       [](const RoundRecord &r) { return r.HANDICAP.value().rounded(1).toString(); }, nullptr},
  };
}

} // namespace

const std::vector<RoundColumn> &roundColumns() {
  static const std::vector<RoundColumn> columns = makeRoundColumns();
  return columns;
}

const std::vector<RoundColumn> &derivedColumns() {
  static const std::vector<RoundColumn> columns = makeDerivedColumns();
  return columns;
}

} // namespace rl::rlg
