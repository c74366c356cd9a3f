#pragma once
// The report tests' files: the shared writers (tests/support) in a scratch
// folder per test, rounds of a given score, and the record numbers a file
// holds.
#include "../support/scratch_folder.h"
#include "../support/test_files.h"

namespace rl::test {

// A round of this score on the course (fours, the difference on hole 1).
inline RoundRecord roundScored(const TestCourse &c, int score, int day = 0, int money = 0) {
  return roundOn(c, strokesFor(score), day, money);
}

// The record numbers of a file in record-number order, the placeholder's first.
template <class Record>
std::vector<std::int32_t> recordNumbers(const TableDeclaration &declaration,
                                        const std::string &name) {
  Record buffer;
  Table table(declaration, &buffer);
  table.setName(name);
  std::vector<std::int32_t> numbers;
  if (table.open() != 0) return numbers;
  table.set();
  while (table.next() == 0)
    numbers.push_back(table.pointer());
  table.close();
  return numbers;
}

class ReportFilesTest : public ::testing::Test {
protected:
  ScratchFolder folder;
};

} // namespace rl::test
