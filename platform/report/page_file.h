#pragma once
// A finished page saved as data beside its page image and read back, so that
// printing and PDF draw the page itself, texts as texts.
#include "platform/report/page.h"

#include <QString>

#include <optional>

namespace rl::report {

bool savePage(const Page &page, const QString &file);
// Nothing when the file is missing or not a page of this program.
std::optional<Page> loadPage(const QString &file);

} // namespace rl::report
