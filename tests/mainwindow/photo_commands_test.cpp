// The photo box and the photo commands of the main window on real player
// files: the box's sizes, the view and pick commands of menu and buttons,
// the pick dialog and its refusals, and the commands with no round shown.
#include "mainwindow/view_graphic.h"
#include "messages/notices.h"
#include "player_files_fixture.h"
#include "records/photo_slots.h"

#include <QImage>

namespace rl::test {
namespace {

using PhotoCommands = PlayerFilesTest;

const TestCourse kHome{"Home Links", 1};

std::string sample(const char *name) {
  return std::string(ROUNDLEDGER_TEST_DATA "/pictures/") + name;
}

RoundRecord roundWithPhotos(int score, const std::string &main, const std::string &second = "",
                            const std::string &third = "") {
  RoundRecord round = roundOn(kHome, strokesFor(score));
  setText(round.GRAPHICFILE1, main);
  setText(round.GRAPHICFILE2, second);
  setText(round.GRAPHICFILE3, third);
  return round;
}

ui::Rect box(Driven &w) {
  return w.position(c::GHOLE);
}

// Selects the round in row `row` of the list, then checks the photo box.
void selectAndCheck(Script &main, std::size_t row, std::function<void(Driven &)> check) {
  main.chooseRow(c::GOLFLIST, row).check(std::move(check));
}

// Selects the listed round of this score (the second cell of its row).
void selectScore(Script &main, int score) {
  main.then([score](Driven &w) {
    for (std::size_t r = 1; r <= w.rowCount(c::GOLFLIST); ++r)
      if (w.row(c::GOLFLIST, r).at(1) == std::to_string(score)) return w.chooseRow(c::GOLFLIST, r);
    ADD_FAILURE() << "no round of score " << score;
  });
}

class PhotoCommandsTest : public PhotoCommands {
protected:
  // A photo made here, width by height pixels, in the test's folder.
  std::string photo(const std::string &name, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 60));
    EXPECT_TRUE(image.save(QString::fromStdString(path(name))));
    return path(name);
  }
};

TEST_F(PhotoCommandsTest, ThePhotoBoxShowsTheMainPhotoWithinItsSizes) {
  writeCourseFile({kHome});
  const std::string large = photo("large.jpg", 1200, 900);
  writePlayerFile("Mine.RLG", {roundWithPhotos(85, ""), roundWithPhotos(86, large),
                               roundWithPhotos(87, sample("sample.gif")),
                               roundWithPhotos(88, path("moved away.jpg"))});
  remember(path("Mine.RLG"));
  ui::TestDriver driver;
  start(driver, [&](Script &main) {
    selectAndCheck(main, 1, [](Driven &w) {
      EXPECT_EQ(w.window().picture(c::GHOLE), "flag.gif");
      EXPECT_EQ(box(w).width, 100);
      EXPECT_EQ(box(w).height, 60);
    });
    selectAndCheck(main, 2, [&](Driven &w) {
      EXPECT_EQ(w.window().picture(c::GHOLE), large);
      EXPECT_EQ(box(w).width, 165); // the most the box grows to
      EXPECT_EQ(box(w).height, 90);
    });
    selectAndCheck(main, 3, [](Driven &w) {
      const ui::Rect natural = w.window().naturalSize(c::GHOLE);
      EXPECT_EQ(natural.width, w.window().designUnits().toUnitsX(48));
      EXPECT_EQ(box(w).width, natural.width); // small photos keep their size
      EXPECT_EQ(box(w).height, natural.height);
    });
    selectAndCheck(main, 4, [](Driven &w) {
      // Unreadable: the default picture's box, empty.
      EXPECT_EQ(w.window().naturalSize(c::GHOLE).width, 0);
      EXPECT_EQ(box(w).width, 100);
      EXPECT_EQ(box(w).height, 60);
    });
  });
}

