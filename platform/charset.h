#pragma once
// Text in the files is in the Windows character set (code page 1252), one
// byte per character; everything outside them (the screen, CSV, JSON,
// messages, file names) is UTF-8. This is the one place that converts.
//
//   std::string shown = fromWindows1252(trimmedText(COU.COURSENAME));
//   const Windows1252 stored = toWindows1252(typed);
//   if (!stored) error(unstorableMessage(*stored.refused, "Course Name"));
//   else setText(COU.COURSENAME, stored.bytes);
//   storeWindows1252(COU.COURSENAME, typed)  // the same in one step
//   windows1252Width(typed) <= 80             // limits count characters
//   cutToWidth(shown, 40)                     // the first 40 characters
//   if (auto refusal = storeFileName(RLG.GRAPHICFILE1, picked)) warn(*refusal);
//
// Bytes 00-7F and A0-FF are the code points of the same value; 80-9F are the
// code page's characters (€ ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ Ž ‘ ’ “ ” • – — ˜ ™ š › œ ž Ÿ).
// The five bytes the code page leaves undefined (81 8D 8F 90 9D) read as the
// control code points U+0081, U+008D, U+008F, U+0090 and U+009D and are
// written back from them, so every stored byte survives a round trip through
// UTF-8.
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace rl {

// The first character of a text that the Windows character set cannot hold.
struct Unstorable {
  char32_t codePoint = 0;     // U+FFFD when the text was not valid UTF-8
  std::size_t index = 0;      // its position in the text, in characters from 0
  bool malformedUtf8 = false; // the text held a byte sequence that is not UTF-8
  unsigned char byte = 0;     // with malformedUtf8: the first offending byte

  // The character as UTF-8 with its code point: "ł" (U+0142); for bad UTF-8
  // the byte: byte 0xE9.
  std::string describe() const;
};

// A converted text: its bytes in the Windows character set, or the refusal.
struct Windows1252 {
  std::string bytes;
  std::optional<Unstorable> refused;
  explicit operator bool() const { return !refused; }
};

// The byte that holds a code point, if the set has one.
std::optional<unsigned char> windows1252Byte(char32_t codePoint);
// The code point a stored byte stands for.
char32_t windows1252CodePoint(unsigned char byte);

// UTF-8 text to stored bytes; refuses the first character the set cannot hold.
Windows1252 toWindows1252(std::string_view utf8);
// The same from code points (the Qt wrapper hands them over this way).
Windows1252 toWindows1252(std::u32string_view text);
// Stored bytes to UTF-8. Every byte has a character, so this never fails.
std::string fromWindows1252(std::string_view stored);

// Whether the bytes are UTF-8 text (any characters, not only the set's).
bool validUtf8(std::string_view text);

// The width the UTF-8 text takes in a field: its count of characters (each
// stored character is one byte). Bad UTF-8 counts one per offending byte.
std::size_t windows1252Width(std::string_view utf8);
// The first `width` characters of UTF-8 text (the whole text when shorter),
// never cutting a character in two.
std::string_view cutToWidth(std::string_view utf8, std::size_t width);

// The player's message for a refused character in a named field:
//   The character "ł" (U+0142) in Course Name cannot be stored: the files
//   hold only Western European (Windows-1252) characters.
std::string unstorableMessage(const Unstorable &refused, std::string_view field);

// Converts UTF-8 text and stores it in a fixed-width field, left-aligned, cut
// to the field's width in characters and blank-padded. On a refusal the field
// is left as it was and the refusal is returned.
std::optional<Unstorable> storeWindows1252(char *field, std::size_t width, std::string_view utf8);
template <std::size_t N>
std::optional<Unstorable> storeWindows1252(char (&field)[N], std::string_view utf8) {
  return storeWindows1252(field, N, utf8);
}

// Stores a file name the player picked (a photo's path) as the file system
// gives it, but only whole: when a character is outside the set or the name
// is longer than the field, the field is left alone and the player's message
// naming the file and what does not fit is returned. fieldUtf8 gives the
// stored name back for opening the file.
std::optional<std::string> storeFileName(char *field, std::size_t width, std::string_view path);
template <std::size_t N>
std::optional<std::string> storeFileName(char (&field)[N], std::string_view path) {
  return storeFileName(field, N, path);
}

// A fixed-width field's text as UTF-8, without its trailing blanks.
std::string fieldUtf8(std::string_view field);
template <std::size_t N> std::string fieldUtf8(const char (&field)[N]) {
  return fieldUtf8(std::string_view(field, N));
}
// The same text, built in `converted` only when it needs converting: plain
// ASCII, nearly every stored text, is the field itself (for a caller that
// writes many fields and keeps none).
std::string_view fieldUtf8(std::string_view field, std::string &converted);

} // namespace rl
