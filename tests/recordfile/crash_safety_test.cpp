// A record file survives every failure a commit can meet: an error or a power
// loss at any write (or halfway through one), truncate or flush of a commit,
// a power loss while a log is replayed, and a writer process killed at random
// moments. Reopening then shows exactly the state before the commit or
// exactly the state after it, the tree walks cleanly both ways, and the
// header is settled.
#include "recordfile/file_check.h"
#include "recordfile/file_header.h"
#include "recordfile/record_file.h"
#include "tests/recordfile/engine_fixture.h"
#include "tests/support/fault_file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace rl {
namespace {

using test::Fault;
using test::FaultFileSystem;
using test::openWritable;
using Records = std::map<std::string, std::string>;

constexpr char kPath[] = "/data/CRASH.TPS";

std::string header(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "K%06d", n);
  return text;
}

// Lengths vary so pages fill unevenly; every third record carries a blank run
// so that some pages compress and change their size class between commits.
std::string dataFor(int n, int version) {
  std::string data(40 + (n * 37 + version * 11) % 160, ' ');
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (n % 3 != 0 || i < 20) data[i] = static_cast<char>('a' + (n * 7 + i * 13 + version) % 26);
  }
  return data;
}

// A use of the record file opened for writing, with the open's result.
class OpenFile {
public:
  explicit OpenFile(FileSystem &fs, const std::string &path = kPath)
      : file_(openWritable(fs, path, &result_)) {}
  int result() const { return result_; }
  int close() { return file_.close(); }
  RecordFile *operator->() const { return file_.get(); }
  RecordFile &operator*() const { return *file_; }

private:
  int result_ = 0;
  OpenRecordFile file_;
};

// Walks the whole tree forward and backward; both walks must agree, be in
// strictly ascending order and find every record again by its header.
testing::AssertionResult walkContents(RecordFile &file, Records &contents) {
  contents.clear();
  std::vector<Record> forward;
  std::optional<Record> record;
  std::string key;
  for (;;) {
    if (const int result = file.findSuccessor(key, record))
      return testing::AssertionFailure() << "successor walk fails with " << result;
    if (!record) break;
    if (!forward.empty() && compareHeaders(forward.back().header(), record->header()) >= 0)
      return testing::AssertionFailure() << "records out of order at " << record->header();
    key = std::string(record->header());
    forward.push_back(*record);
  }
  std::size_t index = forward.size();
  key = std::string(8, '\xff');
  for (;;) {
    if (const int result = file.findPredecessor(key, record))
      return testing::AssertionFailure() << "predecessor walk fails with " << result;
    if (!record) break;
    if (index == 0 || forward[--index].bytes != record->bytes)
      return testing::AssertionFailure() << "backward walk differs at " << record->header();
    key = std::string(record->header());
  }
  if (index != 0) return testing::AssertionFailure() << "backward walk stops early";
  for (const Record &each : forward) {
    if (file.findExact(each.header(), record) != 0 || !record || record->bytes != each.bytes)
      return testing::AssertionFailure() << "exact search misses " << each.header();
    contents[std::string(each.header())] = std::string(each.data());
  }
  if (file.failureCheck() != 0)
    return testing::AssertionFailure() << "failure mark " << file.failureCheck();
  return testing::AssertionSuccess();
}

// A closed file passes the engine's full check of the stored bytes, holds
// the records the walk found, and is cut at its end of data.
testing::AssertionResult settledFile(std::string_view bytes, std::size_t records) {
  const FileCheckReport report = checkRecordFile(bytes);
  if (!report.sound()) {
    auto failure = testing::AssertionFailure();
    for (const std::string &problem : report.problems)
      failure << problem << "; ";
    return failure;
  }
  if (report.records != records)
    return testing::AssertionFailure()
           << report.records << " records stored, " << records << " walked";
  FileHeader header;
  if (!header.decode(bytes) || bytes.size() != header.endOfData())
    return testing::AssertionFailure() << "file not cut at its end of data";
  return testing::AssertionSuccess();
}

std::string fileBytes(const FaultFileSystem &disk) {
  const auto bytes = disk.contents(kPath);
  return {bytes.begin(), bytes.end()};
}

// The same data with its first byte replaced: a rewrite that keeps every
// page's size.
std::string retagged(int n, char tag) {
  std::string data = dataFor(n, 0);
  data[0] = tag;
  return data;
}