TEST_F(PhotoCommandsTest, PhotoButtonsShowTheirSlotFullSize) {
  writeCourseFile({kHome});
  writePlayerFile("Mine.RLG", {roundWithPhotos(85, sample("sample.gif"), sample("sample.pcx"),
                                               sample("sample.wmf"))});
  remember(path("Mine.RLG"));
  const auto before = readPlayerFile("Mine.RLG");
  ui::TestDriver driver;
  const struct {
    int button;
    const char *file;
  } photoSlots[] = {{c::IMAGEBUTTON, "sample.gif"},
                    {c::IMAGEBUTTON2, "sample.pcx"},
                    {c::IMAGEBUTTON3, "sample.wmf"}};
  start(driver, [&](Script &main) {
    for (const auto &slot : photoSlots) {
      main.press(slot.button);
      driver.when("Display Graphic")
          .check([&](Driven &w) {
            EXPECT_EQ(w.window().picture(viewgraphicwin::IMAGE), sample(slot.file));
            EXPECT_GT(w.window().naturalSize(viewgraphicwin::IMAGE).width, 0);
          })
          .press(viewgraphicwin::OKAY);
    }
  });
  // Viewing through a button saves nothing.
  const auto after = readPlayerFile("Mine.RLG");
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.back().CHANGED.TIME, before.back().CHANGED.TIME);
}

TEST_F(PhotoCommandsTest, WithNoRoundShownEveryPhotoCommandSaysSo) {
  writeCourseFile({kHome});
  writePlayerFile("Mine.RLG", {});
  remember(path("Mine.RLG"));
  const int commands[] = {c::ITEM_VIEW_PHOTO1, c::ITEM_NEW_PHOTO1,  c::ITEM_VIEW_PHOTO2,
                          c::ITEM_NEW_PHOTO2,  c::ITEM_VIEW_PHOTO3, c::ITEM_NEW_PHOTO3,
                          c::IMAGEBUTTON,      c::ADDBUTTON,        c::IMAGEBUTTON2,
                          c::ADDBUTTON2,       c::IMAGEBUTTON3,     c::ADDBUTTON3};
  ui::TestDriver driver;
  start(driver, [&](Script &main) {
    for (const int command : commands) {
      main.press(command);
      driver.when("No Rounds to Edit Screen").press(notice::OK);
    }
  });
  EXPECT_TRUE(driver.fileDialogs().empty());
  EXPECT_EQ(readPlayerFile("Mine.RLG").size(), 1u); // nothing saved
}

TEST_F(PhotoCommandsTest, ThePickDialogStartsAtTheSlotsPathWithTheSevenKinds) {
  writeCourseFile({kHome});
  writePlayerFile("Mine.RLG", {roundWithPhotos(85, "", sample("sample.bmp"))});
  remember(path("Mine.RLG"));
  const auto before = readPlayerFile("Mine.RLG");
  ui::TestDriver driver;
  driver.answerFile(std::nullopt);
  driver.answerFile(std::nullopt);
  start(driver, [&](Script &main) {
    main.press(c::ADDBUTTON2).then([](Driven &w) { w.shortcut("Ctrl+G"); });
  });
  ASSERT_EQ(driver.fileDialogs().size(), 2u);
  const ui::FileDialog &second = driver.fileDialogs()[0];
  EXPECT_EQ(second.title, "Pick a Graphic File");
  EXPECT_EQ(second.filter, "ALL|*.*|Gif|*.GIF|JPEG|*.jpg|Bitmap|*.BMP|Paintbrush|*.PCX|"
                           "Windows Metafile|*.WMF|Icon|*.ICO");
  EXPECT_TRUE(second.mustExist);
  EXPECT_EQ(second.startName, sample("sample.bmp"));
  EXPECT_EQ(driver.fileDialogs()[1].startName, ""); // slot 1 is blank
  // Cancelled: nothing written.
  const auto after = readPlayerFile("Mine.RLG");
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(photoPath(after.back(), 2), sample("sample.bmp"));
}

