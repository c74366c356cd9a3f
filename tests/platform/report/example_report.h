#pragma once
// A small report shaped like the round lists: a header with a picture, a
// title and a grey heading box, one line per round, a footer with the file
// name and the page number. Its bands read the fields below when they print.
#include "platform/report/layout.h"
#include "platform/report/report.h"

#include <string>

namespace rl::test {

struct ExampleRound {
  std::string course;
  std::string date; // day number as digits
  int score = 0;
};

struct ExampleReport {
  ExampleRound round;
  std::string file = "/home/golfer/Player1.RLG";
  report::ReportLayout layout;

  ExampleReport() {
    using namespace report;
    layout.header = Band({1000, 1000, 6000, 927});
    layout.header.text({3188, 188, 1365, 260}, "- By Course").points(16).bold();
    layout.header.picture({1031, 10}, "WHOLE.BMP");
    layout.header.text({1563, 104, 1688, 354}, "Roundledger").withFont({"Impact", 22, kPlain});
    layout.header.box({10, 604, 5979, 292}).fill(Colour{0xE1E1E1});
    layout.header.text({125, 667, 938, 167}, "COURSE");
    layout.header.text({5083, 667, 813, 167}, "SCORE").right();

    layout.detailArea = {1000, 2260, 6000, 7500};
    layout.detail = Band({0, 0, 6000, 333});
    layout.detail.line({94, 31, 5792, 0});
    layout.detail.value({94, 104, 2917, 188}, "s30", [this] { return round.course; })
        .points(12)
        .bold()
        .left();
    layout.detail.value({3240, 104, 906, 198}, "D01", [this] { return round.date; }).points(12);
    layout.detail.value({4510, 104, 1396, 167}, "n3", [this] { return Decimal(round.score); })
        .withFont({"Arial", 12, kPlain})
        .inColour(Colour{0x0000FF});

    layout.footer = Band({1000, 9700, 6000, 396});
    layout.footer.value({94, 52, 5865, 208}, "s100", [this] { return file; }).left();
    layout.footer.pageNumber({5260, 250, 698, 135}, "pPage <<<#p").withFont({"Arial", 8, kPlain});
  }

  // Prints count rounds named "Course <n>" with scores 70 + n into sink.
  void printRounds(report::PageSink &sink, int count) {
    report::Report report(layout, sink);
    for (int n = 1; n <= count; ++n) {
      round = {"Course " + std::to_string(n), "82000", 70 + n};
      report.print(layout.detail);
    }
    report.end();
  }
};

} // namespace rl::test
