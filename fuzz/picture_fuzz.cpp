// Fuzz target: the input is a picture file of any kind (the photo formats Qt
// reads, PCX and metafiles). It is opened as a round's photo is and, when
// that finds a picture, decoded at a small size and at its natural size
// (bounded). A crash, a sanitizer report or a hang is a finding.
#include <cstddef>
#include <cstdint>

#include <QGuiApplication>

#include "fuzz/fuzz_folder.h"
#include "platform/picturefiles/picture_file.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace rl;
  fuzz::freshRun();
  fuzz::writeScratch("photo", reinterpret_cast<const char *>(data), size);
  const pictures::PictureFile picture(QString::fromStdString(fuzz::inScratch("photo")));
  if (picture.isNull()) return 0;
  picture.image(QSize(64, 48));
  const QSize natural = picture.naturalSize();
  if (qint64(natural.width()) * natural.height() <= 1'000'000) picture.image(natural);
  return 0;
}
