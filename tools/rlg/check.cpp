// rlg check FILE: the container (header, blocks, pages, tree) and then every
// table in it; prints each problem and exits 0 only when the file is sound.
#include <fstream>
#include <iostream>
#include <sstream>

#include "recordfile/file_check.h"
#include "tools/rlg/data_files.h"
#include "tools/rlg/stored_tables.h"
#include "tools/rlg/table_check.h"
#include "tools/rlg/table_commands.h"

namespace rl::rlg {

int checkCommand(const Arguments &args) {
  if (args.size() != 1) {
    std::cerr << "usage: rlg check FILE\n";
    return 2;
  }
  const std::string &path = args[0];
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "rlg: " << path << ": cannot be read\n";
    return 1;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const FileCheckReport container = checkRecordFile(bytes.str());
  for (const std::string &problem : container.problems)
    std::cout << problem << "\n";
  if (!container.sound()) {
    std::cout << container.problems.size() << " problems\n";
    return 1;
  }
  RecordFile *file = nullptr;
  if (int e = openForReading(path, file)) {
    std::cout << fileMessage(path, e) << "\n";
    return 1;
  }
  const int problems = checkTables(*file, std::cout);
  file->close();
  if (problems < 0) {
    std::cout << path << ": the tables could not be read\n";
    return 1;
  }
  if (problems != 0) return 1;
  std::cout << "OK: " << container.pages << " pages, " << container.records << " records, "
            << container.levels << " levels\n";
  return 0;
}

} // namespace rl::rlg
