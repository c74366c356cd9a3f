// A full pass over a file that another process changes while the pass runs:
// the pass keeps its reader slot for a batch of records at a time, so the
// other process's commit waits for the end of a batch, and the batches after
// it read what was committed.
#include "records/data_files.h"

#include "recordfile/record_file_impl.h"
#include "records/round_rules.h"
#include "records/table_declarations.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

namespace rl {
namespace {

CourseRecord course(std::int32_t number) {
  CourseRecord c = placeholderCourse();
  setText(c.COURSENAME, "Course " + std::to_string(number));
  c.NUMBER = number;
  return c;
}

// Whether another open of the file holds the writer lock: a writer that
// takes it to commit waits there for the readers.
bool writerWaits(const std::string &path) {
  std::unique_ptr<File> file;
  if (systemFileSystem().open(path, FileAccess::Read, FileShare::DenyNone, false, file))
    return false;
  const std::uint64_t writer = kLockBase + kWriterSlot;
  if (file->lock(writer, 1) == kLockBusy) return true;
  file->unlock(writer, 1);
  return false;
}

TEST(SharedPass, WriterCommitsBetweenBatchesAndLaterBatchesReadIt) {
  test::ScratchFolder folder;
  const std::string path = folder.path("Shared.TPS");
  constexpr int kCourses = 1000;
  {
    CourseRecord buffer{};
    Table table(courseDeclaration(), &buffer);
    table.setName(path);
    ASSERT_EQ(createWithPlaceholder(table, buffer, placeholderCourse(), stopAtFailure), 0);
    ASSERT_EQ(beginTransaction(table), 0);
    for (int i = 1; i <= kCourses; ++i) {
      buffer = course(i);
      ASSERT_EQ(table.add(), 0);
    }
    ASSERT_EQ(endTransaction(table), 0);
    ASSERT_EQ(table.close(), 0);
  }

  // The writer, a process of its own: told to go, it adds one course (which
  // commits at once) and then says it is done.
  int go[2], done[2];
  ASSERT_EQ(pipe(go), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t writer = fork();
  if (writer == 0) {
    char c;
    if (::read(go[0], &c, 1) != 1) _exit(98);
    CourseRecord buffer{};
    Table table(courseDeclaration(), &buffer);
    table.setName(path);
    int e = table.open(openmode::Program);
    buffer = course(kCourses + 1);
    if (!e) e = table.add();
    if (::write(done[1], "d", 1) != 1) _exit(97);
    table.close();
    _exit(e);
  }
  fcntl(done[0], F_SETFL, O_NONBLOCK);

  CourseRecord buffer{};
  Table reader(courseDeclaration(), &buffer);
  reader.setName(path);
  ASSERT_EQ(reader.open(openmode::ReadOnly | openmode::DenyNone), 0);
  std::vector<std::int32_t> numbers;
  std::size_t readBeforeCommit = 0;
  bool committed = false;
  ASSERT_EQ(readPastPlaceholder(
                reader,
                [&] {
                  char c;
                  if (!committed && ::read(done[0], &c, 1) == 1) {
                    committed = true;
                    readBeforeCommit = numbers.size();
                  }
                  numbers.push_back(buffer.NUMBER);
                  if (numbers.size() != 1) return;
                  // Let the writer start its commit, which
                  // must wait for this batch.
                  ASSERT_EQ(::write(go[1], "g", 1), 1);
                  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                  while (!writerWaits(path) && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }),
            0);
  int status = -1;
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(committed);
  // The first batch of 256 reads: the placeholder and 255 courses, the last
  // of which reaches the pass after the writer could start.
  EXPECT_GE(readBeforeCommit, 254u) << "the writer got in during the first batch";
  ASSERT_EQ(numbers.size(), std::size_t{kCourses + 1}) << "the later batches read the commit";
  EXPECT_EQ(numbers.back(), kCourses + 1);
  EXPECT_EQ(reader.close(), 0);
  for (int fd : {go[0], go[1], done[0], done[1]})
    close(fd);
}

} // namespace
} // namespace rl
