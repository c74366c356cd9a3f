#pragma once
// Bindings of report values to record fields and figures, read when their
// band prints. Stored text is shown as the characters of the Windows set.
#include "platform/charset.h"
#include "platform/report/layout.h"
#include "platform/text.h"
#include "records/record_types.h"

#include <cstddef>

namespace rl::reportvalues {

// A text field of a record, as its characters without trailing blanks.
template <std::size_t N> report::Binding storedText(const char (&field)[N]) {
  return [&field] { return report::FieldValue(fieldUtf8(field)); };
}

// A date kept as the digits of its day number in a text field; a date
// picture reads the digits.
template <std::size_t N> report::Binding digitsDate(const char (&field)[N]) {
  return [&field] { return report::FieldValue(std::string(trimmedText(field))); };
}

// A number field of a record (packed records allow no references to their
// numbers, so the record and the member are kept).
template <class Record, class Field>
report::Binding number(const Record &record, Field Record::*member) {
  return [&record, member] { return report::FieldValue(Decimal(record.*member)); };
}

// Hole h's element of a per-hole number field.
template <class Record, class Field>
report::Binding holeNumber(const Record &record, Field (Record::*member)[kHoles], int h) {
  return [&record, member, h] { return report::FieldValue(Decimal((record.*member)[hole(h)])); };
}

// A statistics figure.
template <class Figure> report::Binding figure(const Figure &value) {
  return [&value] { return report::FieldValue(Decimal(value)); };
}

} // namespace rl::reportvalues
