// Reads the help pages once and answers keyword and word searches over them.
#include "platform/ui/help_book.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

namespace rl::ui {
namespace {

// Loads a folder of HTML help pages into memory and answers lookups from that copy. The
// constructor does the file reading and fixes the page order, contents page first; keyword lookup,
// search and index then walk the pages in that order, which also settles their ties. Lookups hand
// out pointers into the book's own page list, so they hold only as long as the book does.
const QString kContentsFile = QStringLiteral("index.html");

// The content of <meta name="name" content="...">, split at commas.
QStringList metaList(const QString &html, const QString &name) {
  // Matches only when name comes before content and both values stand in double quotes; the first
  // such tag counts.
  const QRegularExpression meta(
      QStringLiteral(R"re(<meta\s+name="%1"\s+content="([^"]*)")re").arg(name),
      QRegularExpression::CaseInsensitiveOption);
  QStringList items;
  if (const auto match = meta.match(html); match.hasMatch())
    for (const QString &item : match.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
      items << item.trimmed();
  return items;
}

QString readHtml(const QDir &dir, const QString &file) {
  QFile source(dir.filePath(file));
  // A file that cannot be opened reads as empty text, so a missing contents page simply leaves the
  // order list empty.
  return source.open(QIODevice::ReadOnly) ? QString::fromUtf8(source.readAll()) : QString();
}

HelpPage readPage(const QDir &dir, const QString &file) {
  const QString html = readHtml(dir, file);
  QTextDocument document;
  document.setHtml(html);
  return {file, document.metaInformation(QTextDocument::DocumentTitle),
          metaList(html, QStringLiteral("keywords")), document.toPlainText()};
}

// Counts substrings, not whole words: "round" scores two in "Rounds around".
int hits(const HelpPage &page, const QString &word) {
  return int(page.title.count(word, Qt::CaseInsensitive) +
             page.text.count(word, Qt::CaseInsensitive) +
             page.keywords.join(QLatin1Char(' ')).count(word, Qt::CaseInsensitive));
}

} // namespace

HelpBook::HelpBook(const QString &folder) : folder_(folder) {
  const QDir dir(folder);
  QStringList files = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
  std::vector<HelpPage> unlinked;
  QStringList order = metaList(readHtml(dir, kContentsFile), QStringLiteral("contents"));
  order.prepend(kContentsFile);
  // removeAll both checks that the file exists and takes it off the list, so a page named twice in
  // the contents is loaded once and the loop below sees only pages not named there.
  for (const QString &file : order)
    if (files.removeAll(file) > 0) pages_.push_back(readPage(dir, file));
  for (const QString &file : files)
    unlinked.push_back(readPage(dir, file));
  std::ranges::sort(unlinked, {}, &HelpPage::title);
  pages_.insert(pages_.end(), unlinked.begin(), unlinked.end());
}

const HelpBook &HelpBook::builtIn() {
  // Built on the first call and kept until the program ends, so page pointers from it stay valid.
  static const HelpBook book(QStringLiteral(":/help"));
  return book;
}

QUrl HelpBook::url(const HelpPage &page) const {
  QString path = QDir(folder_).filePath(page.file);
  // Turns a resource path into its URL form: ":/help/index.html" becomes "qrc:/help/index.html".
  if (path.startsWith(QLatin1Char(':'))) return QUrl(QStringLiteral("qrc") + path);
  return QUrl::fromLocalFile(path);
}

const HelpPage *HelpBook::contentsPage() const {
  return page(kContentsFile);
}

const HelpPage *HelpBook::page(const QString &file) const {
  const auto found = std::ranges::find(pages_, file, &HelpPage::file);
  return found == pages_.end() ? nullptr : &*found;
}

const HelpPage *HelpBook::findKeyword(const QString &keyword) const {
  const QString wanted = keyword.trimmed();
  // Without this, empty input would match a page that has no title.
  if (wanted.isEmpty()) return nullptr;
  for (const HelpPage &page : pages_)
    if (page.keywords.contains(wanted, Qt::CaseInsensitive) ||
        page.title.compare(wanted, Qt::CaseInsensitive) == 0)
      return &page;
  return nullptr;
}

std::vector<const HelpPage *> HelpBook::search(const QString &query) const {
  const QStringList words =
      query.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  std::vector<std::pair<int, const HelpPage *>> found;
  for (const HelpPage &page : pages_) {
    int total = 0;
    for (const QString &word : words) {
      const int count = hits(page, word);
      // One absent word drops the page, however often the others occur: counts of 5 and 0 give 0,
      // not 5.
      if (count == 0) {
        total = 0;
        break;
      }
      total += count;
    }
    if (total > 0) found.emplace_back(total, &page);
  }
  std::ranges::stable_sort(found, std::greater{}, &std::pair<int, const HelpPage *>::first);
  std::vector<const HelpPage *> result;
  for (const auto &entry : found)
    result.push_back(entry.second);
  return result;
}

std::vector<std::pair<QString, const HelpPage *>> HelpBook::index() const {
  std::vector<std::pair<QString, const HelpPage *>> entries;
  for (const HelpPage &page : pages_)
    for (const QString &keyword : page.keywords)
      if (!keyword.startsWith(QLatin1Char('~'))) entries.emplace_back(keyword, &page);
  // A keyword shared by two pages keeps an entry for each, in contents order, because the sort is
  // stable.
  std::ranges::stable_sort(entries, [](const auto &a, const auto &b) {
    return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
  });
  return entries;
}

} // namespace rl::ui
