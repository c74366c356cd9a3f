#pragma once
// The program's help pages: HTML files in one folder (the compiled-in
// ":/help" for the program), each with a <title> and a
// <meta name="keywords" content="a, b, ..."> line. The page "index.html" is the
// contents page; its <meta name="contents" content="page.html, ..."> line
// gives the order of the contents, and pages it does not name follow by title. Keywords beginning
// with "~" are topic names that windows ask for and are left out of the index shown to the player.
#include <QString>
#include <QStringList>
#include <QUrl>

#include <utility>
#include <vector>

namespace rl::ui {

struct HelpPage {
  QString file;         // "add-round.html"
  QString title;        // from <title>
  QStringList keywords; // from the keywords meta line, in the page's order
  QString text;         // the page as plain text, for searching
};

class HelpBook {
public:
  explicit HelpBook(const QString &folder);
  static const HelpBook &builtIn();

  QUrl url(const HelpPage &page) const;
  const std::vector<HelpPage> &pages() const { return pages_; } // contents order
  const HelpPage *contentsPage() const;
  const HelpPage *page(const QString &file) const;
  // The page with this keyword or title, letter case aside; nullptr if none.
  const HelpPage *findKeyword(const QString &keyword) const;
  // The pages holding every word of the query, letter case aside, most hits
  // first (ties in contents order); empty for an empty query.
  std::vector<const HelpPage *> search(const QString &query) const;
  // The visible keywords and the page of each, sorted for the index.
  std::vector<std::pair<QString, const HelpPage *>> index() const;

private:
  QString folder_;
  std::vector<HelpPage> pages_;
};

} // namespace rl::ui
