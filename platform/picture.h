#pragma once
// Display pictures: how a number, date, time or text is shown in a window or
// report, and how text typed into an entry field is read back.
//
// Pictures (the leading letter in either case; an '@' around the picture,
// as list formats write it, is allowed):
//  - numbers "n[$][-][fill]size[.decimals][B]": right-aligned in size
//    characters; "$" puts a currency sign before the number, "-" a minus sign
//    before a negative one; fill "_" (blanks), "0" (zeros) or "*" (asterisks)
//    fills the leading positions and switches thousands grouping off, which
//    otherwise groups the whole part with ","; "B" shows zero as blanks. The
//    value is rounded half away from zero to the decimals. Without a fill the
//    sign and currency sit just before the digits; with one they lead the
//    field ("-0012"). A value too wide for size, or a negative value in a
//    picture without "-", is shown as size "#".
//  - texts "s<n>": the text (UTF-8) cut to n characters.
//  - dates "d1" (m/dd/yy) and "d01" (mm/dd/yy) of a day number; day number 0
//    (no date) or below shows as an empty text.
//  - times "t1" (hh:mm, 24-hour) of a time value; 0 shows as an empty text.
//  - patterns "p<text>p": the text with '#' as a digit and '<' as a digit
//    whose leading zero shows blank; "pPage <<<#p" shows page 7 as
//    "Page    7". A number with more digits than positions, or a negative
//    one, fills the text with "#".
//
// Reading typed text (entry fields) gives the value, or nothing when the text
// does not fit the picture: a value with more decimals than the picture
// (other than zeros), wider than its size, negative without "-", a currency
// sign or grouping the picture does not have, grouping not in threes, a date
// that does not exist, a time out of range, a text longer than its picture.
// Empty typed text reads as 0 (numbers), no date, no time or empty text.
//
// Dates are typed as m/d/yy or m/d/yyyy ("-" may stand for "/"). A two-digit
// year is taken in the hundred years from 80 years before to 19 years after
// the current year (in 2026: 1946 to 2045), which covers a player's past
// rounds and any round planned ahead.
#include "platform/decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rl {

class Picture {
public:
  enum class Kind { Number, Text, Date, Time, Pattern };

  // Nothing when the text is not a picture of the kinds above.
  static std::optional<Picture> parse(std::string_view picture);
  // The pictures of the program are fixed: an unknown one is a programming
  // error and throws std::invalid_argument.
  explicit Picture(std::string_view picture);

  Kind kind() const { return kind_; }
  // Characters of a formatted value (dates: the longest form, 8).
  int width() const { return width_; }

  // A number, day number or time value through the picture. A text picture
  // shows the number's digits.
  std::string format(const Decimal &value) const;
  // A text field through the picture. A date, time or number picture reads
  // the text as a number first, so a date held as digits shows as a date;
  // blank or non-numeric text shows as no date, no time or 0.
  std::string format(std::string_view text) const;

  // The value of typed text, or nothing when it is rejected. For a text
  // picture the typed text must itself be a number.
  std::optional<Decimal> readNumber(std::string_view typed) const;
  // The text to store for typed text, or nothing when it is rejected: the
  // text itself for a text picture, the value's digits otherwise (a date
  // becomes its day number in digits; no date becomes an empty text).
  std::optional<std::string> readText(std::string_view typed) const;
  // The smallest and the largest number a number picture shows (0 and 0 for
  // the other kinds): what an entry with the picture can take.
  Decimal smallest() const;
  Decimal largest() const;
  int decimals() const { return decimals_; }
  bool currency() const { return currency_; }

  // readNumber of a date picture with the two-digit-year window placed
  // around the given year instead of the current one.
  std::optional<std::int32_t> readDate(std::string_view typed, int currentYear) const;

private:
  Picture() = default;
  std::optional<std::string> numberText(const Decimal &value) const;
  std::optional<Decimal> readAmount(std::string_view typed) const;
  Decimal widest(bool negative) const;

  Kind kind_ = Kind::Text;
  int width_ = 0;
  // Numbers.
  bool currency_ = false;
  bool minus_ = false;
  char fill_ = 0; // 0 = none
  int decimals_ = 0;
  bool blankZero_ = false;
  // Dates.
  bool zeroMonth_ = false;
  // Patterns.
  std::string pattern_;
};

} // namespace rl
