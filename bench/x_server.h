#pragma once
// What the benchmarks that run on a real X server share: child processes,
// a private Xvfb, their ends, and the runs offscreen and on X in turn.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace rl::bench {

// Runs args as a child process; its error output goes to /dev/null when
// quiet.
inline pid_t spawn(std::vector<std::string> args, bool quiet = true) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  std::vector<char *> argv;
  for (std::string &a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  if (quiet) ::dup2(::open("/dev/null", O_WRONLY), STDERR_FILENO);
  ::execvp(argv[0], argv.data());
  std::_Exit(127);
}

// A private X server (Xvfb) with a screen of this size and depth, or "" when
// none would start. It takes the first free display number from 60 up, clear
// of the low numbers people and other tools give their own servers.
inline std::string startXServer(pid_t &server, const char *screen = "1366x768x24") {
  for (int number = 60; number < 100; ++number) {
    const std::string name = ":" + std::to_string(number);
    if (::access(("/tmp/.X" + std::to_string(number) + "-lock").c_str(), F_OK) == 0) continue;
    int fds[2];
    if (::pipe(fds) != 0) return {};
    server = spawn({"Xvfb", name, "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                    "-nolisten", "tcp"});
    ::close(fds[1]);
    // The server writes its number once it is ready; it writes nothing and
    // ends when another server took the number meanwhile.
    char ready[16] = {};
    const ssize_t got = ::read(fds[0], ready, sizeof ready - 1);
    ::close(fds[0]);
    if (got > 0) return name;
    ::waitpid(server, nullptr, 0);
    server = -1;
  }
  return {};
}

inline void stop(pid_t pid, int signal = SIGTERM) {
  if (pid <= 0) return;
  ::kill(pid, signal);
  ::waitpid(pid, nullptr, 0);
}

// This program (self) again as "self --measure name", on the given platform
// and display; true when it exits with 0.
inline bool runChild(const std::string &self, const char *platform, const std::string &display,
                     const char *name) {
  ::setenv("QT_QPA_PLATFORM", platform, 1);
  if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
  const pid_t pid = spawn({self, "--measure", name}, false);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs the measuring child offscreen, then on a private Xvfb with a screen
// of this size without a window manager, then with openbox managing it (the
// X runs are left out, with a note, when Xvfb is not installed). The
// arguments offscreen, x, x-wm choose some of the three (none: all). True
// when every child met its targets.
inline bool runOffscreenAndOnX(const std::string &self, const std::vector<std::string> &chosen,
                               const char *screen = "1366x768x24") {
  const auto wanted = [&](const char *run) {
    return chosen.empty() || std::find(chosen.begin(), chosen.end(), run) != chosen.end();
  };
  bool ok = !wanted("offscreen") || runChild(self, "offscreen", "", "offscreen");
  if (!wanted("x") && !wanted("x-wm")) return ok;
  pid_t server = 0;
  const std::string display = startXServer(server, screen);
  if (display.empty()) {
    std::puts("Xvfb not available: the runs on a real X server are left out");
    return ok;
  }
  if (wanted("x")) ok = runChild(self, "xcb", display, "X, no window manager") && ok;
  if (wanted("x-wm")) {
    const pid_t manager = spawn({"openbox"});
    std::this_thread::sleep_for(std::chrono::seconds(1)); // until openbox manages the screen
    ok = runChild(self, "xcb", display, "X with openbox") && ok;
    stop(manager);
  }
  stop(server);
  return ok;
}

} // namespace rl::bench
