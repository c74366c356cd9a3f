// The photo box with 24-megapixel JPEG photos: changes of the selected round
// between three rounds whose main photos are two different 6000 by 4000
// JPEGs and none, each timed from the click on the list until the window
// waits for input again with the photo box drawn, and until the photo,
// decoded by a worker thread, is in the box. Also the parts alone: reading
// a photo's header, decoding it at the box's size, and decoding it whole for
// comparison. Offscreen unless QT_QPA_PLATFORM says otherwise. Target:
// every selection change under 100 ms. Exits non-zero when it is missed.
#include "bench/main_window_run.h"
#include "bench/round_samples.h"
#include "mainwindow/main_controls.h"
#include "mainwindow/photo_box.h"
#include "platform/picturefiles/picture_file.h"
#include "platform/profile.h"
#include "platform/ui/widgets.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace rl;
namespace c = mainwin;
namespace fs = std::filesystem;
using bench::Clock;
using bench::millisecondsSince;

// A photo-like 6000 by 4000 picture: smooth light and colour with fine
// grain, saved as a camera would (quality 92), some 10 MB.
std::string writePhoto(const std::string &name, int seed) {
  QImage image(6000, 4000, QImage::Format_RGB32);
  std::minstd_rand grain(static_cast<unsigned>(seed));
  for (int y = 0; y < image.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int noise = static_cast<int>(grain() % 24);
      line[x] = qRgb((x / 30 + seed * 40 + noise) % 256, (y / 20 + noise) % 256,
                     ((x + y) / 45 + noise) % 256);
    }
  }
  const std::string path = (fs::current_path() / name).string();
  image.save(QString::fromStdString(path), "JPEG", 92);
  return path;
}

// Best of five: the header alone, the pixels at about the photo box's size,
// the pixels whole. False when a decode gives the wrong size.
bool measureParts(const std::string &photo) {
  double header = 1e9, shown = 1e9, whole = 1e9;
  for (int i = 0; i < 5; ++i) {
    auto mark = Clock::now();
    const pictures::PictureFile file(QString::fromStdString(photo));
    header = std::min(header, millisecondsSince(mark));
    const QSize boxSize = file.naturalSize().scaled(QSize(330, 180), Qt::KeepAspectRatio);
    mark = Clock::now();
    const QImage box = file.image(boxSize);
    shown = std::min(shown, millisecondsSince(mark));
    mark = Clock::now();
    const QImage all = file.image(file.naturalSize());
    whole = std::min(whole, millisecondsSince(mark));
    if (box.size() != boxSize || all.size() != QSize(6000, 4000)) return false;
  }
  std::printf("header %.2f ms, decoded at the box's size %.1f ms, decoded whole %.1f ms\n", header,
              shown, whole);
  return true;
}

struct Change {
  std::string shown;   // the photo box's picture after the change
  double answered = 0; // until the window waits for input again
  double drawn = 0;    // until the photo is in the box
};

// Starts the main window on the player file and changes the selection
// through the rows in this order, timing each change.
std::vector<Change> measureChanges(const std::vector<std::size_t> &rows) {
  std::vector<Change> changes;
  Clock::time_point mark;
  ui::TestDriver driver(600);
  ui::Script &main = bench::mainWindowScript(driver);
  for (const std::size_t row : rows) {
    main.then([&, row](ui::Driven &w) {
      mark = Clock::now();
      w.chooseRow(c::GOLFLIST, row);
    });
    main.then([&](ui::Driven &w) {
      auto *box = static_cast<ui::PictureView *>(w.window().widget(c::GHOLE));
      box->grab(); // drawn, whatever the event loop left undone
      Change change{w.window().picture(c::GHOLE), millisecondsSince(mark)};
      while (box->decoding())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      change.drawn = millisecondsSince(mark);
      changes.push_back(change);
    });
  }
  main.press(c::ITEM_EXIT);
  bench::runProgram(driver);
  return changes;
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const bench::SampleFolder folder("rl-photo-bench");

  const std::string photos[] = {writePhoto("first tee.jpg", 1),
                                writePhoto("eighteenth green.jpg", 2), ""};
  std::printf("photos: 6000 x 4000, %.1f MB and %.1f MB (%s)\n", fs::file_size(photos[0]) / 1e6,
              fs::file_size(photos[1]) / 1e6, qPrintable(QApplication::platformName()));
  bool ok = measureParts(photos[0]);

  bench::writeSampleRounds("Photos.RLG", 3, false, [&](int i, RoundRecord &round) {
    setText(round.GRAPHICFILE1, photos[i]);
  });
  writeProfileString("Roundledger.INI", "CurrentFile", "RoundledgerFile",
                     (fs::current_path() / "Photos.RLG").string());
  // Every change between the three rows: photo to photo, to none and back.
  const std::vector<Change> changes = measureChanges({2, 1, 2, 3, 1, 3, 2, 1});
  double slowest = 0;
  for (const Change &change : changes) {
    const std::string name =
        change.shown == kDefaultPhoto ? "no photo" : fs::path(change.shown).filename().string();
    std::printf("selection change to %-22s %6.1f ms, photo in the box after %6.1f ms\n",
                name.c_str(), change.answered, change.drawn);
    slowest = std::max(slowest, change.answered);
  }
  std::printf("slowest %.1f ms (target: under 100 ms)\n", slowest);
  ok = ok && changes.size() == 8 && slowest < 100;
  std::puts(ok ? "target met" : "target missed");
  return ok ? 0 : 1;
}
