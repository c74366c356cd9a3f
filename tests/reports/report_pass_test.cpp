// The report pass on real record files: the order of each key, the filters,
// the records left out, the percentage and the failure paths.
#include "report_test_files.h"
#include "reports/core/report_pass.h"
#include "reports/core/report_selections.h"

#include <gmock/gmock.h>

namespace rl::test {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

const TestCourse kOak{"Oak Hills", 1};
const TestCourse kOakLower{"oak hills", 2};
const TestCourse kPine{"Pine Valley", 3};

class ReportPassTest : public ReportFilesTest {
protected:
  // Runs the selection over the player file and returns "course score date"
  // for every band printed.
  std::vector<std::string> roundBands(const std::function<Selection(Table &)> &select) {
    Table table(roundLedgerDeclaration(), &RLG);
    table.setName("Player.RLG");
    EXPECT_EQ(table.open(), 0);
    std::vector<std::string> bands;
    ReportPass pass(
        table, select(table),
        [&] {
          bands.push_back(std::string(trimmedText(RLG.COURSE)) + " " + std::to_string(RLG.SCORE) +
                          " " + std::string(trimmedText(RLG.DATE)));
        },
        [&](PassWarning w) { warnings.push_back(w); });
    pass.runToEnd();
    percent = pass.percent();
    return bands;
  }

