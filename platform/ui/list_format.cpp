// Parsing of list column formats and the text of one cell.
#include "platform/ui/list_format.h"

#include "platform/picture.h"

#include <algorithm>
#include <cctype>

namespace rl::ui {

namespace {

// Reads a column format string once from left to right into ListColumn records, and later turns
// one such record and a source row into cell text. parseListFormat asks the reader for the parts
// in a fixed order, and the reader's position is the only parsing state. A required part that is
// absent ends the parse with std::invalid_argument naming that position. cellText builds the
// picture again from the text stored in the column, so nothing of the reader outlives the parse.
class FormatReader {
public:
  explicit FormatReader(std::string_view text) : text_(text) {}
  bool done() const { return pos_ >= text_.size(); }
  char peek() const { return done() ? '\0' : text_[pos_]; }
  bool take(char c) {
    if (peek() != c) return false;
    ++pos_;
    return true;
  }
  int number() {
    if (!std::isdigit(static_cast<unsigned char>(peek()))) fail("a number");
    int value = 0;
    while (std::isdigit(static_cast<unsigned char>(peek())))
      value = value * 10 + (text_[pos_++] - '0');
    return value;
  }
  std::string until(char close) {
    const auto end = text_.find(close, pos_);
    if (end == std::string_view::npos) fail(std::string("a closing '") + close + "'");
    std::string part(text_.substr(pos_, end - pos_));
    pos_ = end + 1;
    return part;
  }
  // Moves on only when a letter matches, in either case, so an empty result leaves the position
  // ready for the next part.
  std::optional<Justify> justify() {
    switch (std::toupper(static_cast<unsigned char>(peek()))) {
    case 'L':
      ++pos_;
      return Justify::Left;
    case 'R':
      ++pos_;
      return Justify::Right;
    case 'C':
      ++pos_;
      return Justify::Centre;
    default:
      return std::nullopt;
    }
  }
  [[noreturn]] void fail(const std::string &expected) const {
    throw std::invalid_argument("list format \"" + std::string(text_) + "\": expected " + expected +
                                " at position " + std::to_string(pos_));
  }

private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

} // namespace

std::vector<ListColumn> parseListFormat(std::string_view format) {
  std::vector<ListColumn> columns;
  FormatReader in(format);
  while (!in.done()) {
    ListColumn column;
    column.width = in.number();
    column.justify = in.justify().value_or(Justify::Left);
    if (in.take('(')) {
      column.indent = in.number();
      if (!in.take(')')) in.fail("')'");
    }
    if (in.take('~')) {
      column.heading = in.until('~');
      // Without a letter of its own the heading follows its column: in "40R~Score~@n3@" both are
      // right-justified.
      column.headingJustify = in.justify().value_or(column.justify);
    }
    if (!in.take('@')) in.fail("a picture");
    column.picture = in.until('@');
    if (!Picture::parse(column.picture)) in.fail("a known picture, not \"" + column.picture + "\"");
    if (in.take('#')) {
      column.field = in.number();
      if (!in.take('#')) in.fail("'#'");
    } else {
      // The new column is not in the vector yet, so a third column without a number gets 2 + 1 =
      // 3, whatever fields the earlier ones named.
      column.field = static_cast<int>(columns.size()) + 1;
    }
    if (column.field < 1) in.fail("a field number from 1");
    columns.push_back(std::move(column));
  }
  return columns;
}

int TextListSource::fieldCount() const {
  std::size_t most = 0;
  for (const auto &r : rows_)
    most = std::max(most, r.size());
  return static_cast<int>(most);
}

std::string cellText(const ListColumn &column, const ListSource &source, std::size_t row) {
  // A column beyond the source's fields shows blank, which keeps the field() call below within its
  // range.
  if (column.field > source.fieldCount()) return {};
  // Cells show their text without surrounding blanks, as controls do.
  return std::string(
      withoutBlanks(formatValue(Picture(column.picture), source.field(row, column.field))));
}

} // namespace rl::ui
