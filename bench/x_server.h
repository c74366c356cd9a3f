#pragma once
// What the benchmarks that run on a real X server share: child processes,
// a private Xvfb, and their ends.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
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

// A private X server (Xvfb), or "" when none would start. It takes the
// first free display number from 60 up, clear of the low numbers people and
// other tools give their own servers.
inline std::string startXServer(pid_t &server) {
  for (int number = 60; number < 100; ++number) {
    const std::string name = ":" + std::to_string(number);
    if (::access(("/tmp/.X" + std::to_string(number) + "-lock").c_str(), F_OK) == 0) continue;
    int fds[2];
    if (::pipe(fds) != 0) return {};
    server = spawn({"Xvfb", name, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                    "1366x768x24", "-nolisten", "tcp"});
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

} // namespace rl::bench
