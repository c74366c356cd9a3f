#pragma once
// Whether a window manager runs on the display the program shows its windows
// on. Only then does anyone maximize, place or decorate a window after it is
// shown; without one (a bare X server, offscreen, a kiosk) the program does
// it itself at once.

namespace rl::ui {

bool displayHasWindowManager();

} // namespace rl::ui
