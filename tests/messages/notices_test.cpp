// The notices, the About window and the splash, driven as the player would.
#include "messages/maker.h"
#include "messages/notices.h"

#include "platform/ui/help.h"
#include "platform/ui/help_book.h"
#include "platform/ui/test_driver.h"
#include "tests/support/gui_app.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace rl {
namespace {

using ui::Driven;
using ui::Script;
using ui::TestDriver;

// Opens the notices, the About window and the splash through their own functions while a script
// plays the user. A script has to be queued with driver.when() before the function is called,
// since the call returns only when the window has closed. Checks inside a script leave their
// findings in captured locals, which the test reads after the call. The kNotices table feeds the
// text, closing and picture tests, so a notice added there is covered by all three. TearDown fails
// a test whose script did not finish.
class NoticesTest : public ::testing::Test {
protected:
  // Runs before each test, although a process can hold only one QApplication, so ensureGuiApp()
  // has to bear repeated calls. The driver member is already constructed by then.
  void SetUp() override { test::ensureGuiApp(); }
  void TearDown() override { EXPECT_TRUE(driver.finished()) << driver.unfinished(); }
  TestDriver driver;
};

struct NoticeCase {
  const char *caption;
  std::function<void()> open;
  // Control number and the exact text expected there, trailing blanks and the "&" of a button's
  // shortcut included.
  std::vector<std::pair<int, std::string>> texts;
  int ok;
  // Whether a close request ends the window; if false, only the button in ok does.
  bool closesFromSystemMenu;
};

const NoticeCase kNotices[] = {
    {"No Rounds to Edit Screen",
     NOROUNDS,
     {{notice::TEXT, "There are no Rounds to Edit or Delete."}},
     notice::OK,
     false},
    {"No Golf Courses Entered",
     NOCOURSES,
     {{notice::TEXT, "There are no Golf Courses entered."},
      {notice::TEXT + 1, "Please enter one using the Course button."}},
     notice::NOCOURSES_OK,
     false},
    {"New File Opened",
     NEWFILEOPENED,
     {{1, "First Time User"},
      {2, "A New Roundledger File was opened using the name"},
      {3, "'Player1.RLG'.  "},
      {4, "If you would like to rename this file, use the File"},
      {5, "Menu command 'Save Player File As..' and give"},
      {6, "the file a different name."},
      {7, "If you would like to open an existing file, use the"},
      {8, "File Menu command 'Open Player File'."},
      {9, "When you open this program in the future, it will"},
      {10, "automatically open the last Player file you used."},
      {notice::NEWFILE_OK, "&OK"}},
     notice::NEWFILE_OK,
     true},
    {"How to Add Golf Course Entries",
     PRESSADD,
     {{notice::TEXT, "Please press NEW to enter a new Course."}},
     notice::PRESSADD_OK,
     true},
};

TEST_F(NoticesTest, ShowTheirTextsAndCloseWithOk) {
  for (const NoticeCase &c : kNotices) {
    SCOPED_TRACE(c.caption);
    // Set from inside the window, so a notice that returns without ever running its check is
    // caught in its own row.
    bool seen = false;
    driver.when(c.caption)
        .check([&](Driven &w) {
          seen = true;
          for (const auto &[control, text] : c.texts)
            EXPECT_EQ(w.text(control), text) << control;
        })
        .press(c.ok);
    c.open();
    EXPECT_TRUE(seen);
  }
}

TEST_F(NoticesTest, OnlyNoticesWithASystemMenuCloseFromIt) {
  for (const NoticeCase &c : kNotices) {
    SCOPED_TRACE(c.caption);
    bool stayedOpen = false;
    // The script is kept by reference so that more steps can follow. They are added only for
    // notices that refuse to close; on one that does close they could never run, and TearDown
    // would report them.
    Script &script = driver.when(c.caption).closeWindow();
    if (!c.closesFromSystemMenu)
      script.check([&](Driven &w) { stayedOpen = w.window().isOpen(); }).press(c.ok);
    c.open();
    // "New File Opened" closes at once and leaves stayedOpen false, equal to !true. "No Rounds to
    // Edit Screen" is still open at the check, which sets it true, and "OK" then ends it.
    EXPECT_EQ(stayedOpen, !c.closesFromSystemMenu);
  }
}

// Windows that only inform are dialogs of a fixed size: the desktop offers
// neither minimize nor maximize on them.
TEST_F(NoticesTest, AreFixedSizeDialogsWithoutMinimizeOrMaximize) {
  const struct {
    const char *caption;
    std::function<void()> open;
    int ok;
  } windows[] = {
      {"No Rounds to Edit Screen", NOROUNDS, notice::OK},
      {"No Golf Courses Entered", NOCOURSES, notice::NOCOURSES_OK},
      {"New File Opened", NEWFILEOPENED, notice::NEWFILE_OK},
      {"How to Add Golf Course Entries", PRESSADD, notice::PRESSADD_OK},
      {"About Roundledger", ABOUTROUNDLEDGER, about::OK},
  };
  for (const auto &window : windows) {
    SCOPED_TRACE(window.caption);
    driver.when(window.caption)
        .check([](Driven &w) {
          const QWidget *top = w.window().widget();
          const Qt::WindowFlags flags = top->windowFlags();
          // Qt's window types share bits, so the masked value is compared whole; testing for the
          // Dialog bits alone would not tell the types apart.
          EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
          EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
          // Equal least and greatest sizes are what makes a Qt window impossible to resize.
          EXPECT_EQ(top->minimumSize(), top->maximumSize());
          EXPECT_EQ(top->size(), top->minimumSize());
        })
        .press(window.ok);
    window.open();
  }
}

TEST_F(NoticesTest, AboutOpensTheMakersPageAndStaysOpen) {
  std::vector<ui::HelpRequest> asked;
  // The handler is global and writes to a local vector, so the old one is kept to be put back.
  const auto previous = ui::setHelpHandler([&](const ui::HelpRequest &r) { asked.push_back(r); });
  bool openAfterWeb = false;
  driver.when("About Roundledger")
      .check([](Driven &w) {
        EXPECT_EQ(w.text(about::TITLE), "Roundledger Version " + std::string(kVersion));
        EXPECT_EQ(w.text(about::WRITTEN_BY), "Written by:");
        EXPECT_EQ(w.text(about::MAKER), std::string(kMakerName));
        EXPECT_EQ(w.text(about::WEB), std::string(kMakerAddress));
        EXPECT_EQ(w.text(about::YEAR_LINE), std::string(kMakerYearLine));
      })
      .press(about::WEB)
      .check([&](Driven &w) { openAfterWeb = w.window().isOpen(); })
      .press(about::OK);
  ABOUTROUNDLEDGER();
  // Comes before the ASSERT below, which could leave the test early and keep a handler that refers
  // to the destroyed vector.
  ui::setHelpHandler(previous);
  EXPECT_TRUE(openAfterWeb);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].kind, ui::HelpRequest::Kind::Topic);
  EXPECT_EQ(asked[0].text, kMakerTopic);
  // The topic asked for must also be a keyword of the built-in help, or the button would lead
  // nowhere. It is passed with its length, so it needs no terminating null.
  EXPECT_NE(ui::HelpBook::builtIn().findKeyword(
                QString::fromUtf8(kMakerTopic.data(), kMakerTopic.size())),
            nullptr);
}