TEST_F(PhotoCommandsTest, APickedPhotoIsSavedAsANewVersionOfTheRoundWithItsFullPath) {
  writeCourseFile({kHome});
  writePlayerFile("Mine.RLG", {roundWithPhotos(85, sample("sample.gif")), roundWithPhotos(88, "")});
  remember(path("Mine.RLG"));
  // A file in a folder of the player's, with spaces in its names.
  fs::create_directories(dir() / "Course photos");
  const std::string green = path("Course photos/eighteenth green.pcx");
  fs::copy_file(sample("sample.pcx"), green);
  ui::TestDriver driver;
  for (int pick = 0; pick < 3; ++pick)
    driver.answerFile(green);
  struct Shown {
    std::int32_t record;
    Stamp changed;
    ui::Rect box;
  } before{};
  const auto noteShown = [&](Driven &w) {
    before = {state_->CURRENTPOINTER, state_->RLG.CHANGED, box(w)};
  };
  // Each save writes a new version; the stamp is compared with the one the
  // file was written with only (two saves may fall in one hundredth).
  const auto savedAgain = [&](Driven &w) {
    EXPECT_GT(state_->CURRENTPOINTER, before.record);
    noteShown(w);
  };
  const auto savedFirst = [&](Driven &w) {
    EXPECT_FALSE(state_->RLG.CHANGED.DATE == before.changed.DATE &&
                 state_->RLG.CHANGED.TIME == before.changed.TIME);
    savedAgain(w);
  };
  start(driver, [&](Script &main) {
    selectScore(main, 85);
    main.check(noteShown).press(c::ADDBUTTON2).check([&](Driven &w) {
      // Slot 2 is not the main photo: slot 1 and the box stay as they were.
      EXPECT_EQ(photoPath(state_->RLG, 1), sample("sample.gif"));
      EXPECT_EQ(photoPath(state_->RLG, 2), green);
      EXPECT_EQ(w.window().picture(c::GHOLE), sample("sample.gif"));
      EXPECT_EQ(box(w), before.box);
      savedFirst(w);
    });
    // The same file again, in slot 3 through the menu.
    main.press(c::ITEM_NEW_PHOTO3).check(savedAgain);
    // Viewing from the menu saves the round too; from a button it does not.
    main.press(c::ITEM_VIEW_PHOTO2);
    driver.when("Display Graphic").press(viewgraphicwin::OKAY);
    main.check(savedAgain);
    // The same file in a second round, as its main photo: the box shows it.
    selectScore(main, 88);
    main.check(noteShown).press(c::ADDBUTTON).check([&](Driven &w) {
      savedFirst(w);
      EXPECT_EQ(w.window().picture(c::GHOLE), green);
    });
  });

  // The file holds the full paths, and so does the next start after it
  // drops the old versions.
  const auto checkFile = [&] {
    const std::vector<RoundRecord> live = liveRounds(path("Mine.RLG"));
    ASSERT_EQ(live.size(), 2u);
    for (const RoundRecord &round : live) {
      SCOPED_TRACE(round.SCORE);
      const std::vector<std::string> paths = {photoPath(round, 1), photoPath(round, 2),
                                              photoPath(round, 3)};
      if (round.SCORE == 85)
        EXPECT_EQ(paths, (std::vector<std::string>{sample("sample.gif"), green, green}));
      else
        EXPECT_EQ(paths, (std::vector<std::string>{green, "", ""}));
    }
  };
  checkFile();
  ui::TestDriver again;
  start(again, [&](Script &main) {
    selectScore(main, 88);
    main.check([&](Driven &w) { EXPECT_EQ(w.window().picture(c::GHOLE), green); });
  });
  checkFile();
}

TEST_F(PhotoCommandsTest, APathTheFieldCannotHoldIsRefusedWholeWithAMessage) {
  writeCourseFile({kHome});
  writePlayerFile("Mine.RLG", {roundWithPhotos(85, sample("sample.gif"))});
  remember(path("Mine.RLG"));
  const auto before = readPlayerFile("Mine.RLG");
  const std::string deep = path(std::string(200, 'd') + ".jpg");
  const std::string foreign = path("Wrocław.jpg");
  ui::TestDriver driver;
  driver.answerFile(deep);
  driver.answerMessage(ui::kButtonOk);
  driver.answerFile(foreign);
  driver.answerMessage(ui::kButtonOk);
  start(driver, [&](Script &main) {
    main.press(c::ITEM_NEW_PHOTO1).press(c::ADDBUTTON).check([&](Driven &w) {
      EXPECT_EQ(w.window().picture(c::GHOLE), sample("sample.gif"));
    });
  });
  ASSERT_EQ(driver.messages().size(), 2u);
  EXPECT_EQ(driver.messages()[0].caption, "Pick a Graphic File");
  EXPECT_NE(driver.messages()[0].text.find("longer than 180 characters"), std::string::npos)
      << driver.messages()[0].text;
  EXPECT_NE(driver.messages()[0].text.find(deep), std::string::npos);
  EXPECT_NE(driver.messages()[1].text.find("\"ł\""), std::string::npos)
      << driver.messages()[1].text;
  const auto after = readPlayerFile("Mine.RLG");
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(photoPath(after.back(), 1), sample("sample.gif"));
}

} // namespace
} // namespace rl::test
