#pragma once
// The Qt side of the stored character set: record text (Windows-1252 bytes)
// to QString and back, through the one conversion in platform/charset.h.
//
//   label->setText(fieldQString(COU.COURSENAME));
//   if (auto refused = storeQString(COU.COURSENAME, edit->text()))
//     warn(QString::fromStdString(unstorableMessage(*refused, "Course Name")));
#include <QString>

#include "platform/charset.h"
#include "platform/text.h"

namespace rl {

// Stored bytes as a QString.
QString fromStoredText(std::string_view stored);
// A fixed-width field without its trailing blanks as a QString.
template <std::size_t N> QString fieldQString(const char (&field)[N]) {
  return QString::fromStdString(fieldUtf8(field));
}
// A QString as stored bytes, or the first character the set cannot hold
// (text that is not valid UTF-16 is refused as U+FFFD).
Windows1252 toStoredText(const QString &text);
// The width the text takes in a field, in characters of the set.
std::size_t storedWidth(const QString &text);
// Stores a QString in a fixed-width field (cut to its width, blank-padded);
// on a refusal the field is left as it was.
template <std::size_t N>
std::optional<Unstorable> storeQString(char (&field)[N], const QString &text) {
  const Windows1252 stored = toStoredText(text);
  if (stored) setText(field, stored.bytes);
  return stored.refused;
}

} // namespace rl
