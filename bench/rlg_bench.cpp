// rlg on a player file of 100,000 realistic rounds over 100 courses: the time
// of `rlg export-rounds` (wall clock, and the part the kernel took) and the
// peak resident memory of `rlg import-rounds` of that export into a new player
// file, and of `rlg import-courses` of as many tees into a new course file.
// Each command runs as a child process several times; the medians are shown.
// Given other rlg programs (--compare PATH, e.g. one built from an older
// commit), their runs alternate with this one's, so that a noisy machine
// treats them alike. Targets (for this build's rlg): the export under 0.6 s;
// each import's peak under 128 MiB, or twice its CSV file's size when that is
// larger. Exits non-zero when a target is missed.
//
//   bench_rlg [--rounds N] [--runs K] [--compare PATH]...
#include "bench/round_samples.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace rl;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Run {
  double wallSeconds = 0;
  double kernelSeconds = 0;
  double peakMiB = 0;
};

double seconds(const timeval &t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// Runs the program with its standard output into `out` (or nowhere) and its
// messages nowhere; exits the benchmark when the program fails.
Run runChild(const std::vector<std::string> &argv, const std::string &out = "/dev/null") {
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    const int to = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(to, 1);
    dup2(nowhere, 2);
    std::vector<char *> args;
    for (const std::string &a : argv)
      args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  Run run;
  run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  run.kernelSeconds = seconds(usage.ru_stime);
  run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // KiB on Linux
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "bench_rlg: %s %s failed (status %d)\n", argv[0].c_str(), argv[1].c_str(),
                 status);
    std::exit(2);
  }
  return run;
}

// The sample files are written by a child process, so that the benchmark
// itself stays small (a child's peak counts what it shares of its parent).
// Returns the child's peak resident memory in MiB.
double inChild(void (*work)(int), int count) {
  const pid_t pid = fork();
  if (pid == 0) {
    work(count);
    _exit(0);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void writeRounds(int count) {
  bench::writeSampleRounds("Player.RLG", count);
}

// A course CSV of `count` tees, with the optional ratings on every fourth.
void writeCourseCsv(int count) {
  std::ofstream csv("courses.csv", std::ios::binary);
  csv << "course,tee,par,length";
  for (const char *column : {"length", "par"})
    for (int h = 1; h <= kHoles; ++h)
      csv << "," << column << h;
  csv << ",custom,rating,slope";
  for (int h = 1; h <= kHoles; ++h)
    csv << ",index" << h;
  csv << "\n";
  for (int i = 0; i < count; ++i) {
    csv << "Course " << i << ",Blue,72,6400";
    for (int h = 1; h <= kHoles; ++h)
      csv << "," << 300 + h;
    for (int h = 1; h <= kHoles; ++h)
      csv << ",4";
    csv << ",\"hilly, windy\"";
    if (i % 4 == 0) {
      csv << ",71.4,125";
      for (int h = kHoles; h >= 1; --h)
        csv << "," << h;
    } else {
      csv << ",,";
      for (int h = 1; h <= kHoles; ++h)
        csv << ",";
    }
    csv << "\n";
  }
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Medians {
  double exportWall = 0, exportKernel = 0, roundsPeak = 0, coursesPeak = 0;
};

struct Program {
  std::string path;
  std::vector<Run> exports, roundImports, courseImports;

  Medians medians() const {
    const auto of = [](const std::vector<Run> &runs, double Run::*field) {
      std::vector<double> values;
      for (const Run &r : runs)
        values.push_back(r.*field);
      return median(values);
    };
    return {of(exports, &Run::wallSeconds), of(exports, &Run::kernelSeconds),
            of(roundImports, &Run::peakMiB), of(courseImports, &Run::peakMiB)};
  }
};

double mebibytes(const std::string &file) {
  return static_cast<double>(fs::file_size(file)) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char **argv) {
  int rounds = 100000;
  int runs = 5;
  std::vector<Program> programs{{RLG_PATH, {}, {}, {}}};
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--rounds")
      rounds = std::atoi(argv[i + 1]);
    else if (option == "--runs")
      runs = std::atoi(argv[i + 1]);
    else if (option == "--compare")
      programs.push_back({fs::absolute(argv[i + 1]).string(), {}, {}, {}});
  }
  const bench::SampleFolder folder("rl-rlg-bench");
  // Writing the player file adds every round in one transaction, as an
  // import does: its peak is what the engine's transaction holds.
  const double transactionPeak = inChild(writeRounds, rounds);
  inChild(writeCourseCsv, rounds);
  // Every program imports the same export, written by the first.
  runChild({programs[0].path, "export-rounds", "Player.RLG", "--courses", "CourseFl"},
           "rounds.csv");

  for (int run = 0; run < runs; ++run)
    for (Program &p : programs) {
      p.exports.push_back(
          runChild({p.path, "export-rounds", "Player.RLG", "--courses", "CourseFl"}));
      p.roundImports.push_back(
          runChild({p.path, "import-rounds", "New.RLG", "rounds.csv", "--courses", "CourseFl"}));
      fs::remove("New.RLG");
      p.courseImports.push_back(runChild({p.path, "import-courses", "NewCourses", "courses.csv"}));
      fs::remove("NewCourses.TPS");
    }

  const double roundsBudget = std::max(128.0, 2 * mebibytes("rounds.csv"));
  const double coursesBudget = std::max(128.0, 2 * mebibytes("courses.csv"));
  std::printf("%d rounds (player file %.1f MiB, its CSV %.1f MiB; course CSV %.1f MiB), "
              "medians of %d runs\n",
              rounds, mebibytes("Player.RLG"), mebibytes("rounds.csv"), mebibytes("courses.csv"),
              runs);
  std::printf("the same rounds added in one transaction in-process: peak %.1f MiB\n",
              transactionPeak);
  std::printf("%-12s %12s %12s %18s %18s  %s\n", "", "export s", "kernel s", "import-rounds MiB",
              "import-courses MiB", "program");
  for (std::size_t i = 0; i < programs.size(); ++i) {
    const Medians m = programs[i].medians();
    std::printf("%-12s %12.3f %12.3f %18.1f %18.1f  %s\n", i ? "compared" : "this build",
                m.exportWall, m.exportKernel, m.roundsPeak, m.coursesPeak,
                programs[i].path.c_str());
  }
  const Medians m = programs[0].medians();
  const bool ok =
      m.exportWall < 0.6 && m.roundsPeak < roundsBudget && m.coursesPeak < coursesBudget;
  std::printf("targets: export < 0.6 s, import-rounds < %.0f MiB, import-courses < %.0f MiB: %s\n",
              roundsBudget, coursesBudget, ok ? "all met" : "a target was missed");
  return ok ? 0 : 1;
}
