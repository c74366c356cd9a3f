// Damaged and unusual data files at start-up: whatever the damage, the
// program says so or leaves the file as it was, never changes it silently;
// a damaged course file is shown read-only (or named with the commands that
// check and salvage it) instead of ending with a disk error; an empty player
// file and a file held by another program are named for what they are.
#include "player_files_fixture.h"

#include "mainwindow/file_trouble.h"
#include "messages/message_box.h"
#include "tests/support/damaged_page.h"
#include "tests/support/file_bytes.h"

#include <fstream>
#include <random>

namespace rl::test {
namespace {

void writeBytes(const std::string &file, const std::string &bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

class DamagedFiles : public PlayerFilesTest {
protected:
  void SetUp() override { writeCourseFile({home_}); }
  // Starts the program on the remembered file, answers every message with OK
  // and cancels every file dialog, and ends it (or sees it halt: halted).
  std::vector<ui::ShownMessage> startOn(const std::string &file, bool *halted = nullptr) {
    remember(file);
    ui::TestDriver driver;
    driver.answerEveryMessage(BUTTON_OK);
    for (int i = 0; i < 3; ++i)
      driver.answerFile(std::nullopt);
    driver.when("Roundledger").then([](Driven &w) { w.window().post(ui::EventKind::Timer, 0); });
    driver.when(mainWindowTitle("")).press(c::ITEM_EXIT);
    state_ = std::make_unique<ProgramState>();
    figures_ = std::make_unique<Statistics>();
    struct Halt {};
    const auto exit = haltExit();
    haltExit() = [](int) { throw Halt{}; };
    bool stopped = false;
    try {
      DISPLAYROUNDLEDGER(*state_, *figures_, {});
    } catch (const Halt &) {
      stopped = true;
    }
    haltExit() = exit;
    if (halted) *halted = stopped;
    EXPECT_TRUE(halted || !stopped) << "the program halted";
    return driver.messages();
  }
  const TestCourse home_{"Home Links", 1};
};

std::string allText(const std::vector<ui::ShownMessage> &messages) {
  std::string text;
  for (const ui::ShownMessage &m : messages)
    text += m.caption + ": " + m.text + "\n";
  return text;
}

// Truncations and flipped bytes in the header, the pages and the log of a
// player file: each start either leaves the file byte for byte as it was or
// says that something is wrong with it.
TEST_F(DamagedFiles, NoDamagedPlayerFileIsChangedWithoutAMessage) {
  std::vector<RoundRecord> rounds;
  for (int i = 0; i < 120; ++i)
    rounds.push_back(roundOn(home_, strokesFor(80 + i % 9), 80000 + i));
  writePlayerFile("Sound.RLG", rounds);
  const std::string sound = bytesOfFile(path("Sound.RLG"));
  std::mt19937 random(32);
  std::vector<std::pair<std::string, std::string>> variants;
  for (std::size_t cut :
       {std::size_t{100}, std::size_t{512}, std::size_t{700}, sound.size() / 2, sound.size() - 256})
    variants.push_back({"cut at " + std::to_string(cut), sound.substr(0, cut)});
  for (int i = 0; i < 24; ++i) {
    std::string bytes = sound;
    const std::size_t at = i < 8 ? random() % 512 : 512 + random() % (sound.size() - 512);
    bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
    variants.push_back({"flip at " + std::to_string(at), bytes});
  }
  for (const auto &[damage, bytes] : variants) {
    SCOPED_TRACE(damage);
    const std::string file = path("Damaged.RLG");
    writeBytes(file, bytes);
    const std::vector<ui::ShownMessage> told = startOn(file);
    if (bytesOfFile(file) != bytes) {
      EXPECT_FALSE(told.empty()) << "the file was changed without a word";
    }
    fs::remove(file);
  }
}

// A course file with a damaged page: its readable courses are shown and it
// is opened read-only, with the commands that check and salvage it named.
TEST_F(DamagedFiles, ADamagedCourseFileOpensReadOnly) {
  std::vector<TestCourse> many;
  for (int i = 0; i < 150; ++i)
    many.push_back({"Course " + std::to_string(1000 + i), i + 1});
  writeCourseFile(many);
  writePlayerFile("Me.RLG", {roundOn(many[0], strokesFor(85), 80100)});
  const std::string courses = path("CourseFl.TPS");
  ASSERT_TRUE(damageMiddleDataLeaf(courses));
  const std::string before = bytesOfFile(courses);
  const std::vector<ui::ShownMessage> told = startOn(path("Me.RLG"));
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told[0].caption, "Damaged Course File") << allText(told);
  EXPECT_NE(told[0].text.find("rlg check"), std::string::npos) << told[0].text;
  EXPECT_NE(told[0].text.find("rlg salvage"), std::string::npos) << told[0].text;
  EXPECT_TRUE(state_->COURSEREADONLY);
  EXPECT_EQ(bytesOfFile(courses), before);
}

// A round whose keyed field changed on disk (its key records no longer
// match it): the file is opened read-only and the golfer told it is damaged,
// with the commands that check and salvage it.
TEST_F(DamagedFiles, ARoundThatDisagreesWithItsKeysOpensTheFileReadOnly) {
  std::vector<RoundRecord> rounds;
  for (int i = 0; i < 6; ++i)
    rounds.push_back(roundOn(home_, strokesFor(80 + i), 80000 + i));
  writePlayerFile("Me.RLG", rounds);
  ASSERT_TRUE(rewriteDataRecord(
      path("Me.RLG"), 4, [](std::string &data) { data[offsetof(RoundRecord, SCORE)] ^= 0x01; }));
  const std::string before = bytesOfFile(path("Me.RLG"));
  const std::vector<ui::ShownMessage> told = startOn(path("Me.RLG"));
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told[0].caption, "Damaged Player File") << allText(told);
  EXPECT_NE(told[0].text.find("rlg check"), std::string::npos) << told[0].text;
  EXPECT_NE(told[0].text.find("rlg salvage"), std::string::npos) << told[0].text;
  EXPECT_TRUE(state_->PLAYERREADONLY);
  EXPECT_EQ(bytesOfFile(path("Me.RLG")), before);
}

// An empty (0-byte) player file is named for what it is, not as a file that
// cannot be created; the first start's Player1.RLG of 0 bytes becomes a new
// player file, which loses nothing.
TEST_F(DamagedFiles, AnEmptyPlayerFileIsNamedForWhatItIs) {
  writePlayerFile("Me.RLG", {roundOn(home_, strokesFor(85), 80100)});
  const std::string empty = path("Empty.RLG");
  writeBytes(empty, "");
  const std::vector<ui::ShownMessage> told = startOn(empty);
  ASSERT_FALSE(told.empty());
  EXPECT_NE(told[0].text.find("\"" + empty + "\" is empty (0 bytes)"), std::string::npos)
      << allText(told);
  EXPECT_EQ(bytesOfFile(empty), "");
}

// A player file or the course file held by another program (as rlg holds
// it while it imports, open for writing and denying others to write): the
// golfer is told it is in use and that it can be tried again, and it can:
// once the other program lets go, the next start opens it without a word.
TEST_F(DamagedFiles, AFileHeldByAnotherProgramIsInUseAndCanBeTriedAgain) {
  writePlayerFile("Me.RLG", {roundOn(home_, strokesFor(85), 80100)});
  const struct {
    const char *file;
    const char *caption;
    const char *tryAgain;
  } cases[] = {{"Me.RLG", "Can't Open Player File", "try again when that program is done"},
               {"CourseFl.TPS", "Course File In Use", "Try again when that program is done"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    const std::string before = bytesOfFile(path(c.file));
    std::unique_ptr<File> held; // another open file description, as another process has
    ASSERT_EQ(systemFileSystem().open(path(c.file), FileAccess::ReadWrite, FileShare::DenyWrite,
                                      false, held),
              0);
    bool halted = false;
    const std::vector<ui::ShownMessage> told = startOn(path("Me.RLG"), &halted);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told[0].caption, c.caption) << allText(told);
    EXPECT_NE(told[0].text.find("is in use by another program"), std::string::npos) << told[0].text;
    EXPECT_NE(told[0].text.find(c.tryAgain), std::string::npos) << told[0].text;
    held.reset();
    EXPECT_EQ(bytesOfFile(path(c.file)), before);
    // Tried again once the other program is done: no word, nothing halts.
    EXPECT_EQ(allText(startOn(path("Me.RLG"))), "");
  }
}

} // namespace
} // namespace rl::test
