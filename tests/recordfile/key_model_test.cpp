// Key upkeep against a model: a long random run of adds, changes and deletes
// (in and out of transactions) must leave every key walking the records in
// the model's order, with counts equal to the model's.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <tuple>
#include <vector>

#include "recordfile/error_text.h"
#include "tests/recordfile/table_fixture.h"

namespace rl::test {
namespace {

// Applies the same random adds, changes and deletes to a table and to a map keyed by record
// number, then compares the table's walks and counts with those worked out from the map. The map
// also predicts when a code is already taken, and it is updated only after the table has accepted
// a change, so a refused one must leave both sides as they were. Comparison happens at intervals
// during the run and again after closing and reopening, when the table has to rely on what was
// stored. The fixed seed makes a failing run repeatable.
struct Row {
  std::string name; // lower case: the key folds case
  std::int32_t code;
  std::uint8_t flag;
};

class KeyModel : public ::testing::Test, public TableFixture {
protected:
  std::map<std::int32_t, Row> model; // by record number

  // A negative key walks in record order. The first nonzero result ends the loop, so a read error
  // shows up as a list that is too short.
  std::vector<std::int32_t> walk(int key) {
    std::vector<std::int32_t> recnos;
    EXPECT_EQ(key < 0 ? table->set() : table->setKey(key), 0);
    while (table->next() == 0)
      recnos.push_back(table->pointer());
    return recnos;
  }

  template <typename Less> std::vector<std::int32_t> expected(Less less, bool (*in)(const Row &)) {
    std::vector<std::int32_t> recnos;
    for (const auto &[recno, row] : model)
      if (in(row)) recnos.push_back(recno);
    // The list starts in record number order and the sort is stable, so rows with equal key values
    // stay in that order: equal names at records 3 and 8 must be walked as 3, 8.
    std::stable_sort(recnos.begin(), recnos.end(),
                     [&](std::int32_t a, std::int32_t b) { return less(model[a], model[b]); });
    return recnos;
  }

  void verify() {
    auto all = [](const Row &) { return true; };
    auto flagged = [](const Row &r) { return r.flag != 0; };
    // A comparison that is always false treats the rows as equal, which leaves them in record
    // number order.
    EXPECT_EQ(walk(-1), expected([](const Row &, const Row &) { return false; }, all));
    EXPECT_EQ(walk(kNameKey),
              expected([](const Row &a, const Row &b) { return a.name < b.name; }, all));
    EXPECT_EQ(walk(kCodeKey),
              expected([](const Row &a, const Row &b) { return a.code < b.code; }, all));
    // Rows with a zero flag are absent from this key, so both its walk and its count cover only
    // the flagged rows.
    EXPECT_EQ(walk(kFlagKey),
              expected([](const Row &a, const Row &b) { return a.flag < b.flag; }, flagged));
    EXPECT_EQ(table->records(), static_cast<std::int32_t>(model.size()));
    EXPECT_EQ(table->records(kCodeKey), static_cast<std::int32_t>(model.size()));
    EXPECT_EQ(table->records(kFlagKey),
              std::count_if(model.begin(), model.end(),
                            [](const auto &entry) { return entry.second.flag != 0; }));
  }
};

TEST_F(KeyModel, RandomChangesKeepEveryKeyInOrder) {
  createAndOpen();
  std::mt19937 random(20261220);
  const char *names[] = {"ash", "Birch", "cedar", "ASH", "elm", "Fir"};
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto codeTaken = [&](std::int32_t code) {
    return std::any_of(model.begin(), model.end(),
                       [&](const auto &entry) { return entry.second.code == code; });
  };
  // Pads to the field's 10 characters, as "ash" plus seven spaces. A name must not be longer than
  // 10, because the unsigned subtraction would wrap.
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s + std::string(10 - s.size(), ' ');
  };
  for (int step = 0; step < 4000; ++step) {
    const bool batch = step % 100 == 0;
    if (batch) {
      ASSERT_EQ(beginTransaction(*table), 0);
    }
    // An empty model forces an add, since picking a row from it would divide by zero. Otherwise 0
    // to 4 add, 5 to 7 change and 8 or 9 delete.
    const int action = model.empty() ? 0 : pick(10);
    const std::int32_t code = pick(3000) - 1500;
    const char *name = names[pick(6)];
    const auto flag = static_cast<std::uint8_t>(pick(3) == 0);
    if (action < 5) {
      const int e = addItem(name, code, flag);
      ASSERT_EQ(e, codeTaken(code) ? err::DuplicateKey : 0);
      if (!e) model[table->pointer()] = {lower(name), code, flag};
    } else {
      auto it = model.begin();
      std::advance(it, pick(static_cast<int>(model.size())));
      ASSERT_EQ(table->get(it->first), 0);
      if (action < 8) {
        fill(name, code, flag);
        // A row may keep its own code; only a code held by another row is a clash.
        const bool clash = codeTaken(code) && it->second.code != code;
        ASSERT_EQ(table->put(), clash ? err::DuplicateKey : 0);
        if (!clash) it->second = {lower(name), code, flag};
      } else {
        ASSERT_EQ(table->erase(), 0);
        model.erase(it);
      }
    }
    if (batch) {
      ASSERT_EQ(endTransaction(*table), 0);
    }
    if (step % 1000 == 999) verify();
  }
  ASSERT_EQ(table->close(), 0);
  ASSERT_EQ(table->open(), 0);
  verify();
}

} // namespace
} // namespace rl::test