// The changes under test, each touching many pages. Grow inserts past the
// end and removes and rewrites (with new lengths) records all over the tree;
// Shrink removes two records in three, freeing pages and lowering the end of
// data; Rewrite changes the records the previous commit changed without
// changing any size, so its log lands exactly on that commit's stale log.
enum class Change { Grow, Shrink, Rewrite };

Records applyChange(RecordFile &file, Records state, Change change) {
  switch (change) {
  case Change::Grow:
    for (int n = 300; n < 450; ++n) {
      EXPECT_EQ(file.insert(header(n), dataFor(n, 0)), 0);
      state[header(n)] = dataFor(n, 0);
    }
    for (int n = 0; n < 300; n += 7) {
      EXPECT_EQ(file.remove(header(n)), 0);
      state.erase(header(n));
    }
    for (int n = 1; n < 300; n += 5) {
      if (n % 7 == 0) continue; // removed above
      EXPECT_EQ(file.replaceData(header(n), dataFor(n, 1)), 0);
      state[header(n)] = dataFor(n, 1);
    }
    break;
  case Change::Shrink:
    for (int n = 0; n < 300; ++n) {
      if (n % 3 == 0) continue;
      EXPECT_EQ(file.remove(header(n)), 0);
      state.erase(header(n));
    }
    break;
  case Change::Rewrite:
    for (int n = 0; n < 300; n += 11) {
      EXPECT_EQ(file.replaceData(header(n), retagged(n, 'r')), 0);
      state[header(n)] = retagged(n, 'r');
    }
    break;
  }
  return state;
}

class CommitFaults : public testing::TestWithParam<Change> {
protected:
  void SetUp() override {
    FaultFileSystem building;
    OpenFile file(building);
    ASSERT_EQ(file.result(), 0);
    for (int n = 0; n < 300; ++n) {
      ASSERT_EQ(file->insert(header(n), dataFor(n, 0)), 0);
      before_[header(n)] = dataFor(n, 0);
    }
    ASSERT_EQ(file->commit(), 0);
    // A second commit leaves its log area behind the end of data, so the
    // commit under test writes its log over stale log blocks, as it does
    // in a long session.
    for (int n = 0; n < 300; n += 11) {
      ASSERT_EQ(file->replaceData(header(n), retagged(n, 'w')), 0);
      before_[header(n)] = retagged(n, 'w');
    }
    ASSERT_EQ(file->commit(), 0);
    base_ = building.durableView();

    // A clean run of the change tells how many changes its commit makes.
    auto disk = base_->durableView();
    OpenFile counted(*disk);
    ASSERT_EQ(counted.result(), 0);
    after_ = applyChange(*counted, before_, GetParam());
    const std::uint64_t start = disk->changes();
    ASSERT_EQ(counted->commit(), 0);
    commitChanges_ = disk->changes() - start;
    ASSERT_GT(commitChanges_, 8u) << "the change should span several pages";
  }

  // Reopens disk (recovering it) and returns what it holds, checking that
  // the file is sound and settles when closed.
  Records reopen(FaultFileSystem &disk) {
    Records contents;
    {
      OpenFile file(disk);
      EXPECT_EQ(file.result(), 0);
      if (file.result() != 0) return contents;
      EXPECT_TRUE(walkContents(*file, contents));
      EXPECT_EQ(file.close(), 0);
    }
    EXPECT_TRUE(settledFile(fileBytes(disk), contents.size()));
    return contents;
  }

  bool oldOrNew(const Records &contents, const Records &extra = {}) const {
    Records before = before_;
    Records after = after_;
    before.insert(extra.begin(), extra.end());
    after.insert(extra.begin(), extra.end());
    return contents == before || contents == after;
  }

  std::unique_ptr<FaultFileSystem> base_;
  Records before_;
  Records after_;
  std::uint64_t commitChanges_ = 0;
};

TEST_P(CommitFaults, PowerLossAtAnyChangeLeavesOldOrNewState) {
  const std::pair<Fault, std::uint32_t> faults[] = {
      {Fault::PowerLoss, 0},
      {Fault::PowerLossKeepingSome, 1},
      {Fault::PowerLossKeepingSome, 2},
      {Fault::PowerLossKeepingSome, 3},
      // The commit gathers neighbouring pages, and the log, into single
      // writes: the power may go halfway through one.
      {Fault::PowerLossTearing, 1},
      {Fault::PowerLossTearing, 2},
      {Fault::PowerLossTearing, 3},
  };
  for (const auto &[fault, seed] : faults) {
    bool sawOld = false;
    bool sawNew = false;
    for (std::uint64_t k = 1; k <= commitChanges_; ++k) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", change " << k);
      auto disk = base_->durableView();
      {
        OpenFile file(*disk);
        ASSERT_EQ(file.result(), 0);
        applyChange(*file, before_, GetParam());
        disk->injectAt(k, fault, seed);
        EXPECT_NE(file->commit(), 0);
      }
      auto restarted = disk->durableView();
      const Records contents = reopen(*restarted);
      EXPECT_TRUE(oldOrNew(contents));
      sawOld |= contents == before_;
      sawNew |= contents == after_;
    }
    EXPECT_TRUE(sawOld && sawNew) << "the sweep crosses the moment the commit takes hold";
  }
}

