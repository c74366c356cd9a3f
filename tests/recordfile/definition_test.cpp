// Definition streams: read back what was written, the differences that make
// an open fail and those it accepts, chunking and the declaration limits.
#include <gtest/gtest.h>

#include <functional>

#include "recordfile/definition.h"
#include "recordfile/error_text.h"

namespace rl {
namespace {

// Writes a small table declaration to a definition stream, reads it back and compares the stored
// copy with declarations that differ from it in one point. Matching looks at the record layout and
// not at names or display details, which the two lists of changes pin down from both sides. Those
// changes, like the ones in the limits test, are applied to a fresh sample, so they never add up.
// They address fields and key components by position, so reordering the sample changes what they
// test.
TableDeclaration sample() {
  TableDeclaration t;
  t.recordSize = 16;
  FieldDeclaration name;
  name.type = FieldType::String;
  name.label = "T:NAME";
  name.size = name.stringLength = 10;
  name.picture = "@s10";
  FieldDeclaration amount;
  amount.type = FieldType::Decimal;
  // NAME takes 10 bytes, so AMOUNT starts at 10; its 3 bytes put CODE at 13, which ends at 15,
  // inside the 16-byte record.
  amount.offset = 10;
  amount.label = "T:AMOUNT";
  amount.size = 3;
  amount.decimalPlaces = 1;
  amount.decimalBytes = 3;
  FieldDeclaration code;
  code.type = FieldType::Short;
  code.offset = 13;
  code.label = "T:CODE";
  // The external name takes the place of the label in the stream: this field is read back as
  // "Code", not "T:CODE".
  code.externalName = "Code";
  code.size = 2;
  FieldDeclaration over;
  over.type = FieldType::Byte;
  // Shares byte 13 with CODE and is therefore flagged as an overlay; the limits test relies on
  // that flag.
  over.offset = 13;
  over.label = "T:LOW";
  over.size = 1;
  over.overlay = true;
  t.fields = {name, amount, code, over};
  KeyDeclaration key;
  key.label = "T:NAMEKEY";
  key.flags = KeyFlag::Duplicates | KeyFlag::CaseInsensitive;
  // Pairs of field index and descending flag: NAME ascending, then CODE descending.
  key.components = {{0, false}, {2, true}};
  t.keys = {key};
  return t;
}

TEST(Definition, ReadsBackWhatWasWritten) {
  const TableDeclaration t = sample();
  const std::string stream = writeDefinition(t);
  const auto stored = readDefinition(stream);
  ASSERT_TRUE(stored);
  EXPECT_TRUE(definitionMatches(*stored, t));
  EXPECT_EQ(stored->table.fields[0].picture, "@s10");
  EXPECT_EQ(stored->table.fields[1].decimalPlaces, 1);
  EXPECT_EQ(stored->table.fields[2].label, "Code");
  EXPECT_TRUE(stored->table.fields[3].overlay);
  EXPECT_FALSE(stored->table.keys[0].externalName);
  EXPECT_TRUE(stored->table.keys[0].components[1].descending);
  // A key without an external name writes 00 01 where the name would be.
  const std::string keyStart = std::string("\x00\x01T:NAMEKEY\x00", 12);
  // The explicit length of 12 counts the two leading bytes, the nine characters of the label and
  // the closing zero. Without it the string would end at its first zero byte, and searching for an
  // empty string succeeds in any stream.
  EXPECT_NE(stream.find(keyStart), std::string::npos);
  // A stream cut short is not a definition.
  EXPECT_FALSE(readDefinition(stream.substr(0, stream.size() - 1)));
}

TEST(Definition, LayoutDifferencesFailOthersAreAccepted) {
  using Change = std::function<void(TableDeclaration &)>;
  // Short to UShort keeps the size at 2 and must still be refused, so the type is compared in its
  // own right and not just through the bytes it occupies.
  const std::pair<const char *, Change> refused[] = {
      {"record size", [](TableDeclaration &t) { t.recordSize = 17; }},
      {"field count", [](TableDeclaration &t) { t.fields.pop_back(); }},
      {"type", [](TableDeclaration &t) { t.fields[2].type = FieldType::UShort; }},
      {"offset", [](TableDeclaration &t) { t.fields[1].offset = 11; }},
      {"elements", [](TableDeclaration &t) { t.fields[2].elements = 2; }},
      {"size", [](TableDeclaration &t) { t.fields[0].size = 9; }},
      {"overlay", [](TableDeclaration &t) { t.fields[3].overlay = false; }},
      {"key flags", [](TableDeclaration &t) { t.keys[0].flags |= KeyFlag::Optional; }},
      {"components", [](TableDeclaration &t) { t.keys[0].components.pop_back(); }},
      {"component field", [](TableDeclaration &t) { t.keys[0].components[1].field = 1; }},
      {"direction", [](TableDeclaration &t) { t.keys[0].components[1].descending = false; }},
      {"key count", [](TableDeclaration &t) { t.keys.clear(); }},
  };
  // Key flags are compared only in part: adding Primary is accepted here, while adding Optional is
  // refused above.
  const std::pair<const char *, Change> accepted[] = {
      {"label", [](TableDeclaration &t) { t.fields[0].label = "T:OTHER"; }},
      {"picture", [](TableDeclaration &t) { t.fields[0].picture = "@s4"; }},
      {"places", [](TableDeclaration &t) { t.fields[1].decimalPlaces = 2; }},
      {"decimal bytes", [](TableDeclaration &t) { t.fields[1].decimalBytes = 2; }},
      {"string length", [](TableDeclaration &t) { t.fields[0].stringLength = 4; }},
      {"key name", [](TableDeclaration &t) { t.keys[0].label = "T:K"; }},
      {"primary", [](TableDeclaration &t) { t.keys[0].flags |= KeyFlag::Primary; }},
  };
  const auto stored = readDefinition(writeDefinition(sample()));
  ASSERT_TRUE(stored);
  for (const auto &[what, change] : refused) {
    TableDeclaration t = sample();
    change(t);
    EXPECT_FALSE(definitionMatches(*stored, t)) << what;
  }
  for (const auto &[what, change] : accepted) {
    TableDeclaration t = sample();
    change(t);
    EXPECT_TRUE(definitionMatches(*stored, t)) << what;
  }
}

TEST(Definition, ChunksOf512Bytes) {
  EXPECT_EQ(definitionChunks(std::string(512, 'x')).size(), 1u);
  // One byte over the limit starts a second chunk, which holds just the remainder and is not
  // padded.
  const auto two = definitionChunks(std::string(513, 'x'));
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].size(), 512u);
  EXPECT_EQ(two[1].size(), 1u);
}

