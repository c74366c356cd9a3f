// rlg salvage DAMAGED NEW: every round (or course) that can still be read
// from a damaged record file, copied into a new sound file of the same
// table. The pages are read one by one from the block table, not through the
// tree, so a damaged index page or leaf loses only what it holds itself. A
// sound pending log is taken first, as every opening of the file takes it.
// NEW appears only once it is complete: it is written under a temporary name
// beside it and then moved into place.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "recordfile/file_header.h"
#include "recordfile/log_check.h"
#include "recordfile/page_codec.h"
#include "recordfile/record_kinds.h"
#include "records/round_rules.h"
#include "records/table_declarations.h"
#include "tools/rlg/data_files.h"
#include "tools/rlg/table_commands.h"

namespace rl::rlg {

namespace {

// The file's pages in the state its opening gives: with the copies of a
// sound pending log put in their places and the logged header taken.
struct FileState {
  std::string contents;
  FileHeader header;
  std::string logProblem; // a pending log that could not be used, and why
};

FileState stateOf(std::string contents, const FileHeader &header) {
  FileState state{std::move(contents), header, {}};
  if (!header.logArmed()) return state;
  const std::string &bytes = state.contents;
  const PendingLog log = readPendingLog(header, bytes);
  if (!log.sound()) {
    state.logProblem = log.damage;
    return state;
  }
  std::string placed = state.contents;
  for (const LoggedBlock &block : log.blocks) {
    if (placed.size() < block.ownOffset + block.size) placed.resize(block.ownOffset + block.size);
    placed.replace(block.ownOffset, block.size, bytes, block.position, block.size);
  }
  state.contents = std::move(placed);
  state.header = log.header;
  return state;
}

struct TableFound {
  std::map<std::uint32_t, std::string> data; // by record number
  std::optional<std::uint32_t> counted;      // the table's own count of its records
};

struct ReadablePages {
  std::map<std::uint32_t, TableFound> tables; // by table number
  std::size_t damagedPages = 0;
};

ReadablePages readPages(const FileState &state) {
  ReadablePages found;
  const FileHeader &header = state.header;
  const std::string_view contents = state.contents;
  for (int cls = 1; cls <= kLargestClass; ++cls)
    for (std::int64_t n = header.start[cls]; n < header.end[cls]; n += cls) {
      const std::uint64_t offset = pageOffset(n);
      const std::size_t size = cls * kUnit;
      Page page;
      if (offset + size > contents.size() || decodePage(contents.substr(offset, size), page)) {
        ++found.damagedPages;
        continue;
      }
      if (page.isIndex()) continue;
      for (const Record &r : page.records) {
        const std::string_view h = r.header();
        const auto kindOf = [&] { return static_cast<std::uint8_t>(h[4]); };
        if (h.size() == 9 && kindOf() == kind::Data)
          found.tables[readBig32(h, 0)].data.emplace(readBig32(h, 5), std::string(r.data()));
        else if (h.size() == 6 && kindOf() == kind::Counter &&
                 static_cast<std::uint8_t>(h[5]) == kind::Data && r.data().size() == 8)
          found.tables[readBig32(h, 0)].counted = Counter::fromData(r.data()).count;
      }
    }
  return found;
}

std::size_t recordsOfSize(const TableFound &table, std::size_t size) {
  std::size_t n = 0;
  for (const auto &entry : table.data)
    n += entry.second.size() == size;
  return n;
}

// The table holding most records of the given size, or none.
const TableFound *tableOfSize(const ReadablePages &pages, std::size_t size) {
  const TableFound *best = nullptr;
  std::size_t most = 0;
  for (const auto &entry : pages.tables)
    if (const std::size_t n = recordsOfSize(entry.second, size); n > most) {
      most = n;
      best = &entry.second;
    }
  return best;
}

struct Salvaged {
  std::size_t saved = 0;     // records written to the new file
  std::size_t read = 0;      // records of the table read whole, the placeholder too
  std::size_t wrongSize = 0; // records of the table whose length is not the record size
};

// Writes the records the program would list (not a placeholder, none marked
// deleted) into a new file after its own placeholder, all under a temporary
// name that is moved to path only once the file is complete. made tells
// whether path is the file written here (another may have taken the name).
template <class Record>
int writeSalvaged(const TableDeclaration &declaration, const std::string &path,
                  const Record &placeholder, const TableFound &found, Salvaged &result,
                  bool &made) {
  std::vector<Record> records;
  for (const auto &[recno, data] : found.data) {
    if (data.size() != sizeof(Record)) {
      ++result.wrongSize;
      continue;
    }
    ++result.read;
    Record record{};
    std::memcpy(&record, data.data(), sizeof record);
    if (!purgedAtLoad(record)) records.push_back(record);
  }
  Record buffer = placeholder;
  Table table(declaration, &buffer);
  table.setName(path);
  const int e = createAtomically(
      table,
      [&] {
        buffer = placeholder;
        if (const int added = table.add()) return added;
        std::size_t added = 0;
        return addInOneTransaction(table, buffer, eachOf(records), added);
      },
      stopAtFailure, ExistingFile::Keep, &made);
  const int closed = table.close();
  result.saved = records.size();
  return e ? e : closed;
}

void reportLosses(const ReadablePages &pages, const TableFound &table, const Salvaged &result,
                  const FileState &state, const char *what) {
  bool damaged = false;
  if (!state.logProblem.empty()) {
    damaged = true;
    std::cout << "the log of an interrupted save is damaged (" << state.logProblem
              << "): it was not used, so the " << what
              << " of that save are missing and pages it was writing may be damaged\n";
  }
  if (pages.damagedPages) {
    damaged = true;
    std::cout << pages.damagedPages << " damaged pages could not be read\n";
  }
  if (result.wrongSize) {
    damaged = true;
    std::cout << result.wrongSize << " damaged records (of the wrong length) were left out\n";
  }
  if (table.counted && *table.counted > result.read + result.wrongSize) {
    damaged = true;
    std::cout << "the file counted " << *table.counted << " records; "
              << *table.counted - result.read - result.wrongSize << " of them could not be found\n";
  } else if (!table.counted && damaged) {
    std::cout << "how many records were lost is not known: the file's own count could not be "
                 "read\n";
  }
  if (!damaged) std::cout << "no damage was found\n";
}

} // namespace

int salvageCommand(const Arguments &args) {
  if (args.size() != 2) {
    std::cerr << "usage: rlg salvage DAMAGED NEW\n";
    return 2;
  }
  const std::string &damaged = args[0];
  const std::string &fresh = args[1];
  std::error_code ignored;
  if (std::filesystem::exists(fresh, ignored)) {
    std::cerr << "rlg: " << fresh << " already exists; name a new file\n";
    return 1;
  }
  std::ifstream in(damaged, std::ios::binary);
  if (!in) {
    std::cerr << "rlg: " << damaged << ": cannot be read\n";
    return 1;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  FileHeader header;
  if (bytes.str().size() < kHeaderSize || !header.decode(bytes.str()) ||
      !header.blocksConsistent()) {
    std::cerr << "rlg: " << damaged << ": not a record file, or its header is damaged\n";
    return 1;
  }
  const FileState state = stateOf(bytes.str(), header);
  const ReadablePages pages = readPages(state);
  Salvaged result;
  bool made = false;
  int e = 0;
  const char *what = "rounds";
  const TableFound *table = tableOfSize(pages, sizeof(RoundRecord));
  if (table) {
    e = writeSalvaged(roundLedgerDeclaration(), fresh, placeholderRound(currentStamp()), *table,
                      result, made);
  } else if ((table = tableOfSize(pages, sizeof(CourseRecord)))) {
    what = "courses";
    e = writeSalvaged(courseDeclaration(), fresh, placeholderCourse(), *table, result, made);
  } else {
    std::cerr << "rlg: " << damaged << ": no readable rounds or courses\n";
    return 1;
  }
  if (e) {
    reportFailure(fresh, e);
    return 1;
  }
  if (!made) {
    std::cerr << "rlg: " << fresh << " already exists; name a new file\n";
    return 1;
  }
  std::cout << result.saved << " " << what << " saved to " << fresh << "\n";
  reportLosses(pages, *table, result, state, what);
  return 0;
}

} // namespace rl::rlg
