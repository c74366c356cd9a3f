// Builds the help window from plain widgets; every list item carries the file
// name of its page.
#include "platform/ui/help_viewer.h"

#include "platform/ui/screen_room.h"
#include "platform/ui/web_address.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace rl::ui {
namespace {

// Builds a window with three tabs of lists on the left and a text browser on the right, and keeps
// the two sides in step. Each list row stores only its page's file name under this role; a click,
// an activation or a search looks the page up in the book again by that name and hands it to
// showPage. Pages reached by links, Back or Forward come back through the browser's sourceChanged
// signal, which selects the matching contents row. The book is held by reference, so it must
// outlive the window.
constexpr int kFileRole = Qt::UserRole;

// The word of a search that the page shown is scrolled to.
QString firstWord(const QString &words) {
  // Skipping empty parts makes "  lost ball" give "lost". value(0) returns an empty string for a
  // blank search, where at(0) would be out of range, and showPage takes an empty string as nothing
  // to highlight.
  return words.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
}

// Constructing the item with the list appends it and makes the list its owner, so callers neither
// insert nor delete it.
QListWidgetItem *addItem(QListWidget *list, const QString &text, const HelpPage &page) {
  auto *item = new QListWidgetItem(text, list);
  item->setData(kFileRole, page.file);
  return item;
}

// The widgets arrive without a parent; adding them to the layout makes them children of box, which
// addTab then hands to the tab widget.
QWidget *column(QWidget *top, QWidget *middle, QWidget *bottom = nullptr) {
  auto *box = new QWidget;
  auto *layout = new QVBoxLayout(box);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(top);
  layout->addWidget(middle);
  if (bottom) layout->addWidget(bottom);
  return box;
}

} // namespace

// Qt::Window keeps this a window of its own even when it has a parent. The lists are filled before
// the signals are connected, and the first page is shown last. The book must have a contents page,
// because the pointer is dereferenced unchecked.
HelpViewer::HelpViewer(const HelpBook &book, QWidget *parent)
    : QWidget(parent, Qt::Window), book_(book), browser_(new QTextBrowser), tabs_(new QTabWidget),
      contents_(new QListWidget), indexText_(new QLineEdit), index_(new QListWidget),
      searchText_(new QLineEdit), results_(new QListWidget) {
  setWindowTitle(QStringLiteral("Roundledger Help"));
  // An open help window must not keep the program running once its other windows are closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  resizeWithinScreen(*this, {820, 560});

  // With this off the browser only reports clicked links, and followLink decides where they go;
  // otherwise it would try to load web addresses itself.
  browser_->setOpenLinks(false);
  // A default style sheet affects only text loaded afterwards, so it has to be set before the
  // first showPage.
  browser_->document()->setDefaultStyleSheet(
      QStringLiteral("h1, h2 { color: #000080; } td { vertical-align: top; }"));

  for (const HelpPage &page : book.pages())
    addItem(contents_, page.title, page);
  // Rows keep the order of book.index(), and selectIndexEntry depends on that order being sorted
  // without regard to case.
  for (const auto &[keyword, page] : book.index())
    addItem(index_, keyword, *page);
  indexText_->setPlaceholderText(QStringLiteral("Type a subject"));
  searchText_->setPlaceholderText(QStringLiteral("Words to find"));
  auto *searchButton = new QPushButton(QStringLiteral("&Search"));

  // The order matters: showTopic selects the index as tab 1 and showSearch the search as tab 2.
  tabs_->addTab(contents_, QStringLiteral("Contents"));
  tabs_->addTab(column(indexText_, index_), QStringLiteral("Index"));
  tabs_->addTab(column(searchText_, searchButton, results_), QStringLiteral("Search"));

  auto *toolbar = new QToolBar;
  toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Back"), browser_,
                     &QTextBrowser::backward);
  toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Forward"),
                     browser_, &QTextBrowser::forward);
  toolbar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Contents"),
                     this, &HelpViewer::showContents);

  auto *splitter = new QSplitter;
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 3);
  splitter->setSizes({230, 590});
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(toolbar);
  layout->addWidget(splitter);

  // Clicks serve the mouse, activation adds the Enter key; the lists below are wired the same way.
  connect(contents_, &QListWidget::itemClicked, this, &HelpViewer::followContents);
  connect(contents_, &QListWidget::itemActivated, this, &HelpViewer::followContents);
  // textEdited fires only for the user's typing, not for setText, so showTopic has to call
  // selectIndexEntry itself.
  connect(indexText_, &QLineEdit::textEdited, this, &HelpViewer::selectIndexEntry);
  connect(indexText_, &QLineEdit::returnPressed, this, &HelpViewer::openIndexEntry);
  connect(index_, &QListWidget::itemActivated, this, &HelpViewer::openIndexEntry);
  connect(index_, &QListWidget::itemClicked, this, &HelpViewer::openIndexEntry);
  connect(searchText_, &QLineEdit::returnPressed, this, &HelpViewer::runSearch);
  connect(searchButton, &QPushButton::clicked, this, &HelpViewer::runSearch);
  // The word to highlight is read from the search field at the moment of the click, not remembered
  // from the search that filled the list.
  auto openResult = [this](QListWidgetItem *item) {
    if (const HelpPage *page = book_.page(item->data(kFileRole).toString()))
      showPage(*page, firstWord(searchText_->text()));
  };
  connect(results_, &QListWidget::itemClicked, this, openResult);
  connect(results_, &QListWidget::itemActivated, this, openResult);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
  // Keep the contents in step with pages reached through links.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl &url) {
    // fileName() leaves out folder and fragment, so "rules.htm#drop" still matches the row of
    // "rules.htm". Setting the current row emits neither itemClicked nor itemActivated, so this
    // does not load the page again.
    const QString file = url.fileName();
    for (int row = 0; row < contents_->count(); ++row)
      if (contents_->item(row)->data(kFileRole).toString() == file) contents_->setCurrentRow(row);
  });

  // Comes after the connections so that sourceChanged also selects the contents row of this first
  // page.
  showPage(*book.contentsPage());
}

