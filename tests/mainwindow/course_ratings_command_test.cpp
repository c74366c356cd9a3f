// Tee ratings from end to end: imported by rlg, the course file with its
// ratings table opens in the program as before, the window "Course Ratings"
// (Course menu) shows and changes them, and the handicap sees the change.
#include "player_files_fixture.h"

#include "courses/ratings_layout.h"
#include "handicap/handicap_rounds.h"
#include "tests/support/rlg_run.h"

#include <fstream>

namespace rl::test {
namespace {

using CourseRatingsCommand = PlayerFilesTest;
namespace rw = ratingswin;

// A course line of the import with its ratings columns (none when rating is
// empty): par 4 on every hole, stroke index 18 on hole 1 down to 1 on hole 18.
std::string courseLine(const std::string &name, const std::string &tee, const std::string &rating,
                       const std::string &slope) {
  std::string line = name + "," + tee + ",72,6400";
  for (int h = 1; h <= kHoles; ++h)
    line += "," + std::to_string(300 + h);
  for (int h = 1; h <= kHoles; ++h)
    line += ",4";
  line += ",," + rating + "," + slope;
  for (int h = 1; h <= kHoles; ++h)
    line += "," + (rating.empty() ? "" : std::to_string(19 - h));
  return line + "\n";
}

std::string coursesCsv() {
  std::string header = "course,tee,par,length";
  for (const char *column : {"length", "par"})
    for (int h = 1; h <= kHoles; ++h)
      header += "," + std::string(column) + std::to_string(h);
  header += ",custom,rating,slope";
  for (int h = 1; h <= kHoles; ++h)
    header += ",index" + std::to_string(h);
  return header + "\n" + courseLine("Pine Valley", "Blue", "71.4", "125") +
         courseLine("Oak Hills", "Red", "", "");
}

TEST_F(CourseRatingsCommand, ImportedRatingsAreEditedInTheWindowAndReachTheHandicap) {
  std::ofstream(path("courses.csv")) << coursesCsv();
  const RlgRun imported = rlg("import-courses CourseFl courses.csv");
  ASSERT_EQ(imported.status, 0) << imported.output;
  TestCourse pine{"Pine Valley", 1, 72, "Blue"}, oak{"Oak Hills", 2, 72, "Red"};
  pine.holePars.fill(4);
  oak.holePars.fill(4);
  writePlayerFile("Rounds.RLG", {roundOn(pine, std::vector<int>(kHoles, 5), 81000),
                                 roundOn(oak, std::vector<int>(kHoles, 5), 81001)});
  remember(path("Rounds.RLG"));

  ui::TestDriver driver;
  driver.when("Course Ratings")
      .check([](Driven &w) {
        EXPECT_EQ(w.row(rw::COURSELIST, 1).at(0), "Oak Hills");
        EXPECT_EQ(w.text(rw::NOTE),
                  "Not rated yet: the handicap index counts this tee at its par and slope 113.");
      })
      .chooseRow(rw::COURSELIST, 2)
      .check([](Driven &w) {
        EXPECT_EQ(w.text(rw::COURSENAME), "Pine Valley");
        EXPECT_EQ(w.text(rw::COURSERATING), "71.4");
        EXPECT_EQ(w.text(rw::SLOPE), "125");
        EXPECT_EQ(w.text(rw::strokeIndexControl(1)), "18");
      })
      .type(rw::COURSERATING, "72.1")
      .type(rw::SLOPE, "131")
      .press(rw::RATINGSSAVE)
      .press(rw::CANCEL);
  start(driver, [](Script &main) {
    // The course file with its ratings table opens as before.
    main.check([](Driven &w) {
          EXPECT_EQ(tabsOf(w), (std::vector<std::string>{"ALL", "Oak Hills", "Pine Valley"}));
          EXPECT_EQ(rowsOf(w).size(), 2u);
        })
        .press(c::ITEM_RATINGS)
        .check([](Driven &w) { EXPECT_EQ(rowsOf(w).size(), 2u); });
  });
  EXPECT_EQ(state_->CQUEUE.count(), 2u);

  handicap::TeeRatings ratings;
  ASSERT_EQ(handicap::readRatings(path("CourseFl"), ratings), 0);
  ASSERT_EQ(ratings.eighteen.size(), 1u);
  EXPECT_EQ(courseRatingTenths(ratings.eighteen.at(1)), 721);
  EXPECT_EQ(ratings.eighteen.at(1).SLOPE, 131);
  EXPECT_EQ(ratings.eighteen.at(1).STROKEINDEX[0], 18);
  // 113 / 131 x (90 - 72.1) = 15.44 -> 15.4; Oak Hills Red: 90 - 72 = 18.0.
  const RlgRun handicap = rlg("handicap Rounds.RLG --courses CourseFl");
  ASSERT_EQ(handicap.status, 0) << handicap.output;
  EXPECT_NE(handicap.output.find(",Pine Valley,Blue,18,Yes,72.1,131,90,15.4,"), std::string::npos)
      << handicap.output;
  EXPECT_NE(handicap.output.find(",Oak Hills,Red,18,No,72.0,113,90,18.0,"), std::string::npos)
      << handicap.output;
  const RlgRun check = rlg("check CourseFl.TPS");
  EXPECT_EQ(check.status, 0) << check.output;
}

} // namespace
} // namespace rl::test
