// The score card layout; see round_card.h.
#include "rounds/round_card.h"

#include "records/hole_fields.h"

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

namespace rl::roundcard {

namespace {

using ui::kBold;
using ui::kNatural;

constexpr int kGridX = 56;  // first entry column
constexpr int kCheckX = 61; // first check box column
constexpr int kStep = 22;   // from one hole to the next
constexpr int kLabelX = 13;

// A per-hole field of the round, or the course's par, as one grid row.
struct GridRow {
  Row row;
  std::string_view label;
  int y;
  std::string_view picture; // entries; empty for check boxes
  std::function<ui::Binding(int h)> bind;
};

// The round's per-hole fields with the course's par after the strokes.
std::vector<GridRow> gridRows(RoundRecord &round, CourseRecord &pars) {
  std::vector<GridRow> rows;
  for (const HoleField &f : kHoleFields) {
    if (rows.size() == static_cast<std::size_t>(Row::Par))
      rows.push_back({Row::Par, "Par:", 86, "n3",
                      [&pars](int h) { return ui::bind(pars, &CourseRecord::HAND, hole(h)); }});
    rows.push_back({static_cast<Row>(rows.size()), f.label, f.row, f.picture,
                    [&round, member = f.member](int h) {
                      return std::visit([&](auto m) { return ui::bind(round, m, hole(h)); },
                                        member);
                    }});
  }
  return rows;
}

void declareTab(ui::Layout &l, const char *caption, int number, int firstHole,
                const std::vector<GridRow> &rows) {
  l.tab(caption, number).withFont({"", 10, kBold});
  const int numbersX = firstHole == 1 ? 63 : 61;
  for (int i = 0; i < kHolesPerTab; ++i)
    l.text(std::to_string(firstHole + i), {numbersX + kStep * i, 63}, holeNumber(firstHole + i))
        .withFont({"", 9, kBold})
        .textColour(ui::kNavy);
  for (const GridRow &row : rows) {
    l.text(std::string(row.label), {kLabelX, row.y}, rowLabel(row.row, firstHole))
        .withFont({"", 8, kBold});
    for (int i = 0; i < kHolesPerTab; ++i) {
      const int h = firstHole + i;
      const int number = holeControl(row.row, h);
      if (!row.picture.empty()) {
        ui::ControlSpec &entry = l.entry(row.bind(h), std::string(row.picture),
                                         {kGridX + kStep * i, row.y, 20, 10}, number)
                                     .align(ui::Justify::Right);
        if (row.row == Row::Par) entry.readonly();
      } else {
        const bool natural = row.row == Row::Green;
        l.check("", row.bind(h),
                {kCheckX + kStep * i, row.y, natural ? kNatural : 20, natural ? kNatural : 10},
                number);
      }
    }
  }
  l.end();
}

} // namespace

ui::Layout roundCardLayout(const std::string &caption, ui::Binding course, ui::Binding tee,
                           RoundRecord &round, CourseRecord &pars) {
  ui::Layout l(caption, {314, 205});
  l.font({"MS Sans Serif", 8, ui::kPlain}).icon("ghole.ico").systemMenu().formKeys();

  const ui::FontSpec label{"", 9, kBold};
  l.text("Course:", {5, 10}, COURSE - 1).withFont(label);
  l.value(std::move(course), "s37", {42, 10}, COURSE).withFont(label).textColour(ui::kNavy);
  l.text("Tee:", {5, 25}, TEES - 1).withFont(label);
  l.value(std::move(tee), "s30", {42, 25}, TEES).withFont(label).textColour(ui::kNavy);
  l.text("Date:", {197, 10}, DATE - 1).withFont(label);
  l.entry(ui::bind(round.DATE), "d1", {228, 10, 40, 9}, DATE).use("?RLG:DATE");
  l.text("Fees:", {197, 25}, MONEY - 1).withFont(label);
  // The round keeps its fees in whole currency units: the entry shows them
  // with their two decimals and refuses typed cents rather than drop them.
  l.entry(ui::bind(round.MONEY), "n$9.2B", {228, 25, 40, 9}, MONEY).use("?RLG:MONEY");

  const std::vector<GridRow> rows = gridRows(round, pars);
  l.sheet({5, 45, 257, 155}, SELECTEDTAB).use("?SELECTEDTAB");
  declareTab(l, "Front 9", FRONT9TAB, 1, rows);
  declareTab(l, "Back 9", BACK9TAB, kHolesPerTab + 1, rows);

  const ui::FontSpec button{"", 5, kBold};
  // Enter moves on as Tab does, so Save has a key of its own.
  l.button("Save", {272, 65, 37, 37}, ROUNDSAVE)
      .withIcon("save.ICO")
      .keys("Ctrl+S")
      .tooltip("Save Round and Exit (Ctrl+S)")
      .withFont(button)
      .use("?ROUNDSAVE");
  l.button("Cancel", {272, 110, 37, 37}, CANCEL)
      .withIcon("cancel4.ICO")
      .tooltip("Exit without saving")
      .withFont(button)
      .use("?CANCEL");
  l.button("Help", {272, 155, 37, 37}, HELPROUND)
      .withIcon("Help4.ICO")
      .tooltip("Help")
      .withFont(button)
      .use("?HELPROUND");
  return l;
}

} // namespace rl::roundcard
