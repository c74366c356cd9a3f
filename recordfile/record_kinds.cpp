// Header layouts of the record kinds.
#include "recordfile/record_kinds.h"

namespace rl {

// Whole headers are built of these (the key records of every round a walk
// checks): the bytes go in with one append, not one push each.
void appendBig32(std::string &out, std::uint32_t value) {
  const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                         static_cast<char>(value >> 8), static_cast<char>(value)};
  out.append(bytes, sizeof bytes);
}

void appendLittle16(std::string &out, std::uint16_t value) {
  // Low byte first: 0x1234 is appended as 34 12.
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

void appendLittle32(std::string &out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

namespace {
std::uint32_t byteAt(std::string_view bytes, std::size_t at) {
  // The cast to unsigned comes first because a plain char may be signed: 0xF3 would otherwise
  // widen to 0xFFFFFFF3 and spoil the bits it is combined with.
  return static_cast<std::uint8_t>(bytes[at]);
}
} // namespace

// Nothing here checks the length, so the caller must make sure that at + 3 lies inside bytes; the
// little-endian readers below need the same care.
std::uint32_t readBig32(std::string_view bytes, std::size_t at) {
  return byteAt(bytes, at) << 24 | byteAt(bytes, at + 1) << 16 | byteAt(bytes, at + 2) << 8 |
         byteAt(bytes, at + 3);
}

std::uint16_t readLittle16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(byteAt(bytes, at) | byteAt(bytes, at + 1) << 8);
}

std::uint32_t readLittle32(std::string_view bytes, std::size_t at) {
  return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8 | byteAt(bytes, at + 2) << 16 |
         byteAt(bytes, at + 3) << 24;
}

std::string tablePrefix(std::uint32_t table) {
  std::string out;
  appendBig32(out, table);
  return out;
}

void appendKindPrefix(std::string &out, std::uint32_t table, std::uint8_t kindOrKey) {
  const char bytes[5] = {static_cast<char>(table >> 24), static_cast<char>(table >> 16),
                         static_cast<char>(table >> 8), static_cast<char>(table),
                         static_cast<char>(kindOrKey)};
  out.append(bytes, sizeof bytes);
}

std::string kindPrefix(std::uint32_t table, std::uint8_t kindOrKey) {
  std::string out;
  appendKindPrefix(out, table, kindOrKey);
  return out;
}

// Nine bytes, with the record number at byte 5: table 2, record 258 gives 00 00 00 02 F3 00 00 01
// 02.
std::string dataHeader(std::uint32_t table, std::uint32_t recno) {
  std::string out = kindPrefix(table, kind::Data);
  appendBig32(out, recno);
  return out;
}

// The subject is a key number or kind::Data, so each key and the table itself have their own
// counter record.
std::string counterHeader(std::uint32_t table, std::uint8_t subject) {
  std::string out = kindPrefix(table, kind::Counter);
  out.push_back(static_cast<char>(subject));
  return out;
}

std::string definitionHeader(std::uint32_t table, std::uint16_t chunk) {
  std::string out = kindPrefix(table, kind::Definition);
  appendLittle16(out, chunk);
  return out;
}

std::string collationHeader(std::uint32_t table) {
  std::string out = kindPrefix(table, kind::Collation);
  out.push_back('\x01');
  return out;
}

std::string memoHeader(std::uint32_t table, std::uint32_t recno, std::uint8_t memo,
                       std::uint16_t sequence) {
  std::string out = kindPrefix(table, kind::Memo);
  appendBig32(out, recno);
  out.push_back(static_cast<char>(memo));
  // High byte first, so the pieces of one memo sort by sequence: 255 is 00 FF and comes before
  // 256, which is 01 00.
  out.push_back(static_cast<char>(sequence >> 8));
  out.push_back(static_cast<char>(sequence & 0xFF));
  return out;
}

std::string tableNameHeader(std::string_view name) {
  // Unlike the other headers, this one starts with the kind byte and has no table number, so a
  // search by tablePrefix does not lead to it.
  std::string out(1, static_cast<char>(kind::TableName));
  out.append(name);
  return out;
}

std::string Counter::data() const {
  std::string out;
  appendLittle32(out, count);
  appendLittle32(out, second);
  return out;
}

Counter Counter::fromData(std::string_view data) {
  Counter c;
  // Short data is no error: a missing value stays 0, so four bytes give a count alone, and bytes
  // after the eighth are ignored.
  if (data.size() >= 4) c.count = readLittle32(data, 0);
  if (data.size() >= 8) c.second = readLittle32(data, 4);
  return c;
}

} // namespace rl
