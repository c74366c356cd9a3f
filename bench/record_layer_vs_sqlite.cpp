// The record layer against SQLite on the same work, on the same disk, in one
// run: the rounds table (1754-byte records, eleven keys) with 10,000 and
// 100,000 realistic rounds. Measured: a bulk add in one transaction, 200 adds
// each committed alone, 10,000 reads by record number, a walk by
// RLG:COURSEKEYKEY and a walk by record number, and one commit against the
// flush floor of the machine. SQLite holds the image as a
// blob beside the key columns, with one index per key (partial where the key
// leaves out blank or zero values). Both sides must read back the same
// records (their score sums are compared). Exits non-zero when a target is
// missed. Each side's peak resident size at 100,000 rounds is measured apart,
// in a child process of its own.
#include "bench/round_samples.h"
#include "recordfile/operation_dispatch.h"
#include "recordfile/table.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace rl;
using rl::bench::RoundSamples;
namespace fs = std::filesystem;

constexpr int kCourseKeyKey = 2; // RLG:COURSEKEYKEY, the third key declared
constexpr int kSingleAdds = 200;
constexpr int kRandomReads = 10000;
// Every timed pass runs this often on both sides; the fastest counts, so a
// busy moment of the machine does not decide a figure.
constexpr int kRounds = 5;

double millisecondsOf(const std::function<void()> &work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void require(bool ok, const std::string &what) {
  if (!ok) throw std::runtime_error(what);
}

// What a read pass saw: how many records and the sum of their scores.
struct Seen {
  std::int64_t records = 0, scores = 0;
  void add(const RoundRecord &r) {
    ++records;
    scores += r.SCORE;
  }
  bool operator==(const Seen &) const = default;
};

// ---- the record layer ----

class LedgerSide {
public:
  explicit LedgerSide(const fs::path &path) : table_(roundLedgerDeclaration(), &record_) {
    table_.setName(path.string());
    require(table_.create() == 0 && table_.open() == 0, "create " + path.string());
    record_ = placeholderRound(currentStamp());
    require(table_.add() == 0, "placeholder add");
    placeholder_ = table_.pointer();
  }

  std::int32_t placeholder() const { return placeholder_; }

  void bulkAdd(std::span<const RoundRecord> rounds) {
    begin();
    add(rounds);
    end();
  }
  void begin() { require(beginTransaction(table_) == 0, "begin transaction"); }
  // Outside a transaction each add commits alone.
  void add(std::span<const RoundRecord> rounds) {
    for (const RoundRecord &r : rounds) {
      record_ = r;
      require(table_.add() == 0, "add");
    }
  }
  void end() { require(endTransaction(table_) == 0, "end transaction"); }
  void reopen() { require(table_.close() == 0 && table_.open() == 0, "reopen"); }
  Seen reads(const std::vector<std::int32_t> &recnos) {
    Seen seen;
    for (std::int32_t n : recnos) {
      require(table_.get(n) == 0, "get " + std::to_string(n));
      seen.add(record_);
    }
    return seen;
  }
  Seen walk(int key) {
    Seen seen;
    require((key < 0 ? table_.set() : table_.setKey(key)) == 0, "start walk");
    while (table_.next() == 0)
      seen.add(record_);
    require(errorCode() == 33, "walk ended by " + std::to_string(errorCode()));
    return seen;
  }

private:
  RoundRecord record_{};
  Table table_;
  std::int32_t placeholder_ = 0;
};

// ---- SQLite ----

class Statement {
public:
  Statement(sqlite3 *db, const char *sql) : db_(db) {
    require(sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) == SQLITE_OK, sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(s_); }
  Statement(const Statement &) = delete;
  Statement &operator=(const Statement &) = delete;
  sqlite3_stmt *get() const { return s_; }
  // One step; true while it yields a row.
  bool step() {
    const int rc = sqlite3_step(s_);
    require(rc == SQLITE_ROW || rc == SQLITE_DONE, sqlite3_errmsg(db_));
    return rc == SQLITE_ROW;
  }
  void reset() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }

private:
  sqlite3 *db_;
  sqlite3_stmt *s_ = nullptr;
};

