// CSV reading and writing.
#include "platform/csv.h"

#include <charconv>

namespace rl {

namespace {

// Writes fields as comma-separated text and reads them back. The writers append to a string and
// quote a field only when needsQuotes() finds a character that would break the record.
// readCsvRecord() undoes the quoting, drawing further lines while a quote stays open.
bool needsQuotes(std::string_view text) {
  for (const char c : text)
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

} // namespace

void appendCsvField(std::string &out, std::string_view text) {
  if (!needsQuotes(text)) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void appendCsvNumber(std::string &out, long number) {
  // Most values of a round (flags, strokes, putts) are one digit.
  if (number >= 0 && number < 10) {
    out += static_cast<char>('0' + number);
    return;
  }
  // A 64-bit long takes at most 20 characters with its sign, so to_chars cannot run out of room.
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

std::string csvLine(const std::vector<std::string> &fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) line += ',';
    appendCsvField(line, fields[i]);
  }
  return line + "\n";
}

std::optional<std::vector<std::string>> readCsvRecord(std::istream &in, int &lines, bool &error) {
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  ++lines;
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0;; ++i) {
    if (i == line.size()) {
      if (!quoted) break;
      if (!std::getline(in, line)) {
        // The fields read so far are still returned.
        error = true;
        break;
      }
      ++lines;
      // getline dropped the line break, which inside quotes belongs to the field.
      fields.back() += '\n';
      // Wraps round to 0 at the loop's ++i, so the new line is read from its first character.
      i = static_cast<std::size_t>(-1);
      continue;
    }
    const char c = line[i];
    if (quoted) {
      // Tested before the closing quote, so "a""b" reads as a"b.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else if (c == '\r' && i + 1 == line.size()) {
      // the end of a "\r\n" line
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

} // namespace rl
