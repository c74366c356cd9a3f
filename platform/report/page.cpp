/*
 * Both lookups walk the page's items in drawing order and copy from the text items alone, passing
 * over lines, boxes and pictures.
 */
#include "platform/report/page.h"

namespace rl::report {

QStringList Page::texts() const {
  QStringList result;
  for (const PageItem &item : items)
    if (const auto *text = std::get_if<PageText>(&item)) result.append(text->text);
  return result;
}

std::optional<PageText> Page::findText(const QString &wanted) const {
  for (const PageItem &item : items)
    if (const auto *text = std::get_if<PageText>(&item); text && text->text == wanted) return *text;
  return std::nullopt;
}

} // namespace rl::report
