#pragma once
// The round list by course of many rounds, printed into a page sink (PDF,
// page images) as the report run prints it: the round buffer filled record
// by record, one detail band each. For the report benchmarks.
#include "bench/round_samples.h"
#include "platform/report/report.h"
#include "platform/text.h"
#include "reports/core/report_layouts.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace rl::bench {

// count sample rounds in the order of the course key.
inline std::vector<RoundRecord> roundsByCourse(int count, std::uint32_t seed = 13) {
  RoundSamples samples(seed);
  std::vector<RoundRecord> rounds;
  rounds.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    rounds.push_back(samples.next());
  std::stable_sort(rounds.begin(), rounds.end(), [](const RoundRecord &a, const RoundRecord &b) {
    return compareText(fieldText(a.COURSEKEY), fieldText(b.COURSEKEY)) < 0;
  });
  return rounds;
}

// Prints every round into sink; the seconds it took.
inline double printRoundList(const std::vector<RoundRecord> &rounds, report::PageSink &sink) {
  RoundRecord RLG{};
  CourseRecord COU{};
  Statistics figures{};
  const ReportSources sources{RLG, COU, figures, "/home/golfer/Rounds.RLG"};
  const report::ReportLayout layout = reportLayout(ReportKind::RoundsByCourse, sources);
  const auto start = std::chrono::steady_clock::now();
  report::Report report(layout, sink);
  for (const RoundRecord &round : rounds) {
    RLG = round;
    report.print(layout.detail);
  }
  report.end();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace rl::bench
