// The print preview of the round list by course of 10,000 rounds (455
// pages from the report engine), offscreen on a 1280 by 800 screen: opening it, changing the grid
// to 10 x 10 (across, then down), paging to the end with Next, zooming to 300 %, one page back, and
// back to the grid.
//
// Each step is timed from the player's action until the window has handled
// it and painted itself again ("responds"); thumbnails not drawn before are
// drawn by worker threads after that, and "all drawn" is the time until the
// last of them shows. The steps run twice: once as fast as the window
// answers (the workers still drawing while the player goes on), once
// waiting for every thumbnail after each step. Target: every step responds
// in under 100 ms. Exits non-zero when a target is missed.
#include "bench/round_list_pages.h"
#include "platform/report/page_images.h"
#include "platform/ui/test_driver.h"
#include "reports/page_image_source.h"
#include "reports/preview_layout.h"
#include "reports/report_preview.h"

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace rl;
using namespace rl::preview;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point mark) {
  return std::chrono::duration<double, std::milli>(Clock::now() - mark).count();
}

struct Step {
  std::string what;
  double responds = 0, allDrawn = 0;
};

std::vector<Step> run(const QStringList &pages, bool waitForThumbnails) {
  std::vector<Step> steps;
  Clock::time_point mark;
  const auto start = [&](std::string what) {
    steps.push_back({std::move(what)});
    mark = Clock::now();
  };
  const auto done = [&](ui::Driven &w) {
    w.window().widget()->repaint();
    steps.back().responds = msSince(mark);
    if (!waitForThumbnails) return;
    PageImageSource::finishAllThumbnails();
    steps.back().allDrawn = msSince(mark);
  };
  const auto act = [&](std::string what, std::function<void(ui::Driven &)> action) {
    return [&, what, action](ui::Driven &w) {
      start(what);
      action(w);
    };
  };

  ui::TestDriver driver(600);
  ui::Script &script = driver.when("Report Preview");
  script.then(done)
      .then(act("10 across", [](ui::Driven &w) { w.type(PAGESACROSS, "10"); }))
      .then(done)
      .then(act("10 down", [](ui::Driven &w) { w.type(PAGESDOWN, "10"); }))
      .then(done);
  for (int first = 1; first + 100 <= pages.size(); first += 100)
    script
        .then(act("next from page " + std::to_string(first), [](ui::Driven &w) { w.press(NEXT); }))
        .then(done);
  script.then(act("zoom 300%", [](ui::Driven &w) { w.press(ZOOM300); }))
      .then(done)
      .then(act("previous page at 300%", [](ui::Driven &w) { w.press(PREVIOUS); }))
      .then(done)
      .then(act("back to 10 x 10", [](ui::Driven &w) { w.press(ZOOMNOZOOM); }))
      .then(done)
      .press(EXIT);

  ProgramState state;
  start("open " + std::to_string(pages.size()) + " pages");
  REPORTPREVIEW(state, pages);
  if (!driver.finished()) throw std::runtime_error(driver.unfinished());
  return steps;
}

} // namespace

int main(int argc, char **argv) {
  const std::string screen = std::string("offscreen:configfile=") + ROUNDLEDGER_SOURCE +
                             "/tests/data/offscreen-1280x800.json";
  qputenv("QT_QPA_PLATFORM", screen.c_str());
  QApplication app(argc, argv);
  report::PageImages pages;
  const double made = bench::printRoundList(bench::roundsByCourse(10'000), pages);
  std::printf("round list by course of 10,000 rounds: %lld pages made in %.1f s\n",
              static_cast<long long>(pages.files().size()), made);

  bool ok = true;
  for (const bool waiting : {false, true}) {
    std::printf("%s\n%-26s %12s %12s\n",
                waiting ? "waiting for the thumbnails after each step"
                        : "going on as soon as the window responds",
                "step", "responds ms", waiting ? "all drawn ms" : "");
    for (const Step &s : run(pages.files(), waiting)) {
      if (waiting)
        std::printf("%-26s %12.1f %12.1f\n", s.what.c_str(), s.responds, s.allDrawn);
      else
        std::printf("%-26s %12.1f\n", s.what.c_str(), s.responds);
      ok = ok && s.responds < 100;
    }
  }
  std::puts(ok ? "all targets met" : "a target was missed");
  return ok ? 0 : 1;
}
