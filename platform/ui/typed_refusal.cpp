// The words of a refusal of typed text; see typed_refusal.h.
#include "platform/ui/typed_refusal.h"

#include "platform/text.h"

#include <algorithm>

namespace rl::ui {

namespace {

// A limit as the player types it: grouped digits, "$" for amounts.
std::string limitText(const Decimal &value, int places, bool currency) {
  // With no places the fraction is cut off first, so a limit of 99.99 reads 99; a rounded 100
  // would lie outside the range.
  const Picture shown(places > 0 ? "n-24." + std::to_string(places) : "n-24");
  std::string text(withoutBlanks(shown.format(places > 0 ? value : value.truncated())));
  // The sign stays in front of the currency mark: -5 becomes -$5.
  if (currency) text.insert(text.front() == '-' ? 1 : 0, "$");
  return text;
}

// Names the overlap of what the picture can show and what the variable can hold. A picture from 0
// to 99 on a variable from -32768 to 32767 gives 0 to 99.
std::string numberTaken(const Picture &picture, const Binding &binding) {
  Decimal low = picture.smallest(), high = picture.largest();
  if (const auto &limits = binding.limits()) {
    low = std::max(low, limits->low);
    high = std::min(high, limits->high);
  }
  // An integer variable keeps whole numbers only, whatever the picture shows.
  const bool whole = binding.limits() || picture.decimals() == 0;
  // Zero places here also makes limitText drop the cents of the picture's own limits.
  const int places = whole ? 0 : picture.decimals();
  const bool currency = picture.currency();
  std::string what = currency ? "an amount" : whole ? "a whole number" : "a number";
  what += " from " + limitText(low, places, currency) + " to " + limitText(high, places, currency);
  // The picture shows decimals that the variable cannot keep, so the player is told to leave them
  // out.
  if (whole && picture.decimals() > 0)
    what += currency ? ", without cents" : ", without decimals";
  else if (places > 0)
    what += " with up to " + std::to_string(places) + (places == 1 ? " decimal" : " decimals");
  return what;
}

} // namespace

// The binding matters only for number and text pictures; a null picture returns before the binding
// is looked at.
std::string whatBoxTakes(const Picture *picture, const Binding &binding) {
  if (!picture) return "text";
  switch (picture->kind()) {
  case Picture::Kind::Number:
    return numberTaken(*picture, binding);
  case Picture::Kind::Date:
    return "a date that exists, as month/day/year (such as 3/15/2026 or 3/15/26)";
  case Picture::Kind::Time:
    return "a time of day as hours:minutes, from 00:00 to 23:59";
  case Picture::Kind::Text:
    // The picture's width would mislead here, since the variable behind the text takes only
    // numbers.
    if (binding.numeric()) return "a number";
    return "up to " + std::to_string(picture->width()) + " characters";
  case Picture::Kind::Pattern:
    break;
  }
  return "nothing typed"; // patterns only show
}

std::string typedRefusal(std::string_view typed, std::string_view box, const Picture *picture,
                         const Binding &binding) {
  return "\"" + std::string(withoutBlanks(typed)) + "\" cannot be taken: " + std::string(box) +
         " takes " + whatBoxTakes(picture, binding) + ".";
}

} // namespace rl::ui
