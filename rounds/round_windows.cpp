// The Add Round and Edit Round windows; see round_windows.h.
#include "rounds/round_windows.h"

#include "messages/message_box.h"
#include "platform/ui/help.h"
#include "platform/ui/window.h"
#include "records/round_save.h"
#include "records/table_declarations.h"
#include "rounds/round_card.h"

#include <cstring>
#include <functional>

namespace rl {

using namespace roundcard;

namespace {

// Whether the card holds other values than when it opened. What is being
// typed counts, as leaving its box would take it.
bool typedChanges(ui::Window &window, const RoundRecord &opened, const RoundRecord &now) {
  window.acceptTyped();
  return std::memcmp(&opened, &now, sizeof opened) != 0;
}

// The event loop both windows share; `save` derives the round's fields.
// Leaving a card with typed changes by Escape or the title bar asks first:
// Yes saves, No drops them, Cancel goes back to the card.
void runCard(ui::Window &window, ProgramState &s, const std::function<void()> &save) {
  s.SAVEROUND = false;
  const RoundRecord opened = s.RLG;
  const auto pressSave = [&] {
    s.SAVEROUND = true;
    save();
    window.close();
  };
  while (auto e = window.nextEvent()) {
    switch (e->kind) {
    case ui::EventKind::Open:
      window.focus(DATE);
      break;
    case ui::EventKind::Rejected:
      window.refuseTyped(*e);
      break;
    case ui::EventKind::CloseRequest:
      if (!typedChanges(window, opened, s.RLG)) break;
      switch (MESSAGE({"Save the changes to this round?", window.caption(), MessageIcon::Question,
                       BUTTON_YES + BUTTON_NO + BUTTON_CANCEL, BUTTON_YES})) {
      case BUTTON_YES:
        pressSave();
        break;
      case BUTTON_NO:
        break;
      default:
        window.cancelClose();
        break;
      }
      break;
    case ui::EventKind::Accepted:
      if (e->control == ROUNDSAVE) {
        pressSave();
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