TEST_F(NoticesTest, SplashClosesOnItsTimerOrAnyClick) {
  struct Way {
    const char *what;
    int control; // where the click lands; 0: the window itself
    ui::Key click;
  };
  const Way ways[] = {
      {"timer", 0, ui::Key::None},
      {"left click on the flag", 4, ui::Key::MouseLeft},
      {"right click on a text", splash::TITLE, ui::Key::MouseRight},
      {"double click through a panel", 0, ui::Key::MouseDouble},
  };
  for (const Way &way : ways) {
    SCOPED_TRACE(way.what);
    int timer = 0;
    driver.when("Roundledger")
        .check([&](Driven &w) {
          // Read in the check step, before the click rows set the timer to 0 in the next one.
          timer = w.window().timer();
          EXPECT_EQ(w.text(splash::TITLE), "Roundledger");
          EXPECT_EQ(w.text(splash::VERSION), "Version " + std::string(kVersion));
          EXPECT_EQ(w.text(splash::MAKER_LINE), std::string(kMakerYearLine));
        })
        .then([&](Driven &w) {
          // Posts the timer event directly, so the test does not wait for the real timer to run
          // out.
          if (way.click == ui::Key::None) return w.window().post(ui::EventKind::Timer, 0);
          w.window().setTimer(0); // only the click may close it now
          w.click(way.control, way.click);
        });
    GOLFSPLASH();
    EXPECT_EQ(timer, 500);
  }
}

