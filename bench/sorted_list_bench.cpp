// Filling a sorted list with 30,000 round entries in key order, then
// re-sorting it by the other two orders, as a load and the order buttons do
// for a large player file. Target: each step well under a second.
#include "platform/sorted_list.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace {

struct RoundEntry { // the size of a round list entry
  char COURSE[40];
  std::uint8_t SCORE;
  char DATE[20];
  std::int16_t POINTER;
  char SORTKEY[80], COURSEKEY[80], SCOREKEY[80], DATEKEY[80];
  std::int16_t PUTTS;
  std::int32_t MONEY;
  std::uint8_t KEYTYPE;
  std::int32_t NUMBER;
};

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

} // namespace

int main() {
  using rl::orderBy;
  constexpr int kEntries = 30000;
  constexpr double kTargetMs = 1000;
  std::mt19937 random(1801);
  std::uniform_int_distribution<int> course(1, 200), score(60, 130), day(70000, 82000);

  rl::SortedList<RoundEntry> list(
      orderBy(&RoundEntry::COURSE, &RoundEntry::SCORE, &RoundEntry::DATE));
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kEntries; ++i) {
    RoundEntry e{};
    rl::setText(e.COURSE, "Course " + std::to_string(course(random)));
    e.SCORE = static_cast<std::uint8_t>(score(random));
    rl::setText(e.DATE, std::to_string(day(random)));
    e.POINTER = static_cast<std::int16_t>(i);
    list.add(e);
  }
  const double load = millisecondsSince(start);

  start = std::chrono::steady_clock::now();
  list.sort(orderBy(&RoundEntry::SCORE, &RoundEntry::COURSE, &RoundEntry::DATE));
  list.sort(orderBy(&RoundEntry::DATE, &RoundEntry::COURSE, &RoundEntry::SCORE));
  const double resort = millisecondsSince(start);

  start = std::chrono::steady_clock::now();
  for (int i = 0; i < 1000; ++i)
    list.remove(list.count() / 2);
  const double removal = millisecondsSince(start);

  std::printf("add %d in order: %.1f ms\ntwo re-sorts: %.1f ms\n1000 removals: %.1f ms\n", kEntries,
              load, resort, removal);
  return load < kTargetMs && resort < kTargetMs && removal < kTargetMs ? 0 : 1;
}