// A second power loss while the first one's log is replayed changes nothing
// about the outcome: the next opening finishes the replay.
TEST_P(CommitFaults, PowerLossDuringRecoveryStillRecovers) {
  int sweeps = 0;
  for (std::uint64_t k = 1; k <= commitChanges_; ++k) {
    auto disk = base_->durableView();
    {
      OpenFile file(*disk);
      applyChange(*file, before_, GetParam());
      disk->injectAt(k, Fault::PowerLoss);
      static_cast<void>(file->commit()); // fails at the power loss: the disk is what counts
    }
    const auto crashed = disk->durableView();
    auto probe = crashed->durableView();
    const std::uint64_t start = probe->changes();
    const Records recovered = reopen(*probe);
    const std::uint64_t recoveryChanges = probe->changes() - start;
    if (recoveryChanges == 0) continue;
    ++sweeps;
    for (const std::uint32_t seed : {0u, 1u, 2u}) {
      for (std::uint64_t j = 1; j <= recoveryChanges; ++j) {
        SCOPED_TRACE(testing::Message()
                     << "commit change " << k << ", seed " << seed << ", recovery change " << j);
        auto again = crashed->durableView();
        again->injectAt(j, seed == 0 ? Fault::PowerLoss : Fault::PowerLossKeepingSome, seed);
        { OpenFile interrupted(*again); }
        auto restarted = again->durableView();
        EXPECT_EQ(reopen(*restarted), recovered);
      }
    }
  }
  EXPECT_GT(sweeps, 0) << "some power losses must leave a log to replay";
}

// An error at any change of the commit is reported. Where the engine carries
// on (no failure mark), the commit was abandoned: the file keeps its old state
// and the next change commits normally.
TEST_P(CommitFaults, WriteErrorsAreReportedAndLeaveOldOrNewState) {
  for (const Fault fault : {Fault::IoError, Fault::DiskFull, Fault::ShortWrite}) {
    for (std::uint64_t k = 1; k <= commitChanges_; ++k) {
      SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(fault) << ", change " << k);
      auto disk = base_->durableView();
      Records extra;
      {
        OpenFile file(*disk);
        ASSERT_EQ(file.result(), 0);
        applyChange(*file, before_, GetParam());
        disk->injectAt(k, fault);
        EXPECT_NE(file->commit(), 0);
        if (file->failureCheck() == 0) {
          extra[header(9999)] = "later";
          EXPECT_EQ(file->insert(header(9999), "later"), 0);
          EXPECT_EQ(file->commit(), 0);
        }
      }
      const Records afterCrash = reopen(*disk->durableView());
      const Records afterRestart = reopen(*disk);
      EXPECT_EQ(afterCrash, afterRestart);
      if (extra.empty()) {
        EXPECT_TRUE(oldOrNew(afterRestart));
      } else {
        Records expected = before_;
        expected.insert(extra.begin(), extra.end());
        EXPECT_EQ(afterRestart, expected) << "an abandoned commit keeps the old state";
      }
    }
  }
}

std::string changeName(const testing::TestParamInfo<Change> &info) {
  switch (info.param) {
  case Change::Grow:
    return "Grow";
  case Change::Shrink:
    return "Shrink";
  case Change::Rewrite:
    return "Rewrite";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(Changes, CommitFaults,
                         testing::Values(Change::Grow, Change::Shrink, Change::Rewrite),
                         changeName);

// A brand-new file whose first commit is cut short by a power loss opens
// again, empty or holding the whole first commit.
TEST(NewFileFaults, PowerLossDuringFirstCommitLeavesAnOpenableFile) {
  Records full;
  std::uint64_t changes = 0; // made by the open and the commit, not the close
  auto firstCommit = [&](FaultFileSystem &disk) {
    OpenFile file(disk);
    if (file.result() != 0) return file.result();
    for (int n = 0; n < 60; ++n) {
      if (const int e = file->insert(header(n), dataFor(n, 0))) return e;
      full[header(n)] = dataFor(n, 0);
    }
    const int result = file->commit();
    changes = disk.changes();
    return result;
  };
  FaultFileSystem counting;
  ASSERT_EQ(firstCommit(counting), 0);
  const std::uint64_t total = changes;
  for (const std::uint32_t seed : {0u, 1u, 2u}) {
    for (std::uint64_t k = 1; k <= total; ++k) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", change " << k);
      FaultFileSystem disk;
      disk.injectAt(k, seed == 0 ? Fault::PowerLoss : Fault::PowerLossKeepingSome, seed);
      EXPECT_NE(firstCommit(disk), 0);
      auto restarted = disk.durableView();
      Records contents;
      OpenFile file(*restarted);
      ASSERT_EQ(file.result(), 0);
      EXPECT_TRUE(walkContents(*file, contents));
      EXPECT_TRUE(contents.empty() || contents == full) << contents.size() << " records";
    }
  }
}