void HelpViewer::showContents() {
  // Works by widget because contents_ is itself the tab's page; the other two lists sit inside a
  // column.
  tabs_->setCurrentWidget(contents_);
  showPage(*book_.contentsPage());
}

void HelpViewer::showSearch(const QString &words) {
  tabs_->setCurrentIndex(2);
  searchText_->setText(words);
  searchText_->setFocus();
  // Setting the text does not emit returnPressed, so the search is started by hand; it reads its
  // words from the field just filled.
  runSearch();
}

// When the keyword is found the selected tab stays as it is; when not, the browser keeps its page
// and only the index side changes.
bool HelpViewer::showTopic(const QString &keyword) {
  if (const HelpPage *page = book_.findKeyword(keyword)) {
    showPage(*page);
    return true;
  }
  tabs_->setCurrentIndex(1);
  indexText_->setText(keyword);
  indexText_->setFocus();
  selectIndexEntry(keyword);
  return false;
}

QString HelpViewer::currentPage() const {
  return browser_->source().fileName();
}

QString HelpViewer::currentTab() const {
  return tabs_->tabText(tabs_->currentIndex());
}

QStringList HelpViewer::searchResults() const {
  QStringList titles;
  for (int row = 0; row < results_->count(); ++row)
    titles << results_->item(row)->text();
  return titles;
}

QString HelpViewer::selectedIndexEntry() const {
  const QListWidgetItem *item = index_->currentItem();
  return item ? item->text() : QString();
}

void HelpViewer::followLink(const QUrl &link) {
  // Resolving against the current page turns a relative "b.htm" into its neighbour's full address,
  // while an absolute web address passes through unchanged. QUrl lower-cases schemes, so "HTTP:"
  // is recognised too.
  const QUrl target = browser_->source().resolved(link);
  if (target.scheme() == QLatin1String("http") || target.scheme() == QLatin1String("https"))
    openWebAddress(target.toString().toStdString());
  else
    browser_->setSource(target);
}

void HelpViewer::showPage(const HelpPage &page, const QString &highlight) {
  // The page must be loaded first, since find() searches the document now in the browser,
  // selecting the match and scrolling to it.
  browser_->setSource(book_.url(page));
  if (!highlight.isEmpty()) browser_->find(highlight);
}

void HelpViewer::runSearch() {
  results_->clear();
  for (const HelpPage *page : book_.search(searchText_->text()))
    addItem(results_, page->title, *page);
  // Without a match the list stays empty and the browser keeps the page it had.
  if (results_->count() == 0) return;
  // Selecting a row does not open it, so the page is shown explicitly. The lookup is dereferenced
  // because the file name was taken from a page of the same book.
  results_->setCurrentRow(0);
  showPage(*book_.page(results_->item(0)->data(kFileRole).toString()),
           firstWord(searchText_->text()));
}

// The first entry at or after the text in the sorted index.
void HelpViewer::selectIndexEntry(const QString &text) {
  // With "Ball", "Card" and "Green", typing "ca" passes "Ball" and stops at "Card", row 1. Blank
  // text stops at row 0.
  for (int row = 0; row < index_->count(); ++row)
    if (index_->item(row)->text().compare(text.trimmed(), Qt::CaseInsensitive) >= 0) {
      index_->setCurrentRow(row);
      index_->scrollToItem(index_->item(row), QAbstractItemView::PositionAtTop);
      return;
    }
  // Text beyond the last entry, such as "h" in that example, selects the last one; an empty index
  // is left alone.
  if (index_->count() > 0) index_->setCurrentRow(index_->count() - 1);
}

// Takes no item, so Enter in the text field and clicks in the list can share it: both act on the
// current row, which typing or the click has already set.
void HelpViewer::openIndexEntry() {
  if (const QListWidgetItem *item = index_->currentItem())
    if (const HelpPage *page = book_.page(item->data(kFileRole).toString())) showPage(*page);
}

void HelpViewer::followContents() {
  if (const QListWidgetItem *item = contents_->currentItem())
    if (const HelpPage *page = book_.page(item->data(kFileRole).toString())) showPage(*page);
}

} // namespace rl::ui
