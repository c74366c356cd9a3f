// The Add Round and Edit Round windows; see round_windows.h.
#include "rounds/round_windows.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/help.h"
#include "platform/ui/window.h"
#include "records/round_save.h"
#include "records/table_declarations.h"
#include "rounds/round_card.h"

#include <functional>

namespace rl {

using namespace roundcard;

namespace {

constexpr std::string_view kFeesInWholeUnits =
    "Type the fees in whole units, from 0 to 9,999, without cents: the round keeps whole "
    "units only.";

// The event loop both windows share; `save` derives the round's fields.
void runCard(ui::Window &window, ProgramState &s, const std::function<void()> &save) {
  s.SAVEROUND = false;
  while (auto e = window.nextEvent()) {
    switch (e->kind) {
    case ui::EventKind::Open:
      window.focus(DATE);
      break;
    case ui::EventKind::Rejected:
      // The field keeps its value and the focus, so the player types again.
      if (e->control == MONEY)
        ui::message(kFeesInWholeUnits, window.caption(), ui::MessageIcon::Exclamation);
      else
        ui::beep();
      window.display(e->control);
      window.focus(e->control);
      break;
    case ui::EventKind::AlertKey:
      if (e->key == ui::Key::Escape) window.close();
      break;
    case ui::EventKind::Accepted:
      if (e->control == ROUNDSAVE) {
        s.SAVEROUND = true;
        save();
        window.close();
      } else if (e->control == CANCEL) {
        window.close();
      } else if (e->control == HELPROUND) {
        ui::showHelpTopic(ui::kRoundEntryHelp);
      }
      break;
    default:
      break;
    }
  }
}

} // namespace

void NEWROUND(ProgramState &s, const CourseQueueEntry &chosen) {
  CourseQueueEntry shown = chosen;
  ui::Window window(
      roundCardLayout("Add Round", ui::bind(shown.COURSENAME), ui::bind(shown.TEES), s.RLG, s.COU));
  runCard(window, s, [&] { deriveEnteredRound(s.RLG, s.COU, chosen); });
}

void EDITROUND(ProgramState &s, const CourseRecord *course) {
  CourseRecord pars;
  if (course)
    pars = *course;
  else
    clearRecord(pars);
  ui::Window window(
      roundCardLayout("Edit Round", ui::bind(s.RLG.COURSE), ui::bind(s.RLG.TEES), s.RLG, pars));
  runCard(window, s, [&] {
    computeScore(s.RLG);
    if (course)
      countHolesPlayed(s.RLG, *course);
    else
      s.RLG.HOLES = static_cast<std::uint8_t>(holesWithStrokes(s.RLG));
  });
}

} // namespace rl
