// rlg salvage DAMAGED NEW: every round (or course) that can still be read
// from a damaged record file, copied into a new sound file of the same
// table. The pages are read one by one from the block table, not through the
// tree, so a damaged index page or leaf loses only what it holds itself.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "recordfile/file_header.h"
#include "recordfile/page_codec.h"
#include "recordfile/record_kinds.h"
#include "records/round_rules.h"
#include "records/table_declarations.h"
#include "tools/rlg/data_files.h"
#include "tools/rlg/table_commands.h"

namespace rl::rlg {

namespace {

struct ReadablePages {
  // Data records by table number, then by record number.
  std::map<std::uint32_t, std::map<std::uint32_t, std::string>> data;
  std::size_t damagedPages = 0;
  std::size_t recordsOnDamagedPages = 0; // as their page headers count them
};

ReadablePages readPages(std::string_view contents, const FileHeader &header) {
  ReadablePages found;
  for (int cls = 1; cls <= kLargestClass; ++cls)
    for (std::int64_t n = header.start[cls]; n < header.end[cls]; n += cls) {
      const std::uint64_t offset = pageOffset(n);
      const std::size_t size = cls * kUnit;
      if (offset + size > contents.size()) {
        ++found.damagedPages;
        continue;
      }
      const std::string_view image = contents.substr(offset, size);
      Page page;
      if (decodePage(image, page)) {
        ++found.damagedPages;
        if (image[12] == 0) found.recordsOnDamagedPages += recordCount(image);
        continue;
      }
      if (page.isIndex()) continue;
      for (const Record &r : page.records)
        if (r.headerLength == 9 && static_cast<std::uint8_t>(r.bytes[4]) == kind::Data)
          found.data[readBig32(r.header(), 0)].emplace(readBig32(r.header(), 5),
                                                       std::string(r.data()));
    }
  return found;
}

// Adds the records of the stored data that the program would list (not a
// placeholder, none marked deleted) to a new file after its own placeholder.
template <class Record>
int writeSalvaged(const TableDeclaration &declaration, const std::string &path,
                  const Record &placeholder, const std::map<std::uint32_t, std::string> &stored,
                  std::size_t &saved) {
  std::vector<Record> records;
  for (const auto &[recno, data] : stored) {
    Record record{};
    std::memcpy(&record, data.data(), sizeof record);
    if (!purgedAtLoad(record)) records.push_back(record);
  }
  Record buffer = placeholder;
  Table table(declaration, &buffer);
  table.setName(path);
  int e = createWithPlaceholder(table, buffer, placeholder, stopAtFailure);
  std::size_t added = 0;
  if (!e) e = addInOneTransaction(table, buffer, eachOf(records), added);
  const int closed = table.close();
  saved = records.size();
  return e ? e : closed;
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
  const std::string contents = bytes.str();
  FileHeader header;
  if (contents.size() < kHeaderSize || !header.decode(contents) || !header.blocksConsistent()) {
    std::cerr << "rlg: " << damaged << ": not a record file, or its header is damaged\n";
    return 1;
  }
  const ReadablePages pages = readPages(contents, header);
  // The table whose records have the size of a round or of a course.
  const auto sizeIs = [&](std::size_t size) {
    for (const auto &[table, records] : pages.data)
      if (!records.empty() && records.begin()->second.size() == size) return &records;
    return static_cast<const std::map<std::uint32_t, std::string> *>(nullptr);
  };
  std::size_t saved = 0;
  int e = 0;
  const char *what = "rounds";
  if (const auto *rounds = sizeIs(sizeof(RoundRecord))) {
    e = writeSalvaged(roundLedgerDeclaration(), fresh, placeholderRound(currentStamp()), *rounds,
                      saved);
  } else if (const auto *courses = sizeIs(sizeof(CourseRecord))) {
    what = "courses";
    e = writeSalvaged(courseDeclaration(), fresh, placeholderCourse(), *courses, saved);
  } else {
    std::cerr << "rlg: " << damaged << ": no readable rounds or courses\n";
    return 1;
  }
  if (e) {
    reportFailure(fresh, e);
    return 1;
  }
  std::cout << saved << " " << what << " saved to " << fresh << "\n";
  if (pages.damagedPages)
    std::cout << pages.damagedPages << " damaged pages could not be read (about "
              << pages.recordsOnDamagedPages << " records on them are lost)\n";
  else
    std::cout << "no page was damaged\n";
  return 0;
}

} // namespace rl::rlg
