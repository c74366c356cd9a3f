// Course names stored in the Windows character set (as any reader of the
// format writes them) show as their characters in the tabs and the round
// list, and a tab of accented rounds lists just them. Names that differ in
// an accented letter's case are two names, as the keys' collation has it.
#include "player_files_fixture.h"

namespace rl::test {
namespace {

using AccentedNames = PlayerFilesTest;

TEST_F(AccentedNames, StoredNamesShowAsTheirCharactersInTabsAndList) {
  // "Château de la Brûlerie – Étang", "CHÂTEAU" and "Øresund €" in the stored set.
  const TestCourse chateau{"Ch\xE2teau de la Br\xFBlerie \x96 \xC9tang", 1}, upper{"CH\xC2TEAU", 2},
      sound{"\xD8resund \x80", 3}, lower{"ch\xE2teau", 4};
  writeCourseFile({chateau, upper, sound, lower});
  writePlayerFile("Rounds.RLG", {roundOn(chateau, strokesFor(85)), roundOn(upper, strokesFor(90)),
                                 roundOn(sound, strokesFor(95)), roundOn(lower, strokesFor(99))});
  remember(path("Rounds.RLG"));
  ui::TestDriver driver;
  start(driver, [&](Script &main) {
    main.check([&](Driven &w) {
          EXPECT_EQ(tabsOf(w),
                    (std::vector<std::string>{"ALL", "CHÂTEAU", "Château de la Brûlerie – Étang",
                                              "château", "Øresund €"}));
          EXPECT_EQ(rowsOf(w).size(), 4u);
        })
        .chooseTab(c::SHEET, 3)
        .check([&](Driven &w) {
          EXPECT_EQ(trimmedText(state_->CURRENTTEXT), "Ch\xE2teau de la Br\xFBlerie \x96 \xC9tang");
          ASSERT_EQ(rowsOf(w).size(), 1u);
          EXPECT_EQ(rowsOf(w)[0].substr(0, 40), "Château de la Brûlerie – Étang | 85");
        })
        .chooseTab(c::SHEET, 2)
        .check([&](Driven &w) {
          ASSERT_EQ(rowsOf(w).size(), 1u) << "\"CHÂTEAU\" and \"château\" are two names";
          EXPECT_EQ(rowsOf(w)[0].substr(0, 13), "CHÂTEAU | 90");
        });
  });
}

} // namespace
} // namespace rl::test
