// The window "Course Ratings" driven as a person would: showing and saving
// a tee's ratings, the refusals, leaving with a touched tee, a read-only or
// full course file; and the ratings following their tee through the course
// window's saves and going with a deleted course.
#include "course_window_fixture.h"

#include "courses/ratings_layout.h"
#include "courses/ratings_window.h"
#include "records/ratings_table.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <map>

namespace rl::ratingstest {
namespace {

using namespace ratingswin;
namespace cw = coursewin;
using coursetest::kCoursePath;
using ui::Driven;
using ui::Script;

const std::vector<int> kReversed = {18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
const std::vector<int> kInOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
const std::string kUnratedNote =
    "Not rated yet: the handicap index counts this tee at its par and slope 113.";
const std::string kNinesUnratedNote =
    "The nines have no ratings: nine-hole rounds on this tee are left out.";

RatingsRecord ratings(std::int32_t number, int tenths, int slope, const std::vector<int> &index) {
  RatingsRecord r;
  clearRecord(r);
  r.NUMBER = number;
  r.COURSERATING = Decimal::fromScaled(tenths, 1);
  r.SLOPE = static_cast<std::int16_t>(slope);
  for (int h = 0; h < kHoles; ++h)
    r.STROKEINDEX[h] = static_cast<std::uint8_t>(index[h]);
  return r;
}

// "71.4/125 18,17,...,1": what a tee's ratings hold, comparable at a glance.
std::string summary(const RatingsRecord &r) {
  std::string text = std::to_string(courseRatingTenths(r) / 10) + "." +
                     std::to_string(courseRatingTenths(r) % 10) + "/" + std::to_string(r.SLOPE);
  for (int h = 0; h < kHoles; ++h)
    text += (h ? "," : " ") + std::to_string(r.STROKEINDEX[h]);
  return text;
}

Script &typeIndexes(Script &script, const std::vector<std::string> &indexes) {
  for (int h = 1; h <= kHoles; ++h)
    script.type(strokeIndexControl(h), indexes[h - 1]);
  return script;
}

std::vector<std::string> texts(const std::vector<int> &numbers) {
  std::vector<std::string> all;
  for (const int n : numbers)
    all.push_back(std::to_string(n));
  return all;
}

// Three tees, the first in the list (Aspen Hills, White) rated.
class RatingsWindowTest : public coursetest::CourseFileTest {
protected:
  void SetUp() override {
    CourseFileTest::SetUp();
    store("Cedar Ridge", "Blue", 1);
    store("Aspen Hills", "White", 2);
    store("Birch Park", "Red", 3);
    rate(ratings(2, 714, 125, kReversed));
    load();
    ASSERT_EQ(files.COURSE.open(), 0);
    before = courseTable();
  }
  void TearDown() override { EXPECT_TRUE(driver.finished()) << driver.unfinished(); }

  void rate(const RatingsRecord &r) { ASSERT_EQ(RatingsTable(kCoursePath, fs).store({r}), 0); }
  // Every tee's ratings as stored, by course number.
  std::map<std::int32_t, std::string> rated() {
    RatingsByNumber all;
    EXPECT_EQ(RatingsTable(kCoursePath, fs).read(all), 0);
    std::map<std::int32_t, std::string> summaries;
    for (const auto &[number, r] : all)
      summaries[number] = summary(r);
    return summaries;
  }
  // Every record of the course table with its record number, as stored.
  std::vector<std::string> courseTable() {
    std::vector<std::string> records;
    const CourseRecord kept = s.COU;
    file.set();
    while (file.next() == 0)
      records.push_back(std::to_string(file.pointer()) + ":" +
                        std::string(reinterpret_cast<const char *>(&s.COU), sizeof s.COU));
    s.COU = kept;
    return records;
  }

  Script &window() { return driver.when("Course Ratings"); }
  void run() { COURSERATINGS(s, files); }

  DataFiles files{s, fs};
  ui::TestDriver driver;
  std::vector<std::string> before;
  const std::string kAspen = "71.4/125 " + [] {
    std::string t;
    for (int h = 0; h < kHoles; ++h)
      t += (h ? "," : "") + std::to_string(kReversed[h]);
    return t;
  }();
};

TEST_F(RatingsWindowTest, ShowsEachTeesRatingsAndSavesNewOnesLeavingTheCourseTableAlone) {
  s.COU.NUMBER = 77; // the main window's course buffer, as it was before
  Script &script = window();
  script
      .check([](Driven &w) {
        EXPECT_EQ(w.text(COURSENAME), "Aspen Hills");
        EXPECT_EQ(w.text(TEES), "White");
        EXPECT_EQ(w.text(PAR), "72");
        EXPECT_EQ(w.text(COURSERATING), "71.4");
        EXPECT_EQ(w.text(SLOPE), "125");
        EXPECT_EQ(w.text(strokeIndexControl(1)), "18");
        EXPECT_EQ(w.text(strokeIndexControl(18)), "1");
        EXPECT_EQ(w.text(holeParControl(10)), "4");
        EXPECT_EQ(w.text(FRONTRATING), "");
        EXPECT_EQ(w.text(NOTE), kNinesUnratedNote);
        EXPECT_FALSE(w.enabled(RATINGSSAVE));
        EXPECT_EQ(QApplication::focusWidget(), w.window().widget(COURSELIST));
        EXPECT_EQ(w.rowCount(COURSELIST), 3u);
      })
      .chooseRow(COURSELIST, 2)
      .check([](Driven &w) {
        EXPECT_EQ(w.text(COURSENAME), "Birch Park");
        EXPECT_EQ(w.text(NOTE), kUnratedNote);
        EXPECT_EQ(w.text(COURSERATING), "");
        EXPECT_EQ(w.text(strokeIndexControl(5)), "");
      })
      .type(COURSERATING, "69.8")
      .check([](Driven &w) { EXPECT_TRUE(w.enabled(RATINGSSAVE)); })
      .type(SLOPE, "118");
  typeIndexes(script, texts(kInOrder))
      .then([](Driven &w) { w.shortcut("Ctrl+S"); })
      .check([](Driven &w) {
        EXPECT_FALSE(w.enabled(RATINGSSAVE));
        EXPECT_EQ(w.text(NOTE), kNinesUnratedNote);
        EXPECT_EQ(w.text(COURSERATING), "69.8");
      })
      // The front nine rated, the back nine not: its rounds stay out.
      .type(FRONTRATING, "34.9")
      .type(FRONTSLOPE, "117")
      .press(RATINGSSAVE)
      .check([](Driven &w) {
        EXPECT_EQ(w.text(NOTE),
                  "The back nine has no ratings: nine-hole rounds on it are left out.");
      })
      .chooseRow(COURSELIST, 1)
      .check([](Driven &w) { EXPECT_EQ(w.text(SLOPE), "125"); })
      .then([](Driven &w) { w.focus(SLOPE); }) // entered, not changed: nothing to ask
      .press(CANCEL);
  run();
  EXPECT_EQ(rated(),
            (std::map<std::int32_t, std::string>{
                {2, kAspen}, {3, "69.8/118 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18"}}));
  NineRatingsByNumber nines;
  ASSERT_EQ(NineRatingsTable(kCoursePath, fs).read(nines), 0);
  ASSERT_EQ(nines.size(), 1u);
  EXPECT_EQ(nineRating(nines.at(3), Nine::Front).ratingTenths, 349);
  EXPECT_EQ(nineRating(nines.at(3), Nine::Front).slope, 117);
  EXPECT_FALSE(nineRating(nines.at(3), Nine::Back).rated());
  EXPECT_EQ(courseTable(), before);
  EXPECT_EQ(s.COU.NUMBER, 77);
  EXPECT_TRUE(passesRlgCheck());
}

// A refused save says why and keeps what was typed, also when another entry
// is chosen; leaving without saving stores nothing.
TEST_F(RatingsWindowTest, RefusalsKeepWhatWasTypedAndStoreNothing) {
  std::vector<std::string> repeated = texts(kReversed);
  repeated[1] = "18"; // hole 1 has 18 already
  std::vector<std::string> oneMissing = texts(kInOrder);
  oneMissing[4] = "";
  const struct {
    const char *what;
    std::size_t row;
    int control; // a field that keeps its typed text
    std::string typed;
    std::vector<std::string> indexes; // empty: as shown
    std::string refusal;
  } cases[] = {
      {"slope", 1, SLOPE, "200", {}, "The Slope Rating must be between 55 and 155."},
      {"rating", 1, COURSERATING, "12.0", {}, "The Course Rating must be between 40.0 and 99.9."},
      {"repeated index", 1, strokeIndexControl(2), "18", repeated,
       "Stroke index 18 is given to hole 1 and to hole 2; each stroke index belongs to one hole."},
      {"missing index", 2, COURSERATING, "70.1", oneMissing,
       "The stroke index of hole 5 must be between 1 and 18."},
      {"nine's rating",
       1,
       BACKRATING,
       "52.0",
       {},
       "The back nine's Course Rating must be between 20.0 and 50.0."},
      {"nine without its slope",
       1,
       FRONTRATING,
       "35.5",
       {},
       "The front nine's Slope Rating must be between 55 and 155."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t messagesBefore = driver.messages().size();
    Script &script = window().chooseRow(COURSELIST, c.row).type(SLOPE, "120");
    if (!c.indexes.empty()) typeIndexes(script, c.indexes);
    const auto keptTyped = [&c](Driven &w) {
      EXPECT_EQ(w.text(c.control), c.typed);
      EXPECT_TRUE(w.enabled(RATINGSSAVE));
      EXPECT_EQ(w.selectedRow(COURSELIST), c.row);
    };
    script.type(c.control, c.typed)
        .press(RATINGSSAVE)
        .check(keptTyped)
        .chooseRow(COURSELIST, 3)
        .check(keptTyped)
        .press(CANCEL);
    driver.answerMessage(ui::kButtonOk);
    driver.answerMessage(ui::kButtonOk);
    driver.answerMessage(ui::kButtonNo); // do not save on leaving
    run();
    ASSERT_EQ(driver.messages().size(), messagesBefore + 3);
    EXPECT_EQ(driver.messages()[messagesBefore].text, c.refusal);
    EXPECT_EQ(driver.messages()[messagesBefore + 1].text, c.refusal);
    EXPECT_EQ(driver.messages()[messagesBefore + 2].text,
              c.row == 1 ? "Save the changed ratings of Aspen Hills (White)?"
                         : "Save the changed ratings of Birch Park (Red)?");
    EXPECT_EQ(rated(), (std::map<std::int32_t, std::string>{{2, kAspen}}));
  }
  EXPECT_EQ(courseTable(), before);
}

// Emptying every field and leaving (Escape, as Exit) with Yes removes the
// tee's ratings.
TEST_F(RatingsWindowTest, SavingEveryFieldBlankRemovesTheTeesRatings) {
  typeIndexes(window().type(COURSERATING, "").type(SLOPE, ""), std::vector<std::string>(kHoles, ""))
      .key(0, ui::Key::Escape);
  driver.answerMessage(ui::kButtonYes);
  run();
  EXPECT_TRUE(rated().empty());
  EXPECT_EQ(courseTable(), before);
  EXPECT_TRUE(passesRlgCheck());
}

// Escape and the title bar's close button leave without the focus leaving
// the entry being typed in: its text is asked about and saved all the same.
TEST_F(RatingsWindowTest, TextStillBeingTypedIsSavedOnLeaving) {
  const struct {
    const char *what;
    std::function<void(Script &)> leave;
  } ways[] = {{"Escape", [](Script &w) { w.key(0, ui::Key::Escape); }},
              {"close button", [](Script &w) { w.closeWindow(); }}};
  int slope = 130;
  for (const auto &way : ways) {
    SCOPED_TRACE(way.what);
    const std::string typed = std::to_string(++slope);
    Script &script = window().then([&typed](Driven &w) {
      w.focus(SLOPE);
      auto *line = static_cast<QLineEdit *>(w.window().widget(SLOPE));
      line->selectAll();
      QTest::keyClicks(line, QString::fromStdString(typed));
    });
    way.leave(script);
    driver.answerMessage(ui::kButtonYes);
    run();
    EXPECT_EQ(rated().at(2).substr(0, 8), "71.4/" + typed);
  }
}

TEST_F(RatingsWindowTest, ReadOnlyCourseFileRefusesTheSaveNamingTheFile) {
  s.COURSEREADONLY = true;
  window()
      .check([](Driven &w) { EXPECT_EQ(w.window().caption(), "Course Ratings - read-only"); })
      .type(SLOPE, "131")
      .press(RATINGSSAVE)
      .check([](Driven &w) { EXPECT_EQ(w.text(SLOPE), "131"); })
      .press(CANCEL); // nothing is asked: the file cannot take the change
  driver.answerMessage(ui::kButtonOk);
  run();
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].text, "The course file \"/data/CourseFl.TPS\" cannot be written, "
                                       "so this change cannot be saved.");
  EXPECT_EQ(rated(), (std::map<std::int32_t, std::string>{{2, kAspen}}));
}

// A save the disk refuses is rolled back: the stored ratings stay, the typed
// ones stay shown, and the next save stores them.
TEST_F(RatingsWindowTest, FailedSaveIsReportedAndTheNextSaveStores) {
  window()
      .type(SLOPE, "131")
      .then([&](Driven &w) {
        fs.injectAt(1, test::Fault::DiskFull);
        w.press(RATINGSSAVE);
      })
      .check([&](Driven &w) {
        EXPECT_EQ(w.text(SLOPE), "131");
        EXPECT_TRUE(w.enabled(RATINGSSAVE));
        EXPECT_EQ(rated(), (std::map<std::int32_t, std::string>{{2, kAspen}}));
      })
      .press(RATINGSSAVE)
      .press(CANCEL);
  driver.answerMessage(ui::kButtonOk);
  run();
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].text.rfind("The ratings of Aspen Hills (White) could not be saved "
                                            "in the course file \"/data/CourseFl.TPS\": ",
                                            0),
            0u)
      << driver.messages()[0].text;
  EXPECT_EQ(rated().at(2).substr(0, 8), "71.4/131");
  EXPECT_EQ(courseTable(), before);
  EXPECT_TRUE(passesRlgCheck());
}

