// The error check, the error description and the catalogue of warnings.
#include "messages/error_check.h"
#include "messages/standard_warning.h"

#include "platform/sorted_list.h"
#include "recordfile/error_text.h"
#include "tests/support/message_recorder.h"

#include <gtest/gtest.h>

namespace rl {
namespace {

using test::Halted;
using test::MessageRecorder;

// Pins the wording of errors and what a warning does once its box is answered. ERRORTEXT turns a
// RecordError into text, warningMessage puts such a text and a file name into a box request, and
// STANDARDWARNING shows a box and then returns the answer or halts. The catalogue is compared as
// plain requests with nothing shown; tests that do show boxes create a MessageRecorder first,
// which also turns a halt into a Halted exception. Texts are compared exactly, blanks included.
TEST(ErrorText, CombinesTextAndNumberOrTheFileLayersOwnPair) {
  EXPECT_EQ(ERRORTEXT({err::FileNotFound}), "File Not Found (2)");
  // The number appears twice: the text for an unknown code already contains it, and the usual
  // ending in brackets adds it again.
  EXPECT_EQ(ERRORTEXT({5000}), "Unknown Error Posted : 5000 (5000)");
  // For FileSystemError the text and code carried in the error replace the usual pair, each
  // without its trailing blanks.
  EXPECT_EQ(ERRORTEXT({err::FileSystemError, "Possible data corruption in file   ", "1960  "}),
            "Possible data corruption in file (1960)");
  // 200 characters and " (1)" would make 204; the result is cut to 150.
  EXPECT_EQ(ERRORTEXT({err::FileSystemError, std::string(200, 'x'), "1"}).size(), 150u);
}

TEST(CheckError, ReportsAWorkingListFailureByItsCode) {
  MessageRecorder boxes;
  CHECKERROR("Can't Get Element", kEntryNotFound);
  ASSERT_EQ(boxes.shown().size(), 1u);
  // Unlike ERRORTEXT, this text starts with ten blanks and has no number in brackets at its end.
  EXPECT_EQ(boxes.shown()[0].text, "          Unknown Error Posted : 30");
  EXPECT_EQ(boxes.shown()[0].caption, "Can't Get Element");
}

TEST(StandardWarning, CatalogueTexts) {
  const RecordError e{err::FileNotFound};
  const std::string t1 = "/home/golfer/CourseFl.TPS   "; // trailing blanks are dropped
  struct Case {
    Warning id;
    MessageBoxRequest box;
  };
  // Takes the caption first, whereas MessageBoxRequest starts with the text; swapping the two
  // would still compile.
  const auto ok = [](std::string caption, std::string text) {
    return MessageBoxRequest{text, caption, MessageIcon::Exclamation, BUTTON_OK, BUTTON_OK};
  };
  // InvalidKey is written out because it alone asks a question, with two buttons added together
  // and Yes as the default. ViewOpenError is the one text that does not name the file.
  const Case cases[] = {
      {Warning::InvalidFile,
       ok("Invalid File", "Error: (File Not Found (2)) accessing /home/golfer/CourseFl.TPS.  "
                          "Press OK to end this application.")},
      {Warning::InvalidKey,
       {"/home/golfer/CourseFl.TPS key file is invalid.  Do you want to rebuild the key?",
        "Invalid Key", MessageIcon::Question, BUTTON_YES + BUTTON_NO, BUTTON_YES}},
      {Warning::KeyRebuildError,
       ok("Key Rebuild Error", "Error: (File Not Found (2)) repairing key for "
                               "/home/golfer/CourseFl.TPS.  Press OK to end this application.")},
      {Warning::FileCreationError,
       ok("File Creation Error", "Error: (File Not Found (2)) creating /home/golfer/CourseFl.TPS."
                                 "  Press OK to end this application.")},
      {Warning::CreatedFileOpenError,
       ok("File Creation Error", "Error: (File Not Found (2)) opening created "
                                 "file:/home/golfer/CourseFl.TPS.  Press OK to end this "
                                 "application.")},
      {Warning::FileAccessError,
       ok("File Access Error", "File (/home/golfer/CourseFl.TPS) could not be opened.  Error: "
                               "File Not Found (2).")},
      {Warning::RecordRetrievalError,
       ok("Record Retrieval Error", "Error: (File Not Found (2)) attempting to access a record "
                                    "from the /home/golfer/CourseFl.TPS file.  Returning to "
                                    "previous window.")},
      {Warning::ViewOpenError,
       ok("View Open Error", "Error: (File Not Found (2)) attempting to open the current VIEW. "
                             "Filter and Range Limits ignored.")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(static_cast<int>(c.id));
    EXPECT_EQ(warningMessage(c.id, e, t1), c.box);
  }
}

TEST(StandardWarning, HaltsWithAFailureStatusOrReturnsTheAnswer) {
  struct Case {
    Warning id;
    int answer;
    const char *haltText; // nullptr: returns
    // Read only for rows without haltText, where it is the number of the pressed button: 1 for OK,
    // 2 for Yes.
    int result;
  };
  // InvalidKey stands twice because the answer decides: No halts, Yes returns so that the caller
  // can rebuild. FileAccessError only returns; the "Disk Error" halt that follows it in the
  // CheckOpen cases is not part of this warning.
  const Case cases[] = {
      {Warning::InvalidFile, BUTTON_OK, "Invalid File!", 0},
      {Warning::InvalidKey, BUTTON_NO, "Invalid Key!", 0},
      {Warning::InvalidKey, BUTTON_YES, nullptr, 2},
      {Warning::KeyRebuildError, BUTTON_OK, "Error Rebuilding Key!", 0},
      {Warning::FileCreationError, BUTTON_OK, "File Creation Error!", 0},
      {Warning::CreatedFileOpenError, BUTTON_OK, "File Creation Error!", 0},
      {Warning::FileAccessError, BUTTON_OK, nullptr, 1},
      {Warning::RecordRetrievalError, BUTTON_OK, nullptr, 1},
      {Warning::ViewOpenError, BUTTON_OK, nullptr, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(static_cast<int>(c.id));
    // The single answer goes to the warning itself; a halt box that follows finds the script used
    // up.
    MessageRecorder boxes({c.answer});
    if (c.haltText) {
      try {
        STANDARDWARNING(c.id, RecordError{err::AccessDenied}, "Player1.RLG");
        // Reached only if the warning returns instead of halting.
        ADD_FAILURE() << "no halt";
      } catch (const Halted &halt) {
        EXPECT_NE(halt.status, 0);
      }
      // The warning comes first and the halt box second. The ASSERT keeps the index below within
      // range.
      ASSERT_EQ(boxes.shown().size(), 2u);
      EXPECT_EQ(boxes.shown()[1], (MessageBoxRequest{c.haltText, "Halt", MessageIcon::Exclamation,
                                                     BUTTON_OK, BUTTON_OK}));
    } else {
      EXPECT_EQ(STANDARDWARNING(c.id, RecordError{err::AccessDenied}, "Player1.RLG"), c.result);
      EXPECT_EQ(boxes.shown().size(), 1u);
    }
  }
}

} // namespace
} // namespace rl
