/*
 * Exercises the help book, its viewer window and the request functions through which the program
 * asks for help. Most tests build a HelpBook from four small pages that SetUp writes to a
 * temporary folder, while others read the built-in book. The viewer is driven by its own methods
 * and judged by the tab, page and entry it reports. Two tests replace a handler that outlives
 * them, so they put the former one back before going on.
 */
#include "platform/ui/help.h"
#include "platform/ui/help_book.h"
#include "platform/ui/help_viewer.h"
#include "platform/ui/web_address.h"

#include "tests/support/gui_app.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

using namespace rl::ui;

QString fileOf(const HelpPage *page) {
  // A failed lookup yields a text that no page file has, so it shows up as a readable mismatch
  // instead of a crash on a null page.
  return page ? page->file : QStringLiteral("(none)");
}

QStringList filesOf(const std::vector<const HelpPage *> &pages) {
  QStringList files;
  for (const HelpPage *page : pages)
    files << page->file;
  return files;
}

class Help : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rl::test::ensureGuiApp(); }

  // A small book: the contents name b then a; c is left out.
  void SetUp() override {
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on a
    // missing folder.
    ASSERT_TRUE(dir_.isValid());
    write("index.html", "Contents", "start", R"(<a href="a.html">A</a> <a href="b.html">B</a>)",
          R"(<meta name="contents" content="b.html, a.html">)");
    write("a.html", "Alpha Page", "putting, ~Topic", "The putter rolls the ball. Putts count.");
    write("b.html", "Bravo Page", "driving", "A drive off the tee, then a putt.");
    write("c.html", "Charlie Page", "sand", "Bunker shots from the sand.");
  }
  void write(const char *file, const char *title, const char *keywords, const char *body,
             const char *head = "") {
    // The placeholders are numbered by argument, not by position: %4, the extra head markup,
    // stands before %3, the body. Passing all four texts to one arg call fills them in a single
    // pass, so a percent sign inside a text is not taken for a placeholder.
    QFile page(QDir(dir_.path()).filePath(QString::fromLatin1(file)));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(QStringLiteral("<html><head><title>%1</title><meta name=\"keywords\" "
                              "content=\"%2\">%4</head><body>%3</body></html>")
                   .arg(QString::fromLatin1(title), QString::fromLatin1(keywords),
                        QString::fromLatin1(body), QString::fromLatin1(head))
                   .toUtf8());
  }
  // The folder and its pages are deleted with the fixture, and each test gets a fixture of its
  // own, so no page carries over.
  QTemporaryDir dir_;
};

TEST_F(Help, ContentsFollowTheContentsPageThenTheRestByTitle) {
  const HelpBook book(dir_.path());
  QStringList order;
  for (const HelpPage &page : book.pages())
    order << page.file;
  // The contents tag puts b.html before a.html, against the order of both names and titles, so a
  // book that merely sorted its pages would fail. c.html is not in the tag and comes last.
  EXPECT_EQ(order, QStringList({"index.html", "b.html", "a.html", "c.html"}));
  EXPECT_EQ(book.page("a.html")->title, "Alpha Page");
  // The keyword text is split at the comma and trimmed, while the tilde that hides a keyword from
  // the index stays part of it.
  EXPECT_EQ(book.page("a.html")->keywords, QStringList({"putting", "~Topic"}));
}

TEST_F(Help, KeywordsAndTitlesFindTheirPageInAnyCase) {
  const HelpBook book(dir_.path());
  EXPECT_EQ(fileOf(book.findKeyword("~topic")), "a.html");
  // Blanks around the keyword are ignored as well as its letter case.
  EXPECT_EQ(fileOf(book.findKeyword(" DRIVING ")), "b.html");
  // No page has this as a keyword; it is found by its title.
  EXPECT_EQ(fileOf(book.findKeyword("charlie page")), "c.html");
  EXPECT_EQ(book.findKeyword("putt"), nullptr); // a keyword is matched whole
  EXPECT_EQ(book.findKeyword(""), nullptr);
  // The index shows the visible keywords only, sorted.
  QStringList index;
  for (const auto &[keyword, page] : book.index())
    index << keyword;
  // Of the five keywords written by SetUp only ~Topic is missing, and page titles get no entries
  // although findKeyword accepts them.
  EXPECT_EQ(index, QStringList({"driving", "putting", "sand", "start"}));
}

