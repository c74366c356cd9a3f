// The course window opened from the main window: when it closes the course
// list, the rounds' course names, the tabs, the figures and the shown
// round's par follow what was saved and deleted.
#include "player_files_fixture.h"

#include "courses/course_layout.h"
#include "tests/support/file_bytes.h"

#include <QImage>

namespace rl::test {
namespace {

using CourseCommand = PlayerFilesTest;
namespace cw = coursewin;

TEST_F(CourseCommand, RenamedCourseKeepsItsRoundsAndADeletedOnesRoundsAreDeleted) {
  const TestCourse pine{"Pine Valley", 1}, oak{"Oak Hollow", 2};
  writeCourseFile({pine, oak});
  writePlayerFile("Rounds.RLG", {roundOn(pine, strokesFor(85)), roundOn(oak, strokesFor(90)),
                                 roundOn(oak, strokesFor(80))});
  remember(path("Rounds.RLG"));
  ui::TestDriver driver;
  driver.when("Add or Edit Golf Course")
      .check([](Driven &w) { EXPECT_EQ(w.row(cw::COURSELIST, 1).at(0), "Oak Hollow"); })
      .type(cw::COURSENAME, "Oak Hollow Links")
      .type(cw::RATING, "70")
      .press(cw::COURSESAVE)
      .chooseRow(cw::COURSELIST, 2)
      .press(cw::COURSEDELETE)
      .press(cw::CANCEL);
  driver.when("Delete Check").press(3);
  driver.when("Warning!!!!!").press(4);
  start(driver, [&](Script &main) {
    main.check([](Driven &w) {
          EXPECT_EQ(tabsOf(w), (std::vector<std::string>{"ALL", "Oak Hollow", "Pine Valley"}));
          w.chooseRow(c::GOLFLIST, 2); // Oak Hollow, 90
        })
        .press(c::COURSENEW)
        .check([](Driven &w) {
          EXPECT_EQ(tabsOf(w), (std::vector<std::string>{"ALL", "Deleted", "Oak Hollow Links"}));
          EXPECT_EQ(rowsOf(w),
                    (std::vector<std::string>{"Deleted | 85 | ", "Oak Hollow Links | 80 | ",
                                              "Oak Hollow Links | 90 | "}));
          // The round shown before is shown still, with its course's new par.
          EXPECT_EQ(w.selectedRow(c::GOLFLIST), 3u);
          EXPECT_EQ(w.text(c::COU_RATING), "70");
        });
  });
  EXPECT_EQ(state_->CQUEUE.count(), 1u);
  // The course file holds the live version only after the next load, and the
  // player file the new name.
  const std::vector<CourseRecord> courses = readCourseFile();
  ASSERT_EQ(courses.size(), 2u);
  EXPECT_EQ(trimmedText(courses[1].COURSENAME), "Oak Hollow Links");
  EXPECT_EQ(courses[1].NUMBER, 2);
  std::vector<std::string> names;
  for (const RoundRecord &r : readPlayerFile("Rounds.RLG"))
    names.push_back(std::string(trimmedText(r.COURSE)));
  EXPECT_EQ(names,
            (std::vector<std::string>{"", "Pine Valley", "Oak Hollow Links", "Oak Hollow Links"}));
}

// A picture picked in another folder moves the current directory there; the
// files reopened after the course window are still the ones opened at start.
TEST_F(CourseCommand, APhotoFromAnotherFolderThenExitKeepsThePlayerFile) {
  const TestCourse pine{"Pine Valley", 1};
  writeCourseFile({pine});
  writePlayerFile("Player1.RLG", {roundOn(pine, strokesFor(85))});
  fs::create_directory(dir() / "photos");
  const std::string picture = path("photos/green.png");
  ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(QString::fromStdString(picture)));
  ui::TestDriver driver;
  driver.answerFile(picture);
  driver.when("Add or Edit Golf Course").press(cw::CANCEL);
  start(driver, [&](Script &main) {
    main.press(c::ADDBUTTON).press(c::COURSENEW).check([](Driven &w) {
      EXPECT_EQ(rowsOf(w), (std::vector<std::string>{"Pine Valley | 85 | "}));
      EXPECT_EQ(tabsOf(w), (std::vector<std::string>{"ALL", "Pine Valley"}));
    });
  });
  EXPECT_TRUE(driver.messages().empty()) << driver.messages().front().text;
  EXPECT_EQ(rememberedFile(), path("Player1.RLG"));
  EXPECT_FALSE(fs::exists(dir() / "photos" / "Player1.RLG"));
  EXPECT_FALSE(fs::exists(dir() / "photos" / "CourseFl.TPS"));
  ASSERT_EQ(liveRounds(path("Player1.RLG")).size(), 1u);
  EXPECT_EQ(trimmedText(liveRounds(path("Player1.RLG"))[0].GRAPHICFILE1), picture);
}

// The tab and the round shown before the course window, as position on the
// sheet and the selected round's score.
std::pair<Decimal, std::string> place(Driven &w) {
  return {ui::valueNumber(w.window().value(c::SHEET)),
          w.row(c::GOLFLIST, w.selectedRow(c::GOLFLIST)).at(1)};
}

// Closing the window without a change reloads nothing: no purge of the
// version the photo save left behind, no jump back to "ALL"; a change
// reloads both files and still keeps the place.
TEST_F(CourseCommand, TheWindowKeepsThePlaceAndLeavesUnchangedFilesAsTheyWere) {
  const TestCourse pine{"Pine Valley", 1}, oak{"Oak Hollow", 2};
  writeCourseFile({pine, oak});
  writePlayerFile("Rounds.RLG", {roundOn(pine, strokesFor(85)), roundOn(oak, strokesFor(90)),
                                 roundOn(oak, strokesFor(80))});
  remember(path("Rounds.RLG"));
  const std::string picture = path("green.png");
  ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(QString::fromStdString(picture)));
  ui::TestDriver driver;
  driver.answerFile(picture);
  driver.when("Add or Edit Golf Course").press(cw::CANCEL);
  driver.when("Add or Edit Golf Course").closeWindow();
  driver.when("Add or Edit Golf Course")
      .chooseRow(cw::COURSELIST, 2) // Pine Valley
      .type(cw::RATING, "70")
      .press(cw::COURSESAVE)
      .press(cw::CANCEL);
  std::string files;
  const auto bytes = [&] {
    return bytesOfFile(path("Rounds.RLG")) + bytesOfFile(path("CourseFl.TPS"));
  };
  start(driver, [&](Script &main) {
    main.chooseTab(c::SHEET, 2) // Oak Hollow
        .chooseRow(c::GOLFLIST, 2)
        .press(c::ADDBUTTON) // a save: the old version stays, marked, until the next load
        .check([&](Driven &w) {
          EXPECT_EQ(place(w), std::make_pair(Decimal(2), std::string("90")));
          files = bytes();
        });
    for (int exit = 0; exit < 2; ++exit) // Exit, then the close box
      main.press(c::COURSENEW).check([&](Driven &w) {
        EXPECT_EQ(place(w), std::make_pair(Decimal(2), std::string("90")));
        EXPECT_EQ(bytes(), files);
      });
    main.press(c::COURSENEW).check([&](Driven &w) {
      EXPECT_EQ(place(w), std::make_pair(Decimal(2), std::string("90")));
      EXPECT_EQ(tabsOf(w), (std::vector<std::string>{"ALL", "Oak Hollow", "Pine Valley"}));
      EXPECT_NE(bytes(), files);
    });
  });
  EXPECT_TRUE(driver.messages().empty());
}

} // namespace
} // namespace rl::test
