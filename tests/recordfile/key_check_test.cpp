// A walk by record number from the first record to the last checks that the
// key records agree with the records it read, whichever way the stored key
// records are summed: from the committed file while the walk reads on, or at
// the walk's end when that cannot serve. A stored record changed below the
// key upkeep is found each way; a sound file never gives an alarm, even when
// the walk changes records or another writer commits during it.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "recordfile/operation_dispatch.h"
#include "tests/recordfile/engine_fixture.h"
#include "tests/recordfile/table_fixture.h"
#include "tests/support/damaged_page.h"

namespace rl::test {
namespace {

constexpr int kItems = 1500; // key records over many leaves

class KeyCheck : public ::testing::Test, public TableFixture {
protected:
  void SetUp() override {
    createAndOpen();
    ASSERT_EQ(table->logout(), 0);
    for (int i = 0; i < kItems; ++i)
      ASSERT_EQ(addItem(i % 7 ? "Birch" : "Oak", i), 0);
    ASSERT_EQ(table->commit(), 0);
    ASSERT_EQ(table->close(), 0);
    ASSERT_EQ(fs.fileNames().size(), 1u);
    path = fs.fileNames().front();
  }

  // Walks the table from its first record, calling during(n) after the nth
  // record read; the walk's last error.
  int walk(const std::function<void(int)> &during) {
    EXPECT_EQ(table->set(), 0);
    int read = 0, e = 0;
    while ((e = table->next()) == 0)
      during(++read);
    EXPECT_TRUE(e != err::RecordNotAvailable || read >= kItems) << read << " records read";
    return e;
  }

  std::string path;
};

TEST_F(KeyCheck, AChangedRecordIsFoundEveryWayAndASoundFileGivesNoAlarm) {
  OtherProcess other(fs);
  Item otherItem{};
  Table otherTable(declaration, &otherItem, other);
  const struct {
    const char *way;
    std::uint8_t mode;
    // The walk runs in a transaction (as the program's load does, so that
    // its own changes are not committed one by one), and adds a record in it
    // first.
    bool transaction, addsFirst;
    std::function<void(int)> during;
    bool checked; // a walk left unchecked ends as on a sound file
  } cases[] = {
      {"from the committed file", openmode::Program, false, false, [](int) {}, true},
      {"in a transaction", openmode::Program, true, false, [](int) {}, true},
      // The committed state is not the walk's: its end sums the stored keys.
      {"with a change not yet committed", openmode::Program, true, true, [](int) {}, true},
      {"on a file no other open may read", openmode::ReadWrite | openmode::DenyAll, false, false,
       [](int) {}, true},
      {"that changes the records it reads", openmode::Program, true, false,
       [&](int) {
         item.FLAG = 1;
         ASSERT_EQ(table->put(), 0);
       },
       true},
      {"while another writer renames a record already read",
       openmode::ReadWrite | openmode::DenyNone, false, false,
       [&](int n) {
         if (n != 100) return;
         otherTable.setName(path);
         ASSERT_EQ(otherTable.open(openmode::ReadWrite | openmode::DenyNone), 0);
         ASSERT_EQ(otherTable.get(10), 0);
         std::memcpy(otherItem.NAME, "Elm       ", sizeof otherItem.NAME);
         ASSERT_EQ(otherTable.put(), 0);
         ASSERT_EQ(otherTable.close(), 0);
       },
       false},
  };
  for (const bool damaged : {false, true}) {
    if (damaged) {
      ASSERT_TRUE(rewriteDataRecord(
          path, 700, [](std::string &data) { data[0] ^= 0x01; }, fs));
    }
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(c.way) + (damaged ? ", damaged" : ", sound"));
      const std::string before(fileBytes(fs, path));
      table = std::make_unique<Table>(declaration, &item, fs);
      ASSERT_EQ(table->open(c.mode), 0);
      if (c.transaction) {
        ASSERT_EQ(table->logout(), 0);
      }
      if (c.addsFirst) {
        ASSERT_EQ(addItem("Ash", kItems), 0);
      }
      const int e = walk(c.during);
      if (damaged && c.checked) {
        EXPECT_EQ(e, err::FileSystemError);
        EXPECT_EQ(fileErrorCode(), "1612");
      } else {
        EXPECT_EQ(e, err::RecordNotAvailable);
      }
      // A damaged file is marked: it refuses the rollback.
      if (c.transaction) {
        EXPECT_EQ(table->rollback(), damaged && c.checked ? err::FileSystemError : 0);
      }
      table->close();
      // What a case changed is put back for the next one.
      putFile(fs, path, before);
    }
  }
}

} // namespace
} // namespace rl::test
