// The course table's stored definition begins with exactly the bytes other
// programs expect, and both tables' definitions read back as they were written.
#include <gtest/gtest.h>

#include "recordfile/definition.h"
#include "records/table_declarations.h"

namespace rl {
namespace {

TEST(CourseDefinition, StreamBytes) {
  const std::string stream = writeDefinition(courseDeclaration());
  const std::string header("\x01\x00\xE4\x00\x2D\x00\x00\x00\x01\x00", 10);
  const std::string firstField =
      std::string("\x12\x00\x00", 3) + "COU:COURSENAME" +
      std::string("\x00\x01\x00\x50\x00\x00\x00\x00\x00\x50\x00\x00\x00", 13);
  const std::string key = std::string("\x00\x01", 2) + "COU:KEYCOURSENAME" +
                          std::string("\x00\x05\x01\x00\x00\x00\x00\x00", 8);
  EXPECT_EQ(stream.substr(0, header.size() + firstField.size()), header + firstField);
  ASSERT_GE(stream.size(), key.size());
  EXPECT_EQ(stream.substr(stream.size() - key.size()), key);
}

TEST(CourseDefinition, BothTablesReadBack) {
  for (const TableDeclaration *t : {&courseDeclaration(), &roundLedgerDeclaration()}) {
    const auto stored = readDefinition(writeDefinition(*t));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(definitionMatches(*stored, *t));
    EXPECT_EQ(checkDeclarationLimits(*t), 0);
  }
}

} // namespace
} // namespace rl
