// Fuzz target: the input is the contents of a record file. It is opened for
// reading (through the log map when its log is armed) and for writing (which
// replays or drops the log), walked in both directions, searched, changed,
// committed, closed and reopened, and checked structurally; a pass over all
// its records through an open of its own must give what the file's own pass
// gives. Any result code is fine; a crash, a sanitizer report, a hang or
// such a difference is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "recordfile/file_check.h"
#include "recordfile/record_file.h"
#include "tests/support/fault_file_system.h"

namespace {

constexpr char kPath[] = "/data/fuzz.tps";
constexpr int kMaxSteps = 5000;

void walk(rl::RecordFile &file) {
  std::optional<rl::Record> record;
  std::string key;
  for (int steps = 0; steps < kMaxSteps && file.findSuccessor(key, record) == 0 && record; ++steps)
    key = std::string(record->header());
  key = std::string(8, '\xFF');
  for (int steps = 0; steps < kMaxSteps && file.findPredecessor(key, record) == 0 && record;
       ++steps)
    key = std::string(record->header());
}

// The pass through an open of its own (as the key check reads on a thread)
// gives the records the file's own pass gives, when both read without error.
void passes(rl::RecordFile &file, rl::FileSystem &fs) {
  const std::string all(8, '\xFF');
  std::string own, committed;
  const auto into = [](std::string &out) {
    return [&out](std::string_view bytes) {
      out.append(bytes);
      out += '|';
    };
  };
  std::uint32_t counter = 0;
  if (file.forEachRecordBetween({}, all, into(own)) == 0 &&
      rl::RecordFile::forEachCommittedRecordBetween(fs, kPath, {}, all, into(committed), counter) ==
          0 &&
      own != committed)
    __builtin_trap();
}

void change(rl::RecordFile &file) {
  std::optional<rl::Record> record;
  for (int i = 0; i < 40; ++i) {
    const std::string key = {0, 0, 0, 1, static_cast<char>(0xF3), 0, 0, 0, static_cast<char>(i)};
    if (i % 3 == 0)
      static_cast<void>(file.remove(key));
    else if (file.findExact(key, record) == 0 && !record)
      static_cast<void>(file.insert(key, std::string(i * 37, 'r')));
    else
      static_cast<void>(file.replaceData(key, std::string(i * 11, 'q')));
  }
  std::uint32_t number = 0;
  static_cast<void>(file.nextNumber(number));
  static_cast<void>(file.commit());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string contents(reinterpret_cast<const char *>(data), size);
  rl::checkRecordFile(contents);

  rl::test::FaultFileSystem fs;
  {
    std::unique_ptr<rl::File> raw;
    fs.open(kPath, rl::FileAccess::ReadWrite, rl::FileShare::DenyNone, true, raw);
    raw->writeAt(0, contents.data(), contents.size());
  }
  rl::OpenRecordFile file;
  if (rl::RecordFile::open(fs, kPath, rl::FileAccess::Read, rl::FileShare::DenyNone, false, file) ==
      0) {
    walk(*file);
    passes(*file, fs);
    static_cast<void>(file.close());
  }
  for (int round = 0; round < 2; ++round) {
    if (rl::RecordFile::open(fs, kPath, rl::FileAccess::ReadWrite, rl::FileShare::DenyWrite, false,
                             file) != 0)
      break;
    walk(*file);
    change(*file);
    walk(*file);
    static_cast<void>(file.close());
  }
  return 0;
}
