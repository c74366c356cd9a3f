// rlg check FILE: the container (header, blocks, pages, tree) and then every
// table in it; prints each problem and exits 0 only when the file is sound.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

#include "recordfile/file_check.h"
#include "recordfile/file_header.h"
#include "recordfile/log_check.h"
#include "records/ratings_table.h"
#include "tools/rlg/data_files.h"
#include "tools/rlg/stored_tables.h"
#include "tools/rlg/table_check.h"
#include "tools/rlg/table_commands.h"

namespace rl::rlg {

namespace {

// The file as the next open for writing leaves it: a copy in the temporary
// folder, opened for writing (which completes the logged save) and closed.
bool completedCopy(const std::string &path, std::ostringstream &bytes) {
  std::error_code error;
  const auto copy = std::filesystem::temp_directory_path(error) /
                    ("rlg-check-" + std::to_string(::getpid()) + ".tmp");
  if (error || !std::filesystem::copy_file(
                   path, copy, std::filesystem::copy_options::overwrite_existing, error))
    return false;
  OpenRecordFile file;
  const bool replayed = RecordFile::open(systemFileSystem(), copy.string(), FileAccess::ReadWrite,
                                         FileShare::DenyAll, false, file) == 0 &&
                        file.close() == 0;
  std::ifstream in(copy, std::ios::binary);
  bytes.str({});
  bytes << in.rdbuf();
  std::filesystem::remove(copy, error);
  return replayed;
}

// Ratings outside what the Ratings window accepts are damage: the handicap
// leaves such a tee's rounds out. A file without a ratings table has none.
template <class Record>
int checkStoredRatings(const std::string &path, const char *which, std::ostream &out) {
  typename TeeRatingsTable<Record>::ByNumber ratings;
  if (int e = TeeRatingsTable<Record>(path).read(ratings)) {
    out << "the " << which << " table cannot be read: " << fileMessage(path, e) << "\n";
    return 1;
  }
  int problems = 0;
  for (const auto &[number, tee] : ratings)
    if (const std::string problem = ratingsProblem(tee); !problem.empty()) {
      out << "the stored " << which << " of course number " << number << " are damaged: " << problem
          << "\n";
      ++problems;
    }
  return problems;
}

} // namespace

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
  FileHeader header;
  const bool interrupted = header.decode(bytes.str()) && header.logArmed();
  if (interrupted) {
    const std::string contents = bytes.str();
    const PendingLog log = readPendingLog(header, contents);
    if (!log.sound()) {
      std::cout << "the log of an interrupted save is damaged: " << log.damage
                << "; it is not applied, and the file is refused until it is salvaged (`rlg "
                   "salvage "
                << path << " NEW`)\n";
      return 1;
    }
    std::cout << "an interrupted save will be completed when the file is next opened for "
                 "writing; checking the file as that will leave it\n";
    if (!completedCopy(path, bytes)) {
      std::cout << "the interrupted save could not be completed in a copy\n";
      return 1;
    }
  }
  const FileCheckReport container = checkRecordFile(bytes.str());
  for (const std::string &problem : container.problems)
    std::cout << problem << "\n";
  if (!container.sound()) {
    std::cout << container.problems.size() << " problems\n";
    return 1;
  }
  OpenRecordFile file;
  if (int e = openForReading(path, file)) {
    std::cout << fileMessage(path, e) << "\n";
    return 1;
  }
  int problems = checkTables(*file, std::cout);
  if (problems >= 0)
    problems += checkStoredRatings<RatingsRecord>(path, "ratings", std::cout) +
                checkStoredRatings<NineRatingsRecord>(path, "9-hole ratings", std::cout);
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
