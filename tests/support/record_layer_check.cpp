// Linked into every test program that uses the record layer: after the last
// test of the program (ctest runs each test as its own program), no record
// file may still be open and no transaction may still run. A test that leaks
// either would leave the next test of the same run a file it cannot open
// exclusively, or a transaction it did not start.
#include "recordfile/process_state.h"

#include <gtest/gtest.h>

namespace rl::test {
namespace {

class RecordLayerLeakCheck : public ::testing::Environment {
public:
  void TearDown() override {
    const RecordLayerState &layer = recordLayer();
    for (const auto &[key, file] : layer.openFiles)
      ADD_FAILURE() << "record file still open after the tests: " << key.second << " ("
                    << file->useCount() << " use(s))";
    EXPECT_EQ(layer.transaction.table, nullptr) << "a transaction still runs after the tests";
  }
};

const auto *const kCheck = ::testing::AddGlobalTestEnvironment(new RecordLayerLeakCheck);

} // namespace
} // namespace rl::test
