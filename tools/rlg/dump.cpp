// rlg dump FILE: the file header's figures, every table with its decoded
// definition and counters, and every data record decoded field by field,
// as JSON on stdout.
#include <iostream>
#include <memory>
#include <sstream>

#include "recordfile/file_header.h"
#include "recordfile/record_image.h"
#include "recordfile/record_kinds.h"
#include "recordfile/table_store.h"
#include "tools/rlg/field_text.h"
#include "tools/rlg/stored_tables.h"
#include "tools/rlg/table_commands.h"

namespace rl::rlg {

namespace {

// Turns one record file into a single JSON document. The header is decoded straight from the
// file's first bytes, then the file is opened again as a record file for its tables. For each
// table writeTable prints the stored definition, fetches the table's records into one list and
// goes through that list twice, for counters and then for data. The functions append to one stream
// and pass error numbers back; dumpCommand prints the text only when every table succeeded, so a
// failure midway leaves standard output empty.
const char *typeName(FieldType type) {
  switch (type) {
  case FieldType::Byte:
    return "BYTE";
  case FieldType::Short:
    return "SHORT";
  case FieldType::UShort:
    return "USHORT";
  case FieldType::Date:
    return "DATE";
  case FieldType::Time:
    return "TIME";
  case FieldType::Long:
    return "LONG";
  case FieldType::ULong:
    return "ULONG";
  case FieldType::SReal:
    return "SREAL";
  case FieldType::Real:
    return "REAL";
  case FieldType::Decimal:
    return "DECIMAL";
  case FieldType::PDecimal:
    return "PDECIMAL";
  case FieldType::String:
    return "STRING";
  case FieldType::CString:
    return "CSTRING";
  case FieldType::PString:
    return "PSTRING";
  case FieldType::Group:
    return "GROUP";
  }
  return "UNKNOWN";
}

const char *boolean(bool b) {
  return b ? "true" : "false";
}

// False covers a failed open, a failed read, a file shorter than the header and a header that
// decode refuses; the caller gets no error number to tell them apart. DenyNone lets other programs
// keep the file open meanwhile.
bool readHeader(const std::string &path, FileHeader &header) {
  std::unique_ptr<File> file;
  if (systemFileSystem().open(path, FileAccess::Read, FileShare::DenyNone, false, file))
    return false;
  std::string bytes(kHeaderSize, '\0');
  std::size_t got = 0;
  if (file->readAt(0, bytes.data(), bytes.size(), got) || got != bytes.size()) return false;
  return header.decode(bytes);
}

// Writes only the "header" member, without a comma on either side, so the caller has to supply the
// enclosing brace and the separators.
void writeHeader(std::ostream &out, const FileHeader &h) {
  out << "\"header\":{\"logStart\":" << h.logStart << ",\"logEnd\":" << h.logEnd
      << ",\"lastIssuedNumber\":" << h.lastIssued << ",\"changeCounter\":" << h.changeCounter
      << ",\"rootPage\":" << h.root << ",\"endOfData\":" << h.endOfData() << ",\"blocks\":[";
  bool first = true;
  // Class 0 is not listed, and a class whose end is not above its start holds no pages and is
  // skipped. Because of the skipping, the comma depends on a flag and not on the class number.
  for (int c = 1; c < kClassCount; ++c)
    if (h.end[c] > h.start[c]) {
      out << (first ? "" : ",") << "{\"class\":" << c << ",\"start\":" << h.start[c]
          << ",\"end\":" << h.end[c] << ",\"pages\":" << h.pagesIn(c) << "}";
      first = false;
    }
  out << "]}";
}

// d.fieldIndexes runs parallel to t.fields: entry i holds the stored index of field i, so both
// lists must have the same length and order.
void writeDefinition(std::ostream &out, const StoredDefinition &d) {
  const TableDeclaration &t = d.table;
  out << "{\"version\":" << d.version << ",\"recordSize\":" << t.recordSize << ",\"fields\":[";
  for (std::size_t i = 0; i < t.fields.size(); ++i) {
    const FieldDeclaration &f = t.fields[i];
    out << (i ? "," : "") << "{\"index\":" << d.fieldIndexes[i]
        << ",\"name\":" << storedJson(f.label) << ",\"type\":\"" << typeName(f.type)
        << "\",\"code\":" << static_cast<int>(f.type) << ",\"offset\":" << f.offset
        << ",\"elements\":" << f.elements << ",\"size\":" << f.size
        << ",\"overlay\":" << boolean(f.overlay);
    // These members appear only for the types they apply to, so a reader of the JSON must not
    // expect them in every field.
    if (f.type == FieldType::Decimal || f.type == FieldType::PDecimal)
      out << ",\"places\":" << int{f.decimalPlaces} << ",\"elementBytes\":" << int{f.decimalBytes};
    if (f.type == FieldType::String || f.type == FieldType::CString || f.type == FieldType::PString)
      out << ",\"length\":" << f.stringLength << ",\"picture\":" << storedJson(f.picture);
    out << "}";
  }
  out << "],\"memos\":[";
  for (std::size_t i = 0; i < t.memos.size(); ++i) {
    const MemoDeclaration &m = t.memos[i];
    out << (i ? "," : "") << "{\"name\":" << storedJson(m.label) << ",\"maxSize\":" << m.maxSize
        << ",\"binary\":" << boolean(m.binary) << ",\"blob\":" << boolean(m.blob) << "}";
  }
  out << "],\"keys\":[";
  for (std::size_t i = 0; i < t.keys.size(); ++i) {
    // A key's number in the output is its position in this list, counted from 0. An external name
    // that was not stored gives null, which keeps it apart from one stored as empty text.
    const KeyDeclaration &k = t.keys[i];
    out << (i ? "," : "") << "{\"number\":" << i << ",\"name\":" << storedJson(k.label)
        << ",\"externalName\":" << (k.externalName ? storedJson(*k.externalName) : "null")
        << ",\"flags\":" << int{k.flags}
        << ",\"duplicates\":" << boolean(k.has(KeyFlag::Duplicates))
        << ",\"optional\":" << boolean(k.has(KeyFlag::Optional))
        << ",\"caseInsensitive\":" << boolean(k.has(KeyFlag::CaseInsensitive))
        << ",\"components\":[";
    for (std::size_t c = 0; c < k.components.size(); ++c)
      out << (c ? "," : "") << "{\"field\":" << k.components[c].field
          << ",\"descending\":" << boolean(k.components[c].descending) << "}";
    out << "]}";
  }
  out << "]}";
}

// Returns 0 or an error number. On an error the object has already been begun in out, so the
// caller must discard the whole text.
int writeTable(std::ostream &out, RecordFile &file, const StoredTable &table) {
  out << "{\"name\":" << storedJson(table.name) << ",\"number\":" << table.number;
  out << ",\"definition\":";
  if (table.definition)
    writeDefinition(out, *table.definition);
  else
    out << "null";
  // Three answers are possible: true, false, or null when the table has no collation.
  out << ",\"oem\":" << (table.collation ? boolean(table.collation->oem) : "null");
  std::vector<Record> records;
  // Without a readable table number there is no prefix to search by; the list then stays empty and
  // the table is shown with no counters and no records.
  if (table.numberReadable)
    if (int e = recordsWithPrefix(file, tablePrefix(table.number), records)) return e;
  out << ",\"counters\":[";
  bool first = true;
  // Byte 4 of a record, after the four-byte table prefix, gives its kind. It is cast because plain
  // char may be signed, and a kind of 0x80 or more would then never compare equal. A counter's
  // header is 6 bytes: prefix, kind and the subject in byte 5.
  for (const Record &r : records)
    if (static_cast<std::uint8_t>(r.bytes[4]) == kind::Counter && r.headerLength == 6) {
      const Counter c = Counter::fromData(r.data());
      const auto subject = static_cast<std::uint8_t>(r.bytes[5]);
      // A subject equal to the data kind is the count of the table's own records and is written as
      // the text "table"; other subjects stay numbers, so this member has two JSON types.
      out << (first ? "" : ",") << "{\"subject\":"
          << (subject == kind::Data ? std::string("\"table\"") : std::to_string(subject))
          << ",\"count\":" << c.count << ",\"second\":" << c.second << "}";
      first = false;
    }
  out << "],\"records\":[";
  first = true;
  for (const Record &r : records) {
    // A data record's header is 9 bytes: the prefix, the kind, and the record number in bytes 5 to
    // 8, highest byte first. Checking the length first makes that read stay inside the header.
    if (static_cast<std::uint8_t>(r.bytes[4]) != kind::Data || r.headerLength != 9) continue;
    out << (first ? "\n" : ",\n") << "{\"recno\":" << readBig32(r.bytes, 5) << ",\"fields\":{";
    first = false;
    // Without a definition the bytes cannot be split into fields, so the record is still listed by
    // its number with an empty "fields" object.
    if (table.definition) {
      const TableDeclaration &declaration = table.definition->table;
      // A table that keeps its texts in the OEM set shows them as it reads them.
      const std::string image = table.collation && table.collation->oem
                                    ? bufferImage(declaration, *table.collation, r.data())
                                    : std::string(r.data());
      const auto &fields = declaration.fields;
      for (std::size_t i = 0; i < fields.size(); ++i)
        out << (i ? "," : "") << storedJson(fields[i].label) << ":" << fieldJson(fields[i], image);
    }
    out << "}}";
  }
  out << "]}";
  return 0;
}

} // namespace

// Gives 2 for a wrong call, 1 when the file cannot be read, and 0 once the document has been
// printed.
int dumpCommand(const Arguments &args) {
  if (args.size() != 1) {
    std::cerr << "usage: rlg dump FILE\n";
    return 2;
  }
  const std::string &path = args[0];
  FileHeader header;
  if (!readHeader(path, header)) {
    std::cerr << "rlg: " << path << ": not a readable record file\n";
    return 1;
  }
  OpenRecordFile file;
  if (int e = openForReading(path, file)) {
    std::cerr << "rlg: " << path << ": " << errorText(e) << " (" << e << ")\n";
    return 1;
  }
  // Collected in memory first, because an error in a later table must not leave half a document on
  // standard output.
  std::ostringstream out;
  out << "{\"file\":" << jsonString(path) << ",";
  writeHeader(out, header);
  out << ",\"tables\":[";
  std::vector<StoredTable> tables;
  int e = listTables(*file, tables);
  // The first error ends the loop, an error from listTables before it even starts. The closing
  // brackets are still appended after it, but the check of e below drops the text.
  for (std::size_t i = 0; !e && i < tables.size(); ++i) {
    out << (i ? ",\n" : "\n");
    e = writeTable(out, *file, tables[i]);
  }
  out << "]}\n";
  if (e) {
    std::cerr << "rlg: " << path << ": " << errorText(e) << " (" << e << ")\n";
    return 1;
  }
  std::cout << out.str();
  return 0;
}

} // namespace rl::rlg
