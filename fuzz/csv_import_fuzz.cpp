// Fuzz target: the input is two CSV texts, split at the first form feed: a
// course import (with the ratings columns rating, slope, index1..index18)
// into a new course file, then a round import into a new player file linked
// to those courses. Each import must end with an exit code; a crash, a
// sanitizer report or a hang is a finding. A file an import refused is
// checked to be absent or sound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_folder.h"
#include "tools/rlg/table_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace rl;
  fuzz::freshRun();
  const std::string input(reinterpret_cast<const char *>(data), size);
  const std::size_t split = input.find('\f');
  const std::string courses = input.substr(0, split);
  const std::string rounds = split == std::string::npos ? std::string() : input.substr(split + 1);
  fuzz::writeScratch("courses.csv", courses.data(), courses.size());
  fuzz::writeScratch("rounds.csv", rounds.data(), rounds.size());
  const std::string courseFile = fuzz::inScratch("CourseFl");
  rlg::importCoursesCommand({courseFile, fuzz::inScratch("courses.csv")});
  rlg::importRoundsCommand(
      {fuzz::inScratch("Me.RLG"), fuzz::inScratch("rounds.csv"), "--courses", courseFile});
  for (const char *file : {"CourseFl.TPS", "Me.RLG"})
    if (std::filesystem::exists(fuzz::inScratch(file)) &&
        rlg::checkCommand({fuzz::inScratch(file)}) != 0)
      __builtin_trap(); // an import left a file that fails the check
  return 0;
}
