// Writing, reading and comparing definition streams. All numbers are u16
// little-endian unless written as one byte; a string is its bytes and a zero
// byte, an empty string is 00 00, an absent one 00 01.
#include "recordfile/definition.h"

#include "recordfile/error_text.h"
#include "recordfile/record_kinds.h"

namespace rl {

namespace {

// Turns a table declaration into a flat byte stream and back, and judges whether a stored
// definition fits the program's declaration. Writer and reader walk the same order: five header
// numbers, then fields, memos and keys. The same two type tests decide on both sides which fields
// carry extra decimal or text data, so a change to one side needs the same change to the other.
// The reader gathers failures in one flag instead of reporting each, and keyLength relies on
// component indexes that checkDeclarationLimits has accepted.
bool isText(FieldType type) {
  return type == FieldType::String || type == FieldType::CString || type == FieldType::PString;
}

bool isDecimal(FieldType type) {
  return type == FieldType::Decimal || type == FieldType::PDecimal;
}

// "COU" becomes 43 4F 55 00. The text must hold no zero byte, since the reader ends a string at
// the first one. Empty text takes two bytes because the reader uses the second to tell empty from
// absent.
void appendString(std::string &out, const std::string &text) {
  if (text.empty()) {
    out.append(2, '\0');
    return;
  }
  out.append(text);
  out.push_back('\0');
}

void appendOptionalString(std::string &out, const std::optional<std::string> &text) {
  if (!text) {
    out.push_back('\0');
    out.push_back('\x01');
    return;
  }
  appendString(out, *text);
}

// Bounds-checked reading of a definition stream.
class StreamReader {
public:
  explicit StreamReader(std::string_view stream) : stream_(stream) {}

  bool ok() const { return ok_; }

  std::uint8_t u8() {
    if (!need(1)) return 0;
    return static_cast<std::uint8_t>(stream_[at_++]);
  }

  std::uint16_t u16() {
    if (!need(2)) return 0;
    const std::uint16_t value = readLittle16(stream_, at_);
    at_ += 2;
    return value;
  }

  // A first byte of zero means there is no text, and the byte after it decides: 01 gives nullopt,
  // any other value an empty string. Otherwise the text runs to the next zero byte, and a stream
  // without one sets the failure flag.
  std::optional<std::string> string() {
    if (!need(1)) return std::string();
    if (stream_[at_] == '\0') {
      if (!need(2)) return std::string();
      const bool absent = stream_[at_ + 1] == '\x01';
      at_ += 2;
      if (absent) return std::nullopt;
      return std::string();
    }
    const std::size_t end = stream_.find('\0', at_);
    if (end == std::string_view::npos) {
      ok_ = false;
      return std::string();
    }
    std::string text(stream_.substr(at_, end - at_));
    at_ = end + 1;
    return text;
  }

private:
  // The flag is never set back, so after one failed read every later one yields zero or an empty
  // string without moving. Callers can therefore read several values in a row and test ok() once.
  bool need(std::size_t n) {
    if (at_ + n > stream_.size()) ok_ = false;
    return ok_;
  }