TEST(Definition, Limits) {
  using Change = std::function<void(TableDeclaration &)>;
  // Pairs of expected error and change, with zero for an accepted declaration. Limits are tested
  // on both sides: 15000 bytes and 240 keys pass, 15001 and 241 give 47.
  const std::pair<int, Change> cases[] = {
      {0, [](TableDeclaration &) {}},
      {47, [](TableDeclaration &t) { t.recordSize = 15001; }},
      {0, [](TableDeclaration &t) { t.recordSize = 15000; }},
      {47, [](TableDeclaration &t) { t.keys.resize(241, t.keys[0]); }},
      {0, [](TableDeclaration &t) { t.keys.resize(240, t.keys[0]); }},
      {47,
       [](TableDeclaration &t) {
         t.memos.push_back({std::nullopt, "T:M", 64001, false, false});
       }},
      {75, [](TableDeclaration &t) { t.fields[2].elements = 2; }},
      {79, [](TableDeclaration &t) { t.fields[1].type = FieldType::PDecimal; }},
      {0, [](TableDeclaration &t) { t.fields[3].type = FieldType::PDecimal; }}, // an overlay
  };
  for (const auto &[expected, change] : cases) {
    TableDeclaration t = sample();
    change(t);
    EXPECT_EQ(checkDeclarationLimits(t), expected);
  }
}

} // namespace
} // namespace rl
