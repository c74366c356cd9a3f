#pragma once
// Permission bits do not stop root, and the tests run as root in CI, so a
// test of read-only files runs its body in a child process as the
// unprivileged user "nobody" and takes the child's verdict:
//
//   TEST_F(ReadOnly, Something) {
//     RUN_AS_UNPRIVILEGED_USER();
//     ... the body, run by a user the permission bits bind ...
//   }
//
// A test that already runs unprivileged runs its body at once. Without a
// user "nobody" (or when the child cannot be started) the test is skipped,
// saying why.
#include <gtest/gtest.h>

#include <string>

namespace rl::test {

struct UnprivilegedRun {
  enum Outcome { RunHere, Passed, Failed, Unavailable };
  Outcome outcome = RunHere;
  std::string report; // the child's output, or why there is no child
};

// As root: runs the current test again in a child as "nobody". Otherwise
// RunHere.
UnprivilegedRun runCurrentTestUnprivileged();

} // namespace rl::test

#define RUN_AS_UNPRIVILEGED_USER()                                                                 \
  do {                                                                                             \
    const ::rl::test::UnprivilegedRun unprivileged = ::rl::test::runCurrentTestUnprivileged();     \
    if (unprivileged.outcome == ::rl::test::UnprivilegedRun::Unavailable)                          \
      GTEST_SKIP() << unprivileged.report;                                                         \
    if (unprivileged.outcome != ::rl::test::UnprivilegedRun::RunHere) {                            \
      EXPECT_EQ(unprivileged.outcome, ::rl::test::UnprivilegedRun::Passed)                         \
          << "as the user nobody:\n"                                                               \
          << unprivileged.report;                                                                  \
      return;                                                                                      \
    }                                                                                              \
  } while (false)
