#include "platform/sorted_list.h"

#include "platform/decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>

#include <string>
#include <vector>

namespace rl {
namespace {

#pragma pack(push, 1)
struct Round {
  char COURSE[8];
  std::uint8_t SCORE;
  char DATE[5];
  std::int16_t POINTER;
};
#pragma pack(pop)

Round round(const char *course, int score, const char *date, int pointer) {
  Round r{};
  setText(r.COURSE, course);
  r.SCORE = static_cast<std::uint8_t>(score);
  setText(r.DATE, date);
  r.POINTER = static_cast<std::int16_t>(pointer);
  return r;
}

std::vector<int> pointers(const SortedList<Round> &list) {
  std::vector<int> out;
  for (std::size_t i = 1; i <= list.count(); ++i)
    out.push_back(list.at(i).POINTER);
  return out;
}

const auto byCourse = orderBy(&Round::COURSE, &Round::SCORE, &Round::DATE);
const auto byScore = orderBy(&Round::SCORE, &Round::COURSE, &Round::DATE);
const auto byDate = orderBy(&Round::DATE, &Round::COURSE, &Round::SCORE);

SortedList<Round> sample() {
  SortedList<Round> list(byCourse);
  list.add(round("Pine", 85, "80001", 1));
  list.add(round("Oak", 100, "79990", 2));
  list.add(round("pine", 72, "", 3));
  list.add(round("Pine", 85, "79000", 4));
  list.add(round("Oak", 92, "80500", 5));
  return list;
}

TEST(SortedList, AddKeepsKeyOrderWithTextsInCharacterCodeOrder) {
  // "Oak" < "Pine" < "pine": upper case before lower case.
  EXPECT_EQ(pointers(sample()), (std::vector<int>{5, 2, 4, 1, 3}));
}

TEST(SortedList, EqualKeysKeepArrivalOrder) {
  SortedList<Round> list(orderBy(&Round::COURSE));
  for (int i = 1; i <= 5; ++i)
    list.add(round(i % 2 ? "Oak" : "Elm", 0, "", i));
  EXPECT_EQ(pointers(list), (std::vector<int>{2, 4, 1, 3, 5}));
}

TEST(SortedList, ResortIsStableAndBecomesTheListsKey) {
  SortedList<Round> list = sample();
  list.sort(byScore);
  EXPECT_EQ(pointers(list), (std::vector<int>{3, 4, 1, 5, 2})); // equal 85s by date text
  list.sort(byDate);
  EXPECT_EQ(pointers(list), (std::vector<int>{3, 4, 2, 1, 5})); // blank date first
  list.add(round("Elm", 80, "80000", 6));
  EXPECT_EQ(pointers(list), (std::vector<int>{3, 4, 2, 6, 1, 5}));
}

TEST(SortedList, PositionsAreOneBasedAndCheckedEverywhere) {
  SortedList<Round> list = sample();
  Round r{};
  EXPECT_EQ(list.get(0, r), kEntryNotFound);
  EXPECT_EQ(list.get(6, r), kEntryNotFound);
  EXPECT_EQ(list.put(6, r), kEntryNotFound);
  EXPECT_EQ(list.remove(0), kEntryNotFound);
  EXPECT_EQ(list.count(), 5u);

  ASSERT_EQ(list.get(1, r), 0);
  EXPECT_EQ(r.POINTER, 5);
  r.POINTER = 50;
  ASSERT_EQ(list.put(1, r), 0);
  ASSERT_EQ(list.remove(2), 0);
  EXPECT_EQ(pointers(list), (std::vector<int>{50, 4, 1, 3}));
  list.add(round("Pine", 90, "", 7));    // reuses the deleted entry's slot
  list.append(round("Aspen", 1, "", 9)); // outside the order
  EXPECT_EQ(pointers(list), (std::vector<int>{50, 4, 1, 7, 3, 9}));
  EXPECT_EQ(list.find([](const Round &e) { return e.POINTER == 7; }), 4u);
  EXPECT_EQ(list.find([](const Round &e) { return e.POINTER == 8; }), 0u);

  list.free();
  EXPECT_EQ(list.count(), 0u);
  EXPECT_EQ(list.get(1, r), kEntryNotFound);
}

// A key of texts and whole numbers sorts through rows of its fields; the
// result must be the comparison's own stable sort, for texts with bytes
// above 127, blanks and characters below the blank, negative numbers, many
// equal keys, and a list with removed entries.
TEST(SortedList, SortThroughRowsEqualsTheComparisonsStableSort) {
  struct Entry {
    char NAME[11];
    std::int16_t LEVEL;
    std::uint8_t BYTE;
    std::int32_t ID;
  };
  std::mt19937 random(17);
  const char letters[] = {' ', 'A', 'a', '\x01', '\xE9', '\x7F', 'z'};
  SortedList<Entry> rows(orderBy(&Entry::ID)), plain;
  for (int i = 0; i < 3000; ++i) {
    Entry e{};
    for (char &c : e.NAME)
      c = letters[random() % (i % 2 ? 2 : std::size(letters))];
    e.LEVEL = static_cast<std::int16_t>(static_cast<int>(random() % 7) - 3) * 10000;
    e.BYTE = static_cast<std::uint8_t>(random() % 3 * 120);
    e.ID = i;
    rows.append(e);
    plain.append(e);
  }
  for (std::size_t p = 1; p < 2000; p += 7) {
    rows.remove(p);
    plain.remove(p);
  }
  const auto sameOrder = [&](const Ordering<Entry> &key) {
    rows.sort(key);
    plain.sort([&](const Entry &a, const Entry &b) { return key(a, b); });
    ASSERT_EQ(rows.count(), plain.count());
    for (std::size_t p = 1; p <= rows.count(); ++p)
      ASSERT_EQ(rows.at(p).ID, plain.at(p).ID) << "at position " << p;
  };
  sameOrder(orderBy(&Entry::NAME, &Entry::LEVEL));
  sameOrder(orderBy(&Entry::LEVEL, &Entry::BYTE));
  sameOrder(orderBy(&Entry::BYTE, &Entry::NAME, &Entry::LEVEL, &Entry::ID));
  sameOrder(orderBy(&Entry::BYTE)); // equal keys keep the order the sorts before left
}

TEST(SortedList, OrdersDecimalFieldsByValue) {
  struct Course {
    PackedDecimal<3, 1> RATING;
    int ID;
  };
  SortedList<Course> list(orderBy(&Course::RATING));
  const char *ratings[] = {"7.5", "-7.5", "70", "-0.5", "69.9"};
  for (int i = 0; i < 5; ++i) {
    Course c{};
    c.RATING = Decimal(ratings[i]);
    c.ID = i;
    list.add(c);
  }
  std::vector<int> ids;
  for (std::size_t i = 1; i <= list.count(); ++i)
    ids.push_back(list.at(i).ID);
  EXPECT_EQ(ids, (std::vector<int>{1, 3, 0, 4, 2}));
}

struct Numbered {
  char COURSE[4];
  std::int32_t ID;     // unique, to compare orders
  std::int32_t NUMBER; // often shared
};

} // namespace

template <> struct EntryNumber<Numbered> { static constexpr auto field = &Numbered::NUMBER; };

namespace {

// Random adds, appends in and out of order, overwrites, removals by position
// and by number, re-sorts and clears, each checked against a plain vector
// that is stably sorted whenever the list is: the shortcut of a list known
// to be in order must never skip a sort that would move an entry, and the
// numbers kept beside the slots must find exactly the entries a scan finds.
TEST(SortedList, NumbersAndTheKnownOrderFollowEveryChange) {
  std::mt19937 random(5);
  const auto key = orderBy(&Numbered::COURSE);
  SortedList<Numbered> list(key);
  std::vector<Numbered> model;
  const auto before = [&](const Numbered &a, const Numbered &b) { return key(a, b) < 0; };
  int nextId = 0;
  const auto make = [&] {
    Numbered e{};
    setText(e.COURSE, std::string(1, static_cast<char>('A' + random() % 4)));
    e.ID = nextId++;
    e.NUMBER = static_cast<std::int32_t>(random() % 12);
    return e;
  };
  for (int step = 0; step < 4000; ++step) {
    const std::size_t count = model.size();
    const std::size_t position = count == 0 ? 1 : 1 + random() % count;
    switch (random() % 9) {
    case 0:
    case 1: {
      const Numbered e = make();
      list.add(e);
      model.insert(std::upper_bound(model.begin(), model.end(), e, before), e);
      break;
    }
    case 2: {
      const Numbered e = make();
      list.append(e);
      model.push_back(e);
      break;
    }
    case 3:
      if (count == 0) break;
      model[position - 1] = make();
      ASSERT_EQ(list.put(position, model[position - 1]), 0);
      break;
    case 4:
      if (count == 0) break;
      ASSERT_EQ(list.remove(position), 0);
      model.erase(model.begin() + static_cast<std::ptrdiff_t>(position - 1));
      break;
    case 5: {
      const auto number = static_cast<std::int32_t>(random() % 12);
      list.removeNumber(number);
      std::erase_if(model, [&](const Numbered &e) { return e.NUMBER == number; });
      break;
    }
    case 6:
    case 7:
      list.sort();
      std::stable_sort(model.begin(), model.end(), before);
      break;
    default:
      if (random() % 20 == 0) {
        list.free();
        model.clear();
      }
    }
    ASSERT_EQ(list.count(), model.size()) << "step " << step;
    for (std::size_t p = 1; p <= model.size(); ++p)
      ASSERT_EQ(list.at(p).ID, model[p - 1].ID) << "step " << step << " position " << p;
    for (std::int32_t number = -1; number <= 12; ++number) {
      const auto at = std::find_if(model.begin(), model.end(),
                                   [&](const Numbered &e) { return e.NUMBER == number; });
      const std::size_t expected =
          at == model.end() ? 0 : static_cast<std::size_t>(at - model.begin()) + 1;
      ASSERT_EQ(list.positionOf(number), expected) << "step " << step << " number " << number;
    }
  }
}

} // namespace
} // namespace rl
