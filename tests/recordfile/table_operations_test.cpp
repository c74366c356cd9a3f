// Whole-table operations: open and create, the stored layout of a new
// table, re-creating, close, copy, name, send, key rebuild and transactions.
#include <gtest/gtest.h>

#include <vector>

#include "recordfile/error_text.h"
#include "recordfile/key_build.h"
#include "recordfile/record_file.h"
#include "recordfile/record_kinds.h"
#include "recordfile/table_store.h"
#include "tests/recordfile/table_fixture.h"

namespace rl::test {
namespace {

constexpr const char *kPath = "/data/items.TPS";

class FileOperations : public ::testing::Test, public TableFixture {
protected:
  // Every record of the file in order, as (header, data) pairs.
  std::vector<Record> allRecords(const std::string &path = kPath) {
    // Opens the file separately from the fixture's table and walks it by successor: the empty
    // header comes before every record, and each header found is the start of the next search. A
    // failed search leaves r empty, so the loop ends instead of spinning.
    OpenRecordFile file;
    EXPECT_EQ(RecordFile::open(fs, path, FileAccess::Read, FileShare::DenyNone, false, file), 0);
    std::vector<Record> records;
    std::string at;
    while (true) {
      std::optional<Record> r;
      EXPECT_EQ(file->findSuccessor(at, r), 0);
      if (!r) break;
      at = std::string(r->header());
      records.push_back(*r);
    }
    EXPECT_EQ(file.close(), 0);
    return records;
  }
};

TEST_F(FileOperations, NewTableHoldsItsRecordsInOrder) {
  ASSERT_EQ(table->create(), 0);
  std::vector<std::string> headers;
  for (const Record &r : allRecords())
    headers.emplace_back(r.header());
  // One counter for each of the three keys and one for the data, then the definition, the
  // collation and the name. The comparison is in file order, so the order of this list matters as
  // much as its content.
  const std::vector<std::string> expected{counterHeader(1, 0),       counterHeader(1, 1),
                                          counterHeader(1, 2),       counterHeader(1, kind::Data),
                                          definitionHeader(1, 0),    collationHeader(1),
                                          tableNameHeader("UNNAMED")};
  EXPECT_EQ(headers, expected);
  ASSERT_EQ(table->open(), 0);
  ASSERT_EQ(addItem("first", 1), 0);
  // Table and record numbers come from one sequence: the table took 1, so its first record is 2.
  // Later tests rely on this when they name records by number.
  EXPECT_EQ(table->pointer(), 2);
}

TEST_F(FileOperations, OpenErrors) {
  EXPECT_EQ(table->open(), err::FileNotFound);
  table->setName("/nowhere/items");
  EXPECT_EQ(table->open(), err::PathNotFound);
  table->setName("");
  EXPECT_EQ(table->open(), err::InvalidFilename);
  table->setName(std::string(300, 'x'));
  EXPECT_EQ(table->open(), err::InvalidFilename);

  // An empty file is an empty record file without the table.
  std::unique_ptr<File> empty;
  // Creates a file of zero bytes; the handle is dropped before the table opens it. The open then
  // reports the missing table with the same code as a missing file, yet leaves at least 512 bytes
  // written.
  ASSERT_EQ(fs.open("/data/empty.TPS", FileAccess::ReadWrite, FileShare::DenyNone, true, empty), 0);
  empty.reset();
  table->setName("empty");
  EXPECT_EQ(table->open(), err::FileNotFound);
  EXPECT_GE(fs.contents("/data/empty.TPS").size(), 512u);

  TableDeclaration fixed = declaration;
  fixed.createAttribute = false;
  Table noCreate(fixed, &item, fs);
  noCreate.setName("items");
  EXPECT_EQ(noCreate.create(), err::NoCreateAttribute);

  table->setName("items", 100);
  createAndOpen();
  // A second open is refused without disturbing the first, which is why isOpen is checked after
  // it.
  EXPECT_EQ(table->open(), err::FileAlreadyOpen);
  EXPECT_TRUE(table->isOpen());
}

TEST_F(FileOperations, DefinitionMustMatchLayoutNotLabels) {
  createAndOpen();
  ASSERT_EQ(table->close(), 0);
  TableDeclaration relabelled = declaration;
  // Labels are not part of the match, so these two changes still open, while one more byte of
  // record size is refused and leaves the table closed.
  relabelled.fields[0].label = "ITM:TITLE";
  relabelled.keys[1].label = "ITM:NUMBERKEY";
  Table other(relabelled, &item, fs);
  other.setName("items");
  EXPECT_EQ(other.open(), 0);
  ASSERT_EQ(other.close(), 0);
  TableDeclaration larger = declaration;
  larger.recordSize += 1;
  Table wrong(larger, &item, fs);
  wrong.setName("items");
  EXPECT_EQ(wrong.open(), err::InvalidRecordDeclaration);
  EXPECT_FALSE(wrong.isOpen());
}

TEST_F(FileOperations, NameOfOpenAndClosedTables) {
  table->setName("items", 20);
  EXPECT_EQ(table->open(), err::FileNotFound);
  // While closed, the name comes back as it was set, padded with blanks to the length given: five
  // letters and fifteen blanks make 20. Once open, it is the completed path.
  EXPECT_EQ(table->name(), "items               ");
  EXPECT_EQ(errorCode(), err::FileNotFound); // NAME keeps the open's code
  createAndOpen();
  EXPECT_EQ(table->name(), kPath);
}

TEST_F(FileOperations, RecreatingReplacesOnlyThatTable) {
  Item other{};
  Table second(declaration, &other, fs);
  // Both tables live in one file, so the file must survive when one of them is created again. The
  // second stays open throughout, which also shows that its handle still works afterwards.
  second.setName("items\\!second");
  table->setName("items\\!first");
  ASSERT_EQ(table->create(), 0);
  ASSERT_EQ(second.create(), 0);
  ASSERT_EQ(second.open(), 0);
  EXPECT_EQ(second.name(), std::string(kPath) + "\\!SECOND");
  std::memcpy(other.NAME, "kept      ", 10);
  other.CODE = 5;
  ASSERT_EQ(second.add(), 0);
  ASSERT_EQ(table->open(), 0);
  ASSERT_EQ(addItem("old", 9), 0);
  ASSERT_EQ(table->close(), 0);

  ASSERT_EQ(table->create(), 0);
  ASSERT_EQ(table->open(), 0);
  EXPECT_EQ(table->records(), 0);
  ASSERT_EQ(addItem("new", 1), 0);
  // The two tables took 1 and 2, their records 3 and 4, and creating the first again took 5, so
  // the new record is at least 6.
  EXPECT_GT(table->pointer(), 5); // a new table number was issued first
  EXPECT_EQ(second.records(), 1);
  ASSERT_EQ(second.get(second.pointer()), 0);
  EXPECT_EQ(other.CODE, 5);
  std::optional<std::uint32_t> first;
  OpenRecordFile file;
  ASSERT_EQ(RecordFile::open(fs, kPath, FileAccess::Read, FileShare::DenyNone, false, file), 0);
  // Names are stored in upper case, so the lookup asks for "FIRST" although the table was set as
  // "first". A number above 2 shows that the table was numbered anew and did not get its old
  // number back.
  ASSERT_EQ(findTable(*file, "FIRST", first), 0);
  EXPECT_EQ(file.close(), 0);
  ASSERT_TRUE(first);
  EXPECT_GT(*first, 2u);
}

TEST_F(FileOperations, CopyKeepsTheNameAsGiven) {
  createAndOpen();
  ASSERT_EQ(addItem("a", 1), 0);
  EXPECT_EQ(table->copy("backup"), err::FileAlreadyOpen);
  ASSERT_EQ(table->close(), 0);
  // Outer blanks are trimmed, but the inner blank, the case and the given extension stay. A target
  // without an extension gets .TPS, and a directory as target keeps the source's file name.
  EXPECT_EQ(table->copy("  My Rounds.rlg  "), 0);
  EXPECT_EQ(fs.contents("/data/My Rounds.rlg"), fs.contents(kPath));
  EXPECT_EQ(table->copy("Backup"), 0);
  EXPECT_FALSE(fs.contents("/data/Backup.TPS").empty());
  fs.makeDirectory("/data/saved");
  EXPECT_EQ(table->copy("saved"), 0);
  EXPECT_EQ(fs.contents("/data/saved/items.TPS"), fs.contents(kPath));
  // Copying a table onto itself succeeds.
  EXPECT_EQ(table->copy(kPath), 0);
  EXPECT_EQ(table->copy("/no such dir/x"), err::PathNotFound);

  Table copy(declaration, &item, fs);
  copy.setName("My Rounds.rlg");
  ASSERT_EQ(copy.open(), 0);
  EXPECT_EQ(copy.records(), 1);
}

TEST_F(FileOperations, SendRequests) {
  createAndOpen();
  EXPECT_EQ(table->send("QUICKSCAN=on"), "");
  EXPECT_EQ(errorCode(), 0);
  EXPECT_EQ(table->send("Recover=10"), "");
  EXPECT_EQ(table->send("fullbuild"), "OFF");
  // Setting a switch returns the value it had before, so this still says OFF and the next query
  // says ON. FLAGS does the same with 0 and 12. Keywords match in either case.
  EXPECT_EQ(table->send("FULLBUILD=on"), "OFF");
  EXPECT_EQ(table->send("FULLBUILD"), "ON");
  EXPECT_EQ(table->send("FLAGS=12"), "0");
  EXPECT_EQ(table->send("flags"), "12");
  EXPECT_EQ(table->send("TCF=ctl"), "");
  EXPECT_EQ(table->send("TCF="), "ctl");
  EXPECT_EQ(table->send("PNM="), "UNNAMED");
  EXPECT_EQ(table->send("PNM=UNNAMED"), "");
}

// Removes a key's records behind the layer's back and marks it incomplete
// from the first record, as an add without key upkeep would.
void dropKey(FaultFileSystem &fs, std::uint8_t key, std::uint32_t from) {
  // Works on the file directly, so callers close the table first. The key number serves as the
  // record kind in the prefix, and the counter is rewritten to no entries with from as its second
  // number, which is where a build takes up the key.
  OpenRecordFile file;
  ASSERT_EQ(RecordFile::open(fs, kPath, FileAccess::ReadWrite, FileShare::DenyNone, false, file),
            0);
  ASSERT_EQ(removeWithPrefix(*file, kindPrefix(1, key)), 0);
  ASSERT_EQ(writeCounter(*file, 1, key, Counter{0, from}), 0);
  ASSERT_EQ(file.close(), 0);
}

TEST_F(FileOperations, BuildRestoresMissingKeyRecords) {
  createAndOpen();
  // Gives records 2 to 7 two repeated names, the codes 10 down to 5, and flag 1 on every second
  // record. The optional flag key leaves out zero flags, so it holds 3 entries.
  for (int i = 0; i < 6; ++i)
    ASSERT_EQ(addItem(i % 2 ? "odd" : "even", 10 - i, i % 2), 0);
  ASSERT_EQ(table->close(), 0);
  // Compared byte for byte after the build, counters included, so a build that restored the key
  // records but not their counts would fail.
  const auto complete = allRecords();
  dropKey(fs, kNameKey, 2);
  dropKey(fs, kFlagKey, 2);
  EXPECT_EQ(table->build(), 0); // on a closed table
  EXPECT_FALSE(table->isOpen());
  const auto rebuilt = allRecords();
  ASSERT_EQ(rebuilt.size(), complete.size());
  for (std::size_t i = 0; i < rebuilt.size(); ++i)
    EXPECT_EQ(rebuilt[i].bytes, complete[i].bytes) << i;

  // FULLBUILD rebuilds every key from the first record.
  dropKey(fs, kCodeKey, 0);
  ASSERT_EQ(table->open(), 0);
  EXPECT_EQ(table->send("FULLBUILD=ON"), "OFF");
  EXPECT_EQ(table->build(), 0);
  EXPECT_EQ(table->records(kCodeKey), 6);
  EXPECT_EQ(table->records(kFlagKey), 3);
}

TEST_F(FileOperations, BuildSpillsSortRunsAndReportsDuplicates) {
  createAndOpen();
  // 17 and 40 share no factor, so the codes run through 1 to 40 once each in scrambled order. The
  // unique key accepts them all, and the sort has real work to do.
  for (int i = 0; i < 40; ++i)
    ASSERT_EQ(addItem(i % 3 ? "b" : "a", (i * 17) % 40 + 1), 0);
  ASSERT_EQ(table->close(), 0);
  const auto complete = allRecords();
  dropKey(fs, kNameKey, 2);
  dropKey(fs, kCodeKey, 2);
  {
    OpenRecordFile file;
    ASSERT_EQ(RecordFile::open(fs, kPath, FileAccess::ReadWrite, FileShare::DenyNone, false, file),
              0);
    const Collation collation = Collation::defaults();
    KeyBuildOptions options;
    // Forty key records cannot fit in one run of this size, so the build has to spill and merge;
    // the result must still equal the file the adds made.
    options.runLimit = 60; // a few key records per run
    options.commitEvery = 7;
    ASSERT_EQ(buildKeys({*file, 1, declaration, collation}, options), 0);
    ASSERT_EQ(file.close(), 0);
  }
  const auto rebuilt = allRecords();
  ASSERT_EQ(rebuilt.size(), complete.size());
  for (std::size_t i = 0; i < rebuilt.size(); ++i)
    EXPECT_EQ(rebuilt[i].bytes, complete[i].bytes) << i;

  // Two records with one value under the unique key: 40, the key stays
  // incomplete from the later one.
  TableDeclaration relaxed = declaration;
  relaxed.keys[kCodeKey].flags = KeyFlag::Duplicates;
  ASSERT_EQ(table->open(), 0);
  ASSERT_EQ(table->get(2), 0);
  const std::int32_t taken = item.CODE;
  // Leaves record 9 in the buffer, so only its code changes when it is written back and its name
  // and flag entries stay right. It was added at i = 7 with code 119 % 40 + 1 = 40; record 2 has
  // code 1, which both then share.
  ASSERT_EQ(table->get(9), 0);
  ASSERT_EQ(table->close(), 0);
  {
    OpenRecordFile file;
    ASSERT_EQ(RecordFile::open(fs, kPath, FileAccess::ReadWrite, FileShare::DenyNone, false, file),
              0);
    item.CODE = taken;
    // Goes straight to the data record, past the table's key upkeep, to plant a duplicate in the
    // file for the build to find.
    ASSERT_EQ(
        file->replaceData(dataHeader(1, 9),
                          std::string_view(reinterpret_cast<const char *>(&item), sizeof item)),
        0);
    ASSERT_EQ(file.close(), 0);
  }
  dropKey(fs, kCodeKey, 2);
  EXPECT_EQ(table->build(), err::DuplicateKey);
  OpenRecordFile file;
  ASSERT_EQ(RecordFile::open(fs, kPath, FileAccess::Read, FileShare::DenyNone, false, file), 0);
  Counter counter;
  ASSERT_EQ(readCounter(*file, 1, kCodeKey, counter), 0);
  EXPECT_EQ(file.close(), 0);
  EXPECT_EQ(counter.second, 9u);
  // Only the later duplicate is left out of the 40. A build that stopped at record 9 would have
  // counted 7, for records 2 to 8.
  EXPECT_EQ(counter.count, 39u);
}

TEST_F(FileOperations, TransactionHoldsChangesUntilCommit) {
  createAndOpen();
  ASSERT_EQ(addItem("before", 1), 0);
  const auto committed = fs.contents(kPath);
  ASSERT_EQ(beginTransaction(*table), 0);
  // The refused second start leaves the first transaction running, so the adds below still belong
  // to it.
  EXPECT_EQ(beginTransaction(*table), err::LogoutAlreadyActive);
  ASSERT_EQ(addItem("inside", 2), 0);
  ASSERT_EQ(addItem("inside", 3, 1), 0);
  EXPECT_EQ(fs.contents(kPath), committed);
  // Counts changed inside the transaction are seen at once, also through
  // another table object on the same file.
  Item otherItem{};
  Table other(declaration, &otherItem, fs);
  other.setName(kPath);
  ASSERT_EQ(other.open(), 0);
  EXPECT_EQ(table->records(), 3);
  EXPECT_EQ(other.records(kFlagKey), 1);
  // Reads back the record added last, the one with flag 1, so erasing it lowers both the record
  // count and the flag key's count. Its code 3 can be used again within the same transaction.
  ASSERT_EQ(table->get(table->pointer()), 0);
  ASSERT_EQ(table->erase(), 0);
  EXPECT_EQ(other.records(), 2);
  EXPECT_EQ(other.records(kFlagKey), 0);
  ASSERT_EQ(addItem("inside", 3), 0);
  ASSERT_EQ(other.close(), 0);
  // A table in a transaction cannot be closed, and the refusal ends nothing: the commit below
  // still succeeds. The other object, which did not start the transaction, could close.
  EXPECT_EQ(table->close(), err::LogoutAlreadyActive);
  ASSERT_EQ(endTransaction(*table), 0);
  EXPECT_EQ(endTransaction(*table), err::LogoutNotActive);
  EXPECT_EQ(errorCode(), err::LogoutNotActive);
  EXPECT_NE(fs.contents(kPath), committed);

  ASSERT_EQ(beginTransaction(*table), 0);
  ASSERT_EQ(addItem("dropped", 4, 1), 0);
  EXPECT_EQ(table->records(), 4);
  // Rolling back must undo the counts held in memory as well as the records: 4 goes back to 3, and
  // the flag key from 1 to 0.
  ASSERT_EQ(table->rollback(), 0);
  ASSERT_EQ(table->unlock(), 0);
  EXPECT_EQ(table->records(), 3);
  EXPECT_EQ(table->records(kFlagKey), 0);
  EXPECT_EQ(table->records(kNameKey), 3);

  // The counters written at the commit are those of the records.
  ASSERT_EQ(table->close(), 0);
  ASSERT_EQ(table->open(), 0);
  EXPECT_EQ(table->records(), 3);
  EXPECT_EQ(table->records(kCodeKey), 3);
}

TEST_F(FileOperations, TransactionWaitsForATableLockHeldElsewhere) {
  createAndOpen();
  std::unique_ptr<File> other;
  ASSERT_EQ(fs.open(kPath, FileAccess::Read, FileShare::DenyNone, false, other), 0);
  // The table lock of table number 1 as another process would take it.
  ASSERT_EQ(other->lock(0x80000000u + 1024 + 1 + 1, 1), 0);
  EXPECT_EQ(beginTransaction(*table, 1), err::UnableToLogTransaction);
  // The failed start must leave no transaction behind, or this add would be held back instead of
  // committed. It goes through although the other handle still has the table lock.
  EXPECT_EQ(addItem("outside", 1), 0); // not in a transaction: committed at once
  // Must name the same offset and length as the lock above; once released, the same start
  // succeeds.
  ASSERT_EQ(other->unlock(0x80000000u + 1024 + 1 + 1, 1), 0);
  EXPECT_EQ(beginTransaction(*table, 1), 0);
  EXPECT_EQ(endTransaction(*table), 0);
}

TEST_F(FileOperations, TransactionStartNeedsAnOpenTable) {
  EXPECT_EQ(beginTransaction(*table), err::FileNotOpen);
}

} // namespace
} // namespace rl::test
