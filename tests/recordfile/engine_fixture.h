#pragma once
// Helpers for the storage engine tests: raw file contents in and out of the
// in-memory file system, opening a record file, and reading the pages of a
// stored file directly so tests can see the tree's shape on disk.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "recordfile/file_check.h"
#include "recordfile/file_header.h"
#include "recordfile/page_codec.h"
#include "recordfile/record_file.h"
#include "tests/support/fault_file_system.h"

namespace rl::test {

inline std::string fileBytes(const FaultFileSystem &fs, const std::string &path) {
  const auto bytes = fs.contents(path);
  return std::string(bytes.begin(), bytes.end());
}

inline void putFile(FileSystem &fs, const std::string &path, const std::string &bytes) {
  std::unique_ptr<File> file;
  ASSERT_EQ(fs.open(path, FileAccess::ReadWrite, FileShare::DenyNone, true, file), 0);
  ASSERT_EQ(file->truncate(0), 0);
  if (!bytes.empty()) {
    ASSERT_EQ(file->writeAt(0, bytes.data(), bytes.size()), 0);
  }
  ASSERT_EQ(file->flush(), 0);
}

// Another process's view of the same disk: a distinct FileSystem object, so
// the engine keeps a distinct open-file object for it.
class OtherProcess final : public FileSystem {
public:
  explicit OtherProcess(FileSystem &disk) : disk_(disk) {}
  int open(const std::string &path, FileAccess access, FileShare share, bool create,
           std::unique_ptr<File> &file) override {
    return disk_.open(path, access, share, create, file);
  }
  int remove(const std::string &path) override { return disk_.remove(path); }
  int copy(const std::string &from, const std::string &to) override { return disk_.copy(from, to); }
  int rename(const std::string &from, const std::string &to) override {
    return disk_.rename(from, to);
  }
  int publish(const std::string &from, const std::string &to) override {
    return disk_.publish(from, to);
  }
  bool exists(const std::string &path) override { return disk_.exists(path); }
  bool isDirectory(const std::string &path) override { return disk_.isDirectory(path); }
  std::string currentDirectory() override { return disk_.currentDirectory(); }

private:
  FileSystem &disk_;
};

inline OpenRecordFile openWritable(FileSystem &fs, const std::string &path, int *error = nullptr) {
  OpenRecordFile file;
  const int result =
      RecordFile::open(fs, path, FileAccess::ReadWrite, FileShare::DenyWrite, true, file);
  if (error) *error = result;
  return file;
}

// A header of n big-endian bytes, so numeric order is byte order, after
// an optional prefix.
inline std::string key32(std::uint32_t n, std::string prefix = {}) {
  for (int i = 0; i < 4; ++i)
    prefix.push_back(static_cast<char>((n >> (24 - 8 * i)) & 0xFF));
  return prefix;
}

// 200 bytes without a run of four equal ones, different for each n, so a
// page of such records is stored without compression.
inline std::string runlessData(std::uint32_t n) {
  std::string data;
  for (std::uint32_t j = 0; j < 200; ++j)
    data.push_back(static_cast<char>('a' + (n + j) % 23));
  return data;
}

// Inserts the records key32(from) .. key32(to - 1), each with `data`.
inline void insertNumbered(RecordFile &file, std::uint32_t from, std::uint32_t to,
                           const std::string &data) {
  for (std::uint32_t i = from; i < to; ++i)
    ASSERT_EQ(file.insert(key32(i), data), 0) << i;
}

// Every record of a file in order, by successor steps from the empty header.
inline std::vector<Record> allRecords(RecordFile &file) {
  std::vector<Record> out;
  std::optional<Record> record;
  std::string key;
  while (file.findSuccessor(key, record) == 0 && record) {
    key = std::string(record->header());
    out.push_back(*record);
  }
  return out;
}

// The stored file passes the full structural check.
inline void expectSound(const FaultFileSystem &fs, const std::string &path) {
  const FileCheckReport report = checkRecordFile(fileBytes(fs, path));
  for (const auto &problem : report.problems)
    ADD_FAILURE() << problem;
}

// The stored file read without the engine.
struct StoredFile {
  std::string bytes;
  FileHeader header;

  explicit StoredFile(std::string contents) : bytes(std::move(contents)) {
    EXPECT_TRUE(header.decode(bytes));
  }
  Page page(std::int64_t number) const {
    Page page;
    const int cls = header.classOf(number);
    EXPECT_NE(cls, 0) << "page " << number;
    const std::string_view image = std::string_view(bytes).substr(pageOffset(number), cls * kUnit);
    EXPECT_EQ(decodePage(image, page), 0) << "page " << number;
    return page;
  }
  Page root() const { return page(header.root); }
};

} // namespace rl::test
