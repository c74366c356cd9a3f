// The photo box; see photo_box.h.
#include "mainwindow/photo_box.h"

#include "mainwindow/main_controls.h"
#include "records/photo_slots.h"

#include <algorithm>

namespace rl {

using mainwin::GHOLE;

namespace {

// Fits the photo box to its picture: sizes are worked out in IWIDTH and IHEIGHT of the program
// state, and sizePhotoBox then copies them to the control, leaving its position alone.
constexpr int kPhotoWidth = 165, kPhotoHeight = 90;
constexpr int kDefaultPhotoWidth = 100, kDefaultPhotoHeight = 60;

void sizePhotoBox(MainWindow &m) {
  ui::Rect box = m.window.position(GHOLE);
  box.width = m.state.IWIDTH;
  box.height = m.state.IHEIGHT;
  m.window.setPosition(GHOLE, box);
}

} // namespace

void REFRESHPHOTOBOX(MainWindow &m) {
  ProgramState &s = m.state;
  s.IWIDTH = kPhotoWidth;
  s.IHEIGHT = kPhotoHeight;
  sizePhotoBox(m);
  // Without rounds the record buffer may still hold the last round deleted.
  const std::string path = s.rounds.ALLQUEUE.empty() ? std::string() : photoPath(s.RLG, 1);
  m.window.setPicture(GHOLE, path.empty() ? std::string(kDefaultPhoto) : path);
  const ui::Rect natural = m.window.naturalSize(GHOLE);
  // Each side is capped separately: a natural size of 200 by 60 gives a box of 165 by 60.
  s.IWIDTH = std::min(natural.width, kPhotoWidth);
  s.IHEIGHT = std::min(natural.height, kPhotoHeight);
  // Overrides the default picture's natural size, and keeps a zero width from collapsing the box.
  if (path.empty() || natural.width == 0) {
    s.IWIDTH = kDefaultPhotoWidth;
    s.IHEIGHT = kDefaultPhotoHeight;
  }
  sizePhotoBox(m);
}

} // namespace rl
