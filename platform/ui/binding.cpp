// Conversions between the two kinds of values controls exchange.
#include "platform/ui/binding.h"

namespace rl::ui {

std::string valueText(const Value &value) {
  // The Value{} of an unbound Binding holds the variant's first alternative, a string, so it
  // leaves here as empty text.
  if (const auto *text = std::get_if<std::string>(&value)) return *text;
  return std::get<Decimal>(value).toString();
}

Decimal valueNumber(const Value &value) {
  if (const auto *number = std::get_if<Decimal>(&value)) return *number;
  return Decimal::parse(std::get<std::string>(value)).value_or(Decimal());
}

std::string formatValue(const Picture &picture, const Value &value) {
  // The alternative held picks the overload: a text "12" is passed on as text, without going
  // through valueNumber() first.
  if (const auto *text = std::get_if<std::string>(&value)) return picture.format(*text);
  return picture.format(std::get<Decimal>(value));
}

} // namespace rl::ui
