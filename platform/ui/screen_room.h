#pragma once
// The room a top-level window has on its screen: the screen's available
// area (without the desktop's panels) less the window manager's frame.
#include <QSize>

class QWidget;

namespace rl::ui {

// The largest size (without its frame) a top-level window can take and stay
// whole on its screen: the frame it has once shown, before that room for a
// usual title bar and borders. Empty without a screen.
QSize screenRoom(const QWidget &top);

// Resizes a top-level window to wanted, or smaller where its screen has less
// room, so no part of it opens out of reach.
void resizeWithinScreen(QWidget &top, QSize wanted);

} // namespace rl::ui
