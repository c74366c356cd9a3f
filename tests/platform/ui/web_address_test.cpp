/*
 * Checks which texts openWebAddress passes on as web addresses and what it returns. A recording
 * opener stands in for the browser, so the tests compare the URLs it received and launch nothing.
 */
#include "platform/ui/web_address.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace rl::ui;

// Records the addresses handed to the browser instead of launching one.
class WebAddress : public ::testing::Test {
protected:
  void SetUp() override {
    // The opener captures this fixture, so TearDown must put the previous one back before the
    // fixture is destroyed.
    previous_ = setWebOpener([this](const QUrl &url) {
      opened_.push_back(url.toString());
      return true;
    });
  }
  void TearDown() override { setWebOpener(previous_); }
  std::vector<QString> opened_;

private:
  WebOpener previous_;
};

TEST_F(WebAddress, WebAddressesReachTheBrowserAsUrls) {
  struct Case {
    const char *given, *opened;
  } cases[] = {
      {"https://www.example.com/golf", "https://www.example.com/golf"},
      {"  http://example.org  ", "http://example.org"},
      {"www.example.com", "http://www.example.com"},
      // Shell-like text stays inside the one URL; nothing interprets it.
      {"https://example.com/a b;ls&x=`id`", "https://example.com/a b;ls&x=`id`"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.given);
    opened_.clear();
    EXPECT_TRUE(openWebAddress(c.given));
    ASSERT_EQ(opened_.size(), 1u);
    // Both sides are compared as parsed URLs, so a difference in how blanks or backquotes are
    // escaped in the text does not matter.
    EXPECT_EQ(QUrl(opened_[0]), QUrl::fromUserInput(QString::fromUtf8(c.opened)));
  }
}

TEST_F(WebAddress, AnythingElseIsNotOpened) {
  for (const char *address : {"", "   ", "file:///etc/passwd", "/usr/bin/xterm",
                              "javascript:alert(1)", "mailto:pro@example.com", "http://"}) {
    SCOPED_TRACE(address);
    EXPECT_FALSE(openWebAddress(address));
  }
  EXPECT_TRUE(opened_.empty());
}

TEST_F(WebAddress, TheOpenersRefusalIsReported) {
  // Replaces the recording opener for this test; TearDown still restores the one saved in SetUp.
  setWebOpener([](const QUrl &) { return false; });
  EXPECT_FALSE(openWebAddress("https://example.com"));
}

} // namespace
