#pragma once
// The kinds of records a record file holds and their headers. Numbers inside
// headers are big-endian so that byte order is numeric order; numbers inside
// data are little-endian. Every table's records start with its table number,
// so one table's records lie together in the file's order.
#include <cstdint>
#include <string>
#include <string_view>

namespace rl {

namespace kind {
inline constexpr std::uint8_t Data = 0xF3;
inline constexpr std::uint8_t Counter = 0xF6;
inline constexpr std::uint8_t Definition = 0xFA;
inline constexpr std::uint8_t Collation = 0xFB;
inline constexpr std::uint8_t Memo = 0xFC;
inline constexpr std::uint8_t TableName = 0xFE;
// Key numbers run from 0 to this value; the counter of the table itself uses
// the subject Data.
inline constexpr std::uint8_t LastKeyNumber = 0xEF;
} // namespace kind

inline constexpr std::size_t kDefinitionChunkSize = 512;

void appendBig32(std::string &out, std::uint32_t value);
void appendLittle16(std::string &out, std::uint16_t value);
void appendLittle32(std::string &out, std::uint32_t value);
std::uint32_t readBig32(std::string_view bytes, std::size_t at);
std::uint16_t readLittle16(std::string_view bytes, std::size_t at);
std::uint32_t readLittle32(std::string_view bytes, std::size_t at);

// The four bytes every record of a table begins with.
std::string tablePrefix(std::uint32_t table);
// Table number followed by one kind (or key number) byte.
std::string kindPrefix(std::uint32_t table, std::uint8_t kindOrKey);
void appendKindPrefix(std::string &out, std::uint32_t table, std::uint8_t kindOrKey);

std::string dataHeader(std::uint32_t table, std::uint32_t recno);
std::string counterHeader(std::uint32_t table, std::uint8_t subject);
std::string definitionHeader(std::uint32_t table, std::uint16_t chunk);
std::string collationHeader(std::uint32_t table);
std::string memoHeader(std::uint32_t table, std::uint32_t recno, std::uint8_t memo,
                       std::uint16_t sequence);
std::string tableNameHeader(std::string_view name);

// A counter record's data: the count and the second value.
struct Counter {
  std::uint32_t count = 0;
  std::uint32_t second = 0;
  std::string data() const;
  static Counter fromData(std::string_view data);
};

} // namespace rl
