/*
 * Checks reading and writing of INI-style settings against real files. Each test runs with
 * XDG_CONFIG_HOME pointing into its own temporary folder, so a bare file name resolves to a path
 * there and never to the user's settings. Most tests put down a file with known bytes, make one
 * write through the profile functions and compare the whole file afterwards, which also shows
 * unwanted changes to neighbouring lines. The environment is shared by the whole process, so the
 * fixture saves it before each test and puts it back afterwards.
 */
#include "platform/profile.h"
#include "tests/support/file_bytes.h"
#include "tests/support/unprivileged_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using rl::test::bytesOfFile;

// Binary mode keeps "\r\n" and "\n" exactly as given. The stream is a temporary, so it is flushed
// and closed at the end of the statement and the next call sees the full content.
void spill(const fs::path &path, const std::string &content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// Puts the configuration folder in a fresh temporary folder for each test.
class Profile : public ::testing::Test {
protected:
  void SetUp() override {
    // Process id and test name together keep test processes running side by side out of each
    // other's folders.
    root_ = fs::temp_directory_path() /
            ("profile_test_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that crashed may have left a folder under the same name, since process ids are reused.
    fs::remove_all(root_);
    fs::create_directories(root_);
    // Both variables must be saved before the setenv below, or TearDown would restore the test's
    // own value.
    saveEnv("XDG_CONFIG_HOME", savedXdg_);
    saveEnv("HOME", savedHome_);
    ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
  }
  void TearDown() override {
    restoreEnv("XDG_CONFIG_HOME", savedXdg_);
    restoreEnv("HOME", savedHome_);
    fs::remove_all(root_);
  }
  fs::path settingsFile() const { return root_ / "config" / "Roundledger" / "Roundledger.INI"; }

  fs::path root_;

private:
  // An unset variable leaves the optional empty, which restoreEnv turns back into unsetenv; a
  // variable set to "" stays distinct from that. The text is copied because a later setenv may
  // invalidate getenv's pointer.
  static void saveEnv(const char *name, std::optional<std::string> &saved) {
    if (const char *value = std::getenv(name)) saved = value;
  }
  static void restoreEnv(const char *name, const std::optional<std::string> &saved) {
    if (saved)
      ::setenv(name, saved->c_str(), 1);
    else
      ::unsetenv(name);
  }
  std::optional<std::string> savedXdg_, savedHome_;
};

TEST_F(Profile, BareNamesLiveInTheUsersConfigurationFolder) {
  EXPECT_EQ(rl::profilePath("Roundledger.INI"), settingsFile().string());
  ::setenv("HOME", "/home/golfer", 1);
  ::setenv("XDG_CONFIG_HOME", "relative/config", 1); // not absolute: ignored
  EXPECT_EQ(rl::profilePath("Roundledger.INI"), "/home/golfer/.config/Roundledger/Roundledger.INI");
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(rl::profilePath("Roundledger.INI"), "/home/golfer/.config/Roundledger/Roundledger.INI");
  // A name containing a slash comes back unchanged, whether absolute or relative.
  EXPECT_EQ(rl::profilePath("/etc/x.ini"), "/etc/x.ini");
  EXPECT_EQ(rl::profilePath("sub/x.ini"), "sub/x.ini");
}

TEST_F(Profile, FirstWriteCreatesFolderAndFileAndReadsBack) {
  // A file that does not exist yet reads as the default, not as an error.
  EXPECT_EQ(rl::readProfileString("Roundledger.INI", "CurrentFile", "RoundledgerFile", "none"),
            "none");
  ASSERT_TRUE(rl::writeProfileString("Roundledger.INI", "CurrentFile", "RoundledgerFile",
                                     "/home/golfer/My Rounds.RLG"));
  EXPECT_EQ(bytesOfFile(settingsFile()),
            "[CurrentFile]\nRoundledgerFile=/home/golfer/My Rounds.RLG\n");
  EXPECT_EQ(rl::readProfileString("Roundledger.INI", "CurrentFile", "RoundledgerFile"),
            "/home/golfer/My Rounds.RLG");
  EXPECT_EQ(rl::readProfileString("Roundledger.INI", "CurrentFile", "Other", "x"), "x");
  EXPECT_EQ(rl::readProfileString("Roundledger.INI", "Other", "RoundledgerFile", "x"), "x");
  // Writing again replaces the value instead of adding a second entry.
  ASSERT_TRUE(rl::writeProfileString("Roundledger.INI", "CurrentFile", "RoundledgerFile", "B.RLG"));
  EXPECT_EQ(bytesOfFile(settingsFile()), "[CurrentFile]\nRoundledgerFile=B.RLG\n");
}

TEST_F(Profile, NamesMatchInAnyCaseAndBlanksAroundThemDoNotCount) {
  // The same entry name under [other] must be skipped, and of two sections whose names match, the
  // first one wins.
  spill(settingsFile(), "; written by hand\n"
                        "[other]\nroundledgerfile=wrong\n"
                        "  [ currentfile ]  \n  ROUNDLEDGERFILE =  /a/b.RLG  \n"
                        "[CurrentFile]\nRoundledgerFile=second section does not count\n");
  EXPECT_EQ(rl::readProfileString("Roundledger.INI", "CurrentFile", "RoundledgerFile"), "/a/b.RLG");
}

TEST_F(Profile, WritingChangesOnlyItsOwnLine) {
  // Section and entry are in lower case here, while the cases ask for mixed case. A replaced line
  // takes the caller's spelling, but the section's heading keeps its own. An added entry goes
  // after "last=1" and before the blank line that separates [Tail].
  const std::string before = "; comment\n"
                             "[Window]\nMaximized=1\n\n"
                             "[currentfile]\nother=keep me\nroundledgerfile=old.RLG\nlast=1\n\n"
                             "[Tail]\nx=y\n";
  struct Case {
    const char *what, *section, *entry, *after;
  } cases[] = {
      {"replaces the entry in place", "CurrentFile", "RoundledgerFile",
       "; comment\n[Window]\nMaximized=1\n\n"
       "[currentfile]\nother=keep me\nRoundledgerFile=new.RLG\nlast=1\n\n[Tail]\nx=y\n"},
      {"adds the entry after the section's last one", "CurrentFile", "Added",
       "; comment\n[Window]\nMaximized=1\n\n"
       "[currentfile]\nother=keep me\nroundledgerfile=old.RLG\nlast=1\nAdded=new.RLG\n\n"
       "[Tail]\nx=y\n"},
      {"adds a missing section at the end", "New", "Entry",
       "; comment\n[Window]\nMaximized=1\n\n"
       "[currentfile]\nother=keep me\nroundledgerfile=old.RLG\nlast=1\n\n[Tail]\nx=y\n"
       "\n[New]\nEntry=new.RLG\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Restores the starting text, so no case builds on the result of the one before.
    spill(settingsFile(), before);
    ASSERT_TRUE(rl::writeProfileString("Roundledger.INI", c.section, c.entry, "new.RLG"));
    EXPECT_EQ(bytesOfFile(settingsFile()), c.after);
  }
}

TEST_F(Profile, WindowsLineEndsAreKept) {
  // The replaced line must end in "\r\n" like its neighbours, and reading "Other" must give "1"
  // without the carriage return.
  spill(settingsFile(), "[CurrentFile]\r\nRoundledgerFile=old\r\nOther=1\r\n");
  ASSERT_TRUE(rl::writeProfileString("Roundledger.INI", "CurrentFile", "RoundledgerFile", "new"));
  EXPECT_EQ(bytesOfFile(settingsFile()), "[CurrentFile]\r\nRoundledgerFile=new\r\nOther=1\r\n");
  EXPECT_EQ(rl::readProfileString("Roundledger.INI", "CurrentFile", "Other"), "1");
}

// A line break in a value would start new lines, "]" would end a section name early and "=" an
// entry name. Empty names are refused as well.
TEST_F(Profile, TextsThatWouldChangeOtherLinesAreRefused) {
  const std::string before = "[CurrentFile]\nRoundledgerFile=old\n";
  spill(settingsFile(), before);
  struct Case {
    const char *section, *entry, *value;
  } cases[] = {
      {"CurrentFile", "RoundledgerFile", "a.RLG\n[Evil]\nx=1"},
      {"CurrentFile", "RoundledgerFile", "a.RLG\r"},
      {"Current]File", "RoundledgerFile", "a"},
      {"CurrentFile", "Roundledger=File", "a"},
      {"CurrentFile", "", "a"},
      {"", "RoundledgerFile", "a"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.entry + "/" + c.value);
    EXPECT_FALSE(rl::writeProfileString("Roundledger.INI", c.section, c.entry, c.value));
  }
  // One comparison after the loop is enough, because none of the refused writes may touch the
  // file.
  EXPECT_EQ(bytesOfFile(settingsFile()), before);
}

TEST_F(Profile, ReplacementKeepsPermissionsLinksAndLeavesNoTemporaryFile) {
  spill(root_ / "real.ini", "[CurrentFile]\nRoundledgerFile=old\n");
  ::chmod((root_ / "real.ini").c_str(), 0640);
  fs::create_directories(settingsFile().parent_path());
  // The settings path is only a link; the data is in real.ini, in another folder.
  fs::create_symlink(root_ / "real.ini", settingsFile());
  ASSERT_TRUE(rl::writeProfileString("Roundledger.INI", "CurrentFile", "RoundledgerFile", "new"));
  // Renaming a new file over the link's own path would leave a plain file here and real.ini
  // unchanged.
  EXPECT_TRUE(fs::is_symlink(settingsFile()));
  EXPECT_EQ(bytesOfFile(root_ / "real.ini"), "[CurrentFile]\nRoundledgerFile=new\n");
  // Mode 0640 is read and write for the owner and read for the group.
  EXPECT_EQ(fs::status(root_ / "real.ini").permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Looks beside the link and beside its target, since a leftover with a leading dot could be in
  // either folder.
  for (const fs::path &folder : {root_, settingsFile().parent_path()})
    for (const auto &item : fs::directory_iterator(folder))
      EXPECT_NE(item.path().filename().string().front(), '.') << item.path();
}

TEST_F(Profile, AFailedWriteReportsFalseAndKeepsTheOldFile) {
  // The folder the settings file should go in is a plain file.
  spill(root_ / "config" / "Roundledger", "not a folder");
  EXPECT_FALSE(rl::writeProfileString("Roundledger.INI", "CurrentFile", "RoundledgerFile", "x"));
  EXPECT_EQ(rl::readProfileString("Roundledger.INI", "CurrentFile", "RoundledgerFile", "none"),
            "none");
  EXPECT_EQ(bytesOfFile(root_ / "config" / "Roundledger"), "not a folder");
}

TEST_F(Profile, AnUnreadableFileIsNotReplaced) {
  RUN_AS_UNPRIVILEGED_USER(); // permissions do not bind the superuser
  // Mode 0200 below allows writing but not reading. A writer that took the failed read for an
  // empty file would lose [Other].
  spill(settingsFile(), "[Other]\nkeep=1\n");
  ::chmod(settingsFile().c_str(), 0200);
  EXPECT_FALSE(rl::writeProfileString("Roundledger.INI", "CurrentFile", "RoundledgerFile", "x"));
  ::chmod(settingsFile().c_str(), 0600);
  // Readable again only since the 0600 above, which this comparison needs.
  EXPECT_EQ(bytesOfFile(settingsFile()), "[Other]\nkeep=1\n");
}

} // namespace
