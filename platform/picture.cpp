// Formatting through display pictures and reading typed text back.
#include "platform/picture.h"

#include "platform/charset.h"
#include "platform/clock.h"
#include "platform/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace rl {

namespace {

// Empty text is not a run of digits, so a missing size, day or month fails here without a check of
// its own.
bool allDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A run of digits as a number; nothing when empty, not digits or too long.
std::optional<int> smallNumber(std::string_view text) {
  int value = 0;
  // Nine digits at most keeps the value within int (999999999), so the result of from_chars needs
  // no check. The digit test also turns away a minus sign, which from_chars would accept.
  if (!allDigits(text) || text.size() > 9) return std::nullopt;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Only the last two digits are kept, so a full year can be passed: 2026 gives "26" and 7 gives
// "07".
std::string twoDigits(int value) {
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

// The text read as a number: blank or non-numeric text is 0.
Decimal numberOf(std::string_view text) {
  return Decimal::parse(text).value_or(Decimal());
}

// "1,234,567" from "1234567".
std::string grouped(const std::string &digits) {
  std::string out;
  // The first group takes what is left over from threes, or a full three when nothing is, so that
  // no comma leads: 7 digits start with 1, 6 digits with 3.
  const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  out.append(digits, 0, lead);
  for (std::size_t i = lead; i < digits.size(); i += 3)
    out.append(",").append(digits, i, 3);
  return out;
}

// Removes the thousands separators of a typed whole part, which must stand
// between groups of three digits; nothing when they do not.
std::optional<std::string> ungrouped(std::string_view whole) {
  std::string digits;
  std::size_t group = 0;
  bool sawComma = false;
  for (const char c : whole) {
    if (c == ',') {
      // The group a comma closes must hold one to three digits if it is the first and exactly
      // three after that: "1,234" passes, ",123" and "1234,567" do not.
      if (group == 0 || group > 3 || (sawComma && group != 3)) return std::nullopt;
      sawComma = true;
      group = 0;
    } else {
      digits += c;
      ++group;
    }
  }
  // The last group has no comma behind it to check it, so "1,23" is caught here. Without a comma a
  // whole part of any length passes.
  if (sawComma && group != 3) return std::nullopt;
  return digits;
}

} // namespace

// Works inwards from both ends: the letter picks the kind, and the rest must be used up completely
// by that kind's rules. The other kinds return from the switch; only numbers go on below it.
std::optional<Picture> Picture::parse(std::string_view text) {
  if (text.size() >= 2 && text.front() == '@') text.remove_prefix(1);
  if (!text.empty() && text.back() == '@') text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  Picture p;
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
  std::string_view rest = text.substr(1);
  switch (letter) {
  case 's': {
    const auto size = smallNumber(rest);
    if (!size || *size < 1) return std::nullopt;
    p.kind_ = Kind::Text;
    p.width_ = *size;
    return p;
  }
  case 'd':
    if (rest != "1" && rest != "01") return std::nullopt;
    p.kind_ = Kind::Date;
    p.zeroMonth_ = rest == "01";
    p.width_ = 8;
    return p;
  case 't':
    if (rest != "1") return std::nullopt;
    p.kind_ = Kind::Time;
    p.width_ = 5;
    return p;
  case 'p':
    // The closing letter may be in either case and is not part of the pattern, so the width is
    // that of the text between the two letters.
    if (rest.empty() || std::tolower(static_cast<unsigned char>(rest.back())) != 'p')
      return std::nullopt;
    p.kind_ = Kind::Pattern;
    p.pattern_ = std::string(rest.substr(0, rest.size() - 1));
    p.width_ = static_cast<int>(p.pattern_.size());
    return p;
  case 'n':
    break;
  default:
    return std::nullopt;
  }
  p.kind_ = Kind::Number;
  // Takes "$" and "-" in either order, each at most once.
  for (; !rest.empty() && (rest.front() == '$' || rest.front() == '-'); rest.remove_prefix(1)) {
    bool &flag = rest.front() == '$' ? p.currency_ : p.minus_;
    if (flag) return std::nullopt;
    flag = true;
  }
  // A leading 0 is the fill and not part of the size: "n010" is size 10 filled with zeros, while
  // "n10" has no fill. Blanks are stored as a space because fill_ 0 means no fill, which also
  // keeps grouping on.
  if (!rest.empty() && (rest.front() == '_' || rest.front() == '0' || rest.front() == '*')) {
    p.fill_ = rest.front() == '_' ? ' ' : rest.front();
    rest.remove_prefix(1);
  }
  // Must go before the size is read, since smallNumber accepts digits only.
  if (!rest.empty() && (rest.back() == 'B' || rest.back() == 'b')) {
    p.blankZero_ = true;
    rest.remove_suffix(1);
  }
  const auto point = rest.find('.');
  const auto size = smallNumber(rest.substr(0, point));
  const auto decimals =
      point == std::string_view::npos ? std::optional<int>(0) : smallNumber(rest.substr(point + 1));
  // The size counts the whole field, decimal point included, so the decimals must be fewer than
  // the size.
  if (!size || !decimals || *size < 1 || *decimals > 30 || *decimals >= *size) return std::nullopt;
  p.width_ = *size;
  p.decimals_ = *decimals;
  return p;
}

Picture::Picture(std::string_view picture) {
  const auto parsed = parse(picture);
  if (!parsed) throw std::invalid_argument("unknown display picture: " + std::string(picture));
  *this = *parsed;
}

// The number as the picture shows it, or nothing when it does not fit.
std::optional<std::string> Picture::numberText(const Decimal &value) const {
  // Rounding comes first, so the zero and sign tests below see the value as it will be shown:
  // 0.004 with two decimals counts as zero and shows as blanks under "B".
  const Decimal v = value.rounded(decimals_);
  if (blankZero_ && v.isZero()) return std::string(static_cast<std::size_t>(width_), ' ');
  const bool negative = v.sign() < 0;
  if (negative && !minus_) return std::nullopt;

  std::string digits = (negative ? -v : v).toString();
  const auto dot = digits.find('.');
  std::string whole = digits.substr(0, dot);
  std::string fraction = dot == std::string::npos ? "" : digits.substr(dot + 1);
  // Pads the decimals with zeros to the picture's count, so 12.5 with two decimals ends in ".50".
  fraction.resize(static_cast<std::size_t>(decimals_), '0');

  std::string body = fill_ ? whole : grouped(whole);
  if (decimals_ > 0) body += "." + fraction;
  const std::string lead = std::string(currency_ ? "$" : "") + (negative ? "-" : "");
  const std::size_t used = lead.size() + body.size();
  // Sign, currency, commas and point all count towards the size: 1234567.5 in "n12.2" becomes
  // "1,234,567.50", which just fits, and a "$" in front would be one too many.
  if (used > static_cast<std::size_t>(width_)) return std::nullopt;
  const std::size_t room = static_cast<std::size_t>(width_) - used;
  // With a fill the sign and currency stand at the left edge and the fill comes between them and
  // the digits.
  if (fill_) return lead + std::string(room, fill_) + body;
  return std::string(room, ' ') + lead + body;
}

// The number of most nines (with all decimals nines) the picture shows.
Decimal Picture::widest(bool negative) const {
  Decimal found;
  if (kind_ != Kind::Number) return found;
  const std::string fraction = decimals_ > 0 ? "." + std::string(std::size_t(decimals_), '9') : "";
  // Tries 9, 99, 999 and so on through numberText until one no longer fits, so grouping and sign
  // are counted as they are in display. For "n-7.2", 999.99 fits but 9,999.99 needs eight
  // characters, so the limits are -999.99 and 999.99. If not even one nine fits, the result stays
  // 0; the search ends at 15 whole digits.
  for (std::size_t digits = 1; digits <= 15; ++digits) {
    const auto nines = Decimal::parse(std::string(digits, '9') + fraction);
    if (!nines || !numberText(negative ? -*nines : *nines)) break;
    found = negative ? -*nines : *nines;
  }
  return found;
}

Decimal Picture::smallest() const {
  return minus_ ? widest(true) : Decimal();
}

Decimal Picture::largest() const {
  return widest(false);
}

std::string Picture::format(const Decimal &value) const {
  const std::string overflow(static_cast<std::size_t>(width_), '#');
  switch (kind_) {
  case Kind::Number:
    return numberText(value).value_or(overflow);
  case Kind::Text:
    return value.toString().substr(0, static_cast<std::size_t>(width_));
  case Kind::Date: {
    const std::int64_t day = value.wholePart();
    // The range is checked before the cast to 32 bits, which could otherwise turn a huge number
    // into a different day.
    if (day <= 0 || day > INT32_MAX) return {};
    const std::chrono::year_month_day date = dateOfDay(static_cast<std::int32_t>(day));
    const int month = static_cast<int>(unsigned(date.month()));
    const std::string monthText = zeroMonth_ ? twoDigits(month) : std::to_string(month);
    return monthText + "/" + twoDigits(static_cast<int>(unsigned(date.day()))) + "/" +
           twoDigits(int(date.year()));
  }
  case Kind::Time: {
    const std::int64_t time = value.wholePart();
    if (time <= 0 || time > INT32_MAX) return {};
    const ClockTime clock = clockTime(static_cast<std::int32_t>(time));
    return twoDigits(clock.hour) + ":" + twoDigits(clock.minute);
  }
  case Kind::Pattern: {
    if (value.sign() < 0) return overflow;
    std::string digits = value.truncated().toString();
    std::string out = pattern_;
    bool significant = true; // still placing digits of the number
    // Places digits from the right, leaving other characters alone. With "p<#:##p", 905 puts 5, 0
    // and 9 into the three "#"; the digits are then used up and "<" turns blank, giving " 9:05".
    for (std::size_t i = out.size(); i-- > 0;) {
      if (out[i] != '#' && out[i] != '<') continue;
      if (digits.empty()) significant = false;
      if (significant) {
        out[i] = digits.back();
        digits.pop_back();
      } else {
        out[i] = out[i] == '#' ? '0' : ' ';
      }
    }
    // Digits left over mean the number has more of them than the pattern has positions.
    return digits.empty() ? out : overflow;
  }
  }
  return {};
}

std::string Picture::format(std::string_view text) const {
  if (kind_ == Kind::Text) return std::string(cutToWidth(text, static_cast<std::size_t>(width_)));
  return format(numberOf(text));
}

// A typed number: optional "$" and sign in either order, the whole part
// (grouped or not), the decimals.
std::optional<Decimal> Picture::readAmount(std::string_view typed) const {
  std::string_view rest = withoutBlanks(typed);
  if (rest.empty()) return Decimal();
  bool negative = false, sign = false, dollar = false;
  for (; !rest.empty(); rest.remove_prefix(1)) {
    const char c = rest.front();
    if (c == '$' && currency_ && !dollar) {
      dollar = true;
    } else if ((c == '-' || c == '+') && !sign) {
      sign = true;
      negative = c == '-';
    } else {
      break;
    }
  }
  // Skips the asterisks the picture itself shows, which stand after the sign and currency.
  if (fill_ == '*')
    while (!rest.empty() && rest.front() == '*')
      rest.remove_prefix(1);
  const auto point = rest.find('.');
  std::string_view whole = rest.substr(0, point);
  if (whole.find(',') != std::string_view::npos && fill_) return std::nullopt;
  const auto digits = ungrouped(whole);
  if (!digits) return std::nullopt;
  // The point stays with the decimals, so the parser sees the number without its commas.
  const std::string plain =
      *digits + (point == std::string_view::npos ? "" : std::string(rest.substr(point)));
  auto value = Decimal::parse(plain);
  // The one permitted sign is already taken off, so a further sign or an inner blank, as in "--5"
  // or "1 2", is refused here.
  if (!value || plain.find_first_of("+- ") != std::string::npos) return std::nullopt;
  if (negative) value = -*value;
  return value;
}

std::optional<Decimal> Picture::readNumber(std::string_view typed) const {
  switch (kind_) {
  case Kind::Number: {
    const auto value = readAmount(typed);
    // The decimals are checked on their own because numberText would round the excess away and
    // still fit. numberText then applies the display rules for width and sign, so "1234.5" is
    // refused in "n6.2", where it would need the eight characters of "1,234.50".
    if (!value || value->places() > decimals_ || !numberText(*value)) return std::nullopt;
    return value;
  }
  case Kind::Text: {
    const std::string_view text = withoutBlanks(typed);
    if (text.empty()) return Decimal();
    return Decimal::parse(text);
  }
  case Kind::Date: {
    const auto day = readDate(typed, int(dateOfDay(clockNow().date).year()));
    if (!day) return std::nullopt;
    return Decimal(*day);
  }
  case Kind::Time: {
    const std::string_view text = withoutBlanks(typed);
    if (text.empty()) return Decimal();
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view minutes = text.substr(colon + 1);
    const auto hour = smallNumber(text.substr(0, colon));
    // Minutes need both digits: "7:05" is read, "7:5" is not.
    const auto minute = minutes.size() == 2 ? smallNumber(minutes) : std::nullopt;
    if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
    return Decimal(timeNumber({*hour, *minute, 0, 0}));
  }
  case Kind::Pattern:
    return std::nullopt; // patterns only display
  }
  return std::nullopt;
}

std::optional<std::int32_t> Picture::readDate(std::string_view typed, int currentYear) const {
  if (kind_ != Kind::Date) return std::nullopt;
  const std::string_view text = withoutBlanks(typed);
  if (text.empty()) return 0;
  const auto first = text.find_first_of("/-");
  if (first == std::string_view::npos) return std::nullopt;
  // The second separator must be the same character as the first, so "3/4-26" is refused.
  const auto second = text.find(text[first], first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view yearText = text.substr(second + 1);
  const auto month = smallNumber(text.substr(0, first));
  const auto day = smallNumber(text.substr(first + 1, second - first - 1));
  auto year = smallNumber(yearText);
  // The year has one, two or four digits. A third separator would end up in yearText and fail as a
  // non-digit.
  if (!month || !day || !year || (yearText.size() > 2 && yearText.size() != 4)) return std::nullopt;
  if (yearText.size() <= 2) {
    const int earliest = currentYear - 80;
    // Finds the one year in the hundred from earliest on that ends in the typed digits. The added
    // 100 is needed because % keeps the minus sign: in 2026 earliest is 1946, and 45 gives -1901 %
    // 100 = -1, then 99, hence 2045; 46 gives 0, hence 1946.
    year = earliest + ((*year - earliest) % 100 + 100) % 100;
  }
  const std::chrono::year_month_day date{std::chrono::year(*year),
                                         std::chrono::month(static_cast<unsigned>(*month)),
                                         std::chrono::day(static_cast<unsigned>(*day))};
  // ok() knows the month lengths and leap years, so 2/30 is refused.
  if (*year < 1801 || !date.ok()) return std::nullopt;
  return dayNumber(date);
}

std::optional<std::string> Picture::readText(std::string_view typed) const {
  if (kind_ == Kind::Text) {
    const std::string_view text = withoutTrailingBlanks(typed);
    // Trailing blanks do not count towards the width, but leading ones do and are stored.
    if (windows1252Width(text) > static_cast<std::size_t>(width_)) return std::nullopt;
    return std::string(text);
  }
  const auto value = readNumber(typed);
  if (!value) return std::nullopt;
  // Only dates and times store zero as empty text; a number picture stores its zero as a digit.
  if ((kind_ == Kind::Date || kind_ == Kind::Time) && value->isZero()) return std::string();
  return value->toString();
}

} // namespace rl
