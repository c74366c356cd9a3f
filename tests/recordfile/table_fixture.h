/*
 * Ties one packed Item buffer, an in-memory file system and a Table together, so that a test fills
 * the buffer and then calls the table on it. The table works on the buffer by address: add takes
 * what fill left there, and reading a record overwrites it. The declaration repeats the struct's
 * layout by hand, so struct, field offsets and key numbers must change together.
 */
#pragma once
// A small table for the record operation tests: a case-insensitive text key
// with duplicates, a unique number key and an optional flag key, on an
// in-memory file system.
#include <cstring>
#include <memory>

#include "recordfile/declaration.h"
#include "recordfile/table.h"
#include "tests/support/fault_file_system.h"

namespace rl::test {

#pragma pack(push, 1)
// Packed, CODE sits at 10 and FLAG at 14, 15 bytes in all; with usual alignment CODE would move to
// 12 and miss its declared offset.
struct Item {
  char NAME[10];
  std::int32_t CODE;
  std::uint8_t FLAG;
};
#pragma pack(pop)

inline TableDeclaration itemDeclaration() {
  TableDeclaration t;
  t.name = "items";
  t.prefix = "ITM";
  t.recordSize = sizeof(Item);
  t.createAttribute = true;
  FieldDeclaration name;
  name.type = FieldType::String;
  name.label = "ITM:NAME";
  name.size = name.stringLength = 10;
  FieldDeclaration code;
  code.type = FieldType::Long;
  code.offset = 10;
  code.label = "ITM:CODE";
  code.size = 4;
  FieldDeclaration flag;
  flag.type = FieldType::Byte;
  flag.offset = 14;
  flag.label = "ITM:FLAG";
  flag.size = 1;
  t.fields = {name, code, flag};
  // The number in each key part is a position in t.fields, and the key's own position in t.keys is
  // its kNameKey, kCodeKey or kFlagKey.
  KeyDeclaration byName{
      std::nullopt, "ITM:NAMEKEY", KeyFlag::Duplicates | KeyFlag::CaseInsensitive, {{0, false}}};
  KeyDeclaration byCode{std::nullopt, "ITM:CODEKEY", 0, {{1, false}}};
  KeyDeclaration byFlag{
      std::nullopt, "ITM:FLAGKEY", KeyFlag::Duplicates | KeyFlag::Optional, {{2, false}}};
  t.keys = {byName, byCode, byFlag};
  return t;
}

inline constexpr int kNameKey = 0;
inline constexpr int kCodeKey = 1;
inline constexpr int kFlagKey = 2;

struct TableFixture {
  FaultFileSystem fs;
  TableDeclaration declaration = itemDeclaration();
  Item item{};
  std::unique_ptr<Table> table = std::make_unique<Table>(declaration, &item, fs);

  void fill(const char *name, std::int32_t code, std::uint8_t flag = 0) {
    // Blanks go in first because the copy adds no terminator: "odd" becomes "odd" and seven
    // blanks, and a name over ten bytes is cut.
    std::memset(item.NAME, ' ', sizeof item.NAME);
    std::memcpy(item.NAME, name, std::min(std::strlen(name), sizeof item.NAME));
    item.CODE = code;
    item.FLAG = flag;
  }
  int addItem(const char *name, std::int32_t code, std::uint8_t flag = 0) {
    fill(name, code, flag);
    return table->add();
  }
  std::string name() const { return std::string(item.NAME, sizeof item.NAME); }
  // Creates and opens the table with the program's open mode.
  void createAndOpen() {
    ASSERT_EQ(table->create(), 0);
    ASSERT_EQ(table->open(), 0);
  }
};

} // namespace rl::test
