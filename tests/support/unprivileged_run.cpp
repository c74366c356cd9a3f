// Runs the current test again as "nobody"; see unprivileged_run.h.
#include "tests/support/unprivileged_run.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <grp.h>
#include <pwd.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Reruns the current test in a child process as the user nobody when the tests run as root, so
// that permission bits apply to it. The entry point at the end finds the running test and program,
// then forks a child that gives up root and executes the program with a filter for that one test.
// The child's output comes back through a pipe, and its exit status and text together decide the
// result. If nobody cannot execute the program where it lies, a second attempt uses a temporary
// copy.
extern char **environ;

namespace rl::test {

namespace {

namespace fs = std::filesystem;

// Exit statuses of the child before the test program runs.
constexpr int kNoUserSwitch = 125;
// Kept apart from kNoUserSwitch because only a failed exec is worth a second attempt with a copy.
constexpr int kNoExec = 126;

struct ChildResult {
  int status = -1;
  std::string output;
};

// The environment without the settings that would make the child write the
// parent's result files.
std::vector<std::string> childEnvironment() {
  std::vector<std::string> kept;
  for (char **entry = environ; *entry; ++entry) {
    const std::string_view text(*entry);
    if (text.starts_with("GTEST_OUTPUT=") || text.starts_with("XML_OUTPUT_FILE=")) continue;
    kept.emplace_back(text);
  }
  return kept;
}

// The list points into the strings, so they must outlive it unchanged; the null at the end is what
// execve needs.
std::vector<char *> pointers(std::vector<std::string> &texts) {
  std::vector<char *> list;
  for (std::string &t : texts)
    list.push_back(t.data());
  list.push_back(nullptr);
  return list;
}

void say(const char *text) {
  const ssize_t ignored = ::write(2, text, std::strlen(text));
  (void)ignored;
}

ChildResult runAs(const passwd &user, const std::string &program, const std::string &test) {
  std::vector<std::string> args{program, "--gtest_filter=" + test, "--gtest_color=no"};
  std::vector<std::string> env = childEnvironment();
  // Built before the fork because allocating memory in the child could hang on a lock that another
  // thread held.
  std::vector<char *> argv = pointers(args), envp = pointers(env);
  int out[2];
  if (::pipe(out) != 0) return {-1, std::string("pipe: ") + std::strerror(errno)};
  const pid_t child = ::fork();
  if (child < 0) {
    const std::string why = std::string("fork: ") + std::strerror(errno);
    ::close(out[0]);
    ::close(out[1]);
    return {-1, why};
  }
  if (child == 0) {
    // Only system calls from here on: the parent may run other threads.
    ::dup2(out[1], 1);
    ::dup2(out[1], 2);
    ::close(out[0]);
    ::close(out[1]);
    // The order matters: once setuid has given up root, the process may no longer change its
    // groups.
    if (::setgroups(0, nullptr) != 0 || ::setgid(user.pw_gid) != 0 || ::setuid(user.pw_uid) != 0) {
      say("cannot become the user nobody\n");
      ::_exit(kNoUserSwitch);
    }
    ::execve(argv[0], argv.data(), envp.data());
    say("the user nobody cannot run the test program\n");
    ::_exit(kNoExec);
  }
  ::close(out[1]);
  ChildResult result;
  char buffer[4096];
  ssize_t got;
  // Reads to the end of the pipe before waiting, since a child blocked on a full pipe would never
  // exit. A read interrupted by a signal is repeated.
  while ((got = ::read(out[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
    if (got > 0) result.output.append(buffer, static_cast<std::size_t>(got));
  ::close(out[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// A copy of the test program that "nobody" may run, for a build folder it
// cannot reach; removed with the object.
class ReachableCopy {
public:
  explicit ReachableCopy(const std::string &program) {
    std::string pattern = (fs::temp_directory_path() / "rl-unprivileged-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return;
    folder_ = pattern;
    std::error_code error;
    // mkdtemp makes the folder for its owner only, so nobody could not enter it without this.
    fs::permissions(folder_,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    error);
    fs::copy_file(program, folder_ / "tests", error);
    // The path stays empty when the folder or the copy failed, which tells the caller not to try
    // again.
    if (!error) path_ = (folder_ / "tests").string();
  }
  ~ReachableCopy() {
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
  }
  const std::string &path() const { return path_; }

private:
  fs::path folder_;
  std::string path_;
};

} // namespace

UnprivilegedRun runCurrentTestUnprivileged() {
  // This also ends the recursion: in the child the same test calls this again, but no longer as
  // root.
  if (::geteuid() != 0) return {};
  const passwd *nobody = ::getpwnam("nobody");
  if (!nobody)
    return {UnprivilegedRun::Unavailable,
            "runs as root, whom permission bits do not stop, and there is no user nobody"};
  const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string test = std::string(info->test_suite_name()) + "." + info->name();
  std::error_code error;
  const std::string program = fs::read_symlink("/proc/self/exe", error).string();
  ChildResult run = runAs(*nobody, program, test);
  if (run.status == kNoExec) {
    const ReachableCopy copy(program);
    if (!copy.path().empty()) run = runAs(*nobody, copy.path(), test);
  }
  if (run.status == kNoUserSwitch || run.status == kNoExec || run.status < 0 ||
      run.output.find("[  SKIPPED ] 1 test") != std::string::npos)
    return {UnprivilegedRun::Unavailable, "could not run as the user nobody: " + run.output};
  // Status 0 alone does not prove a pass, as a filter that matches no test can also exit with 0.
  const bool passed =
      run.status == 0 && run.output.find("[  PASSED  ] 1 test") != std::string::npos;
  return {passed ? UnprivilegedRun::Passed : UnprivilegedRun::Failed, run.output};
}

} // namespace rl::test
