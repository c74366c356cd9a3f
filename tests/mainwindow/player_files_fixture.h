#pragma once
// Runs the main window headless on real files: every test works in its own
// scratch folder, writes the course file and player files it needs
// (tests/support/test_files.h), and drives the window with the test driver.
// The splash is closed as soon as it opens.
#include "mainwindow/main_controls.h"
#include "mainwindow/main_layout.h"
#include "mainwindow/main_window.h"
#include "platform/profile.h"
#include "platform/ui/test_driver.h"
#include "tests/support/gui_app.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rl::test {

namespace fs = std::filesystem;
namespace c = mainwin;
using ui::Driven;
using ui::Script;

inline std::vector<std::string> rowsOf(Driven &w) {
  std::vector<std::string> rows;
  for (std::size_t r = 1; r <= w.rowCount(c::GOLFLIST); ++r) {
    const std::vector<std::string> cells = w.row(c::GOLFLIST, r);
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i)
      line += (i ? " | " : "") + cells[i];
    rows.push_back(line);
  }
  return rows;
}

inline std::vector<std::string> tabsOf(Driven &w) {
  std::vector<std::string> tabs;
  const int count = w.window().tabCount(c::SHEET);
  for (int p = 1; p <= count; ++p)
    tabs.push_back(w.text(w.window().tabAt(c::SHEET, p)));
  return tabs;
}

// The live rounds of a player file (after its placeholder).
inline std::vector<RoundRecord> liveRounds(const std::string &file) {
  std::vector<RoundRecord> live;
  const std::vector<RoundRecord> all = readPlayerFile(file);
  for (std::size_t i = 1; i < all.size(); ++i)
    if (all[i].DELETED == 0) live.push_back(all[i]);
  return live;
}

class PlayerFilesTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { ensureWideScreenApp(); }

  const fs::path &dir() const { return folder_.dir(); }
  std::string path(const std::string &name) const { return folder_.path(name); }

  std::string rememberedFile() const {
    return readProfileString("Roundledger.INI", "CurrentFile", "RoundledgerFile");
  }
  void remember(const std::string &file) const {
    ASSERT_TRUE(writeProfileString("Roundledger.INI", "CurrentFile", "RoundledgerFile", file));
  }

  // Starts the program: the splash closes at once, then the main window's
  // script runs; it ends with Exit unless `exit` is false (a script that
  // closes the window its own way). `givenFile` is the player file named on
  // the command line.
  void start(ui::TestDriver &driver, const std::function<void(Script &)> &script, bool exit = true,
             const std::string &givenFile = {}) {
    driver.when("Roundledger").then([](Driven &w) { w.window().post(ui::EventKind::Timer, 0); });
    Script &main = driver.when(mainWindowTitle(""));
    script(main);
    if (exit) main.press(c::ITEM_EXIT);
    state_ = std::make_unique<ProgramState>();
    figures_ = std::make_unique<Statistics>();
    DISPLAYROUNDLEDGER(*state_, *figures_, givenFile);
    EXPECT_TRUE(driver.finished()) << driver.unfinished();
  }

  ScratchFolder folder_;
  std::unique_ptr<ProgramState> state_;
  std::unique_ptr<Statistics> figures_;
};

} // namespace rl::test
