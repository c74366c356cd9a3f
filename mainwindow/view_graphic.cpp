// The "Display Graphic" window; see view_graphic.h.
#include "mainwindow/view_graphic.h"

#include "platform/ui/window.h"
#include "records/photo_slots.h"

#include <algorithm>

namespace rl::viewgraphicwin {

namespace {

// The picture's size in the window: its natural size, or scaled down with
// its proportions kept until the window fits in room.
ui::Rect shownSize(ui::Rect natural, ui::Rect room) {
  const double across = double(room.width) / natural.width;
  const double down = double(room.height - kButtonRoom) / natural.height;
  const double scale = std::min({1.0, across, down});
  if (scale >= 1.0) return natural;
  return {0, 0, std::max(1, int(natural.width * scale)), std::max(1, int(natural.height * scale))};
}

} // namespace

ui::Layout viewGraphicLayout() {
  ui::Layout l("Display Graphic", {kLeastWidth, kLeastHeight + kButtonRoom});
  l.icon("ghole.ico").systemMenu();
  l.image("", {0, 0}, IMAGE);
  // 30 units wide, as the place of its left edge (half the width less 15)
  // centres it.
  l.button("OK", {0, 0, 30, 14}, OKAY).defaultButton();
  l.text("", {8, 8}, NOTREAD).hide();
  return l;
}

void VIEWGRAPHIC(const ProgramState &state) {
  ui::Window window(viewGraphicLayout());
  const std::string path = photoPath(state.RLG, state.GRAPHICNUMBER);
  window.setPicture(IMAGE, path);
  ui::Rect picture = window.naturalSize(IMAGE);
  if (!path.empty() && picture.width == 0) {
    window.setText(NOTREAD, "This picture file could not be read:\n" + path);
    window.unhide(NOTREAD);
    const ui::Rect text = window.position(NOTREAD);
    picture = {0, 0, text.x + text.width + 8, text.y + text.height + 8};
  } else if (picture.width > 0) {
    const ui::Rect shown = shownSize(picture, window.roomOnScreen());
    if (shown != picture) {
      window.setPictureSize(IMAGE, shown.width, shown.height);
      window.setPosition(IMAGE, shown);
      picture = shown;
    }
  }
  const int width = std::max(picture.width, kLeastWidth);
  const int height = std::max(picture.height, kLeastHeight);
  window.setSize(width, height + kButtonRoom);
  window.setPosition(OKAY, {width / 2 - 15, height + 8, 30, 14});
  window.open(); // centred on the screen
  while (auto e = window.nextEvent()) {
    if (e->kind == ui::EventKind::Accepted && e->control == OKAY) window.close();
  }
}

} // namespace rl::viewgraphicwin
