#pragma once
// The three deletion confirmations. Each only asks: it sets its flag in the
// program state to 1 when the player answers yes (the first button, also
// pressed by Enter) and to 0 in every other case; the caller deletes only on 1.
//
//   DELETEWARNING               "Delete Check", "this round?"   -> RDELETE
//   DELETECOURSEWARNING         "Delete Check", "this course?"  -> CDELETE
//   DELETEROUNDSNOCOURSEWARNING "Warning!!!!!", rounds lose their course -> RCNDELETE
#include "platform/ui/layout.h"
#include "records/program_state.h"

namespace rl {

// Control numbers of the round and course confirmations.
namespace deletecheck {
inline constexpr int LINE1 = 1;
inline constexpr int LINE2 = 2;
inline constexpr int OKBUTTON = 3; // "OK", the default button
inline constexpr int CANCELBUTTON = 4;
} // namespace deletecheck

// Control numbers of the rounds warning.
namespace roundswarning {
inline constexpr int LINE1 = 1;
inline constexpr int LINE2 = 2;
inline constexpr int LINE3 = 3;
inline constexpr int OKBUTTON = 4; // "Delete", the default button
inline constexpr int CANCELBUTTON = 5;
} // namespace roundswarning

ui::Layout deleteWarningLayout();
ui::Layout deleteCourseWarningLayout();
ui::Layout roundsWarningLayout();

void DELETEWARNING(ProgramState &state);
void DELETECOURSEWARNING(ProgramState &state);
void DELETEROUNDSNOCOURSEWARNING(ProgramState &state);

} // namespace rl
