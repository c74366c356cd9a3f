// The program opens its files for reading and writing with others allowed
// only to read: a second process that opens the same file for writing is
// refused with 5, while one that only reads gets in.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "recordfile/error_text.h"
#include "recordfile/table.h"
#include "tests/recordfile/table_fixture.h"

namespace rl::test {
namespace {

// A second process, forked before this one opens anything so that it shares
// no open file with it; it runs body when told to go.
template <typename Body> class Child {
public:
  explicit Child(Body body) {
    if (pipe(go_) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(go_[1]);
      char c;
      const bool told = read(go_[0], &c, 1) == 1;
      _exit(told ? body() : 98);
    }
    close(go_[0]);
  }
  // A child never told to go sees the pipe close and ends.
  ~Child() {
    if (go_[1] >= 0) close(go_[1]);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  // Lets the child run and returns its exit code.
  int run() {
    const char c = 'g';
    if (write(go_[1], &c, 1) != 1) return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

private:
  int go_[2] = {-1, -1};
  pid_t pid_ = -1;
};

TEST(TwoProcesses, SecondWriterIsRefused) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("roundledger-share-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "shared.RLG").string();
  const TableDeclaration declaration = itemDeclaration();
  Child writer([&] {
    Item other{};
    Table second(declaration, &other);
    second.setName(path);
    return second.open(openmode::Program);
  });
  Child reader([&] {
    Item other{};
    Table second(declaration, &other);
    second.setName(path);
    const int e = second.open(openmode::ReadOnly | openmode::DenyNone);
    return e ? e : (second.records() == 1 ? 0 : 99);
  });
  Item item{};
  {
    Table table(declaration, &item);
    table.setName(path);
    ASSERT_EQ(table.create(), 0);
    ASSERT_EQ(table.open(openmode::Program), 0);
    ASSERT_EQ(table.add(), 0);
    EXPECT_EQ(writer.run(), err::AccessDenied);
    EXPECT_EQ(reader.run(), 0);
  }
  std::filesystem::remove_all(dir);
}

} // namespace
} // namespace rl::test