  RoundRecord RLG{};
  std::vector<PassWarning> warnings;
  int percent = -1;
};

TEST_F(ReportPassTest, KeyOrdersOfTheRoundLists) {
  const std::vector<RoundRecord> rounds = {
      roundScored(kPine, 85, 80100), roundScored(kOak, 85, 80300),
      roundScored(kOakLower, 90, 80200), roundScored(kOak, 100, 0), roundScored(kOak, 85, 80050)};
  // Through the selection each report's menu item runs. By course and
  // score: 100 before 85 as text; names differing only in case are one
  // course; equal keys in the order they were added. A round without a date
  // is not in the date key.
  writePlayerFile("Player.RLG", rounds);
  const struct {
    ReportKind kind;
    std::vector<std::string> bands;
  } reports[] = {
      {ReportKind::RoundsByCourse,
       {"Oak Hills 100 ", "Oak Hills 85 80300", "Oak Hills 85 80050", "oak hills 90 80200",
        "Pine Valley 85 80100"}},
      {ReportKind::RoundsByScore,
       {"Oak Hills 100 ", "Oak Hills 85 80300", "Oak Hills 85 80050", "Pine Valley 85 80100",
        "oak hills 90 80200"}},
      {ReportKind::RoundsByDate,
       {"Oak Hills 85 80050", "Pine Valley 85 80100", "oak hills 90 80200", "Oak Hills 85 80300"}},
  };
  const CourseRecord COU = placeholderCourse();
  for (const auto &report : reports) {
    SCOPED_TRACE(commandName(report.kind));
    EXPECT_EQ(roundBands([&](Table &t) { return selectionFor(report.kind, t, RLG, COU, 0); }),
              report.bands);
  }
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(percent, 100);
}

TEST_F(ReportPassTest, RoundsMarkedDeletedAreNotPrinted) {
  RoundRecord deleted = roundScored(kOak, 80, 80000);
  deleted.DELETED = 1;
  writePlayerFile("Player.RLG", {roundScored(kOak, 81, 80001), deleted});
  EXPECT_THAT(roundBands([&](Table &) { return roundsInKeyOrder(kCourseKeyKey, RLG); }),
              ElementsAre("Oak Hills 81 80001"));
}

TEST_F(ReportPassTest, TheRoundCardPrintsTheSelectedRoundAlone) {
  // Three rounds share the sort text "Oak Hills - 85" (ignoring case); the
  // second of them is selected.
  const std::vector<RoundRecord> rounds = {roundScored(kOak, 85, 80001),
                                           roundScored(kOakLower, 85, 80002),
                                           roundScored(kOak, 85, 80003)};
  writePlayerFile("Player.RLG", rounds);
  const std::int32_t second = recordNumbers<RoundRecord>(roundLedgerDeclaration(), "Player.RLG")[2];
  EXPECT_THAT(roundBands([&](Table &t) { return selectedRound(t, second); }),
              ElementsAre("oak hills 85 80002"));
}

TEST_F(ReportPassTest, AnEmptySelectionPrintsNothingAndSaysNothing) {
  writePlayerFile("Player.RLG", {});
  Table table(roundLedgerDeclaration(), &RLG);
  table.setName("Player.RLG");
  ASSERT_EQ(table.open(), 0);
  int bands = 0;
  ReportPass pass(
      table, roundsInKeyOrder(kCourseKeyKey, RLG), [&] { ++bands; },
      [&](PassWarning w) { warnings.push_back(w); });
  EXPECT_FALSE(pass.start());
  EXPECT_EQ(bands, 0);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(ReportPassTest, PercentageIsTheShareOfTheWalkRead) {
  std::vector<RoundRecord> rounds;
  for (int i = 0; i < 60; ++i)
    rounds.push_back(roundScored(kOak, 70 + i % 20, 80000 + i));
  writePlayerFile("Player.RLG", rounds);
  Table table(roundLedgerDeclaration(), &RLG);
  table.setName("Player.RLG");
  ASSERT_EQ(table.open(), 0);
  ReportPass pass(
      table, roundsInKeyOrder(kCourseKeyKey, RLG), [] {}, [](PassWarning) {});
  ASSERT_TRUE(pass.start());
  EXPECT_EQ(pass.percent(), 1); // 1 of 60
  EXPECT_FALSE(pass.slice());   // 25 printed, the 26th read
  EXPECT_EQ(pass.percent(), 43);
  EXPECT_FALSE(pass.slice());
  EXPECT_TRUE(pass.slice()); // the last 10
  EXPECT_EQ(pass.percent(), 100);
  EXPECT_EQ(pass.bandsPrinted(), 60);
  EXPECT_EQ(percentText(pass.percent()), "100% Completed");
  EXPECT_EQ(percentText(36), " 36% Completed");
  EXPECT_EQ(percentText(0), "  0% Completed");
}

TEST_F(ReportPassTest, AClosedFileWarnsOfTheViewAndTheRead) {
  writePlayerFile("Player.RLG", {roundScored(kOak, 80, 80000)});
  Table table(roundLedgerDeclaration(), &RLG);
  table.setName("Player.RLG");
  int bands = 0;
  ReportPass pass(
      table, roundsInKeyOrder(kCourseKeyKey, RLG), [&] { ++bands; },
      [&](PassWarning w) { warnings.push_back(w); });
  EXPECT_FALSE(pass.start());
  EXPECT_THAT(warnings, ElementsAre(PassWarning::ViewOpen, PassWarning::Retrieval));
  EXPECT_EQ(bands, 0);
}

class CoursePassTest : public ReportFilesTest {
protected:
  std::vector<std::string> courseBands(const std::function<Selection()> &select) {
    Table table(courseDeclaration(), &COU);
    table.setName("CourseFl");
    EXPECT_EQ(table.open(), 0);
    std::vector<std::string> bands;
    ReportPass pass(
        table, select(),
        [&] {
          bands.push_back(std::string(trimmedText(COU.COURSENAME)) + "/" +
                          std::string(trimmedText(COU.TEES)));
        },
        [](PassWarning) { ADD_FAILURE(); });
    pass.runToEnd();
    return bands;
  }
  CourseRecord COU = placeholderCourse();
};

TEST_F(CoursePassTest, CourseSelections) {
  writeCourseFile({{"Pine Valley", 1, 72, "Blue"},
                   {"oak hills", 2, 72, "Red"},
                   {"Oak Hills", 3, 72, "White"},
                   {"OAK HILLS", 4, 72, "Gold"},
                   {"Aspen", 5, 72, "White"}});
  // The list leaves out the placeholder's blank line; names in the
  // case-insensitive order, tees in the order they were added.
  EXPECT_THAT(courseBands([&] { return courseList(COU); }),
              ElementsAre("Aspen/White", "oak hills/Red", "Oak Hills/White", "OAK HILLS/Gold",
                          "Pine Valley/Blue"));
  EXPECT_THAT(courseBands([&] { return coursesNamed(COU, "Oak Hills"); }),
              ElementsAre("oak hills/Red", "Oak Hills/White", "OAK HILLS/Gold"));
  EXPECT_THAT(courseBands([&] { return coursesNamed(COU, "Gone"); }), ElementsAre());
  // The totals page is printed once, whatever the course file holds.
  EXPECT_THAT(courseBands(totalsPage), SizeIs(1));
}

TEST(SameTextIgnoringCase, FoldsOnlyAToZAndPadsWithBlanks) {
  EXPECT_TRUE(sameTextIgnoringCase("Oak Hills  ", "OAK HILLS"));
  EXPECT_FALSE(sameTextIgnoringCase("Oak", "Oaks"));
  EXPECT_FALSE(
      sameTextIgnoringCase("\xE9t\xE9", "\xC9T\xC9")); // é and É are two letters to the keys
}

} // namespace
} // namespace rl::test
