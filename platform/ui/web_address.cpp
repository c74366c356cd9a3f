// Web addresses go to QDesktopServices::openUrl, which hands them to the
// desktop's URL handler as one argument and does not wait for it.
#include "platform/ui/web_address.h"

#include <QDesktopServices>
#include <QString>

#include <utility>

namespace rl::ui {
namespace {

WebOpener &opener() {
  static WebOpener current;
  return current;
}

} // namespace

bool openWebAddress(std::string_view address) {
  const QString text =
      QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())).trimmed();
  const QUrl url = QUrl::fromUserInput(text);
  const QString scheme = url.scheme().toLower();
  if (text.isEmpty() || !url.isValid() || url.host().isEmpty() ||
      (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    return false;
  return opener() ? opener()(url) : QDesktopServices::openUrl(url);
}

WebOpener setWebOpener(WebOpener replacement) {
  return std::exchange(opener(), std::move(replacement));
}

} // namespace rl::ui
