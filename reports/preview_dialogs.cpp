// The jump and display dialogs of the print preview; see preview_dialogs.h.
#include "reports/preview_dialogs.h"

#include "platform/decimal.h"
#include "platform/ui/window.h"
#include "reports/preview_layout.h"

#include <string>

namespace rl::preview {

// Runs the jump and display dialogs, each an event loop over a layout whose spin boxes write into
// bound variables. Rejected text goes through correct to nearestBound: with a range of 1 to 10, 25
// gives 10, 0 gives 1, and text that is no number, or a number inside the range, gives current.
// The jump dialog works on a copy and hands it back on OK; the display dialog works on the
// caller's own variables.
std::int32_t nearestBound(const ui::Range &range, std::string_view typed, std::int32_t current) {
  const auto number = Decimal::parse(std::string(typed));
  if (!number) return current;
  if (*number > Decimal(range.high)) return range.high;
  if (*number < Decimal(range.low)) return range.low;
  return current;
}

namespace {

// A typed value outside the range puts the spin box (and its variable) on
// the nearest bound.
void correct(ui::Window &window, const ui::Event &e, std::int32_t &variable) {
  variable = nearestBound(window.range(e.control), e.text, variable);
  window.display(e.control);
}

} // namespace

std::int32_t JUMPTOPAGE(std::int32_t currentPage, std::int32_t pageCount) {
  // The spin box is bound to this copy; result takes it over on OK, so Cancel or closing the
  // window returns currentPage.
  std::int32_t page = currentPage;
  ui::Window window(jumpLayout(page, pageCount));
  std::int32_t result = currentPage;
  while (auto e = window.nextEvent()) {
    if (e->kind == ui::EventKind::Open) {
      window.focus(JUMPPAGE);
    } else if (e->kind == ui::EventKind::Rejected && e->control == JUMPPAGE) {
      correct(window, *e, page);
    } else if (e->kind == ui::EventKind::Accepted && e->control == OKBUTTON) {
      result = page;
      window.close();
    } else if (e->kind == ui::EventKind::Accepted && e->control == CANCELBUTTON) {
      window.close();
    }
  }
  return result;
}

void SELECTDISPLAY(std::int32_t &pagesAcross, std::int32_t &pagesDown) {
  ui::Window window(selectDisplayLayout(pagesAcross, pagesDown));
  while (auto e = window.nextEvent()) {
    if (e->kind == ui::EventKind::Open) {
      window.focus(INPUTPAGESACROSS);
    } else if (e->kind == ui::EventKind::Rejected) {
      correct(window, *e, e->control == INPUTPAGESACROSS ? pagesAcross : pagesDown);
    } else if (e->kind == ui::EventKind::Accepted && e->control == OK) {
      window.close();
    }
  }
}

} // namespace rl::preview
