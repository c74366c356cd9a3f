// The container as it lies on disk: what counts as a record file, the record
// encoding inside a page, and reading by the header rather than the file size.
#include "tests/recordfile/engine_fixture.h"

namespace rl::test {
namespace {

// Checks the stored layout from two directions. Most tests drive a record file through
// openWritable on a FaultFileSystem and close it, since closing is what puts pending pages on
// disk; StoredFile then parses the raw bytes apart from the engine. The encoding test needs no
// file and calls encodeRecords and decodeRecords directly. The remaining cases feed in prepared
// bytes, or open one path several times to see when changes are committed.
constexpr char kPath[] = "/data/file.tps";

TEST(Container, ZeroLengthFileIsAnEmptyRecordFile) {
  FaultFileSystem fs;
  putFile(fs, kPath, "");
  OpenRecordFile file = openWritable(fs, kPath);
  ASSERT_TRUE(file);
  std::optional<Record> record;
  // Searching up from the lowest key and down from a high one covers both ends: the root holds one
  // empty record, yet neither search may return it.
  EXPECT_EQ(file->findSuccessor("", record), 0);
  EXPECT_FALSE(record);
  EXPECT_EQ(file->findPredecessor("\xff\xff", record), 0);
  EXPECT_FALSE(record) << "the empty record is never returned";
  EXPECT_EQ(file.close(), 0);

  // The first access created the root page; the last close wrote it.
  const StoredFile stored(fileBytes(fs, kPath));
  // A 512-byte header plus one 256-byte root page, 768 bytes in all.
  EXPECT_EQ(stored.bytes.size(), 512u + 256u);
  EXPECT_EQ(stored.header.changeCounter, 3u);
  // An empty log: start and end coincide, and both sit at the end of data.
  EXPECT_EQ(stored.header.logStart, stored.header.logEnd);
  EXPECT_EQ(stored.header.logEnd, stored.header.endOfData());
  const Page root = stored.root();
  EXPECT_EQ(root.level, 0);
  ASSERT_EQ(root.records.size(), 1u);
  EXPECT_TRUE(root.records[0].bytes.empty());
}

TEST(Container, FilesThatAreNotRecordFilesAreInvalid) {
  // At 600 bytes this one is longer than the 512-byte header, so length alone cannot reject it.
  // The 511-byte case below is one byte short.
  std::string noMagic(600, '\0');
  noMagic[4] = 0x00;
  noMagic[5] = 0x02;
  for (const std::string &contents : {std::string(100, '\0'), std::string(511, 'x'), noMagic}) {
    FaultFileSystem fs;
    putFile(fs, kPath, contents);
    int error = 0;
    EXPECT_FALSE(openWritable(fs, kPath, &error));
    EXPECT_EQ(error, err::InvalidDataFile) << contents.size() << " bytes";
    EXPECT_EQ(fileBytes(fs, kPath), contents) << "an invalid file is left alone";
  }
}

TEST(Container, RecordsShareLeadingBytesAndTheFirstCarriesBothLengths) {
  const std::vector<Record> records = {
      {"abcdXY", 4},                              // first of the page: both lengths, P = 0
      {"abceXZ", 4},                              // same lengths: flags hold only P = 3
      {"abceXZ" + std::string(70, 'q') + "1", 5}, // both lengths differ
      {"abceXZ" + std::string(70, 'q') + "2", 5}, // P limited to 63
  };
  const std::string area = encodeRecords(records);
  // A flag byte holds P, the count of bytes shared with the previous record, in its low six bits;
  // 0xC0 on top means that total length and header length follow, low byte first. Third record:
  // 0xC6 gives P = 6, 0x4D = 77 = 6 + 70 + 1 bytes, header length 5. The fourth shares 76 bytes
  // but P stops at 63, so 76 - 63 = 13 q's are stored again. The literals are split so that a hex
  // escape does not swallow a following letter such as the e, and explicit sizes keep the embedded
  // zero bytes.
  const std::string expected = std::string("\xC0\x06\x00\x04\x00"
                                           "abcdXY",
                                           11) +
                               std::string("\x03"
                                           "eXZ",
                                           4) +
                               std::string("\xC6\x4D\x00\x05\x00", 5) + std::string(70, 'q') + "1" +
                               std::string("\x3F", 1) + std::string(13, 'q') + "2";
  EXPECT_EQ(area, expected);
  std::vector<Record> decoded;
  ASSERT_EQ(decodeRecords(area, records.size(), decoded), 0);
  ASSERT_EQ(decoded.size(), records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(decoded[i].bytes, records[i].bytes);
    EXPECT_EQ(decoded[i].headerLength, records[i].headerLength);
  }
  // Area left over or missing is damage.
  EXPECT_EQ(decodeRecords(area + "x", records.size(), decoded), check::RecordsOverrunPage);
  EXPECT_EQ(decodeRecords(area.substr(0, area.size() - 1), records.size(), decoded),
            check::RecordsOverrunPage);
}

TEST(Container, FirstRecordOfEveryStoredPageSharesNothing) {
  FaultFileSystem fs;
  OpenRecordFile file = openWritable(fs, kPath);
  // Records sharing long prefixes on both sides of every split, with data
  // that has no runs, so pages are stored uncompressed.
  std::string data;
  // The repeating alphabet never puts two equal bytes side by side. In a compressed page the byte
  // checked below would not be a plain record flag.
  for (int j = 0; j < 300; ++j)
    data.push_back(static_cast<char>('a' + j % 26));
  for (std::uint32_t i = 1; i <= 40; ++i)
    ASSERT_EQ(file->insert("same-prefix-" + key32(i), data), 0);
  ASSERT_EQ(file.close(), 0);
  const StoredFile stored(fileBytes(fs, kPath));
  const Page root = stored.root();
  // Without an index page at the root there would be no children and the loop would check nothing.
  ASSERT_GT(root.level, 0);
  for (auto child : root.children) {
    const Page page = stored.page(child);
    // An index page keeps four bytes per record between its header and the record area; a leaf's
    // records follow the header directly.
    const std::size_t start = kPageHeaderSize + (page.isIndex() ? 4 * page.records.size() : 0);
    std::string image = stored.bytes.substr(pageOffset(child), 256);
    // The cast matters where char is signed: 0xC0 would otherwise compare as a negative number.
    EXPECT_EQ(static_cast<std::uint8_t>(image[start]), 0xC0) << "page " << child;
  }
}

TEST(Container, BytesBeyondEndOfDataAreIgnored) {
  FaultFileSystem fs;
  OpenRecordFile file = openWritable(fs, kPath);
  insertNumbered(*file, 0, 200, "data");
  ASSERT_EQ(file.close(), 0);
  const std::string cut = fileBytes(fs, kPath);
  // 8000 stray bytes follow the real end, so an engine trusting the file size would meet them.
  putFile(fs, kPath, cut + std::string(5000, '\xB0') + std::string(3000, '\x11'));

  OpenRecordFile longer;
  ASSERT_EQ(RecordFile::open(fs, kPath, FileAccess::Read, FileShare::DenyWrite, false, longer), 0);
  const auto records = allRecords(*longer);
  ASSERT_EQ(records.size(), 200u);
  EXPECT_EQ(records.back().header(), key32(199));
  std::optional<Record> none;
  EXPECT_EQ(longer->findPredecessor(key32(0), none), 0);
  EXPECT_FALSE(none) << "nothing sorts before the first real record";
  EXPECT_EQ(longer.close(), 0);
}

TEST(Container, OneObjectPerExactPath) {
  FaultFileSystem fs;
  OpenRecordFile first = openWritable(fs, kPath);
  OpenRecordFile second = openWritable(fs, kPath);
  OpenRecordFile other = openWritable(fs, "/data/FILE.tps");
  // Both opens yield the same RecordFile, so an insert through one is pending for both. Closing
  // second only lowers the use count from 2; first.close() then writes the record, which the
  // reopening below confirms.
  EXPECT_EQ(first.get(), second.get());
  EXPECT_NE(first.get(), other.get()) << "names differing in case are different files";
  EXPECT_EQ(first->useCount(), 2);
  ASSERT_EQ(first->insert("k", "v"), 0);
  EXPECT_EQ(second.close(), 0);
  EXPECT_TRUE(first->hasChanges()) << "only the last close commits";
  EXPECT_EQ(first.close(), 0);
  EXPECT_EQ(other.close(), 0);
  OpenRecordFile again = openWritable(fs, kPath);
  std::optional<Record> record;
  EXPECT_EQ(again->findExact("k", record), 0);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->data(), "v");
  EXPECT_EQ(again.close(), 0);
}

} // namespace
} // namespace rl::test