TEST_F(NoticesTest, SplashHasNoFrameAndDoubleFramedNoticesNoCloseButton) {
  // Builds a window from the layout without opening it, so no script is needed. The window is gone
  // after the return; the flags are a copy.
  const auto flagsOf = [](const ui::Layout &layout) {
    return ui::Window(layout).widget()->windowFlags();
  };
  EXPECT_TRUE(flagsOf(splashLayout()) & Qt::FramelessWindowHint);
  // These are the two notices that kNotices marks as not closing from the system menu.
  for (const ui::Layout &notice : {noRoundsLayout(), noCoursesLayout()}) {
    const Qt::WindowFlags flags = flagsOf(notice);
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << notice.window().caption;
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint) << notice.window().caption;
  }
  EXPECT_TRUE(flagsOf(aboutLayout()) & Qt::WindowCloseButtonHint);
}

TEST_F(NoticesTest, AboutAddressButtonIsFlatAndEndsAboveTheYearLine) {
  driver.when("About Roundledger")
      .check([](Driven &w) {
        const ui::Rect web = w.position(about::WEB);
        EXPECT_EQ(web.width, 150);
        // The button may reach one unit into the year line, but no further.
        EXPECT_LE(web.y + web.height, w.position(about::YEAR_LINE).y + 1);
        // The cast is unchecked, so the control has to stay a push button.
        EXPECT_TRUE(static_cast<QPushButton *>(w.window().widget(about::WEB))->isFlat());
      })
      .press(about::OK);
  ABOUTROUNDLEDGER();
}

// Set ROUNDLEDGER_SCREENSHOTS to a folder to get a picture of each window
// there, for looking at.
TEST_F(NoticesTest, Screenshots) {
  const char *folder = std::getenv("ROUNDLEDGER_SCREENSHOTS");
  if (!folder)
    FAIL() << "ROUNDLEDGER_SCREENSHOTS not set: a picture maker, run by the pictures target";
  // Only queues the script; the caller opens the window afterwards.
  const auto shoot = [&](const char *caption, const char *file, int ok) {
    // ok is captured by value because the step runs after shoot() has returned. The file name is
    // joined into a string at once, so the temporary passed from the kNotices loop need not
    // outlive the call.
    driver.when(caption).savePng(std::string(folder) + "/" + file).then([ok](Driven &w) {
      // 0 stands for the splash, which has no button to press and is closed by a timer event
      // instead.
      if (ok == 0) return w.window().post(ui::EventKind::Timer, 0);
      w.press(ok);
    });
  };
  shoot("Roundledger", "splash.png", 0);
  GOLFSPLASH();
  shoot("About Roundledger", "about.png", about::OK);
  ABOUTROUNDLEDGER();
  for (const NoticeCase &c : kNotices) {
    shoot(c.caption, (std::string(c.caption) + ".png").c_str(), c.ok);
    c.open();
  }
}

} // namespace
} // namespace rl
