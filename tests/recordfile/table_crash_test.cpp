// Record operations are all-or-nothing across a power loss: a lone ADD or
// PUT, and a transaction of several changes, leave after a restart either
// the table before them or the table after them, with every key holding
// exactly the records it should, in order, and the counts agreeing.
#include <gtest/gtest.h>

#include "recordfile/file_check.h"
#include "table_fixture.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace rl::test {
namespace {

constexpr char kPath[] = "/data/items.TPS";

using Row = std::tuple<std::string, std::int32_t, std::uint8_t>;
using Rows = std::map<std::int32_t, Row>; // by record number

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Reads the table in record-number order and through every key, checking
// that each key holds exactly the records it should, in its order.
testing::AssertionResult readTable(Table &table, Item &item, Rows &rows) {
  rows.clear();
  if (table.set() != 0) return testing::AssertionFailure() << "SETfile " << errorCode();
  while (table.next() == 0) {
    rows[table.pointer()] = {std::string(item.NAME, sizeof item.NAME), item.CODE, item.FLAG};
  }
  if (errorCode() != 33) return testing::AssertionFailure() << "walk ends with " << errorCode();
  if (table.records() != static_cast<std::int32_t>(rows.size()))
    return testing::AssertionFailure() << "RECORDSfile " << table.records();

  // Expected order of each key: its sort value, then the record number.
  using Order = std::function<std::optional<std::string>(const Row &)>;
  const std::pair<int, Order> keys[] = {
      {kNameKey, [](const Row &row) { return lowered(std::get<0>(row)); }},
      {kCodeKey,
       [](const Row &row) {
         return std::optional<std::string>(std::to_string(1000000 + std::get<1>(row)));
       }},
      {kFlagKey,
       [](const Row &row) {
         return std::get<2>(row) == 0
                    ? std::nullopt
                    : std::optional<std::string>(std::to_string(std::get<2>(row)));
       }},
  };
  for (const auto &[key, order] : keys) {
    std::vector<std::pair<std::string, std::int32_t>> expected;
    for (const auto &[recno, row] : rows) {
      if (auto value = order(row)) expected.emplace_back(*value, recno);
    }
    std::sort(expected.begin(), expected.end());
    std::vector<std::pair<std::string, std::int32_t>> walked;
    if (table.setKey(key) != 0) return testing::AssertionFailure() << "SETkey " << errorCode();
    while (table.next() == 0) {
      const Row row{std::string(item.NAME, sizeof item.NAME), item.CODE, item.FLAG};
      walked.emplace_back(order(row).value_or("?"), table.pointer());
    }
    if (walked != expected) return testing::AssertionFailure() << "key " << key << " differs";
    if (table.records(key) != static_cast<std::int32_t>(expected.size()))
      return testing::AssertionFailure() << "RECORDSkey " << key << " " << table.records(key);
  }
  return testing::AssertionSuccess();
}

// One run of the program: the item table over a file system.
struct Session {
  explicit Session(FileSystem &fs) : table(declaration, &item, fs) {}
  void fill(const std::string &name, std::int32_t code, std::uint8_t flag) {
    std::memset(item.NAME, ' ', sizeof item.NAME);
    std::memcpy(item.NAME, name.data(), std::min(name.size(), sizeof item.NAME));
    item.CODE = code;
    item.FLAG = flag;
  }
  // Reads the n-th record in record-number order, from 0.
  void readNth(int n) {
    ASSERT_EQ(table.set(), 0);
    for (int i = 0; i <= n; ++i)
      ASSERT_EQ(table.next(), 0);
  }

  TableDeclaration declaration = itemDeclaration();
  Item item{};
  Table table;
};

using Step = std::function<void(Session &)>;

class TableCrash : public testing::Test {
protected:
  void SetUp() override {
    FaultFileSystem building;
    {
      Session setup(building);
      ASSERT_EQ(setup.table.create(), 0);
      ASSERT_EQ(setup.table.open(), 0);
      for (int i = 0; i < 40; ++i) {
        setup.fill("item" + std::to_string(i), 100 + i, i % 3);
        ASSERT_EQ(setup.table.add(), 0);
      }
      ASSERT_EQ(setup.table.close(), 0);
    }
    base_ = building.durableView();
  }

