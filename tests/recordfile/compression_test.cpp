// Run-length compression of records areas and the choice between the
// compressed and the plain form of a page.
#include <random>

#include "recordfile/compression.h"
#include "recordfile/record_kinds.h"
#include "tests/recordfile/engine_fixture.h"

namespace rl::test {
namespace {

std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values)
    out.push_back(static_cast<char>(v));
  return out;
}

TEST(Compression, EncodesRunsAndDecodesThemBack) {
  struct Case {
    std::string input;
    std::string stream;
  };
  const Case cases[] = {
      // Three literals ending with the first C, four more copies, one literal.
      {"ABCCCCCD", bytes({0x03, 0x41, 0x42, 0x43, 0x04, 0x01, 0x44})},
      // Ending in a run: the final literal count is 0, the stream's last byte.
      {"xAAAA", bytes({0x02, 'x', 'A', 0x03, 0x00})},
      // A count of 128 or more takes two 7-bit groups.
      {std::string(200, 'Z') + "!", bytes({0x01, 'Z', 0xC7, 0x01, 0x01, '!'})},
  };
  for (const auto &c : cases) {
    std::string stream;
    ASSERT_TRUE(compressRuns(c.input, stream)) << c.input;
    EXPECT_EQ(stream, c.stream) << c.input;
    std::string back;
    EXPECT_EQ(expandRuns(stream, c.input.size(), back), 0);
    EXPECT_EQ(back, c.input);
  }
  // A reader stops before the final 0 count: the stream works without it.
  std::string back;
  EXPECT_EQ(expandRuns(bytes({0x02, 'x', 'A', 0x03}), 5, back), 0);
  EXPECT_EQ(back, "xAAAA");
  // A group without literals repeats the last byte of the group before,
  // also when a reader skipped that group.
  const std::string noLiterals = bytes({0x02, 'x', 'A', 0x01, 0x00, 0x02});
  EXPECT_EQ(expandRuns(noLiterals, 5, back), 0);
  EXPECT_EQ(back, "xAAAA");
  RunReader reader(noLiterals, 5);
  std::string rest(2, '?');
  EXPECT_EQ(reader.take(3, nullptr), 0);
  EXPECT_EQ(reader.take(2, rest.data()), 0);
  EXPECT_EQ(rest, "AA");
}

// The encoding by its definition, a byte at a time: every maximal run of at
// least four equal bytes becomes its first byte (ending the literals) and a
// count of further copies. Empty when there is no such run.
std::string compressedByDefinition(const std::string &input) {
  std::string out, literals;
  bool anyRun = false;
  const auto count = [&out](std::size_t n) {
    for (; n >= 0x80; n >>= 7)
      out.push_back(static_cast<char>(0x80 | (n & 0x7F)));
    out.push_back(static_cast<char>(n));
  };
  for (std::size_t i = 0; i < input.size();) {
    std::size_t j = i;
    while (j < input.size() && input[j] == input[i])
      ++j;
    if (j - i >= 4) {
      literals += input[i];
      count(literals.size());
      out += literals;
      count(j - i - 1);
      literals.clear();
      anyRun = true;
    } else {
      literals.append(input, i, j - i);
    }
    i = j;
  }
  count(literals.size());
  return anyRun ? out + literals : std::string();
}

TEST(Compression, MatchesTheDefinitionOnRunsAtEveryOffset) {
  std::mt19937 random(5);
  for (int round = 0; round < 3000; ++round) {
    // Runs of 1 to 9 bytes from a small alphabet, so that runs of three,
    // four and five begin at every offset of an eight-byte word.
    std::string input;
    for (int runs = 1 + random() % 40; runs-- > 0;)
      input.append(1 + random() % 9, static_cast<char>("ab\0 "[random() % 4]));
    const std::string expected = compressedByDefinition(input);
    std::string stream;
    ASSERT_EQ(compressRuns(input, stream), !expected.empty()) << round;
    ASSERT_EQ(stream, expected) << round;
    if (stream.empty()) continue;
    std::string back;
    ASSERT_EQ(expandRuns(stream, input.size(), back), 0);
    ASSERT_EQ(back, input);
    // A reader on demand gives the same bytes in pieces of any size, some of
    // them skipped, as the rest of a record passed over is.
    RunReader reader(stream, input.size());
    for (std::size_t at = 0; at < input.size();) {
      const std::size_t n = std::min<std::size_t>(input.size() - at, 1 + random() % 12);
      const bool skip = random() % 2 == 0;
      std::string piece(n, '?');
      ASSERT_EQ(reader.take(n, skip ? nullptr : piece.data()), 0) << round;
      if (!skip) {
        ASSERT_EQ(piece, input.substr(at, n)) << round << " at " << at;
      }
      at += n;
    }
  }
}

