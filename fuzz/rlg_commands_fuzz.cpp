// Fuzz target: the input is a player file or a course file (mutated from
// files the program writes). The commands that only read it (check, dump,
// export-rounds, handicap) and salvage run on it; the file must be left as
// it was and a salvaged file must pass the check. Any exit code is fine; a
// crash, a sanitizer report or a hang is a finding.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz/fuzz_folder.h"
#include "tools/rlg/table_commands.h"

namespace {

std::string contentsOf(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace rl;
  fuzz::freshRun();
  fuzz::writeScratch("In.RLG", reinterpret_cast<const char *>(data), size);
  const std::string file = fuzz::inScratch("In.RLG");
  const std::string before = contentsOf(file);
  rlg::checkCommand({file});
  rlg::dumpCommand({file});
  // The input read as the player file (no course file), and as the course
  // file of itself.
  for (const std::string &courses : {fuzz::inScratch("none"), file}) {
    rlg::exportRoundsCommand({file, "--courses", courses});
    rlg::handicapCommand({file, "--courses", courses});
  }
  const std::string saved = fuzz::inScratch("Saved.RLG");
  if (rlg::salvageCommand({file, saved}) == 0 && rlg::checkCommand({saved}) != 0)
    __builtin_trap();                               // salvage wrote a file that fails the check
  if (contentsOf(file) != before) __builtin_trap(); // a reading command changed the file
  return 0;
}
