// The photo commands: view a slot of the shown round in "Display Graphic",
// or give a slot a new picture file and save the round.
#include "mainwindow/main_commands.h"

#include "mainwindow/view_graphic.h"
#include "messages/notices.h"
#include "platform/ui/dialogs.h"
#include "records/photo_slots.h"

namespace rl {

namespace {

constexpr char kPickCaption[] = "Pick a Graphic File";
constexpr char kPictureFilter[] = "ALL|*.*|Gif|*.GIF|JPEG|*.jpg|Bitmap|*.BMP|Paintbrush|*.PCX|"
                                  "Windows Metafile|*.WMF|Icon|*.ICO";

// The photo commands act on the shown round. With none (an empty list) the
// record buffer holds no round to show or to save, so they tell the player
// as Edit and Delete do.
bool roundShown(const MainWindow &m) {
  if (!m.state.rounds.ALLQUEUE.empty()) return true;
  NOROUNDS();
  return false;
}

} // namespace

void VIEWPHOTOCOMMAND(MainWindow &m, int slot, bool saveAfter) {
  if (!roundShown(m)) return;
  m.state.GRAPHICNUMBER = static_cast<std::int16_t>(slot);
  viewgraphicwin::VIEWGRAPHIC(m.state);
  if (saveAfter) SAVERECORD(m);
}

void PICKPHOTOCOMMAND(MainWindow &m, int slot) {
  if (!roundShown(m)) return;
  ProgramState &s = m.state;
  s.GRAPHICNUMBER = static_cast<std::int16_t>(slot);
  const auto picked =
      ui::openFileDialog({kPickCaption, kPictureFilter, photoPath(s.RLG, slot), true, true});
  if (!picked) return;
  // The whole path or nothing: a cut path would name another file.
  if (const auto refusal = storeFileName(photoField(s.RLG, slot), *picked)) {
    ui::message(*refusal, kPickCaption, ui::MessageIcon::Exclamation);
    return;
  }
  SAVERECORD(m);
}

} // namespace rl