  std::string_view stream_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

// PDecimal and codes outside the enumeration fall to the default. checkDeclarationLimits asks this
// only for fields with storage of their own, so an overlay may still be a PDecimal.
bool isStorableType(FieldType type) {
  switch (type) {
  case FieldType::Byte:
  case FieldType::Short:
  case FieldType::UShort:
  case FieldType::Date:
  case FieldType::Time:
  case FieldType::Long:
  case FieldType::ULong:
  case FieldType::SReal:
  case FieldType::Real:
  case FieldType::Decimal:
  case FieldType::String:
  case FieldType::CString:
  case FieldType::PString:
  case FieldType::Group:
    return true;
  default:
    return false;
  }
}

} // namespace

std::string writeDefinition(const TableDeclaration &table) {
  std::string out;
  appendLittle16(out, table.definitionVersion());
  appendLittle16(out, table.recordSize);
  appendLittle16(out, static_cast<std::uint16_t>(table.fields.size()));
  appendLittle16(out, static_cast<std::uint16_t>(table.memos.size()));
  appendLittle16(out, static_cast<std::uint16_t>(table.keys.size()));
  for (std::size_t i = 0; i < table.fields.size(); ++i) {
    const FieldDeclaration &field = table.fields[i];
    out.push_back(static_cast<char>(field.type));
    appendLittle16(out, field.offset);
    // A field has a single name slot, so an external name displaces the label. Memos and keys
    // store both names.
    appendString(out, field.externalName.value_or(field.label));
    appendLittle16(out, field.elements);
    appendLittle16(out, field.size);
    appendLittle16(out, field.overlay ? 1 : 0);
    // The position is written out although the order implies it; definitionMatches later requires
    // each stored index to equal its position.
    appendLittle16(out, static_cast<std::uint16_t>(i));
    if (isDecimal(field.type)) {
      out.push_back(static_cast<char>(field.decimalPlaces));
      out.push_back(static_cast<char>(field.decimalBytes));
    }
    if (isText(field.type)) {
      appendLittle16(out, field.stringLength);
      appendString(out, field.picture);
    }
  }
  for (const MemoDeclaration &memo : table.memos) {
    appendOptionalString(out, memo.externalName);
    appendString(out, memo.label);
    appendLittle16(out, memo.maxSize);
    // Binary is bit 2 and blob bit 4, so a memo with both is written as 6.
    appendLittle16(out, static_cast<std::uint16_t>((memo.binary ? 2 : 0) | (memo.blob ? 4 : 0)));
  }
  for (const KeyDeclaration &key : table.keys) {
    appendOptionalString(out, key.externalName);
    appendString(out, key.label);
    out.push_back(static_cast<char>(key.flags));
    appendLittle16(out, static_cast<std::uint16_t>(key.components.size()));
    for (const KeyComponent &component : key.components) {
      appendLittle16(out, component.field);
      appendLittle16(out, component.descending ? 1 : 0);
    }
  }
  return out;
}

std::optional<StoredDefinition> readDefinition(std::string_view stream) {
  StreamReader in(stream);
  StoredDefinition def;
  TableDeclaration &table = def.table;
  def.version = in.u16();
  table.recordSize = in.u16();
  const std::uint16_t fields = in.u16();
  const std::uint16_t memos = in.u16();
  const std::uint16_t keys = in.u16();
  // The counts come from the stream and may be far too large. Testing ok() ends the loop after the
  // field in which the bytes ran out; that partly read field is still appended, but the check at
  // the end discards the whole result.
  for (std::uint16_t i = 0; i < fields && in.ok(); ++i) {
    FieldDeclaration field;
    field.type = static_cast<FieldType>(in.u8());
    field.offset = in.u16();
    field.label = in.string().value_or(std::string());
    field.elements = in.u16();
    field.size = in.u16();
    field.overlay = in.u16() != 0;
    def.fieldIndexes.push_back(in.u16());
    if (isDecimal(field.type)) {
      field.decimalPlaces = in.u8();
      field.decimalBytes = in.u8();
    }
    if (isText(field.type)) {
      field.stringLength = in.u16();
      field.picture = in.string().value_or(std::string());
    }
    table.fields.push_back(std::move(field));
  }
  for (std::uint16_t i = 0; i < memos && in.ok(); ++i) {
    MemoDeclaration memo;
    memo.externalName = in.string();
    memo.label = in.string().value_or(std::string());
    memo.maxSize = in.u16();
    const std::uint16_t flags = in.u16();
    memo.binary = (flags & 2) != 0;
    memo.blob = (flags & 4) != 0;
    table.memos.push_back(std::move(memo));
  }
  for (std::uint16_t i = 0; i < keys && in.ok(); ++i) {
    KeyDeclaration key;
    key.externalName = in.string();
    key.label = in.string().value_or(std::string());
    key.flags = in.u8();
    const std::uint16_t components = in.u16();
    for (std::uint16_t c = 0; c < components && in.ok(); ++c) {
      KeyComponent component;
      component.field = in.u16();
      component.descending = in.u16() != 0;
      key.components.push_back(component);
    }
    table.keys.push_back(std::move(key));
  }
  if (!in.ok()) return std::nullopt;
  return def;
}

bool definitionMatches(const StoredDefinition &stored, const TableDeclaration &declared) {
  const TableDeclaration &s = stored.table;
  // Equal counts are established first because the loops below use one index for both sides.
  if (stored.version != declared.definitionVersion() || s.recordSize != declared.recordSize ||
      s.fields.size() != declared.fields.size() || s.memos.size() != declared.memos.size() ||
      s.keys.size() != declared.keys.size())
    return false;
  for (std::size_t i = 0; i < s.fields.size(); ++i) {
    const FieldDeclaration &a = s.fields[i];
    const FieldDeclaration &b = declared.fields[i];
    // readDefinition stores one index per field, so fieldIndexes is as long as the field list
    // here.
    if (a.type != b.type || a.offset != b.offset || a.elements != b.elements || a.size != b.size ||
        a.overlay != b.overlay || stored.fieldIndexes[i] != i)
      return false;
  }
  // Memo flags are not compared directly. Whether the table has a blob at all shows in the version
  // checked above, and a memo declared as a blob may differ in size.
  for (std::size_t i = 0; i < s.memos.size(); ++i)
    if (!declared.memos[i].blob && s.memos[i].maxSize != declared.memos[i].maxSize) return false;
  for (std::size_t i = 0; i < s.keys.size(); ++i) {
    const KeyDeclaration &a = s.keys[i];
    const KeyDeclaration &b = declared.keys[i];
    // The primary bit is masked out on both sides: flags 0x11 and 0x01 match, while 0x05 and 0x01
    // differ in case treatment and do not.
    if ((a.flags & ~KeyFlag::Primary) != (b.flags & ~KeyFlag::Primary) ||
        a.components.size() != b.components.size())
      return false;
    for (std::size_t c = 0; c < a.components.size(); ++c)
      if (a.components[c].field != b.components[c].field ||
          a.components[c].descending != b.components[c].descending)
        return false;
  }
  return true;
}

std::vector<std::string> definitionChunks(std::string_view stream) {
  std::vector<std::string> chunks;
  // substr shortens the last piece: 1100 bytes give chunks of 512, 512 and 76. A stream of exactly
  // 1024 gives two, with no empty chunk after them, and an empty stream gives none.
  for (std::size_t at = 0; at < stream.size(); at += kDefinitionChunkSize)
    chunks.emplace_back(stream.substr(at, kDefinitionChunkSize));
  return chunks;
}

int checkDeclarationLimits(const TableDeclaration &table) {
  if (table.recordSize >= 15001 || table.keys.size() > 240) return err::InvalidRecordDeclaration;
  for (const MemoDeclaration &memo : table.memos)
    if (memo.maxSize > 64000) return err::InvalidRecordDeclaration;
  for (const KeyDeclaration &key : table.keys)
    for (const KeyComponent &component : key.components) {
      // The index must be proved in range before the next line uses it to look up the field.
      if (component.field >= table.fields.size()) return err::InvalidRecordDeclaration;
      if (table.fields[component.field].elements > 1) return err::InvalidFieldTypeDescriptor;
    }
  for (const FieldDeclaration &field : table.fields) {
    if (!field.overlay && !isStorableType(field.type)) return err::UnsupportedDataType;
    // The sum is computed as int, so two large 16-bit values cannot wrap around to a small one. A
    // field may end exactly at the record's end: offset 96 and size 4 fit a record of 100.
    // Overlays must fit too.
    if (field.offset + field.size > table.recordSize) return err::InvalidRecordDeclaration;
  }
  return err::None;
}

// Component indexes are used unchecked, so the declaration must have passed
// checkDeclarationLimits. Components of 4 and 30 bytes give 34; a key without components gives 0.
std::size_t keyLength(const TableDeclaration &table, const KeyDeclaration &key) {
  std::size_t length = 0;
  for (const KeyComponent &component : key.components)
    length += table.fields[component.field].size;
  return length;
}

} // namespace rl
