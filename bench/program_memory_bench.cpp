// The program's resident memory with a player file of 100,000 realistic
// rounds: the program itself runs offscreen in a process of its own, and
// once it has loaded the file and waits idle (no processor time for two
// seconds) its resident size (VmRSS) and its peak so far (VmHWM) are read.
// Target: both under 100 MiB. Exits non-zero when it is missed.
#include "bench/round_samples.h"
#include "bench/x_server.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

constexpr int kRounds = 100000;
constexpr double kTargetMib = 100;

// User plus system time of the process so far, in clock ticks; -1 once it
// is gone.
long long processorTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return -1;
  // The fields after the command name, which may hold blanks and ends at the
  // last ')': state is field 3, utime 14, stime 15.
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  long long utime = 0, stime = 0;
  for (int k = 3; k <= 15 && rest >> field; ++k) {
    if (k == 14) utime = std::stoll(field);
    if (k == 15) stime = std::stoll(field);
  }
  return utime + stime;
}

// A "VmXXX:" line of the process's status, in MiB; -1 when missing.
double statusMib(pid_t pid, const std::string &name) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(name + ":", 0) == 0) return std::stod(line.substr(name.size() + 1)) / 1024;
  return -1;
}

// Waits until the process spent no processor time for two seconds (at most
// a minute); false when it ended first.
bool waitIdle(pid_t pid) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + minutes(1);
  long long last = processorTicks(pid);
  auto quietSince = steady_clock::now();
  while (steady_clock::now() < deadline) {
    std::this_thread::sleep_for(milliseconds(250));
    const long long now = processorTicks(pid);
    if (now < 0) return false;
    if (now != last) {
      last = now;
      quietSince = steady_clock::now();
    } else if (steady_clock::now() - quietSince >= seconds(2)) {
      return true;
    }
  }
  return true;
}

} // namespace

int main() {
  const rl::bench::SampleFolder folder("rl-memory-bench");
  const std::string file = "Rounds" + std::to_string(kRounds) + ".RLG";
  rl::bench::writeSampleRounds(file, kRounds);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const pid_t program = rl::bench::spawn({ROUNDLEDGER_PATH, file});
  if (!waitIdle(program)) {
    std::puts("the program ended before it was idle");
    return 1;
  }
  const double rss = statusMib(program, "VmRSS"), peak = statusMib(program, "VmHWM");
  rl::bench::stop(program);
  const bool met = rss >= 0 && peak >= 0 && rss < kTargetMib && peak < kTargetMib;
  std::printf("resident memory of the program, %d rounds, offscreen, loaded and idle: "
              "VmRSS %.1f MiB, VmHWM %.1f MiB  (< %.0f MiB) %s\n",
              kRounds, rss, peak, kTargetMib, met ? "met" : "MISSED");
  return met ? 0 : 1;
}
