#pragma once
// rlg run by a test of the windows, to compare what the window shows with
// what the tool writes. The test program is built with RLG_PATH.
#include <cstdio>
#include <string>

namespace rl::test {

struct RlgRun {
  int status;
  std::string output; // standard output, and standard error unless left out
};

inline RlgRun rlg(const std::string &arguments, bool withErrors = true) {
  std::string output;
  FILE *pipe =
      popen(("'" RLG_PATH "' " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
  char buffer[256];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe))
    output += buffer;
  return {pipe ? pclose(pipe) : -1, output};
}

} // namespace rl::test
