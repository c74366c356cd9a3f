// QString and the stored character set.
#include "platform/ui/stored_text.h"

#include <QList>

namespace rl {

QString fromStoredText(std::string_view stored) {
  return QString::fromStdString(fromWindows1252(stored));
}

Windows1252 toStoredText(const QString &text) {
  // toUcs4 turns unpaired surrogates into U+FFFD, which the set refuses.
  const QList<uint> codePoints = text.toUcs4();
  return toWindows1252(std::u32string(codePoints.begin(), codePoints.end()));
}

std::size_t storedWidth(const QString &text) {
  return static_cast<std::size_t>(text.toUcs4().size());
}

} // namespace rl