  // Runs prepare, then change with a power loss at each of the file changes
  // change makes, in turn; after each restart the table must read as before
  // the change or as after it.
  void sweep(const Step &prepare, const Step &change) {
    std::uint64_t changes = 0;
    const Rows before = restartAfter(prepare, nullptr, 0, 0, changes);
    const Rows after = restartAfter(prepare, change, 0, 0, changes);
    ASSERT_NE(before, after);
    ASSERT_GT(changes, 0u);
    for (const std::uint32_t seed : {0u, 1u}) {
      for (std::uint64_t k = 1; k <= changes; ++k) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", change " << k);
        std::uint64_t ignored = 0;
        const Rows rows = restartAfter(prepare, change, k, seed, ignored);
        EXPECT_TRUE(rows == before || rows == after);
      }
    }
  }

private:
  // The table as a restart finds it after prepare and change ran, with a
  // power loss at the faultAt-th file change of change (none when 0).
  Rows restartAfter(const Step &prepare, const Step &change, std::uint64_t faultAt,
                    std::uint32_t seed, std::uint64_t &changes) {
    auto disk = base_->durableView();
    {
      Session session(*disk);
      EXPECT_EQ(session.table.open(), 0);
      prepare(session);
      if (change) {
        if (faultAt)
          disk->injectAt(faultAt, seed == 0 ? Fault::PowerLoss : Fault::PowerLossKeepingSome, seed);
        const std::uint64_t start = disk->changes();
        change(session);
        changes = disk->changes() - start;
      }
      session.table.close();
    }
    auto restarted = disk->durableView();
    Rows rows;
    {
      Session session(*restarted);
      EXPECT_EQ(session.table.open(), 0);
      EXPECT_TRUE(readTable(session.table, session.item, rows));
      EXPECT_EQ(session.table.close(), 0);
    }
    const auto bytes = restarted->contents(kPath);
    const FileCheckReport report = checkRecordFile(std::string(bytes.begin(), bytes.end()));
    EXPECT_TRUE(report.sound()) << (report.problems.empty() ? "" : report.problems.front());
    return rows;
  }

  std::unique_ptr<FaultFileSystem> base_;
};

const Step kNothing = [](Session &) {};

// Each lone change, committed as it is made.
TEST_F(TableCrash, LoneChanges) {
  const struct {
    const char *name;
    Step prepare, change;
  } changes[] = {
      {"add", kNothing,
       [](Session &s) {
         s.fill("newcomer", 999, 2);
         s.table.add();
       }},
      {"put", [](Session &s) { s.readNth(5); },
       [](Session &s) {
         s.fill("Renamed", s.item.CODE + 1000, 1);
         s.table.put();
       }},
      {"delete", [](Session &s) { s.readNth(5); }, [](Session &s) { s.table.erase(); }},
  };
  for (const auto &c : changes) {
    SCOPED_TRACE(c.name);
    sweep(c.prepare, c.change);
  }
}

// A transaction as the program saves a round: several changes, one commit.
TEST_F(TableCrash, Transaction) {
  sweep(kNothing, [](Session &s) {
    ASSERT_EQ(beginTransaction(s.table), 0);
    s.table.set();
    while (s.table.next() == 0) {
      if (s.item.CODE % 5 == 0) {
        s.table.erase();
      } else if (s.item.CODE % 4 == 0) {
        s.fill("changed" + std::to_string(s.item.CODE), s.item.CODE + 1000, 2);
        s.table.put();
      }
    }
    for (int i = 0; i < 10; ++i) {
      s.fill("added" + std::to_string(i), 500 + i, 1);
      s.table.add();
    }
    endTransaction(s.table);
  });
}

} // namespace
} // namespace rl::test
