#pragma once
// Opening a web address in the user's browser. The desktop's own opener gets
// the address as a URL (QDesktopServices), never as text for a shell or a
// command line, and the call returns at once without waiting for the
// browser. Only http and https addresses are opened; an address written
// without a scheme ("www.example.com") is taken as http.
#include <QUrl>

#include <functional>
#include <string_view>

namespace rl::ui {

// Opens address; false when it is not a web address or the desktop refused.
bool openWebAddress(std::string_view address);

// How addresses reach the browser; tests put a recorder here so nothing is
// launched. Returns the previous opener; an empty one restores the desktop's.
using WebOpener = std::function<bool(const QUrl &)>;
WebOpener setWebOpener(WebOpener opener);

} // namespace rl::ui