TEST_F(Help, SearchFindsPagesHoldingEveryWordMostHitsFirst) {
  const HelpBook book(dir_.path());
  struct Case {
    const char *query;
    QStringList files;
  } cases[] = {
      {"putt", {"a.html", "b.html"}}, // "putter", "Putts", "putting" beat one "putt"
      {"PUTT tee", {"b.html"}},       {"bunker", {"c.html"}}, {"albatross", {}}, {"   ", {}},
  };
  // Every word must occur in a page: a.html has "putt" but no "tee", so "PUTT tee" leaves b.html
  // alone. A query of blanks holds no word and finds nothing rather than the whole book.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(filesOf(book.search(c.query)), c.files);
  }
}

TEST_F(Help, EveryWindowsHelpKeywordLeadsToItsPage) {
  const HelpBook &book = HelpBook::builtIn();
  struct Case {
    const char *keyword, *file;
  } cases[] = {
      {kRoundEntryHelp, "add-round.html"},
      {kCourseWindowHelp, "course-window.html"},
      {"Add Round", "add-round.html"},
      {"Edit Round", "edit-round.html"},
      {"main window", "main-window.html"},
      {"Choose Golf Course", "choose-course.html"},
      {"Totals Window", "totals.html"},
      {"Report Preview", "print-preview.html"},
      {"reports", "reports.html"},
      {"player file", "player-files.html"},
      {"Display Graphic", "photos.html"},
      {"contents", "index.html"},
      {"Handicap Index", "handicap-index.html"},
      {"Statistics window", "statistics.html"},
      {"Course Ratings", "course-ratings.html"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.keyword);
    EXPECT_EQ(fileOf(book.findKeyword(c.keyword)), c.file);
  }
  EXPECT_EQ(fileOf(book.findKeyword("TOTALS WINDOW")), "totals.html");
}

