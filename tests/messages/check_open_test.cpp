// The file check's decisions: open, recover, create, rebuild keys or halt.
#include "messages/check_open.h"

#include "recordfile/error_text.h"
#include "tests/support/message_recorder.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

namespace rl {
namespace {

using test::Halted;
using test::MessageRecorder;

// A file whose operations answer from a script and log what was asked.
class ScriptedFile : public CheckedFile {
public:
  // Results of successive open() calls, first one at the front. Once used up, further opens
  // succeed with 0.
  std::deque<int> opens;
  int createResult = 0;
  int buildResult = 0;
  // Requests in the order they came, compared whole with Case::ops, so an extra, missing or
  // swapped call fails the row.
  std::vector<std::string> log;

  RecordError open(std::uint8_t mode) override {
    log.push_back("open " + std::to_string(mode));
    const int code = opens.empty() ? 0 : opens.front();
    // The front is copied before it is popped, and both are guarded because front() and
    // pop_front() on an empty deque are undefined.
    if (!opens.empty()) opens.pop_front();
    return {code};
  }
  RecordError create() override {
    log.push_back("create");
    return {createResult};
  }
  RecordError buildKeys() override {
    log.push_back("build");
    return {buildResult};
  }
  void send(std::string_view request) override { log.push_back("send " + std::string(request)); }
  std::string name() override { return "CourseFl"; }
};

// One row: the scripted replies, then the effects expected of them. Rows are filled by position,
// so a new field in the middle shifts the values of every row.
struct Case {
  const char *what;
  std::deque<int> opens;
  bool create = true;
  int createResult = 0;
  int buildResult = 0;
  std::deque<int> answers{};
  std::vector<std::string> ops;
  std::vector<std::string> captions;
  // Text of the last box shown before the halt; left empty when CHECKOPEN is to return normally.
  std::optional<std::string> halt{};
};

// In "keys rebuilt" the first open gives KeyFileMustBeRebuilt, Yes answers the question, the build
// gives 0 and the second open pops 0: three operations, one box, no halt. Each remedy is tried
// once: in "still locked" the second lock error ends in a halt, not in another recovery. A created
// file that does not open counts as a creation error, a rebuilt one as an access error.
TEST(CheckOpen, Decisions) {
  const Case cases[] = {
      {"opens", {0}, true, 0, 0, {}, {"open 34"}, {}},
      {"already open", {err::FileAlreadyOpen}, true, 0, 0, {}, {"open 34"}, {}},
      {"locked, recovered",
       {err::FileAlreadyLocked, 0},
       true,
       0,
       0,
       {},
       {"open 34", "send Recover=10", "open 34"},
       {}},
      {"missing, created",
       {err::FileNotFound, 0},
       true,
       0,
       0,
       {},
       {"open 34", "create", "open 34"},
       {}},
      {"creation fails",
       {err::FileNotFound},
       true,
       err::AccessDenied,
       0,
       {},
       {"open 34", "create"},
       {"File Creation Error", "Halt"},
       "File Creation Error!"},
      {"created file does not open",
       {err::FileNotFound, err::AccessDenied},
       true,
       0,
       0,
       {},
       {"open 34", "create", "open 34"},
       {"File Creation Error", "Halt"},
       "File Creation Error!"},
      {"missing, creation not wanted",
       {err::FileNotFound},
       false,
       0,
       0,
       {},
       {"open 34"},
       {"File Creation Error", "Halt"},
       "File Creation Error!"},
      {"keys rebuilt",
       {err::KeyFileMustBeRebuilt, 0},
       true,
       0,
       0,
       {BUTTON_YES},
       {"open 34", "build", "open 34"},
       {"Invalid Key"}},
      {"keys not to be rebuilt",
       {err::KeyFileMustBeRebuilt},
       true,
       0,
       0,
       {BUTTON_NO},
       {"open 34"},
       {"Invalid Key", "Halt"},
       "Invalid Key!"},
      {"rebuild fails",
       {err::KeyFileMustBeRebuilt},
       true,
       0,
       err::ExclusiveAccessRequired,
       {BUTTON_YES},
       {"open 34", "build"},
       {"Invalid Key", "Key Rebuild Error", "Halt"},
       "Error Rebuilding Key!"},
      {"rebuilt file still fails",
       {err::KeyFileMustBeRebuilt, err::AccessDenied},
       true,
       0,
       0,
       {BUTTON_YES},
       {"open 34", "build", "open 34"},
       {"Invalid Key", "File Access Error", "Halt"},
       "Disk Error"},
      {"different definition",
       {err::InvalidRecordDeclaration},
       true,
       0,
       0,
       {},
       {"open 34"},
       {"Invalid File", "Halt"},
       "Invalid File!"},
      {"other failure",
       {err::PathNotFound},
       true,
       0,
       0,
       {},
       {"open 34"},
       {"File Access Error", "Halt"},
       "Disk Error"},
      {"still locked",
       {err::FileAlreadyLocked, err::FileAlreadyLocked},
       true,
       0,
       0,
       {},
       {"open 34", "send Recover=10", "open 34"},
       {"File Access Error", "Halt"},
       "Disk Error"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedFile file;
    file.opens = c.opens;
    file.createResult = c.createResult;
    file.buildResult = c.buildResult;
    // Has to exist before CHECKOPEN runs, so that the boxes are answered from the row and a halt
    // comes back as an exception.
    MessageRecorder boxes(c.answers);
    std::optional<std::string> halted;
    try {
      CHECKOPEN(file, c.create);
    } catch (const Halted &h) {
      EXPECT_NE(h.status, 0);
      // The halt box is the last one shown, after the warning that led to it.
      halted = boxes.shown().back().text;
    }
    EXPECT_EQ(file.log, c.ops);
    EXPECT_EQ(boxes.captions(), c.captions);
    // Comparing optionals catches both directions: a halt that was not expected and an expected
    // one that did not happen.
    EXPECT_EQ(halted, c.halt);
  }
}

TEST(CheckOpen, FileAccessErrorNamesTheFileAndTheError) {
  ScriptedFile file;
  file.opens = {err::PathNotFound};
  MessageRecorder boxes;
  EXPECT_THROW(CHECKOPEN(file, true), Halted);
  // Guards the index below. The first box is the warning; the halt box comes after it.
  ASSERT_FALSE(boxes.shown().empty());
  EXPECT_EQ(boxes.shown()[0].text,
            "File (CourseFl) could not be opened.  Error: Path Not Found (3).");
}

} // namespace
} // namespace rl
