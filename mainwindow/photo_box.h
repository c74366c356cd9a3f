#pragma once
// The main window's photo box (control GHOLE): the main photo of the shown
// round.
#include "mainwindow/main_window.h"

namespace rl {

// The default picture, shown when the round has no main photo.
inline constexpr std::string_view kDefaultPhoto = "flag.gif";

// Shows slot 1 of the round in the record buffer, centred in a box of its
// natural size but at most 165 by 90 dialog units (IWIDTH, IHEIGHT), larger
// pictures shrunk to fit with their proportions kept. With no main photo, or
// no round at all, the box shows the default picture at 100 by 60; a path
// that does not lead to a readable picture leaves the box of that size empty.
void REFRESHPHOTOBOX(MainWindow &m);

} // namespace rl
