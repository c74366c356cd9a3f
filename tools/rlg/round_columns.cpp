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

// A SHORT per hole (strokes, putts, drive).
void addHoleNumbers(std::vector<RoundColumn> &columns, const std::string &prefix,
                    std::int16_t (RoundRecord::*field)[kHoles]) {
  for (int h = 1; h <= kHoles; ++h)
    columns.push_back(
        {prefix + std::to_string(h),
         [field, h](const RoundRecord &r) { return std::to_string((r.*field)[hole(h)]); },
         [field, h](RoundRecord &r, std::string_view text) {
           long value = 0;
           std::string expected = readWhole(text, 0, 32767, value);
           (r.*field)[hole(h)] = static_cast<std::int16_t>(value);
           return expected;
         }});
}

// A 0/1 flag per hole.
void addHoleFlags(std::vector<RoundColumn> &columns, const std::string &prefix,
                  std::uint8_t (RoundRecord::*field)[kHoles]) {
  for (int h = 1; h <= kHoles; ++h)
    columns.push_back(
        {prefix + std::to_string(h),
         [field, h](const RoundRecord &r) { return std::to_string((r.*field)[hole(h)]); },
         [field, h](RoundRecord &r, std::string_view text) {
           return readFlag(text, (r.*field)[hole(h)]);
         }});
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
               [](RoundRecord &r, std::string_view text) {
                 long value = 0;
                 std::string expected = readWhole(text, 0, 32767, value);
                 r.MONEY = static_cast<std::int16_t>(value);
                 return expected;
               }});
  addHoleNumbers(c, "strokes", &RoundRecord::STROKES);
  addHoleNumbers(c, "putts", &RoundRecord::HOLEPUTTS);
  addHoleNumbers(c, "drive", &RoundRecord::DRIVE);
  addHoleFlags(c, "fairway", &RoundRecord::FAIRWAY);
  addHoleFlags(c, "green", &RoundRecord::GREEN);
  addHoleFlags(c, "sand", &RoundRecord::SAND);
  addHoleFlags(c, "water", &RoundRecord::WATER);
  addHoleFlags(c, "oob", &RoundRecord::OOB);
  addHoleFlags(c, "lost", &RoundRecord::LOST);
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
