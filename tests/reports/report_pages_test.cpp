// The eight reports' pages from real files, read from the engine's page
// list: how many bands a page holds, what each band shows and where.
#include "report_pages_fixture.h"

#include "platform/charset.h"
#include "platform/report/render.h"
#include "stats/round_statistics.h"

#include <gmock/gmock.h>

namespace rl::test {
namespace {

using report::Page;
using report::PageText;
using ::testing::Contains;
using ::testing::ElementsAre;

// Texts of a page in drawing order, as UTF-8.
std::vector<std::string> textsOf(const Page &page) {
  std::vector<std::string> texts;
  for (const QString &t : page.texts())
    texts.push_back(t.toStdString());
  return texts;
}

// Matches whole texts, blanks included: figures are printed padded to a width, so " 86" and "86"
// are different texts here.
int countOf(const Page &page, const std::string &text) {
  const auto texts = textsOf(page);
  return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// A missing text is recorded as a failure and an empty PageText returned, so the caller's later
// checks still run. ASSERT_TRUE can't be used here, since it needs a function returning void.
PageText textOn(const Page &page, const std::string &text) {
  const auto found = page.findText(QString::fromStdString(text));
  EXPECT_TRUE(found) << "no \"" << text << "\" on page " << page.number;
  return found.value_or(PageText{});
}

// Record fields hold Windows-1252, one byte a character, while the literals in these tests are
// UTF-8. Names with accents must pass through here before they go into a record.
std::string stored(const std::string &utf8) {
  return toWindows1252(utf8).bytes;
}

using ReportPagesTest = ReportPagesFixture;

const TestCourse kOak{"Oak Hills", 1};

TEST_F(ReportPagesTest, RoundListsHold22RoundsAPageWithHeaderAndFooterOnEach) {
  std::vector<RoundRecord> rounds;
  // One round more than a page holds. Round 0 has both the lowest score (80) and the earliest date
  // (72687 prints as 01/01/00), so it is on the first page in all three orders, as the date lookup
  // below needs.
  for (int i = 0; i < 23; ++i)
    rounds.push_back(roundScored(kOak, 80 + i % 9, 72687 + i));
  writePlayerFile("Player.RLG", rounds);
  const struct {
    ReportKind kind;
    const char *heading;
    int boldColumn; // 0 course, 1 date, 2 score
  } lists[] = {{ReportKind::RoundsByCourse, "- By Course", 0},
               {ReportKind::RoundsByScore, "- By Score", 2},
               {ReportKind::RoundsByDate, "- By Date", 1}};
  for (const auto &list : lists) {
    SCOPED_TRACE(list.heading);
    const std::vector<Page> pages = print(list.kind);
    // An ASSERT, because pages[1] is indexed below.
    ASSERT_EQ(pages.size(), 2u);
    // The name is printed once per round and all the rounds are on this course, so its count is
    // the number of detail lines.
    EXPECT_EQ(countOf(pages[0], "Oak Hills"), 22);
    EXPECT_EQ(countOf(pages[1], "Oak Hills"), 1);
    for (const Page &page : pages) {
      for (const char *fixed :
           {list.heading, "Roundledger", "COURSE", "DATE", "SCORE", "/home/golfer/Player.RLG"})
        EXPECT_THAT(textsOf(page), Contains(fixed));
    }
    EXPECT_THAT(textsOf(pages[0]), Contains("Page    1"));
    EXPECT_THAT(textsOf(pages[1]), Contains("Page    2"));
    // The detail lines stack 333 apart from the top of the detail area.
    if (list.kind == ReportKind::RoundsByDate) {
      const PageText first = textOn(pages[0], "01/01/00");
      EXPECT_EQ(first.at.x, 1000 + 3240);
      EXPECT_EQ(first.at.y, 2260 + 104);
      EXPECT_EQ(textOn(pages[0], "01/02/00").at.y, 2260 + 104 + 333);
      // Round 22 (72687 + 22) is the 23rd by date; it starts the second page at the same height as
      // the first line of page one.
      EXPECT_EQ(textOn(pages[1], "01/23/00").at.y, 2260 + 104);
    }
    const PageText course = textOn(pages[0], "Oak Hills");
    const PageText date = textOn(pages[0], "01/01/00");
    // With boldColumn 2 both right-hand sides are false: the list by score must show neither
    // course nor date in bold.
    EXPECT_EQ(course.font.style == report::kBold, list.boldColumn == 0);
    EXPECT_EQ(date.font.style == report::kBold, list.boldColumn == 1);
    EXPECT_EQ(course.font.points, 12);
  }
}

TEST_F(ReportPagesTest, RoundListShowsStoredTextAsItsCharactersCutTo30) {
  // The cut falls right after "Étang", the 30th character. In UTF-8 those 30 characters take 35
  // bytes, so a cut counted in UTF-8 bytes would end earlier and fail the test.
  const std::string name = "Château de la Brûlerie – Étang Royal";
  writePlayerFile("Player.RLG", {roundScored({stored(name), 1}, 85, 0)});
  const std::vector<Page> pages = print(ReportKind::RoundsByCourse);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_THAT(textsOf(pages[0]), Contains("Château de la Brûlerie – Étang"));
  // The round without a date shows an empty date.
  EXPECT_THAT(textsOf(pages[0]), Contains(""));
}

TEST_F(ReportPagesTest, CourseListHolds14CoursesAPageWithoutThePlaceholder) {
  std::vector<TestCourse> courses;
  // Names run from "Course A" to "Course O", so the key order is the order of adding and the 15th
  // course is the one on page two. All share the tees "White", which makes that text a count of
  // the courses on a page.
  for (int i = 0; i < 15; ++i)
    courses.push_back({"Course " + std::string(1, char('A' + i)), i + 1, 70 + i % 3, "White"});
  // A length of four digits, to show the thousands separator.
  courses[0].length = 6789;
  writeCourseFile(courses);
  const std::vector<Page> pages = print(ReportKind::CourseList);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(countOf(pages[0], "White"), 14);
  EXPECT_EQ(countOf(pages[1], "White"), 1);
  // The first line is the first course, not the placeholder's blank line.
  const PageText first = textOn(pages[0], "Course A");
  EXPECT_EQ(first.at.x, 1000 + 10 + 115);
  EXPECT_EQ(first.at.y, 2260 + 10 + 135);
  EXPECT_EQ(textOn(pages[0], "Course B").at.y, first.at.y + 531);
  EXPECT_THAT(textsOf(pages[0]), Contains("6,789"));
  EXPECT_THAT(textsOf(pages[1]), Contains("Course O"));
  EXPECT_THAT(textsOf(pages[1]), Contains("Page    2"));
}

TEST_F(ReportPagesTest, ACourseWithThreeTees) {
  // Three records share a name apart from case and must be taken together; Pine Valley must stay
  // out. The tees are added as Blue, White, Red, which is not alphabetical, so the pages show that
  // equal keys keep the order of adding.
  writeCourseFile({{"Oak Hills", 1, 72, "Blue"},
                   {"Pine Valley", 2, 70, "White"},
                   {"oak hills", 3, 71, "White"},
                   {"OAK HILLS", 4, 70, "Red"}});
  // print() selects by the name in COU, but COU is also the buffer the course file is read into. A
  // pass can leave another record there, so the name is set before each print().
  setText(COU.COURSENAME, "Oak Hills");
  // The single-course report: two blocks on the first page, one on the next.
  const std::vector<Page> course = print(ReportKind::CourseOnly);
  ASSERT_EQ(course.size(), 2u);
  EXPECT_EQ(countOf(course[0], "Tees:"), 2);
  EXPECT_EQ(countOf(course[1], "Tees:"), 1);
  EXPECT_EQ(textOn(course[0], "White").at.y - textOn(course[0], "Blue").at.y, 2542);
  EXPECT_EQ(countOf(course[0], "18"), 2);
  // The blank card: one page per tee in the key's order, the course name in
  // each header, the rows to fill in empty.
  setText(COU.COURSENAME, "Oak Hills");
  const std::vector<Page> cards = print(ReportKind::ScoreCard);
  ASSERT_EQ(cards.size(), 3u);
  const char *tees[] = {"Blue", "White", "Red"};
  const char *names[] = {"Oak Hills", "oak hills", "OAK HILLS"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_THAT(textsOf(cards[i]), Contains(tees[i]));
    EXPECT_THAT(textsOf(cards[i]), Contains(names[i]));
    EXPECT_EQ(countOf(cards[i], "Strokes"), 2);
    EXPECT_EQ(countOf(cards[i], "L.Balls"), 2);
  }
  const PageText strokes = textOn(cards[0], "Strokes");
  // Any text right of 1580 at the height of the "Strokes" label would be a filled cell. The bound
  // also keeps the label itself out of the comparison.
  for (const report::PageItem &item : cards[0].items)
    if (const auto *t = std::get_if<PageText>(&item); t && t->at.x > 1580) {
      EXPECT_NE(t->at.y, strokes.at.y) << t->text.toStdString() << " in the strokes row";
    }
}

TEST_F(ReportPagesTest, TheRoundCardShowsTheRoundItsCourseAndItsFigures) {
  TestCourse oak{"Oak Hills", 1, 72, "Blue"};
  // Lengths 300 to 317, one value per hole, so a length found on the page identifies its hole.
  for (int h = 0; h < kHoles; ++h)
    oak.holeLengths[h] = static_cast<std::int16_t>(300 + h);
  writeCourseFile({oak});
  // Both rounds in the file have the same course and score and differ in date: 72690 is 01/04/00,
  // 72700 is 01/14/00. The date in the header therefore tells which one was printed.
  RoundRecord round = roundScored(oak, 86, 72700, -25);
  round.DRIVE[hole(1)] = 251;
  writePlayerFile("Player.RLG", {roundScored(oak, 86, 72690), round});
  // The card takes the course and the round's figures from COU and figures, which print() passes
  // on as they are, so both are filled before it is called.
  COU = courseRecord(oak);
  ROUNDADD(round, COU, figures.round);
  // Index 0 is the placeholder record and 1 the earlier round, so 2 is the round with the drive of
  // 251.
  const std::int32_t selected =
      recordNumbers<RoundRecord>(roundLedgerDeclaration(), "Player.RLG")[2];
  const std::vector<Page> pages = print(ReportKind::Round, selected);
  ASSERT_EQ(pages.size(), 1u);
  const Page &page = pages[0];
  EXPECT_THAT(textsOf(page), Contains("01/14/00")); // the header's date: the round's
  EXPECT_THAT(textsOf(page), Contains("Blue"));
  EXPECT_THAT(textsOf(page), Contains("Totals and Averages"));
  EXPECT_THAT(textsOf(page), Contains("  $-25")); // green fees: currency sign and minus
  EXPECT_THAT(textsOf(page), Contains(" 86"));
  // Hole 1: 18 strokes (86 in fours and the rest), a drive of 251, length 300.
  const PageText holeOne = textOn(page, "1");
  EXPECT_EQ(holeOne.at.x, 1000 + 830);
  EXPECT_EQ(holeOne.at.y, 2260 + 430 + 133);
  // The padding tells the 18 strokes from the heading of hole 18, which is printed as plain "18".
  EXPECT_EQ(textOn(page, "     18").at.y, 2260 + 1468);
  EXPECT_EQ(textOn(page, "    251").at.y, 2260 + 1768);
  EXPECT_EQ(textOn(page, "    300").at.y, 2260 + 1168);
  // The back nine repeats the rows 1600 lower: lengths at 1168 for the front, 2768 here.
  EXPECT_EQ(textOn(page, "    317").at.y, 2260 + 2768); // hole 18's length, back nine
  EXPECT_EQ(textOn(page, "Strokes").colour, report::Colour{0x0000FF});
  EXPECT_EQ(textOn(page, "Hole").colour, report::Colour{0x008000});
}

TEST_F(ReportPagesTest, TheTotalsPagePrintsOnceWhateverTheCourseFileHolds) {
  writeCourseFile({{"Oak Hills", 1}, {"Pine Valley", 2}, {"Aspen", 3}});
  // Set by hand: the page prints the figures it is given, and no statistics are worked out from
  // the files.
  figures.overall.TOTMONEY = 1234;
  figures.overall.AVESTROKES = Decimal("80.5");
  const std::vector<Page> pages = print(ReportKind::Totals);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_THAT(textsOf(pages[0]), Contains("Roundledger - Totals"));
  EXPECT_THAT(textsOf(pages[0]), Contains("    500")); // no round counted
  // 80.5 is printed with two decimals, padded on the left.
  EXPECT_THAT(textsOf(pages[0]), Contains("     80.50"));
  EXPECT_THAT(textsOf(pages[0]), Contains("        $1,234"));
  EXPECT_THAT(textsOf(pages[0]), Contains("Page    1"));
}

} // namespace
} // namespace rl::test
