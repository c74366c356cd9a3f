// Record operations on one table: key upkeep, walks, reads by number,
// positions, the state rules and the error code they leave.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "recordfile/error_text.h"
#include "tests/recordfile/table_fixture.h"

namespace rl::test {
namespace {

// Fixture for tests that drive one table through its record calls: SetUp creates and opens it anew
// for each test, reads put their record in the buffer `item`, and errorCode() gives the code the
// last operation left. Tests change `item` (often through fill) before put or setKeyKey, so the
// order of fill, get and put matters.
class RecordOperations : public ::testing::Test, public TableFixture {
protected:
  void SetUp() override { createAndOpen(); }

  // Codes of the records a walk by key (or by number with key -1) visits.
  std::vector<std::int32_t> walkCodes(int key, bool forward = true) {
    std::vector<std::int32_t> codes;
    // A negative key walks by record number; any other key walks in that key's order.
    EXPECT_EQ(key < 0 ? table->set() : table->setKey(key), 0);
    while ((forward ? table->next() : table->previous()) == 0)
      codes.push_back(item.CODE);
    // The loop stops at whatever nonzero code comes back, so this check tells a walk that reached
    // its end from one that failed midway.
    EXPECT_EQ(errorCode(), err::RecordNotAvailable);
    return codes;
  }
};

TEST_F(RecordOperations, RecordNumbersAndKeyOrder) {
  ASSERT_EQ(addItem("Oak", 3), 0);
  EXPECT_EQ(table->pointer(), 2); // table number 1, first record 2
  ASSERT_EQ(addItem("elm", 1), 0);
  ASSERT_EQ(addItem("OAK", 2), 0);
  ASSERT_EQ(addItem("Ash", 4), 0);
  EXPECT_EQ(table->pointer(), 5);
  // Records 2, 3, 4 and 5 hold codes 3, 1, 2 and 4, so a walk by number gives the order of adding.
  EXPECT_EQ(walkCodes(-1), (std::vector<std::int32_t>{3, 1, 2, 4}));
  EXPECT_EQ(walkCodes(-1, false), (std::vector<std::int32_t>{4, 2, 1, 3}));
  // Case-insensitive with duplicates: equal names in the order added.
  EXPECT_EQ(walkCodes(kNameKey), (std::vector<std::int32_t>{4, 1, 3, 2}));
  EXPECT_EQ(walkCodes(kCodeKey), (std::vector<std::int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(walkCodes(kCodeKey, false), (std::vector<std::int32_t>{4, 3, 2, 1}));
  EXPECT_EQ(table->records(), 4);
  EXPECT_EQ(table->records(kNameKey), 4);
}

// The code 7 is refused by the unique key, while the name "two" and the flag would have been
// acceptable to their own keys; none of the three may keep an entry for the refused record.
TEST_F(RecordOperations, DuplicateUnderUniqueKeyLeavesNothingAndUsesANumber) {
  ASSERT_EQ(addItem("one", 7, 1), 0);
  EXPECT_EQ(addItem("two", 7, 1), err::DuplicateKey);
  EXPECT_EQ(table->records(), 1);
  for (int key : {kNameKey, kCodeKey, kFlagKey})
    EXPECT_EQ(table->records(key), 1) << key;
  // Walks back up the counts: an entry left behind would show here even if the count were right.
  EXPECT_EQ(walkCodes(kNameKey).size(), 1u);
  EXPECT_EQ(walkCodes(kFlagKey).size(), 1u);
  ASSERT_EQ(addItem("two", 8), 0);
  EXPECT_EQ(table->pointer(), 4); // number 3 was used by the failed add

  // A change onto an existing unique value is refused and restores every key.
  ASSERT_EQ(table->get(4), 0);
  // Changes name, code and flag together; only code 7 collides, with record 2, so the name and
  // flag entries must come back as they were.
  fill("renamed", 7, 1);
  EXPECT_EQ(table->put(), err::DuplicateKey);
  // Reads the stored record over the refused values, so the next check sees the file and not the
  // buffer.
  ASSERT_EQ(table->get(4), 0);
  EXPECT_EQ(name(), "two       ");
  EXPECT_EQ(walkCodes(kNameKey), (std::vector<std::int32_t>{7, 8}));
  // Only record 2 has its flag set; had the refused change reached this key, the count would be 2.
  EXPECT_EQ(table->records(kFlagKey), 1);
}

// A record whose FLAG is 0 has no entry in the flag key, so a put that changes FLAG must add or
// remove an entry, not just move one.
TEST_F(RecordOperations, OptionalKeyLeavesOutNullsAndFollowsChanges) {
  ASSERT_EQ(addItem("a", 1, 0), 0);
  ASSERT_EQ(addItem("b", 2, 1), 0);
  EXPECT_EQ(table->records(kFlagKey), 1);
  EXPECT_EQ(walkCodes(kFlagKey), (std::vector<std::int32_t>{2}));
  ASSERT_EQ(table->get(2), 0);
  item.FLAG = 1;
  ASSERT_EQ(table->put(), 0);
  EXPECT_EQ(table->records(kFlagKey), 2);
  // Record 3 (code 2) leaves the key, and record 2 (code 1), added to it by the put above, is what
  // remains.
  ASSERT_EQ(table->get(3), 0);
  item.FLAG = 0;
  ASSERT_EQ(table->put(), 0);
  EXPECT_EQ(walkCodes(kFlagKey), (std::vector<std::int32_t>{1}));
  ASSERT_EQ(table->get(2), 0);
  ASSERT_EQ(table->erase(), 0);
  EXPECT_EQ(table->records(kFlagKey), 0);
  EXPECT_EQ(table->records(), 1);
}

TEST_F(RecordOperations, WalkEndsAndCanDeleteWhatItReads) {
  for (int i = 1; i <= 5; ++i)
    ASSERT_EQ(addItem("x", i), 0);
  ASSERT_EQ(table->set(), 0);
  std::set<std::int32_t> seen;
  while (table->next() == 0) {
    // insert reports false for a code already seen, which would mean the walk read a record twice
    // after an erase.
    EXPECT_TRUE(seen.insert(item.CODE).second);
    ASSERT_EQ(table->erase(), 0);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(errorCode(), err::RecordNotAvailable);
  EXPECT_EQ(table->next(), err::RecordNotAvailable); // the walk has ended
  EXPECT_EQ(table->records(), 0);
  for (int key : {kNameKey, kCodeKey})
    EXPECT_EQ(table->records(key), 0);
}

TEST_F(RecordOperations, PositioningByKeyValue) {
  for (const auto &[name, code] : {std::pair{"b", 20}, {"a", 10}, {"c", 30}, {"B", 21}})
    ASSERT_EQ(addItem(name, code), 0);
  // setKeyKey takes its value from the record buffer, which each read overwrites, so fill comes
  // before every positioning. By name the order is 10, 20, 21, 30, with "b" and "B" equal.
  fill("B", 0);
  ASSERT_EQ(table->setKeyKey(kNameKey), 0);
  ASSERT_EQ(table->next(), 0);
  EXPECT_EQ(item.CODE, 20); // first of the duplicates
  fill("B", 0);
  ASSERT_EQ(table->setKeyKey(kNameKey), 0);
  ASSERT_EQ(table->previous(), 0);
  EXPECT_EQ(item.CODE, 21); // last of the duplicates
  // No record has code 25; next goes to the nearest one above it, 30.
  fill("", 25);
  ASSERT_EQ(table->setKeyKey(kCodeKey), 0);
  ASSERT_EQ(table->next(), 0);
  EXPECT_EQ(item.CODE, 30);
  fill("", 21);
  ASSERT_EQ(table->setKeyKey(kCodeKey), 0);
  ASSERT_EQ(table->next(), 0);
  EXPECT_EQ(item.CODE, 21); // exact value of a unique key
}

TEST_F(RecordOperations, PositionsResetAndReget) {
  for (int i = 1; i <= 4; ++i)
    ASSERT_EQ(addItem("n", i * 10), 0);
  ASSERT_EQ(table->get(3), 0);
  const std::string filePosition = table->position();
  // A position by number is the record number in four bytes, high byte first: here 3.
  EXPECT_EQ(filePosition, std::string("\0\0\0\x03", 4));
  const std::string keyPosition = table->position(kCodeKey);
  EXPECT_EQ(keyPosition.size(), 8u);

  // After a reset, next reads the record at the position itself, not the one after it; previous
  // does the same below.
  ASSERT_EQ(table->reset(filePosition), 0);
  ASSERT_EQ(table->next(), 0);
  EXPECT_EQ(item.CODE, 20);
  ASSERT_EQ(table->reset(kCodeKey, keyPosition), 0);
  ASSERT_EQ(table->previous(), 0);
  EXPECT_EQ(item.CODE, 20);
  ASSERT_EQ(table->next(), 0);
  EXPECT_EQ(item.CODE, 30);

  // Moves to code 40 first, so that code 20 afterwards can only come from reget.
  ASSERT_EQ(table->get(5), 0);
  ASSERT_EQ(table->reget(kCodeKey, keyPosition), 0);
  EXPECT_EQ(item.CODE, 20);
  ASSERT_EQ(table->erase(), 0);
  EXPECT_EQ(table->reget(filePosition), err::RecordNotFound);
  EXPECT_EQ(table->reget(kCodeKey, keyPosition), err::RecordNotFound);
  // A reset to a record that is gone starts at the next one.
  ASSERT_EQ(table->reset(filePosition), 0);
  ASSERT_EQ(table->next(), 0);
  EXPECT_EQ(item.CODE, 30);
  // In the form checked above these four spaces would be number 0x20202020, far past the last
  // record, 5; here the reset itself fails.
  EXPECT_EQ(table->reset("    "), err::RecordNotFound);
}

TEST_F(RecordOperations, ReadsByNumberAndUnchangedPut) {
  ASSERT_EQ(addItem("keep", 1), 0);
  ASSERT_EQ(addItem("gone", 2), 0);
  ASSERT_EQ(table->erase(), 0);
  // With the record erased there is no current one: pointer gives 0 and says why through the error
  // code.
  EXPECT_EQ(table->pointer(), 0);
  EXPECT_EQ(errorCode(), err::RecordNotAvailable); // no current record
  EXPECT_EQ(table->get(3), err::RecordNotFound);
  EXPECT_EQ(table->put(), err::RecordNotAvailable);
  EXPECT_EQ(table->get(0), err::RecordNotFound);
  EXPECT_EQ(table->get(-5), err::RecordNotFound);
  ASSERT_EQ(table->get(2), 0);
  // A put with nothing changed succeeds and must leave the file's bytes exactly as they were.
  const auto before = fs.contents("/data/items.TPS");
  EXPECT_EQ(table->put(), 0);
  EXPECT_EQ(fs.contents("/data/items.TPS"), before);
  EXPECT_EQ(table->bytes(), static_cast<std::int64_t>(sizeof(Item)));
}

TEST_F(RecordOperations, StateRulesAndErrorCodes) {
  EXPECT_EQ(table->next(), err::RecordNotAvailable); // no walk started
  EXPECT_EQ(table->put(), err::RecordNotAvailable);
  EXPECT_EQ(table->setKey(3), err::InvalidKeyFile);
  EXPECT_EQ(fileOperation(99, *table).error, err::UnsupportedFunction);
  ASSERT_EQ(addItem("a", 1), 0);
  EXPECT_EQ(table->get(77), err::RecordNotFound);
  // Operations that only report a value keep the previous code.
  EXPECT_EQ(table->records(), 1);
  EXPECT_EQ(fileOperation(op::QUERY_VIEW, *table).value, 0);
  // The code is still that of get(77), two reporting calls later; set, which does succeed as an
  // operation, clears it.
  EXPECT_EQ(errorCode(), err::RecordNotFound);
  EXPECT_EQ(table->set(), 0);
  EXPECT_EQ(errorCode(), 0);

  ASSERT_EQ(table->close(), 0);
  for (int operation : {op::SETfile, op::ADD, op::RECORDSfile, op::CLOSE, op::GETfileptr})
    EXPECT_EQ(fileOperation(operation, *table).error, err::FileNotOpen) << operation;
  EXPECT_EQ(table->bytes(), 0);

  ASSERT_EQ(table->open(openmode::ReadOnly | openmode::DenyNone), 0);
  EXPECT_EQ(addItem("b", 2), err::AccessDenied);
  // Reading is still allowed, and gives erase a current record, so its refusal is about access and
  // not a missing record.
  ASSERT_EQ(table->get(2), 0);
  EXPECT_EQ(table->erase(), err::AccessDenied);
  EXPECT_EQ(table->build(), err::ExclusiveAccessRequired);
}

} // namespace
} // namespace rl::test
