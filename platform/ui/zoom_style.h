#pragma once
// The desktop's style with the indicators of radio buttons and check boxes
// and the scroll bars drawn larger in a window drawn larger (Window::setZoom),
// so they keep their size beside the window's texts. Other windows, and
// windows drawn at their design size or smaller, look as the style draws them.
class QWidget;

namespace rl::ui {

// Makes the style the application's, once; the window code calls it.
void useZoomStyle();

// Tells the style the zoom of a top-level window.
void setStyleZoom(QWidget &top, double zoom);

} // namespace rl::ui