TEST(Compression, RunsShorterThanFourStayLiteral) {
  std::string stream = "unchanged";
  EXPECT_FALSE(compressRuns("AAABBBCCCabc", stream));
  EXPECT_TRUE(stream.empty());
}

TEST(Compression, DamagedStreamsAreConsistencyFailures) {
  struct Case {
    std::string stream;
    std::size_t produce;
    int check;
  };
  const Case cases[] = {
      {bytes({0x09, 'a', 'b'}), 5, check::CompressedLiteralsTooLong}, // more than remains
      {bytes({0x03, 'a', 'b'}), 5, check::CompressedLiteralsTooLong}, // literals cut short
      {bytes({0x01, 'a', 0x09}), 5, check::CompressedRunTooLong},     // run beyond the end
      {bytes({0x00, 0x03}), 3, check::CompressedRunTooLong},          // nothing to repeat
      {bytes({0x01, 'a'}), 5, check::CompressedRunTooLong},           // stream ends early
      {bytes({0x81, 0x80, 0x80, 0x80, 0x80, 0x01}), 5, check::CompressedLiteralsTooLong},
      {bytes({}), 1, check::CompressedLiteralsTooLong},
  };
  for (const auto &c : cases) {
    std::string out;
    EXPECT_EQ(expandRuns(c.stream, c.produce, out), c.check) << testing::PrintToString(c.stream);
    // A reader on demand tells the same, taken whole, skipped or a byte at a time.
    std::string room(c.produce, '\0');
    EXPECT_EQ(RunReader(c.stream, c.produce).take(c.produce, room.data()), c.check);
    EXPECT_EQ(RunReader(c.stream, c.produce).take(c.produce, nullptr), c.check);
    RunReader bytewise(c.stream, c.produce);
    int failed = 0;
    for (std::size_t i = 0; i < c.produce && !failed; ++i)
      failed = bytewise.take(1, room.data() + i);
    EXPECT_EQ(failed, c.check) << testing::PrintToString(c.stream);
  }
  // A reader gives no more than it was told to produce, even where the
  // stream holds more (a page whose size field is too small).
  const std::string longer = bytes({0x02, 'a', 'b', 0x03}); // "abbbb"
  std::string room(5, '\0');
  EXPECT_EQ(RunReader(longer, 3).take(5, room.data()), check::CompressedRunTooLong);
  EXPECT_EQ(RunReader(longer, 3).take(5, nullptr), check::CompressedRunTooLong);
}

Page leafWith(const std::vector<Record> &records) {
  Page page;
  page.records = records;
  page.recomputeEstimate();
  return page;
}

std::string noRuns(std::size_t size, char seed) {
  std::string out;
  for (std::size_t i = 0; i < size; ++i)
    out.push_back(static_cast<char>(seed + i % 50));
  return out;
}

TEST(Compression, UsedOnlyWhenItSavesAUnit) {
  std::string image;
  // Runs that save less than one 256-byte unit after rounding: stored plain.
  const Page small = leafWith({{"", 0}, {"k1" + noRuns(100, 'a') + std::string(60, 'x'), 2}});
  ASSERT_EQ(buildImage(small, image), 0);
  EXPECT_EQ(readLittle16(image, 4), readLittle16(image, 6)) << "stored equals uncompressed";
  EXPECT_EQ(image.size(), 256u);

  // A long run that saves units: stored compressed, in a smaller class.
  const Page large = leafWith({{"", 0}, {"k1" + std::string(3000, '\0'), 2}});
  ASSERT_EQ(buildImage(large, image), 0);
  EXPECT_LT(readLittle16(image, 4), readLittle16(image, 6));
  EXPECT_EQ(image.size(), 256u);
  Page back;
  ASSERT_EQ(decodePage(image, back), 0);
  ASSERT_EQ(back.records.size(), 2u);
  EXPECT_EQ(back.records[1].bytes, large.records[1].bytes);
  // Fill bytes after the stored size.
  EXPECT_EQ(image.back(), '\xB0');
}

TEST(Compression, PageImagesHaveTheirLimits) {
  std::string image;
  Page page = leafWith({{"", 0}, {std::string("k") += noRuns(15000, 'a'), 1}});
  ASSERT_EQ(buildImage(page, image), 0);
  EXPECT_EQ(image.size(), 59u * 256u);
  page.estimate -= 10;
  EXPECT_EQ(buildImage(page, image), check::ImageAboveEstimate);
  page = leafWith({{"", 0}, {std::string("k") += noRuns(15092, 'a'), 1}});
  EXPECT_EQ(buildImage(page, image), check::PageTooLarge);
}

} // namespace
} // namespace rl::test