// A key column's text as SQLite holds it: without trailing blanks.
template <std::size_t N> void bindText(sqlite3_stmt *s, int at, const char (&field)[N]) {
  const std::string_view text = trimmedText(field);
  sqlite3_bind_text(s, at, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

class SqliteSide {
public:
  explicit SqliteSide(const fs::path &path) : path_(path) {
    open();
    exec("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;"
         "CREATE TABLE rounds(recno INTEGER PRIMARY KEY, image BLOB NOT NULL,"
         " createddate INTEGER, createdtime INTEGER, deleted INTEGER,"
         " coursekey TEXT COLLATE NOCASE, scorekey TEXT COLLATE NOCASE,"
         " date TEXT COLLATE NOCASE, slope INTEGER, course TEXT COLLATE NOCASE,"
         " score INTEGER, courserating INTEGER, putts INTEGER, money INTEGER);"
         "CREATE INDEX createdkey ON rounds(createddate, createdtime, deleted);"
         "CREATE INDEX deletekey ON rounds(deleted) WHERE deleted <> 0;"
         "CREATE INDEX coursekeykey ON rounds(coursekey) WHERE coursekey <> '';"
         "CREATE INDEX scorekeykey ON rounds(scorekey) WHERE scorekey <> '';"
         "CREATE INDEX datekeykey ON rounds(date) WHERE date <> '';"
         "CREATE INDEX slopekey ON rounds(slope) WHERE slope <> 0;"
         "CREATE INDEX courseshortkey ON rounds(course) WHERE course <> '';"
         "CREATE INDEX scoreshortkey ON rounds(score) WHERE score <> 0;"
         "CREATE INDEX coarseratingkey ON rounds(courserating) WHERE courserating <> 0;"
         "CREATE INDEX puttskey ON rounds(putts) WHERE putts <> 0;"
         "CREATE INDEX moneykey ON rounds(money) WHERE money <> 0;");
  }
  ~SqliteSide() { sqlite3_close(db_); }
  SqliteSide(const SqliteSide &) = delete;
  SqliteSide &operator=(const SqliteSide &) = delete;

  void exec(const char *sql) {
    char *message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
      const std::string text = message ? message : "sqlite error";
      sqlite3_free(message);
      throw std::runtime_error(text);
    }
  }
  void reopen() {
    sqlite3_close(db_);
    open();
  }

  // Adds under the record layer's numbers, so both sides read the same ones.
  void add(std::span<const RoundRecord> rounds, std::int32_t firstRecno) {
    Statement insert(db_, "INSERT INTO rounds VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    sqlite3_stmt *s = insert.get();
    std::int32_t recno = firstRecno;
    for (const RoundRecord &r : rounds) {
      sqlite3_bind_int(s, 1, recno++);
      sqlite3_bind_blob(s, 2, &r, sizeof r, SQLITE_STATIC);
      sqlite3_bind_int(s, 3, r.CREATED.DATE);
      sqlite3_bind_int(s, 4, r.CREATED.TIME);
      sqlite3_bind_int(s, 5, r.DELETED);
      bindText(s, 6, r.COURSEKEY);
      bindText(s, 7, r.SCOREKEY);
      bindText(s, 8, r.DATE);
      sqlite3_bind_int(s, 9, r.SLOPE);
      bindText(s, 10, r.COURSE);
      sqlite3_bind_int(s, 11, r.SCORE);
      sqlite3_bind_int64(s, 12, static_cast<std::int64_t>(r.COURSERATING.value().toDouble() * 10));
      sqlite3_bind_int(s, 13, r.PUTTS);
      sqlite3_bind_int(s, 14, r.MONEY);
      insert.step();
      insert.reset();
    }
  }
  void bulkAdd(std::span<const RoundRecord> rounds, std::int32_t firstRecno) {
    exec("BEGIN");
    add(rounds, firstRecno);
    exec("COMMIT");
  }
  Seen reads(const std::vector<std::int32_t> &recnos) {
    Statement select(db_, "SELECT image FROM rounds WHERE recno = ?");
    Seen seen;
    for (std::int32_t n : recnos) {
      sqlite3_bind_int(select.get(), 1, n);
      require(select.step(), "no row " + std::to_string(n));
      seen.add(imageOf(select));
      select.reset();
    }
    return seen;
  }
  Seen walk(const char *sql) {
    Statement select(db_, sql);
    Seen seen;
    while (select.step())
      seen.add(imageOf(select));
    return seen;
  }
  // The walks must come from an index, not from a sort.
  void requireIndexOrder(const char *sql) {
    Statement plan(db_, (std::string("EXPLAIN QUERY PLAN ") + sql).c_str());
    std::string text;
    while (plan.step())
      text += reinterpret_cast<const char *>(sqlite3_column_text(plan.get(), 3)) + std::string(";");
    require(text.find("TEMP B-TREE") == std::string::npos, "SQLite sorts: " + text);
  }

private:
  void open() {
    require(sqlite3_open(path_.c_str(), &db_) == SQLITE_OK, "sqlite open " + path_.string());
  }
  // Copies the blob into a record buffer, as a read into the record buffer does.
  const RoundRecord &imageOf(Statement &select) {
    require(sqlite3_column_bytes(select.get(), 0) == sizeof buffer_, "image size");
    std::memcpy(&buffer_, sqlite3_column_blob(select.get(), 0), sizeof buffer_);
    return buffer_;
  }

  fs::path path_;
  sqlite3 *db_ = nullptr;
  RoundRecord buffer_{};
};

constexpr const char *kCourseKeyWalk =
    "SELECT image FROM rounds WHERE coursekey <> '' ORDER BY coursekey";
constexpr const char *kNumberWalk = "SELECT image FROM rounds ORDER BY recno";

// ---- the run ----

// The record numbers of the random reads.
std::vector<std::int32_t> randomRecnos(int n, std::int32_t first, std::int32_t total) {
  std::mt19937 random(n);
  std::vector<std::int32_t> recnos;
  for (int i = 0; i < kRandomReads; ++i)
    recnos.push_back(first + static_cast<std::int32_t>(random() % total));
  return recnos;
}

// Median time of writing one 4 KiB block and flushing it with fsync.
double fsyncMilliseconds(const fs::path &dir) {
  const fs::path path = dir / "fsync.probe";
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
  require(fd >= 0, "fsync probe");
  std::vector<char> block(4096, 'x');
  std::vector<double> times;
  for (int i = 0; i < 21; ++i) {
    times.push_back(millisecondsOf([&] {
      require(::pwrite(fd, block.data(), block.size(), (i % 4) * 4096) == 4096, "pwrite");
      require(::fsync(fd) == 0, "fsync");
    }));
  }
  ::close(fd);
  fs::remove(path);
  std::nth_element(times.begin(), times.begin() + 10, times.end());
  return times[10];
}

// Median time of the flushes one commit makes (four: log, arming, pages,
// disarming), each after a 4 KiB write at a different place of a file the
// size of the ledger: what no commit of ours can go below.
double flushFloorMilliseconds(const fs::path &ledger, const fs::path &dir) {
  const fs::path path = dir / "floor.probe";
  fs::copy_file(ledger, path, fs::copy_options::overwrite_existing);
  const int fd = ::open(path.c_str(), O_RDWR);
  require(fd >= 0, "flush floor probe");
  const auto blocks = static_cast<std::uint64_t>(fs::file_size(path) / 4096);
  std::vector<char> block(4096, 'x');
  std::vector<double> times;
  for (std::uint64_t i = 0; i < 21; ++i) {
    times.push_back(millisecondsOf([&] {
      for (std::uint64_t k = 0; k < 4; ++k) {
        const auto at = static_cast<off_t>((i * 4 + k) * 7919 % blocks * 4096);
        require(::pwrite(fd, block.data(), block.size(), at) == 4096, "pwrite");
        require(::fsync(fd) == 0, "fsync");
      }
    }));
  }
  ::close(fd);
  fs::remove(path);
  std::nth_element(times.begin(), times.begin() + 10, times.end());
  return times[10];
}

struct Row {
  const char *what;
  int count;
  double ours, sqlite;
  double target; // our rate over SQLite's, at least
  const char *targetText;
};

bool printRows(const std::vector<Row> &rows) {
  bool met = true;
  std::printf("%-34s %12s %10s %12s %10s %7s  %s\n", "", "ours rec/s", "ours ms", "sqlite rec/s",
              "sqlite ms", "ratio", "target");
  for (const Row &r : rows) {
    const double ratio = r.sqlite / r.ours; // rate ratio: higher is better for us
    const bool ok = r.target <= 0 || ratio >= r.target;
    met = met && ok;
    std::printf("%-34s %12.0f %10.1f %12.0f %10.1f %6.2fx  %s%s\n", r.what,
                r.count / (r.ours / 1000), r.ours, r.count / (r.sqlite / 1000), r.sqlite, ratio,
                r.targetText, r.target <= 0 ? "" : (ok ? " met" : " MISSED"));
  }
  return met;
}

bool runWith(int n, const fs::path &dir) {
  RoundSamples samples(1801);
  std::vector<RoundRecord> rounds;
  rounds.reserve(n + 2 * kSingleAdds);
  for (int i = 0; i < n + 2 * kSingleAdds; ++i)
    rounds.push_back(samples.next());
  const std::span<const RoundRecord> bulk(rounds.data(), n);
  const std::span<const RoundRecord> singles(rounds.data() + n, kSingleAdds);
  const std::span<const RoundRecord> walSingles(rounds.data() + n + kSingleAdds, kSingleAdds);

  const fs::path ledgerPath = dir / ("rounds" + std::to_string(n) + ".rlg");
  const fs::path sqlitePath = dir / ("rounds" + std::to_string(n) + ".sqlite");
  // Each round starts both sides on new files; the last round's files stay
  // for the rest of the run.
  std::unique_ptr<LedgerSide> ledgerSide;
  std::unique_ptr<SqliteSide> sqliteSide;
  double ourBulk = 0, theirBulk = 0;
  for (int round = 0; round < kRounds; ++round) {
    ledgerSide.reset();
    sqliteSide.reset();
    fs::remove(ledgerPath);
    fs::remove(sqlitePath);
    ledgerSide = std::make_unique<LedgerSide>(ledgerPath);
    sqliteSide = std::make_unique<SqliteSide>(sqlitePath);
    const RoundRecord placeholder = placeholderRound(currentStamp());
    sqliteSide->add(std::span<const RoundRecord>(&placeholder, 1), ledgerSide->placeholder());
    const std::int32_t first = ledgerSide->placeholder() + 1;
    const double ours = millisecondsOf([&] { ledgerSide->bulkAdd(bulk); });
    const double theirs = millisecondsOf([&] { sqliteSide->bulkAdd(bulk, first); });
    ourBulk = round == 0 ? ours : std::min(ourBulk, ours);
    theirBulk = round == 0 ? theirs : std::min(theirBulk, theirs);
  }
  LedgerSide &ledger = *ledgerSide;
  SqliteSide &sqlite = *sqliteSide;
  const std::int32_t first = ledger.placeholder() + 1;

  std::vector<Row> rows;
  rows.push_back({"bulk add, one transaction", n, ourBulk, theirBulk, 1.5, ">= 1.5x"});
  // The flush time of the disk drifts, so both sides take turns in slices,
  // with the flush time probed around them.
  double ourSingles = 0, theirSingles = 0, floorMs = 0;
  const double fsyncBefore = fsyncMilliseconds(dir);
  for (int from = 0; from < kSingleAdds; from += kSingleAdds / 4) {
    const auto slice = singles.subspan(from, kSingleAdds / 4);
    ourSingles += millisecondsOf([&] { ledger.add(slice); });
    theirSingles += millisecondsOf([&] { sqlite.add(slice, first + n + from); });
    floorMs += flushFloorMilliseconds(ledgerPath, dir) / 4;
  }
  const double fsyncMs = (fsyncBefore + fsyncMilliseconds(dir)) / 2;
  rows.push_back({"200 adds, each committed", kSingleAdds, ourSingles, theirSingles, 0.5,
                  ">= 0.5x (rollback journal, FULL)"});

  const std::int32_t total = n + kSingleAdds;
  const std::vector<std::int32_t> recnos = randomRecnos(n, first, total);
  sqlite.requireIndexOrder(kCourseKeyWalk);
  sqlite.requireIndexOrder(kNumberWalk);
  // Each round reopens both sides, then reads, walks by key and walks by
  // number, in that order; per pass and side the fastest round counts.
  double fastest[3][2] = {};
  for (int round = 0; round < kRounds; ++round) {
    ledger.reopen();
    sqlite.reopen();
    Seen ourSeen, theirSeen;
    double measured[3][2];
    measured[0][0] = millisecondsOf([&] { ourSeen = ledger.reads(recnos); });
    measured[0][1] = millisecondsOf([&] { theirSeen = sqlite.reads(recnos); });
    require(ourSeen == theirSeen, "random reads differ");
    measured[1][0] = millisecondsOf([&] { ourSeen = ledger.walk(kCourseKeyKey); });
    measured[1][1] = millisecondsOf([&] { theirSeen = sqlite.walk(kCourseKeyWalk); });
    require(ourSeen == theirSeen && ourSeen.records == total, "key walks differ");
    measured[2][0] = millisecondsOf([&] { ourSeen = ledger.walk(-1); });
    measured[2][1] = millisecondsOf([&] { theirSeen = sqlite.walk(kNumberWalk); });
    require(ourSeen == theirSeen && ourSeen.records == total + 1, "number walks differ");
    for (int pass = 0; pass < 3; ++pass)
      for (int side = 0; side < 2; ++side)
        fastest[pass][side] =
            round == 0 ? measured[pass][side] : std::min(fastest[pass][side], measured[pass][side]);
  }
  rows.push_back(
      {"10,000 random reads by number", kRandomReads, fastest[0][0], fastest[0][1], 1.0, ">= 1x"});
  rows.push_back({"walk by RLG:COURSEKEYKEY", total, fastest[1][0], fastest[1][1], 2.0, ">= 2x"});
  rows.push_back({"walk by record number", total + 1, fastest[2][0], fastest[2][1], 2.0, ">= 2x"});

  // Last, so that both sides held the same records for the reads.
  sqlite.exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
  const double walMs = millisecondsOf([&] { sqlite.add(walSingles, first + total); });

  std::printf("\nN = %d rounds of %zu bytes, 11 keys\n", n, sizeof(RoundRecord));
  const bool met = printRows(rows);
  std::printf("%-34s %12s %10s %12.0f %10.1f %6.2fx  (for comparison)\n",
              "200 adds, each committed, SQLite WAL", "", "", kSingleAdds / (walMs / 1000), walMs,
              walMs / rows[1].ours);
  std::printf("one commit: ours %.2f ms, SQLite %.2f ms (WAL %.2f ms); one 4 KiB write + fsync "
              "%.2f ms, four of them %.2f ms\n",
              ourSingles / kSingleAdds, theirSingles / kSingleAdds, walMs / kSingleAdds, fsyncMs,
              4 * fsyncMs);
  // One commit within 1.5 times the flushes it cannot avoid.
  const double commitMs = ourSingles / kSingleAdds;
  const bool nearFloor = commitMs <= 1.5 * floorMs;
  std::printf("one commit against the flush floor (4 x 4 KiB write + fsync in a file of that "
              "size, %.2f ms): %.2fx  <= 1.5x %s\n",
              floorMs, commitMs / floorMs, nearFloor ? "met" : "MISSED");
  std::printf("file sizes: ours %.1f MB, sqlite %.1f MB\n",
              static_cast<double>(fs::file_size(ledgerPath)) / 1e6,
              static_cast<double>(fs::file_size(sqlitePath)) / 1e6);
  return met && nearFloor;
}

// ---- peak resident size ----

// The process's peak resident size since the last reset, in MiB.
double peakResidentMib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  throw std::runtime_error("no VmHWM in /proc/self/status");
}

// Starts the peak over from the present resident size, with the memory the
// allocator keeps for reuse given back first, so a phase's peak does not
// count what the phase before it freed.
void resetPeakResident() {
  ::malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

// The peaks of one side's phases: as the child started, the bulk add, the
// reads and walks after reopening.
struct Peaks {
  double start = 0, bulk = 0, reading = 0;
};

// Runs work in a child process, which notes the peak of each phase with
// `phaseDone`, and returns them. The child starts with what the parent holds
// at the moment, which is little: this runs before the timed passes.
Peaks peaksInChild(const std::function<void(const std::function<void()> &phaseDone)> &work) {
  int channel[2];
  require(::pipe(channel) == 0, "pipe");
  std::fflush(stdout);
  const pid_t child = ::fork();
  require(child >= 0, "fork");
  if (child == 0) {
    ::close(channel[0]);
    std::vector<double> peaks;
    int status = 0;
    try {
      const auto phaseDone = [&] {
        peaks.push_back(peakResidentMib());
        resetPeakResident();
      };
      resetPeakResident();
      phaseDone();
      work(phaseDone);
    } catch (const std::exception &e) {
      std::fprintf(stderr, "peak measurement failed: %s\n", e.what());
      status = 1;
    }
    const auto size = static_cast<ssize_t>(peaks.size() * sizeof(double));
    if (::write(channel[1], peaks.data(), peaks.size() * sizeof(double)) != size) status = 1;
    ::_exit(status);
  }
  ::close(channel[1]);
  double peaks[3] = {};
  const ssize_t got = ::read(channel[0], peaks, sizeof peaks);
  ::close(channel[0]);
  int status = 0;
  require(::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
              got == sizeof peaks,
          "peak measurement child failed");
  return {peaks[0], peaks[1], peaks[2]};
}

// The benchmark's rounds, made a thousand at a time so the child holds few.
void forEachThousand(int n, const std::function<void(std::span<const RoundRecord>)> &take) {
  RoundSamples samples(1801);
  std::vector<RoundRecord> chunk;
  for (int done = 0; done < n; done += static_cast<int>(chunk.size())) {
    chunk.clear();
    while (chunk.size() < 1000 && done + static_cast<int>(chunk.size()) < n)
      chunk.push_back(samples.next());
    take(chunk);
  }
}

void printPeaks(int n, const fs::path &dir) {
  const fs::path ledgerPath = dir / "peak.rlg", sqlitePath = dir / "peak.sqlite";
  const Peaks ours = peaksInChild([&](const std::function<void()> &phaseDone) {
    LedgerSide side(ledgerPath);
    side.begin();
    forEachThousand(n, [&](std::span<const RoundRecord> rounds) { side.add(rounds); });
    side.end();
    phaseDone();
    side.reopen();
    side.reads(randomRecnos(n, side.placeholder() + 1, n));
    side.walk(kCourseKeyKey);
    side.walk(-1);
    phaseDone();
  });
  const Peaks theirs = peaksInChild([&](const std::function<void()> &phaseDone) {
    SqliteSide side(sqlitePath);
    side.exec("BEGIN");
    std::int32_t recno = 1;
    forEachThousand(n, [&](std::span<const RoundRecord> rounds) {
      side.add(rounds, recno);
      recno += static_cast<std::int32_t>(rounds.size());
    });
    side.exec("COMMIT");
    phaseDone();
    side.reopen();
    side.reads(randomRecnos(n, 1, n));
    side.walk(kCourseKeyWalk);
    side.walk(kNumberWalk);
    phaseDone();
  });
  fs::remove(ledgerPath);
  fs::remove(sqlitePath);
  std::printf("\npeak resident size, N = %d, each side in a child process of its own\n", n);
  std::printf("%-34s %10s %10s\n", "", "ours MiB", "sqlite MiB");
  std::printf("%-34s %10.1f %10.1f\n", "as the child started", ours.start, theirs.start);
  std::printf("%-34s %10.1f %10.1f\n", "bulk add, one transaction", ours.bulk, theirs.bulk);
  std::printf("%-34s %10.1f %10.1f\n", "reads and walks after reopening", ours.reading,
              theirs.reading);
}

} // namespace

// Arguments: the numbers of rounds to run with (10,000 and 100,000 when none
// are given); the peak resident sizes are measured at the largest.
int main(int argc, char **argv) {
  const fs::path dir =
      fs::temp_directory_path() / ("roundledger-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  bool met = true;
  try {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
      sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {10000, 100000};
    std::printf("files in %s\n", dir.c_str());
    printPeaks(*std::max_element(sizes.begin(), sizes.end()), dir);
    for (int n : sizes)
      met = runWith(n, dir) && met;
  } catch (const std::exception &e) {
    std::fprintf(stderr, "benchmark failed: %s\n", e.what());
    met = false;
  }
  fs::remove_all(dir);
  return met ? 0 : 1;
}
