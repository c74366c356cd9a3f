// Default character tables, the collation record's layout and key text
// treatment. The OEM tables are derived once from the C library's character
// set conversion (Windows-1252 to code page 437).
#include "recordfile/collation.h"

#include <cstring>
#include <iconv.h>
#include <vector>

namespace rl {

Collation Collation::defaults() {
  Collation c;
  for (int i = 0; i < 256; ++i) {
    c.block[kSortOrder + i] = static_cast<std::uint8_t>(i);
    c.block[kOemSortOrder + i] = static_cast<std::uint8_t>(i);
  }
  for (int i = 0; i < 26; ++i) {
    c.block[kCasePartner + 'A' + i] = static_cast<std::uint8_t>('a' + i);
    c.block[kCasePartner + 'a' + i] = static_cast<std::uint8_t>('A' + i);
    c.block[kCharClass + 'A' + i] = kUpper;
    c.block[kCharClass + 'a' + i] = kLower;
  }
  for (int i = 0; i < 10; ++i)
    c.block[kCharClass + '0' + i] = kDigit;
  return c;
}

std::string Collation::recordData() const {
  std::string data(1 + kBlockSize, '\0');
  data[0] = oem ? 1 : 0;
  std::memcpy(data.data() + 1, block.data(), kBlockSize);
  return data;
}

bool Collation::fromRecordData(std::string_view data) {
  if (data.size() < 1 + kBlockSize) return false;
  oem = data[0] != 0;
  std::memcpy(block.data(), data.data() + 1, kBlockSize);
  return true;
}

void Collation::treatKeyText(std::uint8_t *bytes, std::size_t size, bool caseInsensitive) const {
  const auto folded = [&](std::uint8_t c) {
    return caseInsensitive && (block[kCharClass + c] & kUpper) ? block[kCasePartner + c] : c;
  };
  const std::size_t order = oem ? kOemSortOrder : kSortOrder;
  const std::size_t expansions = oem ? kOemExpansions : kExpansions;
  const bool expand = block[expansions] != 0;
  if (!expand) { // each character keeps its place: folded and mapped in one pass
    for (std::size_t i = 0; i < size; ++i) {
      const std::uint8_t c = folded(bytes[i]);
      bytes[i] = block[order + (oem ? ansiToOem(c) : c)];
    }
    return;
  }
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = folded(bytes[i]);
  // An expanded character takes two places, so the text is built aside.
  std::vector<std::uint8_t> out;
  out.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    std::uint8_t c = oem ? ansiToOem(bytes[i]) : bytes[i];
    bool replaced = false;
    for (std::size_t e = expansions; e < expansions + 64 && block[e] != 0; e += 4)
      if (block[e] == c) {
        out.push_back(block[order + block[e + 1]]);
        out.push_back(block[order + block[e + 2]]);
        replaced = true;
        break;
      }
    if (!replaced) out.push_back(block[order + c]);
  }
  std::memcpy(bytes, out.data(), size);
}

namespace {

struct OemTables {
  std::array<std::uint8_t, 256> toOem{};
  std::array<std::uint8_t, 256> toAnsi{};

  OemTables() {
    for (int i = 0; i < 256; ++i) {
      toOem[i] = convert("CP437//TRANSLIT", "CP1252", static_cast<char>(i));
      toAnsi[i] = convert("CP1252//TRANSLIT", "CP437", static_cast<char>(i));
    }
  }

  // One byte through iconv; characters without a counterpart become '?'
  // (the first 128 codes are the same in both sets).
  static std::uint8_t convert(const char *to, const char *from, char c) {
    if (static_cast<unsigned char>(c) < 128) return static_cast<std::uint8_t>(c);
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return static_cast<std::uint8_t>(c);
    char in[1] = {c};
    char out[8] = {};
    char *inp = in;
    char *outp = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t done = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1) || outp == out) return '?';
    return static_cast<std::uint8_t>(out[0]);
  }
};

const OemTables &oemTables() {
  static const OemTables tables;
  return tables;
}

} // namespace

std::uint8_t ansiToOem(std::uint8_t c) {
  return oemTables().toOem[c];
}
std::uint8_t oemToAnsi(std::uint8_t c) {
  return oemTables().toAnsi[c];
}

} // namespace rl
