// Record text fields on screen: entries and lists show the stored Windows
// character set as the characters it stands for, typed text is stored in
// it, and a character it cannot hold is refused where it is typed.
#include "platform/ui/window.h"

#include "platform/sorted_list.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/test_driver.h"
#include "tests/support/gui_app.h"

#include <gtest/gtest.h>

namespace {

using namespace rl;
using namespace rl::ui;

struct Row {
  char COURSE[40];
};

enum { NAME = 2, NOTE = 3, LIST = 4, DONE = 5 }; // the prompt is 1

struct Fields {
  char name[240];
  char note[20];
  SortedList<Row> rows{orderBy<Row>(&Row::COURSE)};
};

// The entries are bound to the arrays in f, so f must outlive a window made from this layout. The
// note has no prompt of its own; a refusal names it by its tooltip, "Tee", while the name entry
// goes by its prompt without the ampersand and colon.
Layout storedTextLayout(Fields &f) {
  Layout layout("Stored Text", {300, 150});
  layout.prompt("&Course Name:", {5, 5});
  layout.entry(bind(f.name), "s240", {60, 5, 230, 10}, NAME);
  layout.entry(bind(f.note), "s20", {60, 20, 100, 10}, NOTE).tooltip("Tee");
  layout.list({5, 35, 280, 80}, LIST).listFormat("120L~Course~@s40@#1#");
  layout.button("Done", {250, 120, 40, 14}, DONE);
  return layout;
}

// Every character of the set that shows something, as UTF-8 and as stored.
std::pair<std::string, std::string> printableCharacters() {
  std::string stored;
  for (int b = 0x21; b <= 0xFF; ++b) {
    // These are the delete character and the five byte values to which Windows-1252 assigns no
    // character.
    if (b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
    stored += static_cast<char>(b);
    // The blank goes in the middle because one at the end could not be told from the field's
    // padding once the text is trimmed.
    if (b == 0x7E) stored += ' ';
  }
  return {fromWindows1252(stored), stored};
}

class StoredTextWindow : public ::testing::Test {
protected:
  static void SetUpTestSuite() { test::ensureGuiApp(); }
  // The arrays in Fields have no initial value, so they are blanked before a window reads them.
  void SetUp() override {
    setText(fields.name, "");
    setText(fields.note, "");
  }
  // Takes events until the window has closed; pressing Done is what closes it, so a driver script
  // must end with that press.
  void run(Window &window) {
    while (auto e = window.nextEvent())
      if (e->kind == EventKind::Accepted && e->control == DONE) window.close();
  }
  Fields fields;
  TestDriver driver;
};

TEST_F(StoredTextWindow, EveryPrintableCharacterIsTypedStoredAndShownBack) {
  const auto [shown, stored] = printableCharacters();
  // 0x21 to 0xFF is 223 values; less the 6 skipped and plus the blank that makes 218 bytes, which
  // fit the 240 of the field.
  ASSERT_LE(stored.size(), sizeof fields.name);
  Window window(storedTextLayout(fields));
  driver.when("Stored Text").type(NAME, shown).press(DONE);
  run(window);
  EXPECT_EQ(std::string(trimmedText(fields.name)), stored);

  Window again(storedTextLayout(fields));
  driver.when("Stored Text").check([&](Driven &w) { EXPECT_EQ(w.text(NAME), shown); }).press(DONE);
  run(again);
  EXPECT_TRUE(driver.finished()) << driver.unfinished();
}

TEST_F(StoredTextWindow, ListsShowStoredTextAsItsCharacters) {
  Row row;
  // A hex escape takes in every hex digit that follows it, so each one here must be followed by
  // some other character, such as the t after E2.
  setText(row.COURSE, "Ch\xE2teau de la Br\xFBlerie \x96 \xC9tang \x80");
  fields.rows.add(row);
  SortedListSource<Row> source(fields.rows, &Row::COURSE);
  Window window(storedTextLayout(fields));
  window.setListSource(LIST, &source);
  driver.when("Stored Text")
      .check([](Driven &w) {
        ASSERT_EQ(w.rowCount(LIST), 1u);
        EXPECT_EQ(w.row(LIST, 1), std::vector<std::string>{"Château de la Brûlerie – Étang €"});
      })
      .press(DONE);
  run(window);
  EXPECT_TRUE(driver.finished()) << driver.unfinished();
}

TEST_F(StoredTextWindow, AnAccentedNameOfTheFieldsWidthFits) {
  const std::string twenty = "Étang d'Élégance àé";
  // With the "ü" typed after it the text is 20 characters, exactly the field's size, although it
  // is 26 bytes in UTF-8. The limit has to count stored characters.
  ASSERT_EQ(windows1252Width(twenty), 19u);
  Window window(storedTextLayout(fields));
  driver.when("Stored Text").type(NOTE, twenty + "ü").press(DONE);
  run(window);
  EXPECT_EQ(fieldUtf8(fields.note), twenty + "ü");
}

TEST_F(StoredTextWindow, ACharacterTheSetCannotHoldIsRefusedNamingItAndTheField) {
  Window window(storedTextLayout(fields));
  driver.when("Stored Text").type(NAME, "Wrocław").type(NOTE, "Blue 🏌").press(DONE);
  // One answer for each refusal, in the order typed: first the "ł", then the golfer.
  driver.answerMessage(kButtonOk);
  driver.answerMessage(kButtonOk);
  run(window);
  ASSERT_EQ(driver.messages().size(), 2u);
  EXPECT_EQ(driver.messages()[0].text,
            "The character \"ł\" (U+0142) in Course Name cannot be stored: the files hold only "
            "Western European (Windows-1252) characters.");
  EXPECT_EQ(driver.messages()[0].caption, "Stored Text");
  EXPECT_NE(driver.messages()[1].text.find("\"🏌\" (U+1F3CC) in Tee"), std::string::npos)
      << driver.messages()[1].text;
  // The refused keystroke never reached the field; nothing was stored as "?".
  EXPECT_EQ(fieldUtf8(fields.name), "Wrocaw");
  // The blank typed before the refused character was accepted, but at the end of the field it
  // reads as padding.
  EXPECT_EQ(fieldUtf8(fields.note), "Blue");
  EXPECT_TRUE(driver.finished()) << driver.unfinished();
}

} // namespace