// A course save writes a new record under the same course number, so the
// ratings stay with the tee; a deleted course's ratings go with it, and the
// course that later takes its number starts unrated.
TEST_F(RatingsWindowTest, RatingsFollowTheirTeeAndGoWithADeletedCourse) {
  rate(ratings(3, 701, 118, kInOrder)); // Birch Park, the highest number
  driver.when("Add or Edit Golf Course")
      .type(cw::parControl(1), "5") // Aspen Hills, saved as a new record
      .press(cw::COURSESAVE)
      .chooseRow(cw::COURSELIST, 2)
      .press(cw::COURSEDELETE)
      .press(cw::CANCEL);
  driver.when("Delete Check").press(3);
  driver.when("Warning!!!!!").press(4);
  cw::COURSE2(s, file);
  EXPECT_EQ(rated(), (std::map<std::int32_t, std::string>{{2, kAspen}}));

  load(); // purges the old versions: the highest number in use is 2 again
  driver.when("Add or Edit Golf Course")
      .press(cw::COURSEADD)
      .type(cw::COURSENAME, "Dogwood Links")
      .press(cw::COURSESAVE)
      .press(cw::CANCEL);
  cw::COURSE2(s, file);
  load();
  ASSERT_EQ(live().back().number, 3);
  window()
      .check([](Driven &w) {
        EXPECT_EQ(w.text(COURSENAME), "Aspen Hills");
        EXPECT_EQ(w.text(holeParControl(1)), "5");
        EXPECT_EQ(w.text(COURSERATING), "71.4");
      })
      .chooseRow(COURSELIST, 3)
      .check([](Driven &w) {
        EXPECT_EQ(w.text(COURSENAME), "Dogwood Links");
        EXPECT_EQ(w.text(NOTE), kUnratedNote);
        EXPECT_EQ(w.text(SLOPE), "");
      })
      .press(CANCEL);
  run();
  EXPECT_TRUE(passesRlgCheck());
}