TEST_F(Help, BuiltInPagesAreAllReachableAndTheirLinksLeadToPages) {
  const HelpBook &book = HelpBook::builtIn();
  ASSERT_NE(book.contentsPage(), nullptr);
  EXPECT_EQ(book.pages().front().file, "index.html");
  // The raw string needs the delimiter "re" because the pattern itself contains a closing
  // parenthesis followed by a quote, which would end a plain raw string early. The group captures
  // the link target without its quotes.
  static const QRegularExpression link(QStringLiteral(R"re(href="([^"]+)")re"));
  for (const HelpPage &page : book.pages()) {
    SCOPED_TRACE(page.file.toStdString());
    EXPECT_FALSE(page.title.isEmpty());
    EXPECT_FALSE(page.keywords.isEmpty());
    // As a search wants every word present, this holds only if the words of a title count as
    // searchable text of its page.
    EXPECT_TRUE(filesOf(book.search(page.title)).contains(page.file));
    // Links are taken from the page's own HTML in the Qt resources, so the check does not depend
    // on what the book kept when it read the page.
    QFile source(QStringLiteral(":/help/") + page.file);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    for (const auto &match : link.globalMatch(QString::fromUtf8(source.readAll())))
      EXPECT_NE(book.page(match.captured(1)), nullptr) << match.captured(1).toStdString();
  }
  EXPECT_TRUE(filesOf(book.search("Bunkers")).contains("totals.html"));
}

TEST_F(Help, ViewerShowsTopicsSearchesAndTheIndexNearAnUnknownKeyword) {
  const HelpBook book(dir_.path());
  HelpViewer viewer(book);
  EXPECT_EQ(viewer.currentPage(), "index.html");

  EXPECT_TRUE(viewer.showTopic("~Topic"));
  EXPECT_EQ(viewer.currentPage(), "a.html");

  // A search lists the titles of its results and also opens the first one; only b.html holds
  // "tee".
  viewer.showSearch("tee");
  EXPECT_EQ(viewer.currentTab(), "Search");
  EXPECT_EQ(viewer.searchResults(), QStringList({"Bravo Page"}));
  EXPECT_EQ(viewer.currentPage(), "b.html");

  EXPECT_FALSE(viewer.showTopic("pitching"));
  EXPECT_EQ(viewer.currentTab(), "Index");
  // "pitching" would sort between "driving" and "putting", so the selection lands on the entry
  // that follows the gap.
  EXPECT_EQ(viewer.selectedIndexEntry(), "putting");
  EXPECT_EQ(viewer.currentPage(), "b.html"); // unchanged

  viewer.showContents();
  EXPECT_EQ(viewer.currentTab(), "Contents");
  EXPECT_EQ(viewer.currentPage(), "index.html");
}

TEST_F(Help, LinksBetweenPagesStayInTheViewerAndWebLinksGoToTheBrowser) {
  std::vector<std::string> opened;
  // The opener records the address instead of starting a browser. It holds a reference to the
  // local vector, so it must be replaced again before this test returns.
  const WebOpener previous = setWebOpener([&](const QUrl &url) {
    opened.push_back(url.toString().toStdString());
    return true;
  });
  const HelpBook book(dir_.path());
  HelpViewer viewer(book);
  viewer.followLink(QUrl("a.html"));
  EXPECT_EQ(viewer.currentPage(), "a.html");
  viewer.followLink(QUrl("https://www.example.com/rules"));
  EXPECT_EQ(viewer.currentPage(), "a.html");
  setWebOpener(previous);
  EXPECT_EQ(opened, std::vector<std::string>{"https://www.example.com/rules"});
}

HelpViewer *openViewer() {
  // The window is looked up among all widgets of the application, because the request functions
  // are called here without getting a viewer back. Hidden viewers are passed over, so null means
  // that none is on the screen.
  for (QWidget *widget : QApplication::allWidgets())
    if (auto *viewer = dynamic_cast<HelpViewer *>(widget); viewer && viewer->isVisible())
      return viewer;
  return nullptr;
}

TEST_F(Help, RequestsGoToTheHandlerOrToTheHelpWindow) {
  std::vector<HelpRequest> seen;
  const HelpHandler previous =
      setHelpHandler([&](const HelpRequest &request) { seen.push_back(request); });
  showHelpTopic(kCourseWindowHelp);
  showHelpSearch("bunker");
  showHelpContents();
  setHelpHandler(previous);
  // Fatal on purpose, since the lines below index three elements.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].kind, HelpRequest::Kind::Topic);
  EXPECT_EQ(seen[0].text, kCourseWindowHelp);
  EXPECT_EQ(seen[1].kind, HelpRequest::Kind::Search);
  EXPECT_EQ(seen[1].text, "bunker");
  EXPECT_EQ(seen[2].kind, HelpRequest::Kind::Contents);
  // The handler took all three requests, so no window may have opened beside it.
  EXPECT_EQ(openViewer(), nullptr);

  // Asked from a modal dialog, the window belongs to the dialog so that it
  // takes input beside it, and it goes when the dialog goes.
  auto dialog = std::make_unique<QDialog>();
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->show();
  // The parent expected below is whichever modal dialog is active, so the test stops here if this
  // one is not.
  ASSERT_EQ(QApplication::activeModalWidget(), dialog.get());
  showHelpTopic(kRoundEntryHelp);
  HelpViewer *viewer = openViewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->parentWidget(), dialog.get());
  EXPECT_TRUE(viewer->isWindow());
  EXPECT_EQ(viewer->currentPage(), "add-round.html");
  // Destroying the dialog deletes its child window too. From here until it is assigned again,
  // viewer points to a deleted object.
  dialog.reset();
  EXPECT_EQ(openViewer(), nullptr);

  showHelpContents();
  viewer = openViewer();
  ASSERT_NE(viewer, nullptr);
  // With no modal dialog active the window has no parent, so no other widget deletes it and the
  // test does so at the end.
  EXPECT_EQ(viewer->parentWidget(), nullptr);
  EXPECT_EQ(viewer->currentPage(), "index.html");
  // It opens whole on the screen (800 by 600 here), smaller than it would
  // be on a larger one.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(viewer->frameGeometry().width(), screen.width());
  EXPECT_LE(viewer->frameGeometry().height(), screen.height());
  delete viewer;
}

} // namespace
