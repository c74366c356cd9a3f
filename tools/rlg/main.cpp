// rlg: command-line tool for Roundledger record files.
#include <cstdio>

int main(int argc, char **argv) {
  (void)argv;
  if (argc < 2) {
    std::fprintf(stderr, "usage: rlg COMMAND FILE\n");
    return 2;
  }
  std::fprintf(stderr, "rlg: no commands yet\n");
  return 2;
}
