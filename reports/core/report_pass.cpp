// The pass of a report run; see report_pass.h.
//
// The percentage is the share of the walk's records read so far (kept or
// not), so it reaches 100 when the last record has been read, whatever the
// size of the table.
#include "reports/core/report_pass.h"

#include "platform/picture.h"
#include "recordfile/error_text.h"
#include "recordfile/table.h"

#include <algorithm>

namespace rl {

ReportPass::ReportPass(Table &table, Selection selection, Band band, Warn warn)
    : table_(table), selection_(std::move(selection)), band_(std::move(band)),
      warn_(std::move(warn)) {}

bool ReportPass::start() {
  if (selection_.order == PassOrder::Once) {
    toProcess_ = 1;
    return fetch();
  }
  // The record layer reads record by record whatever it is told; the hint
  // is sent for a layer that can read ahead.
  table_.send("QUICKSCAN=on");
  const bool byKey = selection_.order == PassOrder::Key;
  toProcess_ = byKey ? table_.records(selection_.key) : table_.records();
  const int started = byKey ? table_.setKey(selection_.key) : table_.set();
  if (started != err::None) warn_(PassWarning::ViewOpen);
  scanning_ = true;
  return fetch();
}

ReportPass::~ReportPass() {
  if (scanning_) table_.send("QUICKSCAN=off");
}

bool ReportPass::slice() {
  for (int i = 0; i < kRecordsPerCycle; ++i) {
    band_();
    ++printed_;
    if (!fetch()) return true;
  }
  return false;
}

bool ReportPass::runToEnd() {
  if (!start()) return false;
  while (!slice()) {
  }
  return true;
}

bool ReportPass::fetch() {
  if (selection_.order == PassOrder::Once) {
    if (onceFetched_) return false;
    onceFetched_ = true;
    processed_ = 1;
    advancePercent();
    return true;
  }
  for (;;) {
    const int e = table_.next();
    if (e != err::None) {
      if (e != err::RecordNotAvailable) warn_(PassWarning::Retrieval);
      return false;
    }
    ++processed_;
    advancePercent();
    if (!selection_.keeps || selection_.keeps()) return true;
  }
}

void ReportPass::advancePercent() {
  if (toProcess_ <= 0) return;
  percent_ = static_cast<int>(std::min<std::int64_t>(100, processed_ * 100 / toProcess_));
}

std::string percentText(int percent) {
  static const Picture n3("n3");
  return n3.format(Decimal(percent)) + "% Completed";
}

} // namespace rl
