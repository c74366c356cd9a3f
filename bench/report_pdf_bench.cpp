// The round list by course for 10,000 rounds (455 pages) written as PDF, the
// two ways the program writes one: straight from the report's pages (rlg
// report --pdf) and through the page images the preview shows (a report run,
// then Save as PDF). Pages are streamed to their destination one by one, so
// the resident size must stay flat: it is sampled after page 45 and after
// page 455, and the peak is printed. Target: the straight PDF in under 2 s.
// Exits non-zero when a target is missed.
#include "bench/round_list_pages.h"
#include "platform/report/page_images.h"
#include "platform/report/pdf_pages.h"
#include "platform/report/report.h"
#include "platform/text.h"
#include "reports/core/report_layouts.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

using namespace rl;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 10'000;
constexpr double kTargetSeconds = 2.0;

double secondsSince(Clock::time_point mark) {
  return std::chrono::duration<double>(Clock::now() - mark).count();
}

double residentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double peakMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1e3; // kilobytes on Linux
}

// Passes pages on and notes the resident size after two of them.
class Sampling : public report::PageSink {
public:
  explicit Sampling(report::PageSink &inner) : inner_(inner) {}
  void addPage(const report::Page &page) override {
    inner_.addPage(page);
    if (page.number == 45) early = residentMb();
    late = residentMb();
    pages = page.number;
  }
  double early = 0, late = 0;
  int pages = 0;

private:
  report::PageSink &inner_;
};

void show(const char *what, double seconds, const Sampling &sampling) {
  std::printf("%-44s %6.2f s  %3d pages  resident %6.1f MB after page 45, %6.1f MB after "
              "page %d\n",
              what, seconds, sampling.pages, sampling.early, sampling.late, sampling.pages);
}

} // namespace

int main(int argc, char **argv) {
  QGuiApplication app(argc, argv);
  const std::vector<RoundRecord> rounds = bench::roundsByCourse(kRounds);
  QTemporaryDir out;
  std::printf("Round list by course, %d rounds, peak resident %.1f MB before printing\n", kRounds,
              peakMb());

  report::PdfPages pdf(out.filePath("direct.pdf"));
  Sampling direct(pdf);
  const auto start = Clock::now();
  bench::printRoundList(rounds, direct);
  QString error;
  const bool written = pdf.finish(&error);
  const double straight = secondsSince(start);
  show("PDF straight from the pages", straight, direct);
  if (!written) std::printf("  failed: %s\n", qPrintable(error));
  std::printf("  %.1f MB of PDF\n", QFileInfo(out.filePath("direct.pdf")).size() / 1e6);

  double imagesSeconds = 0, pdfSeconds = 0;
  {
    report::PageImages images;
    Sampling sampled(images);
    imagesSeconds = bench::printRoundList(rounds, sampled);
    show("page images (report run)", imagesSeconds, sampled);
    const auto mark = Clock::now();
    if (!report::writePageImagesPdf(images.files(), out.filePath("images.pdf"), &error))
      std::printf("  failed: %s\n", qPrintable(error));
    pdfSeconds = secondsSince(mark);
    std::printf("%-44s %6.2f s  resident %6.1f MB\n", "PDF from the page images (Save as PDF)",
                pdfSeconds, residentMb());
  }
  std::printf("peak resident size %.1f MB\n", peakMb());

  const bool met = written && straight < kTargetSeconds && direct.pages == 455;
  std::printf("target: 455 pages straight to PDF under %.0f s: %s\n", kTargetSeconds,
              met ? "met" : "MISSED");
  return met ? 0 : 1;
}
