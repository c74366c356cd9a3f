// Numbers as CSV fields: every width a SHORT can take, both signs.
#include "platform/csv.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace rl {
namespace {

TEST(Csv, NumbersAreWrittenWithAllTheirDigits) {
  const std::pair<int, std::string> cases[] = {
      {0, "0"},         {7, "7"},         {10, "10"},     {99, "99"},
      {100, "100"},     {999, "999"},     {1000, "1000"}, {9999, "9999"},
      {10000, "10000"}, {32767, "32767"}, {-5, "-5"},     {-32768, "-32768"},
  };
  for (const auto &[number, text] : cases) {
    // The longest case, "-32768", takes six characters. The length comes from the returned end
    // pointer, so no terminating zero is needed.
    char room[8] = {};
    const char *end = putCsvNumber(room, number);
    EXPECT_EQ(std::string(room, static_cast<std::size_t>(end - room)), text) << number;
    std::string line = "x,";
    appendCsvNumber(line, number);
    EXPECT_EQ(line, "x," + text) << number;
  }
  std::string line;
  // The most negative long has no positive counterpart, so plain negation before splitting off
  // digits would overflow. Only the string version is tried, as eight characters could not hold
  // this number.
  appendCsvNumber(line, LONG_MIN);
  EXPECT_EQ(line, std::to_string(LONG_MIN));
}

} // namespace
} // namespace rl