// A writer process killed at random moments during a stream of commits: every
// batch it reported committed is there, the batch in flight is there whole or
// not at all, and the batch counter committed with each batch agrees.
TEST(KilledWriter, CommittedBatchesSurviveSigkill) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "rl-crash-XXXXXX").string();
  const fs::path directory = ::mkdtemp(pattern.data());
  const std::string path = (directory / "KILLED.TPS").string();
  constexpr int kBatchSize = 8;
  auto batchHeader = [](int batch, int index) {
    char text[16];
    std::snprintf(text, sizeof text, "B%05dR%02d", batch, index);
    return std::string(text);
  };
  const std::string counter = "COUNT";

  std::mt19937 random(20261220);
  int batches = 0;
  int killedMidway = 0;
  int armedLogs = 0; // rounds whose reopening had a log to replay
  for (int round = 0; round < 20; ++round) {
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    const int first = batches;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(reports[0]);
      OpenRecordFile file;
      if (RecordFile::open(systemFileSystem(), path, FileAccess::ReadWrite, FileShare::DenyWrite,
                           true, file) != 0)
        ::_exit(2);
      for (int batch = first;; ++batch) {
        for (int index = 0; index < kBatchSize; ++index) {
          if (file->insert(batchHeader(batch, index), dataFor(batch * kBatchSize + index, 0)))
            ::_exit(3);
        }
        const std::string count = std::to_string(1000000 + batch);
        const int changed =
            batch == 0 ? file->insert(counter, count) : file->replaceData(counter, count);
        if (changed != 0 || file->commit() != 0) ::_exit(4);
        if (::write(reports[1], &batch, sizeof batch) != sizeof batch) ::_exit(5);
      }
    }
    ::close(reports[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 30000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << WEXITSTATUS(status);
    int reported = first - 1;
    int batch = 0;
    while (::read(reports[0], &batch, sizeof batch) == sizeof batch)
      reported = batch;
    ::close(reports[0]);

    {
      std::ifstream stored(path, std::ios::binary);
      FileHeader left;
      armedLogs +=
          left.decode(std::string(std::istreambuf_iterator<char>(stored), {})) && left.logArmed();
    }
    OpenFile file(systemFileSystem(), path);
    ASSERT_EQ(file.result(), 0);
    Records contents;
    ASSERT_TRUE(walkContents(*file, contents));
    batches = static_cast<int>(
                  std::count_if(contents.begin(), contents.end(),
                                [](const auto &entry) { return entry.first.front() == 'B'; })) /
              kBatchSize;
    SCOPED_TRACE(testing::Message() << "round " << round << ", reported " << reported);
    EXPECT_TRUE(batches == reported + 1 || batches == reported + 2);
    killedMidway += batches == reported + 2;
    Records expected;
    for (int b = 0; b < batches; ++b) {
      for (int index = 0; index < kBatchSize; ++index)
        expected[batchHeader(b, index)] = dataFor(b * kBatchSize + index, 0);
    }
    if (batches > 0) expected[counter] = std::to_string(1000000 + batches - 1);
    EXPECT_EQ(contents, expected) << "whole batches only, each with its counter";
    ASSERT_EQ(file.close(), 0);
    std::ifstream stored(path, std::ios::binary);
    EXPECT_TRUE(
        settledFile(std::string(std::istreambuf_iterator<char>(stored), {}), contents.size()));
  }
  RecordProperty("batches", batches);
  RecordProperty("killed_after_commit_before_report", killedMidway);
  RecordProperty("armed_logs_replayed", armedLogs);
  fs::remove_all(directory);
}

} // namespace
} // namespace rl
