// Layout tables, list formats, bindings, colours, fonts, dialog units and
// file filters, without any window shown.
#include "platform/ui/layout.h"

#include "platform/gui/style.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/geometry.h"
#include "platform/ui/list_format.h"
#include "tests/support/gui_app.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QFontInfo>

namespace {

using namespace rl;
using namespace rl::ui;

// A control declared without a number takes the one after the control before it, and an explicit
// number moves the count: 30 for the image makes the sheet 31, and 533 for the text makes the list
// 534.
TEST(LayoutNumbers, FollowDeclarationOrderWithRoomForRunTimeControls) {
  Layout layout("Main", {});
  layout.menu("&File");               // 1
  layout.item("&New Player File..."); // 2
  layout.separator();                 // no number
  layout.item("E&xit");               // 3
  layout.end();
  layout.menu("&Course", kUnnumbered); // a title that reports nothing
  layout.item("Edit/Add Course", 6);
  layout.end();
  layout.image("flag.gif", {320, 170}, 30);
  layout.sheet({3, 3, 417, 245}); // 31
  layout.tab("ALL");              // 32
  layout.end();
  layout.text("Round Listing", {70, 60}, 533); // after the run-time tabs 33 ...
  layout.list({9, 73, 185, 152}).use("?GOLFLIST");

  EXPECT_EQ(layout.control(3).text, "E&xit");
  // The list of controls keeps declaration order and includes the separator, so index 4 is the
  // "&Course" menu: File 0, New 1, separator 2, Exit 3. Though declared unnumbered, the menu still
  // has a number of its own by which its item names it as parent, but one for which reportsEvents
  // is false.
  EXPECT_EQ(layout.control(6).parent, layout.controls()[4].number);
  EXPECT_FALSE(reportsEvents(layout.controls()[4].number));
  EXPECT_EQ(layout.control(32).parent, 31);
  EXPECT_EQ(layout.numberOf("?GOLFLIST"), 534);
  // A menu added later takes free numbers, below and above the last.
  layout.menu("&Round", 7);
  layout.item("Added later", 600);
  layout.item("Next"); // 601
  layout.end();
  EXPECT_EQ(layout.control(600).parent, 7);
  EXPECT_EQ(layout.control(601).text, "Next");
  // 534 already belongs to the list. The next two calls fail because every menu has been closed:
  // an item needs an open one, and end needs something to close.
  EXPECT_THROW(layout.text("Twice", {}, 534), std::logic_error);
  EXPECT_THROW(layout.item("Outside a menu"), std::logic_error);
  EXPECT_THROW(layout.end(), std::logic_error);
}

TEST(LayoutNumbers, RadiosBelongToTheLastGroupAndControlsToTheOpenTab) {
  std::uint8_t order = 1;
  Layout layout("Tabs", {100, 100});
  layout.sheet({5, 45, 257, 155});
  layout.tab("Front 9");
  layout.text("1", {63, 63});
  layout.end();
  layout.tab("Back 9");
  layout.text("10", {61, 63});
  layout.end();
  layout.radioGroup(bind(order), {12, 231});
  layout.radio("Course", Decimal(1), {57, 232});
  // Counted from 1, the controls are sheet 1, tab 2, text 3, tab 4, text 5, group 6 and radio 7.
  // The group needs no end call; a radio simply joins the latest one.
  EXPECT_EQ(layout.control(3).parent, 2);
  EXPECT_EQ(layout.control(5).parent, 4);
  EXPECT_EQ(layout.control(7).parent, 6);
  EXPECT_EQ(layout.control(7).kind, ControlKind::Radio);
}

TEST(ListFormats, ParseWidthsJustificationIndentHeadingsPicturesAndFields) {
  // Each column reads as width, justification, indent in parentheses, heading between tildes,
  // picture between at signs and field between hash signs. In "45R~Score~C@n3@#2#" the R places
  // the cells and the C after the heading places the heading alone.
  const auto columns =
      parseListFormat("180L(1)~Course~@s55@#1#45R~Score~C@n3@#2#40L~Date~@d01@#3#");
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[0].width, 180);
  EXPECT_EQ(columns[0].indent, 1);
  EXPECT_EQ(columns[0].heading, "Course");
  EXPECT_EQ(columns[0].picture, "s55");
  EXPECT_EQ(columns[1].justify, Justify::Right);
  EXPECT_EQ(columns[1].headingJustify, Justify::Centre);
  EXPECT_EQ(columns[2].field, 3);

  // Without field numbers column k shows field k; headings are optional.
  const auto drop = parseListFormat("120L@s30@40R@n3@");
  ASSERT_EQ(drop.size(), 2u);
  EXPECT_EQ(drop[1].field, 2);
  EXPECT_TRUE(drop[0].heading.empty());

  // In turn: no width, an unclosed heading, an unclosed picture, an unknown picture letter, field
  // number 0 where fields count from 1, and an unclosed indent.
  for (const char *bad :
       {"L~x~@s5@", "10L~open@s5@", "10L@s5", "10L@q7@", "10L@s5@#0#", "10L(2@s5@"})
    EXPECT_THROW(parseListFormat(bad), std::invalid_argument) << bad;
}

TEST(ListFormats, CellsShowFieldsThroughTheColumnPictureWithoutSurroundingBlanks) {
  const TextListSource rows({{"Oak Hollow                    ", "72"}, {"A", "1234"}});
  const auto columns = parseListFormat("60L@s4@#1#20R@n3@#2#20R@n3@#3#");
  // Picture s4 cuts the name to "Oak " and the trailing blank is then dropped. Rows count from 1,
  // as fields do.
  EXPECT_EQ(cellText(columns[0], rows, 1), "Oak");
  EXPECT_EQ(cellText(columns[1], rows, 1), "72");
  EXPECT_EQ(cellText(columns[1], rows, 2), "###"); // too wide for its picture
  EXPECT_EQ(cellText(columns[2], rows, 1), "");    // a field the source lacks shows nothing
}

