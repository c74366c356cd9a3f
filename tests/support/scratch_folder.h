#pragma once
// A test's own folder, named after the running test: made the current
// directory (where the course file and the first player files live) with its
// own settings folder and data folder (where backups go) for as long as the
// object lives, then removed and the previous current directory restored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace rl::test {

class ScratchFolder {
public:
  ScratchFolder() : previous_(std::filesystem::current_path()) {
    const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "rl-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
                       std::to_string(::getpid());
    for (char &c : name)
      if (c == '/') c = '_'; // parameterized tests
    dir_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "config");
    std::filesystem::create_directories(dir_ / "data");
    std::filesystem::current_path(dir_);
    ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
  }
  ~ScratchFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }
  ScratchFolder(const ScratchFolder &) = delete;
  ScratchFolder &operator=(const ScratchFolder &) = delete;

  const std::filesystem::path &dir() const { return dir_; }
  std::string path(const std::string &name) const { return (dir_ / name).string(); }

private:
  std::filesystem::path previous_, dir_;
};

} // namespace rl::test
