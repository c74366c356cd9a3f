// The room of a window on its screen; see screen_room.h.
#include "platform/ui/screen_room.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace rl::ui {

// Works out the client size that fits a window's screen and caps a requested resize to it.
QSize screenRoom(const QWidget &top) {
  const QScreen *screen = top.screen() ? top.screen() : QGuiApplication::primaryScreen();
  if (!screen) return {};
  QSize frame = top.frameGeometry().size() - top.geometry().size();
  // With no measured frame, 16 by 48 is assumed: an available area of 1920 by 1040 leaves 1904 by
  // 992.
  if (!top.isVisible() || frame.isEmpty()) frame = QSize(2 * 8, 32 + 2 * 8);
  return (screen->availableGeometry().size() - frame).expandedTo({0, 0});
}

void resizeWithinScreen(QWidget &top, QSize wanted) {
  // When the room is empty, the wanted size applies uncapped.
  const QSize room = screenRoom(top);
  top.resize(room.isEmpty() ? wanted : wanted.boundedTo(room));
}

} // namespace rl::ui
