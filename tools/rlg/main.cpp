// rlg: command-line tool for Roundledger record files. Each command lives in
// its own file; this table names them.
#include <cstdio>
#include <cstring>

#include "tools/rlg/table_commands.h"

namespace {

struct Command {
  const char *name;
  int (*run)(const rl::rlg::Arguments &);
  const char *usage;
};

constexpr Command kCommands[] = {
    {"check", rl::rlg::checkCommand, "check FILE"},
    {"dump", rl::rlg::dumpCommand, "dump FILE"},
    {"export-rounds", rl::rlg::exportRoundsCommand,
     "export-rounds PLAYERFILE [--courses COURSEFILE]"},
    {"import-rounds", rl::rlg::importRoundsCommand,
     "import-rounds PLAYERFILE CSVFILE [--courses COURSEFILE]"},
    {"import-courses", rl::rlg::importCoursesCommand, "import-courses COURSEFILE CSVFILE"},
    {"report", rl::rlg::reportCommand,
     "report KIND PLAYERFILE [--courses COURSEFILE] [--round RECORDNUMBER] [--course NAME] "
     "--pdf OUT.pdf"},
};

int usage() {
  std::fprintf(stderr, "usage:\n");
  for (const Command &c : kCommands)
    std::fprintf(stderr, "  rlg %s\n", c.usage);
  return 2;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 2) return usage();
  for (const Command &c : kCommands)
    if (std::strcmp(argv[1], c.name) == 0) return c.run(rl::rlg::Arguments(argv + 2, argv + argc));
  return usage();
}
