// Error texts: the fixed table and the text of numbers without one.
#include <gtest/gtest.h>

#include "recordfile/error_text.h"

namespace rl {
namespace {

TEST(ErrorText, FixedTextsAndUnknownNumbers) {
  const std::pair<int, const char *> cases[] = {
      {0, ""},
      {2, "File Not Found"},
      {5, "Access Denied"},
      {33, "Record Not Available"},
      {40, "Creates Duplicate Key"},
      {47, "Invalid Record Declaration"},
      {56, "LOGOUT Already Active"},
      {79, "Unsupported Data Type In File"},
      {90, "File System Error"},
      {93, "BUILD Cancelled"},
      {112, "Unknown Error Posted : 112"},
      {1, "Unknown Error Posted : 1"},
  };
  for (const auto &[code, text] : cases)
    EXPECT_EQ(errorText(code), text) << code;
}

} // namespace
} // namespace rl
