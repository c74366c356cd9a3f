// The Windows character set (code page 1252) and UTF-8.
#include "platform/charset.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace rl {

namespace {

// Code points of the bytes 80 to 9F. The five bytes the code page leaves
// undefined keep the control code point of their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// One character decoded from UTF-8: its code point and its length in bytes,
// or length 0 when the bytes at that place are not UTF-8.
struct Decoded {
  // In a failed decoding this is 0 too, so length is the member to test.
  char32_t codePoint;
  std::size_t length;
};

// Needs at to be inside the text. The lead byte gives the length and the first bits, and each
// following byte adds six more. For the bytes C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 is
// 0xE9, the letter é.
Decoded decodeUtf8(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length;
  char32_t codePoint;
  // The smallest code point that needs this many bytes. C0 80 decodes to 0, which is below 0x80,
  // so it is refused as an overlong form.
  char32_t least;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, codePoint = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, codePoint = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, codePoint = lead & 0x07, least = 0x10000;
  } else {
    return {0, 0};
  }
  // A sequence cut off by the end of the text is refused before its missing bytes are read.
  if (at + length > text.size()) return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return {0, 0};
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and numbers beyond Unicode are not UTF-8.
  if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return {0, 0};
  return {codePoint, length};
}

// The reverse of decodeUtf8, without its checks: the caller must pass a valid code point.
void appendUtf8(std::string &out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

} // namespace

std::string Unstorable::describe() const {
  char text[32];
  // Malformed input has no character to show, so the offending byte is named instead. Otherwise
  // the result looks like "Ж" (U+0416).
  if (malformedUtf8) {
    std::snprintf(text, sizeof text, "byte 0x%02X", static_cast<unsigned>(byte));
    return text;
  }
  std::string character;
  appendUtf8(character, codePoint);
  std::snprintf(text, sizeof text, " (U+%04X)", static_cast<unsigned>(codePoint));
  return "\"" + character + "\"" + text;
}

std::optional<unsigned char> windows1252Byte(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
    return static_cast<unsigned char>(codePoint);
  // The position in the table gives the byte: U+20AC is at 0, so it becomes 0x80, and U+2019 is at
  // 18, so it becomes 0x92. U+0080 is not in the table and is refused.
  const auto found = std::find(kHighControls.begin(), kHighControls.end(), codePoint);
  if (found == kHighControls.end()) return std::nullopt;
  return static_cast<unsigned char>(0x80 + (found - kHighControls.begin()));
}

char32_t windows1252CodePoint(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t(byte);
}

// Stops at the first character that cannot be stored. The bytes converted before it stay in the
// result, so callers must look at refused before using them.
Windows1252 toWindows1252(std::string_view utf8) {
  Windows1252 result;
  result.bytes.reserve(utf8.size());
  // Counts characters while at counts bytes, so a refusal gives the character's position even
  // after longer sequences.
  std::size_t index = 0;
  for (std::size_t at = 0; at < utf8.size(); ++index) {
    const Decoded decoded = decodeUtf8(utf8, at);
    if (decoded.length == 0) {
      result.refused = Unstorable{0xFFFD, index, true, static_cast<unsigned char>(utf8[at])};
      return result;
    }
    const auto byte = windows1252Byte(decoded.codePoint);
    if (!byte) {
      result.refused = Unstorable{decoded.codePoint, index};
      return result;
    }
    result.bytes += static_cast<char>(*byte);
    at += decoded.length;
  }
  return result;
}

// Works on code points already decoded, so malformed UTF-8 cannot arise here.
Windows1252 toWindows1252(std::u32string_view text) {
  Windows1252 result;
  result.bytes.reserve(text.size());
  for (std::size_t index = 0; index < text.size(); ++index) {
    const auto byte = windows1252Byte(text[index]);
    if (!byte) {
      result.refused = Unstorable{text[index], index};
      return result;
    }
    result.bytes += static_cast<char>(*byte);
  }
  return result;
}