TEST_F(RatingsWindowTest, TabGoesFromTheCourseListToTheTeesCourseRating) {
  window()
      .check([](Driven &w) {
        QTest::keyClick(w.window().widget(COURSELIST), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w.window().widget(COURSERATING));
      })
      .press(CANCEL);
  run();
}

TEST_F(RatingsWindowTest, WithNoCoursesTheFieldsAreDisabledAndSayWhatToDo) {
  s.CQUEUE.free();
  window()
      .check([](Driven &w) {
        EXPECT_FALSE(w.enabled(COURSERATING));
        EXPECT_FALSE(w.enabled(strokeIndexControl(18)));
        EXPECT_EQ(w.text(NOTE),
                  "No courses yet: add them with Edit/Add Course in the Course menu.");
      })
      .press(CANCEL);
  run();
}

// Set ROUNDLEDGER_SCREENSHOTS to a folder for pictures of the window on a
// tee rated for 18 holes and both nines, and on one not rated yet.
TEST_F(RatingsWindowTest, Screenshots) {
  const char *folder = std::getenv("ROUNDLEDGER_SCREENSHOTS");
  if (!folder)
    FAIL() << "ROUNDLEDGER_SCREENSHOTS not set: a picture maker, run by the pictures target";
  NineRatingsRecord nines;
  clearRecord(nines);
  nines.NUMBER = 2;
  setNineRating(nines, Nine::Front, {356, 124});
  setNineRating(nines, Nine::Back, {358, 126});
  ASSERT_EQ(NineRatingsTable(kCoursePath, fs).store({nines}), 0);
  window()
      .savePng(std::string(folder) + "/course-ratings.png")
      .chooseRow(COURSELIST, 2)
      .savePng(std::string(folder) + "/course-ratings-unrated.png")
      .press(CANCEL);
  run();
}

} // namespace
} // namespace rl::ratingstest
