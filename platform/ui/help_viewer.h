#pragma once
// The help window: the pages of a help book in a browser, beside three tabs
// to find them (the contents, an index of keywords, and a word search), with
// back, forward and contents buttons. Links between pages are followed in
// place; web links open in the user's browser through openWebAddress.
#include "platform/ui/help_book.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

namespace rl::ui {

class HelpViewer : public QWidget {
public:
  explicit HelpViewer(const HelpBook &book, QWidget *parent = nullptr);

  void showContents();
  // The search tab with the words typed and their pages listed; the first of
  // them is shown.
  void showSearch(const QString &words);
  // The page with the keyword; false when there is none, and the index is
  // shown instead with the keyword typed, at the nearest entry.
  bool showTopic(const QString &keyword);
  // What a click on a link in the page does.
  void followLink(const QUrl &link);

  // What the window shows, for tests and for the callers' checks.
  QString currentPage() const; // file name of the page in the browser
  QString currentTab() const;  // "Contents", "Index" or "Search"
  QStringList searchResults() const;
  QString selectedIndexEntry() const;

private:
  void showPage(const HelpPage &page, const QString &highlight = {});
  void runSearch();
  void selectIndexEntry(const QString &text);
  void openIndexEntry();
  void followContents();

  const HelpBook &book_;
  QTextBrowser *browser_;
  QTabWidget *tabs_;
  QListWidget *contents_;
  QLineEdit *indexText_;
  QListWidget *index_;
  QLineEdit *searchText_;
  QListWidget *results_;
};

} // namespace rl::ui
