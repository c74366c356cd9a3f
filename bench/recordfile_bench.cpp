// Throughput of the record file engine on the real file system: inserting
// round-sized records (1754 bytes of data) with ascending and random headers,
// inside one commit and with one commit each, exact lookups and a full
// ordered walk. Prints records per second and the file size.
//
//   recordfile_bench [DIRECTORY] [RECORDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/file.h"
#include "recordfile/record_file.h"

namespace {

constexpr std::size_t kDataSize = 1754;

// Builds a 9-byte header: five fixed bytes, then the number with its highest byte first, so
// comparing headers byte by byte ranks them as the numbers do. For example, 258 ends in 00 00 01
// 02.
std::string header(std::uint32_t number) {
  // Like a data record: table number, kind, record number, all big-endian.
  std::string out = {0, 0, 0, 1, static_cast<char>(0xF3)};
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<char>(number >> shift));
  return out;
}

// A round-like image: some figures, the rest blank-padded text.
std::string data(std::uint32_t number) {
  std::string out(kDataSize, ' ');
  // Seeding with the record number gives a record the same contents in every run and in either
  // insertion order.
  std::mt19937 random(number);
  // 400 digits followed by 1354 blanks make up the 1754 bytes.
  for (std::size_t i = 0; i < 400; ++i)
    out[i] = static_cast<char>('0' + random() % 10);
  return out;
}

using Clock = std::chrono::steady_clock;

struct Bench {
  std::string path;
  rl::FileSystem &fs = rl::systemFileSystem();

  rl::OpenRecordFile open() {
    rl::OpenRecordFile file;
    if (int e = rl::RecordFile::open(fs, path, rl::FileAccess::ReadWrite, rl::FileShare::DenyWrite,
                                     true, file)) {
      std::fprintf(stderr, "cannot open %s: error %d\n", path.c_str(), e);
      std::exit(1);
    }
    return file;
  }

  void report(const char *what, std::size_t count, Clock::time_point started) {
    // The clock is read before the file is opened for its size, so that work is not counted. If
    // that open fails, the size prints as 0.
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::uint64_t size = 0;
    std::unique_ptr<rl::File> file;
    if (fs.open(path, rl::FileAccess::Read, rl::FileShare::DenyNone, false, file) == 0)
      file->size(size);
    // The lower bound of 1e-9 seconds avoids dividing by zero when no time was measured.
    std::printf("%-34s %8zu records %10.0f records/s  file %9.1f KiB\n", what, count,
                count / std::max(seconds, 1e-9), size / 1024.0);
  }

  static void check(const char *what, int e) {
    if (e == 0) return;
    std::fprintf(stderr, "%s failed: %d\n", what, e);
    std::exit(1);
  }

  // Starts from a removed file and leaves the filled one behind. Opening is not timed, but
  // building each header and data image is.
  void insert(const char *what, const std::vector<std::uint32_t> &numbers, bool commitEach) {
    fs.remove(path);
    rl::OpenRecordFile file = open();
    const auto started = Clock::now();
    for (auto n : numbers) {
      if (int e = file->insert(header(n), data(n))) {
        std::fprintf(stderr, "insert failed: %d (check %d)\n", e, file->failureCheck());
        std::exit(1);
      }
      if (commitEach) check("commit", file->commit());
    }
    // Closing comes before the report so that its cost is included in the rate and the size is
    // read afterwards.
    check("close", file.close());
    report(what, numbers.size(), started);
  }
};

} // namespace

int main(int argc, char **argv) {
  const std::string directory = argc > 1 ? argv[1] : "/tmp";
  const std::size_t count = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 20000;
  // Also keeps the iterator ranges below within bounds when fewer than 500 records are requested.
  const std::size_t committedCount = std::min<std::size_t>(count, 500);
  Bench bench{directory + "/recordfile_bench.tps"};

  std::vector<std::uint32_t> ascending(count);
  // Numbers run from 2 to count + 1, so 20000 records get 2 to 20001.
  for (std::uint32_t i = 0; i < count; ++i)
    ascending[i] = i + 2;
  std::vector<std::uint32_t> shuffled = ascending;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(1));
  const std::vector<std::uint32_t> fewAscending(ascending.begin(),
                                                ascending.begin() + committedCount);
  const std::vector<std::uint32_t> fewShuffled(shuffled.begin(), shuffled.begin() + committedCount);

  bench.insert("insert ascending, one commit", ascending, false);
  bench.insert("insert ascending, commit each", fewAscending, true);
  bench.insert("insert random, commit each", fewShuffled, true);
  // This full-size run has to come last: the lookups and the walk below read the file it leaves
  // and expect all count records.
  bench.insert("insert random, one commit", shuffled, false);

  rl::OpenRecordFile file = bench.open();
  auto started = Clock::now();
  std::optional<rl::Record> record;
  for (auto n : shuffled) {
    if (file->findExact(header(n), record) != 0 || !record) {
      std::fprintf(stderr, "record %u missing\n", n);
      return 1;
    }
  }
  bench.report("exact lookups", shuffled.size(), started);

  started = Clock::now();
  std::size_t walked = 0;
  // The walk starts from an empty key, and each header found becomes the key for the next search.
  std::string key;
  while (file->findSuccessor(key, record) == 0 && record) {
    key = std::string(record->header());
    ++walked;
  }
  bench.report("ordered walk", walked, started);
  // An error also ends the walk, so it shows up here as a count that falls short.
  return walked == count ? 0 : 1;
}
