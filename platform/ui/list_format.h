#pragma once
// Column format strings of list boxes, and the sources that feed their rows.
//
// A format string is a sequence of columns, each:
//   width        in dialog units, e.g. "180"
//   L | R | C    justification (default L)
//   (n)          optional indent of n dialog units
//   ~heading~    optional heading, optionally followed by its own L | R | C
//   @picture@    display picture of the column's values
//   #n#          optional field number of the source; by default column k
//                shows field k
// e.g. "180L(1)~Course~@s55@#1#45L~Score~@n3@#2#40L~Date~@d01@#3#".
//
// A ListSource hands out the fields of its rows on demand, so a list box
// over tens of thousands of rows formats only the rows on screen.
#include "platform/sorted_list.h"
#include "platform/ui/binding.h"
#include "platform/gui/style.h"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace rl::ui {

struct ListColumn {
  int width = 0; // dialog units
  Justify justify = Justify::Left;
  int indent = 0; // dialog units
  std::string heading;
  Justify headingJustify = Justify::Left;
  std::string picture;
  int field = 0; // 1-based field of the source
};

// The columns of a format string; throws std::invalid_argument on a malformed one.
std::vector<ListColumn> parseListFormat(std::string_view format);

class ListSource {
public:
  virtual ~ListSource() = default;
  virtual std::size_t rowCount() const = 0;
  // Field (1-based) of row (1-based); rows and fields are within range.
  virtual Value field(std::size_t row, int field) const = 0;
  virtual int fieldCount() const = 0;
};

// A SortedList of entries whose fields are listed in order (field 1 first):
//   SortedListSource<AllEntry> rows(ALLQUEUE, &AllEntry::COURSE, &AllEntry::SCORE, ...);
// Text fields are handed out with their padding; pictures cut and trim them.
template <class Entry> class SortedListSource : public ListSource {
public:
  template <class... Fields>
  explicit SortedListSource(const SortedList<Entry> &list, Fields Entry::*...fields) : list_(list) {
    (fields_.push_back(reader(fields)), ...);
  }
  std::size_t rowCount() const override { return list_.count(); }
  // A row the list no longer has (a list control repainting in the middle of
  // a change, while a message box shows) reads as an empty value.
  Value field(std::size_t row, int field) const override {
    if (row < 1 || row > list_.count()) return Value{};
    return fields_.at(static_cast<std::size_t>(field - 1))(list_.at(row));
  }
  int fieldCount() const override { return static_cast<int>(fields_.size()); }

private:
  using Reader = std::function<Value(const Entry &)>;
  template <class Field> static Reader reader(Field Entry::*member) {
    return [member](const Entry &e) -> Value {
      if constexpr (std::is_array_v<Field>) {
        return detail::readAs(e.*member);
      } else {
        const Field copy = e.*member;
        return detail::readAs(copy);
      }
    };
  }
  const SortedList<Entry> &list_;
  std::vector<Reader> fields_;
};

// Rows held as texts, for drop-down lists and small fixed lists.
class TextListSource : public ListSource {
public:
  TextListSource() = default;
  explicit TextListSource(std::vector<std::vector<std::string>> rows) : rows_(std::move(rows)) {}
  std::size_t rowCount() const override { return rows_.size(); }
  Value field(std::size_t row, int field) const override {
    const auto &r = rows_.at(row - 1);
    const auto f = static_cast<std::size_t>(field - 1);
    return f < r.size() ? r[f] : std::string();
  }
  int fieldCount() const override;
  std::vector<std::vector<std::string>> &rows() { return rows_; }

private:
  std::vector<std::vector<std::string>> rows_;
};

// The text a column shows for one row: the value through the column's
// picture, without surrounding blanks (the column aligns it).
std::string cellText(const ListColumn &column, const ListSource &source, std::size_t row);

} // namespace rl::ui
