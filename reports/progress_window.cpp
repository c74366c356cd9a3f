// The progress window of a report run; see progress_window.h.
#include "reports/progress_window.h"

#include "platform/ui/window.h"
#include "reports/core/report_pass.h"

namespace rl::progresswin {

namespace {

// The timer of the window, in hundredths of a second.
constexpr int kTimer = 1;

// Completed or cancelled, as the run's outcome is passed on.
enum Response : int { kCompleted = 1, kCancelled = 2 };

} // namespace

ui::Layout progressLayout(std::uint8_t &thermometer) {
  ui::Layout l("Progress...", {142, 59});
  l.timer(kTimer);
  l.progress(ui::bind(thermometer), {15, 15, 111, 12}, THERMOMETER)
      .withRange(0, 100)
      .use("?PROGRESS:THERMOMETER");
  l.text("", {0, 3, 141, 10}, USERSTRING).align(ui::Justify::Centre).use("?PROGRESS:USERSTRING");
  l.text("", {0, 30, 141, 10}, PCTTEXT).align(ui::Justify::Centre).use("?PROGRESS:PCTTEXT");
  l.button("Cancel", {45, 42, 50, 15}, CANCEL).use("?PROGRESS:CANCEL");
  return l;
}

bool RUNPASS(ReportPass &pass) {
  std::uint8_t PROGRESS_THERMOMETER = 0; // the bar's value and the last percentage shown
  ui::Window window(progressLayout(PROGRESS_THERMOMETER));
  // Only a whole-number change of the percentage touches the bar and text.
  auto showProgress = [&] {
    if (pass.percent() == PROGRESS_THERMOMETER) return;
    PROGRESS_THERMOMETER = static_cast<std::uint8_t>(pass.percent());
    window.setText(PCTTEXT, percentText(PROGRESS_THERMOMETER));
    window.display(THERMOMETER);
  };
  // Between slices the outcome is "cancelled", so that a close for any
  // other reason than the end of the pass counts as Cancel.
  int LOCALRESPONSE = kCancelled;
  window.open();
  window.setText(PCTTEXT, percentText(0));
  window.setCaption("Generating Report");
  window.setText(USERSTRING, "");
  while (auto e = window.nextEvent()) {
    switch (e->kind) {
    case ui::EventKind::Open:
      if (!pass.start()) {
        window.close();
        break;
      }
      showProgress();
      break;
    case ui::EventKind::Timer:
      if (pass.slice()) {
        LOCALRESPONSE = kCompleted;
        showProgress();
        window.close();
        break;
      }
      showProgress();
      break;
    case ui::EventKind::Accepted:
      if (e->control == CANCEL) window.close();
      break;
    default:
      break;
    }
  }
  return LOCALRESPONSE == kCompleted;
}

} // namespace rl::progresswin