TEST(Bindings, ConvertBetweenTextAndNumberVariables) {
  char date[8];
  std::int16_t score = 0;
  std::uint8_t flag = 0;
  std::string text;
  bind(date).set(Decimal(80'001));
  // The length is given because the field is padded with blanks to its end and has no terminating
  // null.
  EXPECT_EQ(std::string(date, 8), "80001   ");
  EXPECT_EQ(bind(date).number(), Decimal(80'001));
  bind(score).set(Decimal("240.5")); // cut toward zero
  EXPECT_EQ(score, 240);
  bind(flag).set(Decimal(300)); // wraps as a BYTE does
  // A byte keeps the value modulo 256: 300 - 256 = 44.
  EXPECT_EQ(flag, 44);
  bind(score).set(std::string("not a number"));
  // The variable held 240 before, so a text that is no number overwrites it with zero instead of
  // leaving it alone.
  EXPECT_EQ(score, 0);
  bind(text).set(Decimal("-2.5"));
  EXPECT_EQ(text, "-2.5");
  EXPECT_TRUE(bind(score).numeric());
  EXPECT_FALSE(bind(date).numeric());
}

TEST(Bindings, OneElementOfAnArrayInAPackedRecord) {
#pragma pack(push, 1)
  // Packing puts strokes at offset 1, so strokes[1] lies at the odd offset 3, not aligned for a
  // 16-bit number. The binding is therefore made from the record, the member and an index counted
  // from 0, not from a reference to the element.
  struct Card {
    std::uint8_t lead;
    std::int16_t strokes[3];
    std::uint8_t flags[3];
  };
#pragma pack(pop)
  Card card{};
  bind(card, &Card::strokes, 1).set(Decimal(5));
  bind(card, &Card::flags, 2).set(Decimal(1));
  EXPECT_EQ(card.strokes[0], 0);
  EXPECT_EQ(card.strokes[1], 5);
  EXPECT_EQ(card.strokes[2], 0);
  EXPECT_EQ(card.flags[2], 1);
  card.strokes[2] = 40;
  EXPECT_EQ(bind(card, &Card::strokes, 2).number(), Decimal(40));
  EXPECT_TRUE(bind(card, &Card::flags, 0).numeric());
}

TEST(Colours, AreBlueGreenRed) {
  EXPECT_EQ(toQColor(kNavy), QColor(0, 0, 0x80));
  // The lowest byte is red, the reverse of the usual web notation, where 0000FF is blue.
  EXPECT_EQ(toQColor(Colour{0x0000FF}), QColor(0xFF, 0, 0));
  EXPECT_EQ(toQColor(kGrey), QColor(0x80, 0x80, 0x80));
}

TEST(Fonts, LayoutFacesMapToInstalledFaces) {
  rl::test::ensureGuiApp();
  // QFontInfo reports the face really used, not the one asked for, so this also needs the
  // Liberation fonts installed on the machine.
  for (const char *face : {"MS Sans Serif", "Arial", "Ariel"})
    EXPECT_EQ(QFontInfo(mappedFont({face, 8, kPlain})).family(), "Liberation Sans") << face;
  const QFont impact = mappedFont({"Impact", 12, kPlain});
  EXPECT_EQ(QFontInfo(impact).family(), "Liberation Sans Narrow");
  // The spec asked for a plain style; the bold comes with the replacement for this face.
  EXPECT_TRUE(impact.bold());
  // An empty face and a missing style are filled in from the second spec, while the size of 11
  // given in the first wins over 8.
  const FontSpec merged = mergedFont({"", 11, std::nullopt}, {"MS Sans Serif", 8, kBold});
  EXPECT_EQ(merged.face, "MS Sans Serif");
  EXPECT_EQ(merged.points, 11);
  EXPECT_EQ(merged.style, kBold);
}

TEST(DialogUnitsTest, QuarterCharacterWideAndEighthCharacterHigh) {
  const DialogUnits units(6.0, 13.0);
  EXPECT_EQ(units.toPixelsX(4), 6);
  EXPECT_EQ(units.toPixelsY(8), 13);
  // With characters 6 wide and 13 high, x is 40 * 6 / 4 = 60, y is 16 * 13 / 8 = 26 and the width
  // is 28 * 6 / 4 = 42. kNatural is a marker, not a length, and must pass through unscaled.
  EXPECT_EQ(units.toPixels(Rect{40, 16, 28, kNatural}), QRect(60, 26, 42, kNatural));
  // 429 * 6 / 4 is 643.5, so whole pixels cannot hold it exactly; the way back must still give
  // 429.
  EXPECT_EQ(units.toUnitsX(units.toPixelsX(429)), 429);
}

TEST(FileFilters, BecomeQtFiltersMatchingAnyCase) {
  // Each filter keeps its pattern in the label for the reader, followed by the one Qt matches,
  // where a letter becomes a pair such as [rR]. "*.*" turns into "*", which also takes names
  // without a dot.
  EXPECT_EQ(qtFileFilter("Roundledger player files|*.rlg|All files|*.*"),
            "Roundledger player files (*.rlg) (*.[rR][lL][gG]);;All files (*.*) (*)");
  EXPECT_EQ(qtFileFilter("Pictures|*.gif;*.JPG"),
            "Pictures (*.gif *.JPG) (*.[gG][iI][fF] *.[jJ][pP][gG])");
}

} // namespace
