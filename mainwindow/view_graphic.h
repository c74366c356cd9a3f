#pragma once
// "Display Graphic" (VIEWGRAPHIC): one photo of the round in the record
// buffer, slot GRAPHICNUMBER, full size, with an "OK" button under it.
#include "platform/ui/layout.h"
#include "records/program_state.h"

namespace rl::viewgraphicwin {

enum : int {
  IMAGE = 1,   // the picture, at its natural size
  OKAY = 2,    // "OK"
  NOTREAD = 3, // says that the slot's file could not be read (hidden otherwise)
};

// Room under the picture for the button.
inline constexpr int kButtonRoom = 30;
// The window is never narrower or its picture area lower than these.
inline constexpr int kLeastWidth = 100, kLeastHeight = 60;

ui::Layout viewGraphicLayout();

// Sizes the window to the picture (at least 100 by 60 dialog units, plus the
// button's room), puts "OK" centred under it and runs until "OK" is pressed
// or the window is closed. A picture larger than the screen's room is shown
// scaled down to fit, proportions kept; a blank slot gives the smallest
// window with only "OK"; a path that does not lead to a readable picture
// is named in the window with the words that it could not be read.
void VIEWGRAPHIC(const ProgramState &state);

} // namespace rl::viewgraphicwin
