#pragma once
// A control's link to a program variable. A Binding reads and writes one
// variable, whatever its type: a fixed-width text field of a record, a
// std::string, an integer field (BYTE, SHORT, LONG), a packed DECIMAL field,
// a Decimal or a double. Controls read their variables when the window is
// displayed and write them when the player's input is accepted.
//
//   bind(RLG.COURSE)               text field char[40]
//   bind(RLG, &Round::SCORE)       member of a packed record (by value, so
//                                  packed integer members are safe)
//   bind(RLG, &Round::STROKES, hole(3))
//                                  one element of an array member, such as
//                                  a per-hole field (also by value)
//   bind(state.LISTBYSCORE)        a plain variable
//   Binding(getter, setter)        anything else
//
// A fixed-width text field holds stored text in the Windows character set:
// the binding hands it to the control as UTF-8 and stores what the control
// gives back in that set (controls bound to one refuse characters the set
// cannot hold as they are typed, so nothing is ever stored as "?").
//
// Numbers written into a text variable are stored as their decimal digits;
// text written into a number variable is read as a decimal (0 when it is not
// one). Numbers stored into integer variables are cut toward zero and wrapped
// to the variable's width, into DECIMAL fields rounded to their places.
// The player cannot make a number wrap: an entry refuses a number outside
// the limits of the integer variable it is bound to.
#include "platform/charset.h"
#include "platform/decimal.h"
#include "platform/picture.h"
#include "platform/text.h"

#include <compare>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace rl::ui {

using Value = std::variant<std::string, Decimal>;

std::string valueText(const Value &value); // a number as its digits
Decimal valueNumber(const Value &value);   // a text read as a decimal, else 0
// The value through a display picture, as a control or list cell shows it.
std::string formatValue(const Picture &picture, const Value &value);

// The numbers a variable can hold, both ends included.
struct NumberLimits {
  Decimal low, high;
};
template <class Int> NumberLimits integerLimits() {
  return {Decimal(std::numeric_limits<Int>::min()), Decimal(std::numeric_limits<Int>::max())};
}

class Binding {
public:
  using Getter = std::function<Value()>;
  using Setter = std::function<void(const Value &)>;

  Binding() = default; // bound to nothing
  Binding(Getter get, Setter set, bool numeric, std::optional<NumberLimits> limits = {},
          bool storedText = false)
      : get_(std::move(get)), set_(std::move(set)), numeric_(numeric), limits_(limits),
        storedText_(storedText) {}

  explicit operator bool() const { return static_cast<bool>(get_); }
  bool numeric() const { return numeric_; }
  // The variable holds stored text, so only characters of the set fit it.
  bool storedText() const { return storedText_; }
  Value get() const { return get_ ? get_() : Value{}; }
  void set(const Value &value) const {
    if (set_) set_(value);
  }
  std::string text() const { return valueText(get()); }
  Decimal number() const { return valueNumber(get()); }
  // Whether the variable holds the number as it is: an integer variable
  // holds only whole numbers within its limits (storing would cut the rest).
  bool holds(const Decimal &number) const {
    if (!limits_) return true;
    return std::is_eq(number <=> number.truncated()) && number >= limits_->low &&
           number <= limits_->high;
  }
  // The limits of an integer variable; nothing for other variables.
  const std::optional<NumberLimits> &limits() const { return limits_; }

private:
  Getter get_;
  Setter set_;
  bool numeric_ = false;
  std::optional<NumberLimits> limits_;
  bool storedText_ = false;
};

namespace detail {
template <class T> Value readAs(const T &v) {
  if constexpr (std::is_array_v<T>) {
    return fromWindows1252(std::string_view(v, sizeof(v)));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return v;
  } else if constexpr (std::is_integral_v<T>) {
    return Decimal(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    return Decimal::parse(std::to_string(v)).value_or(Decimal());
  } else {
    return Decimal(v); // Decimal or a packed DECIMAL field
  }
}
template <class T> void writeAs(T &v, const Value &value) {
  if constexpr (std::is_array_v<T>) {
    storeWindows1252(v, sizeof(v), valueText(value)); // a refused text leaves the field
  } else if constexpr (std::is_same_v<T, std::string>) {
    v = valueText(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    v = !valueNumber(value).isZero();
  } else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
    v = storeInteger<T>(valueNumber(value));
  } else if constexpr (std::is_integral_v<T>) {
    v = static_cast<T>(valueNumber(value).wholePart());
  } else if constexpr (std::is_floating_point_v<T>) {
    v = static_cast<T>(valueNumber(value).toDouble());
  } else {
    v = valueNumber(value);
  }
}
template <class T> constexpr bool numericType() {
  return !std::is_array_v<T> && !std::is_same_v<T, std::string>;
}
template <class T> std::optional<NumberLimits> limitsOf() {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= 4)
    return integerLimits<T>();
  else
    return std::nullopt;
}
template <class T> constexpr bool storedTextType() {
  return std::is_array_v<T>;
}
} // namespace detail

// A variable that stays where it is for as long as the control is bound.
template <class T> Binding bind(T &variable) {
  T *v = &variable;
  return Binding([v] { return detail::readAs(*v); },
                 [v](const Value &value) { detail::writeAs(*v, value); }, detail::numericType<T>(),
                 detail::limitsOf<T>(), detail::storedTextType<T>());
}

// A member of a record, read and written by value.
template <class Record, class Field> Binding bind(Record &record, Field Record::*member) {
  Record *r = &record;
  return Binding(
      [r, member]() -> Value {
        if constexpr (std::is_array_v<Field>) {
          return detail::readAs(r->*member);
        } else {
          const Field copy = r->*member;
          return detail::readAs(copy);
        }
      },
      [r, member](const Value &value) {
        if constexpr (std::is_array_v<Field>) {
          detail::writeAs(r->*member, value);
        } else {
          Field copy = r->*member;
          detail::writeAs(copy, value);
          r->*member = copy;
        }
      },
      detail::numericType<Field>(), detail::limitsOf<Field>(), detail::storedTextType<Field>());
}

// One element of an array member of a record, read and written by value
// through a copy, so the elements of a packed record are safe.
template <class Record, class Element, std::size_t N>
Binding bind(Record &record, Element (Record::*member)[N], std::size_t index) {
  static_assert(!std::is_array_v<Element>, "bind a text field as a whole member");
  char *element = reinterpret_cast<char *>(&(record.*member)) + index * sizeof(Element);
  return Binding(
      [element]() -> Value {
        Element copy;
        std::memcpy(&copy, element, sizeof copy);
        return detail::readAs(copy);
      },
      [element](const Value &value) {
        Element copy;
        std::memcpy(&copy, element, sizeof copy);
        detail::writeAs(copy, value);
        std::memcpy(element, &copy, sizeof copy);
      },
      detail::numericType<Element>(), detail::limitsOf<Element>());
}

} // namespace rl::ui