namespace {

// Plain ASCII, by far the most stored text, reads the same in UTF-8.
bool plainAscii(std::string_view stored) {
  return std::all_of(stored.begin(), stored.end(), [](char c) { return (c & 0x80) == 0; });
}

} // namespace

std::string fromWindows1252(std::string_view stored) {
  if (plainAscii(stored)) return std::string(stored);
  std::string out;
  // The extra quarter is only an estimate. One stored byte can become two or three, and the string
  // grows if that is not enough.
  out.reserve(stored.size() + stored.size() / 4);
  for (const char c : stored)
    appendUtf8(out, windows1252CodePoint(static_cast<unsigned char>(c)));
  return out;
}

bool validUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = decodeUtf8(text, at).length;
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::size_t windows1252Width(std::string_view utf8) {
  std::size_t width = 0;
  // A malformed byte counts as one character. Without the minimum of 1, the zero length would keep
  // the loop in place for ever.
  for (std::size_t at = 0; at < utf8.size(); ++width)
    at += std::max<std::size_t>(decodeUtf8(utf8, at).length, 1);
  return width;
}

// Steps over whole characters as windows1252Width does, so a sequence is not split: "éa" cut to
// width 1 keeps both bytes of é.
std::string_view cutToWidth(std::string_view utf8, std::size_t width) {
  std::size_t at = 0;
  for (std::size_t count = 0; at < utf8.size() && count < width; ++count)
    at += std::max<std::size_t>(decodeUtf8(utf8, at).length, 1);
  return utf8.substr(0, at);
}

std::string unstorableMessage(const Unstorable &refused, std::string_view field) {
  if (refused.malformedUtf8)
    return std::string(field) + " is not UTF-8 text (" + refused.describe() + ").";
  return "The character " + refused.describe() + " in " + std::string(field) +
         " cannot be stored: the files hold only Western European (Windows-1252) characters.";
}

std::optional<Unstorable> storeWindows1252(char *field, std::size_t width, std::string_view utf8) {
  Windows1252 stored = toWindows1252(utf8);
  // Returns before anything is written, so a refused text leaves the field as it was.
  if (!stored) return stored.refused;
  // Longer text is cut to the field without notice, and shorter text is padded with blanks: "Par"
  // in a field of 5 becomes "Par" and two blanks.
  const std::size_t used = std::min(width, stored.bytes.size());
  std::memcpy(field, stored.bytes.data(), used);
  std::memset(field + used, ' ', width - used);
  return std::nullopt;
}

// Unlike storeWindows1252, this refuses a text that is too long, since a shortened path would name
// another file. The result is the message to show, or nothing on success.
std::optional<std::string> storeFileName(char *field, std::size_t width, std::string_view path) {
  const Windows1252 stored = toWindows1252(path);
  const std::string name = "The file name \"" + std::string(path) + "\"";
  if (stored.refused && stored.refused->malformedUtf8)
    return name + " cannot be stored: it is not UTF-8 text (" + stored.refused->describe() +
           "). Rename the file or choose another.";
  if (stored.refused)
    return name + " cannot be stored: the character " + stored.refused->describe() +
           " is not among the Western European (Windows-1252) characters the files hold. Rename "
           "the file or choose another.";
  // Measured after conversion, because the field holds one byte per character while the UTF-8 path
  // may be longer.
  if (stored.bytes.size() > width)
    return name + " cannot be stored: it is longer than " + std::to_string(width) +
           " characters. Move the file to a shorter path or choose another.";
  storeWindows1252(field, width, path);
  return std::nullopt;
}

std::string fieldUtf8(std::string_view field) {
  return fromWindows1252(withoutTrailingBlanks(field));
}

// Saves a copy for plain ASCII. The result then points into field, and otherwise into converted,
// so both must outlive it and stay unchanged while it is in use.
std::string_view fieldUtf8(std::string_view field, std::string &converted) {
  const std::string_view text = withoutTrailingBlanks(field);
  if (plainAscii(text)) return text;
  converted = fromWindows1252(text);
  return converted;
}

} // namespace rl
