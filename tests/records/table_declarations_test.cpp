// The table declarations against the stored layouts: field lists, offsets,
// types, keys, and the cleared record they define.
#include "records/table_declarations.h"

#include <gtest/gtest.h>

#include <cstring>

namespace rl {
namespace {

// Pins the table declarations to the stored byte layout, so that a field moved, resized or
// retyped, or a key altered, fails here. expectFields checks chosen fields against literal
// offsets, and expectContiguous walks the whole list for gaps and overlaps, which also covers the
// fields between the chosen ones. The round and course tables are checked against literals, while
// the change table is compared with the round table field by field. The last test checks the
// values a cleared record starts with.
struct ExpectedField {
  std::size_t index;
  const char *label;
  FieldType type;
  std::uint16_t offset;
  std::uint16_t size;
};

// The index counts every declared field from 0, groups and their members included. Arrays are
// declared as one field per element, hence elements is 1 even for STROKES1 to STROKES18. A failed
// ASSERT leaves only this helper, and the calling test goes on.
void expectFields(const TableDeclaration &table, std::initializer_list<ExpectedField> expected) {
  for (const ExpectedField &e : expected) {
    SCOPED_TRACE(e.label);
    ASSERT_LT(e.index, table.fields.size());
    const FieldDeclaration &f = table.fields[e.index];
    EXPECT_EQ(f.label, e.label);
    EXPECT_EQ(f.type, e.type);
    EXPECT_EQ(f.offset, e.offset);
    EXPECT_EQ(f.size, e.size);
    EXPECT_EQ(f.elements, 1);
    EXPECT_FALSE(f.overlay);
    EXPECT_FALSE(f.externalName.has_value());
  }
}

// Every field starts where the one before it ended, except the members of a
// group, which start inside it; the last one ends at the record size.
void expectContiguous(const TableDeclaration &table) {
  std::size_t end = 0;
  // Zero until a group is met, so no earlier field passes for a member. CREATED at 1588 with 8
  // bytes sets it to 1596: CREATEDDATE at 1588 and CREATEDTIME at 1592 lie inside, and the next
  // field must start at 1596.
  std::size_t groupEnd = 0;
  for (const FieldDeclaration &f : table.fields) {
    SCOPED_TRACE(f.label);
    if (f.offset < groupEnd) {
      EXPECT_LE(f.offset + f.size, groupEnd);
      // Members leave end alone. Counting CREATEDDATE would pull it back from 1596 to 1592, and
      // the field after the group would then seem to leave a gap.
      continue;
    }
    EXPECT_EQ(f.offset, end);
    end = f.offset + f.size;
    if (f.type == FieldType::Group) groupEnd = end;
  }
  EXPECT_EQ(end, table.recordSize);
}

TEST(TableDeclarations, RoundLedgerFieldsMatchTheStoredLayout) {
  const TableDeclaration &t = roundLedgerDeclaration();
  EXPECT_EQ(t.prefix, "RLG");
  EXPECT_EQ(t.recordSize, 1754);
  EXPECT_EQ(t.fields.size(), 206u);
  EXPECT_TRUE(t.memos.empty());
  EXPECT_TRUE(t.createAttribute);
  expectContiguous(t);
  expectFields(t, {
                      {0, "RLG:DELETED", FieldType::Byte, 0, 1},
                      {1, "RLG:GRAPHICFILE1", FieldType::String, 1, 180},
                      {4, "RLG:NUMBER", FieldType::Long, 541, 4},
                      {6, "RLG:PARHOLES", FieldType::Short, 546, 2},
                      {9, "RLG:STROKES1", FieldType::Short, 582, 2},
                      {26, "RLG:STROKES18", FieldType::Short, 616, 2},
                      {27, "RLG:GREEN1", FieldType::Byte, 618, 1},
                      {99, "RLG:PUTTS1", FieldType::Short, 690, 2},
                      {116, "RLG:PUTTS18", FieldType::Short, 724, 2},
                      {153, "RLG:FAIRWAY1", FieldType::Byte, 780, 1},
                      {171, "RLG:CUST1", FieldType::String, 798, 40},
                      {188, "RLG:CUST18", FieldType::String, 1478, 40},
                      {189, "RLG:COURSE", FieldType::String, 1518, 40},
                      {191, "RLG:COURSERATING", FieldType::Decimal, 1578, 2},
                      {193, "RLG:PUTTS", FieldType::Byte, 1581, 1},
                      {195, "RLG:HANDICAP", FieldType::Decimal, 1583, 3},
                      {197, "RLG:CREATED", FieldType::Group, 1588, 8},
                      {198, "RLG:CREATEDDATE", FieldType::Long, 1588, 4},
                      {199, "RLG:CREATEDTIME", FieldType::Long, 1592, 4},
                      {202, "RLG:CHANGEDTIME", FieldType::Long, 1600, 4},
                      {205, "RLG:DATEKEY", FieldType::String, 1704, 50},
                  });
  EXPECT_EQ(t.fields[191].decimalPlaces, 1);
  EXPECT_EQ(t.fields[195].decimalBytes, 3);
  EXPECT_EQ(t.fields[188].stringLength, 40);
  // Ties the declaration to the C++ struct as well as to literal numbers: the table works on a
  // RoundRecord as its buffer, so both must place a field at the same byte.
  EXPECT_EQ(t.fields[t.fieldIndex("RLG:SCORE")].offset, offsetof(RoundRecord, SCORE));
  EXPECT_EQ(t.fields[t.fieldIndex("RLG:DRIVE3")].offset,
            offsetof(RoundRecord, DRIVE) + hole(3) * sizeof(std::int16_t));
}

TEST(TableDeclarations, RoundLedgerKeysInDeclarationOrder) {
  const TableDeclaration &t = roundLedgerDeclaration();
  using namespace KeyFlag;
  constexpr std::uint8_t kShortcut = Duplicates | Optional | CaseInsensitive;
  struct ExpectedKey {
    const char *label;
    std::uint8_t flags;
    std::vector<const char *> fields;
  };
  // The order matters, since keys are also reached by position. A label does not always name its
  // field: RLG:DATEKEYKEY is built on RLG:DATE, not on RLG:DATEKEY.
  const std::vector<ExpectedKey> expected = {
      {"RLG:CREATEDKEY", Duplicates, {"RLG:CREATEDDATE", "RLG:CREATEDTIME", "RLG:DELETED"}},
      {"RLG:DELETEKEY", kShortcut, {"RLG:DELETED"}},
      {"RLG:COURSEKEYKEY", kShortcut, {"RLG:COURSEKEY"}},
      {"RLG:SCOREKEYKEY", kShortcut, {"RLG:SCOREKEY"}},
      {"RLG:DATEKEYKEY", kShortcut, {"RLG:DATE"}},
      {"RLG:SLOPEKEY", kShortcut, {"RLG:SLOPE"}},
      {"RLG:COURSESHORTKEY", kShortcut, {"RLG:COURSE"}},
      {"RLG:SCORESHORTKEY", kShortcut, {"RLG:SCORE"}},
      {"RLG:COARSERATINGKEY", kShortcut, {"RLG:COURSERATING"}},
      {"RLG:PUTTSKEY", kShortcut, {"RLG:PUTTS"}},
      {"RLG:MONEYKEY", kShortcut, {"RLG:MONEY"}},
  };
  ASSERT_EQ(t.keys.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(expected[k].label);
    const KeyDeclaration &key = t.keys[k];
    EXPECT_EQ(key.label, expected[k].label);
    EXPECT_FALSE(key.externalName.has_value());
    EXPECT_EQ(key.flags, expected[k].flags);
    ASSERT_EQ(key.components.size(), expected[k].fields.size());
    for (std::size_t c = 0; c < key.components.size(); ++c) {
      EXPECT_EQ(t.fields[key.components[c].field].label, expected[k].fields[c]);
      EXPECT_FALSE(key.components[c].descending);
    }
  }
  // These constants are positions in the key list, 1 and 6 here, so inserting or moving a key
  // before them means changing them too.
  EXPECT_EQ(t.keys[kDeleteKey].label, "RLG:DELETEKEY");
  EXPECT_EQ(t.keys[kCourseShortKey].label, "RLG:COURSESHORTKEY");
  // The single putts total, not the first hole's putts.
  EXPECT_EQ(t.keys[9].components[0].field, 193);
}

// Nine single fields come first, then 18 hole lengths and 18 HAND bytes, 45 in all. The bytes add
// up the same way: 174 + 36 = 210, and 210 + 18 = 228.
TEST(TableDeclarations, CourseFieldsAndKey) {
  const TableDeclaration &t = courseDeclaration();
  EXPECT_EQ(t.name, "CourseFl");
  EXPECT_EQ(t.recordSize, 228);
  EXPECT_EQ(t.fields.size(), 45u);
  expectContiguous(t);
  expectFields(t, {
                      {0, "COU:COURSENAME", FieldType::String, 0, 80},
                      {1, "COU:NUMBER", FieldType::Long, 80, 4},
                      {3, "COU:SLOPE", FieldType::Decimal, 85, 2},
                      {4, "COU:LENGTH", FieldType::Decimal, 87, 3},
                      {6, "COU:RATING", FieldType::Decimal, 92, 2},
                      {8, "COU:CUSTOM", FieldType::String, 124, 50},
                      {9, "COU:LENGTH1", FieldType::Short, 174, 2},
                      {26, "COU:LENGTH18", FieldType::Short, 208, 2},
                      {27, "COU:HAND1", FieldType::Byte, 210, 1},
                      {44, "COU:HAND18", FieldType::Byte, 227, 1},
                  });
  EXPECT_EQ(t.fields[0].stringLength, 80);
  EXPECT_EQ(t.fields[4].decimalPlaces, 0);
  ASSERT_EQ(t.keys.size(), 1u);
  EXPECT_EQ(t.keys[0].label, "COU:KEYCOURSENAME");
  // Unlike the shortcut keys of the round table, this key is not Optional.
  EXPECT_EQ(t.keys[0].flags, KeyFlag::Duplicates | KeyFlag::CaseInsensitive);
  ASSERT_EQ(t.keys[0].components.size(), 1u);
  EXPECT_EQ(t.keys[0].components[0].field, 0);
}

TEST(TableDeclarations, ChangeIsTheRoundLayoutWithoutNumber) {
  const TableDeclaration &change = changeDeclaration();
  const TableDeclaration &round = roundLedgerDeclaration();
  EXPECT_EQ(change.recordSize, 1750);
  ASSERT_EQ(change.fields.size(), round.fields.size() - 1);
  EXPECT_TRUE(change.keys.empty());
  expectContiguous(change);
  for (std::size_t i = 0; i < change.fields.size(); ++i) {
    // NUMBER is field 4 of the round and takes 4 bytes. From there on a change field pairs with
    // the round field one further along and 4 bytes later: change field 4 at 541 matches round
    // field 5 at 545. Dropping four characters removes the table prefix and its colon.
    const FieldDeclaration &twin = round.fields[i < 4 ? i : i + 1];
    EXPECT_EQ(change.fields[i].label.substr(4), twin.label.substr(4));
    EXPECT_EQ(change.fields[i].offset + (i < 4 ? 0 : 4), twin.offset);
  }
}

TEST(TableDeclarations, ClearedRecordHasBlankTextsAndZeroNumbers) {
  RoundRecord round;
  // Fills the record with a byte that is neither blank nor zero, so a field that clearRecord
  // missed cannot pass by chance.
  std::memset(&round, 0x5A, sizeof round);
  clearRecord(round);
  EXPECT_TRUE(isBlank(round.GRAPHICFILE3));
  // The last element of an array is the one to check, as it shows a clearing that stops early.
  EXPECT_TRUE(isBlank(round.CUST[17]));
  EXPECT_TRUE(isBlank(round.DATEKEY));
  EXPECT_EQ(round.NUMBER, 0);
  EXPECT_EQ(round.STROKES[hole(18)], 0);
  EXPECT_TRUE(round.HANDICAP.value().isZero());
  EXPECT_EQ(round.CHANGED.TIME, 0);

  CourseRecord course;
  std::memset(&course, 0x5A, sizeof course);
  clearRecord(course);
  EXPECT_TRUE(isBlank(course.COURSENAME));
  EXPECT_TRUE(isBlank(course.CUSTOM));
  EXPECT_EQ(course.HAND[hole(18)], 0);
  EXPECT_TRUE(course.LENGTH.value().isZero());
}

} // namespace
} // namespace rl
