// The fixed texts of the record layer's error numbers.
#include "recordfile/error_text.h"

#include <utility>

namespace rl {

namespace {

// Turns error numbers into display text by scanning a constant table of number and text pairs from
// the top. Zero is answered before the scan and a number absent from the table after it, so the
// caller gets a string for any int.
constexpr std::pair<int, const char *> kTexts[] = {
    {err::FileNotFound, "File Not Found"},
    {err::PathNotFound, "Path Not Found"},
    {err::TooManyOpenFiles, "Too Many Open Files"},
    {err::AccessDenied, "Access Denied"},
    {err::InsufficientMemory, "Insufficient Memory"},
    {err::FileAlreadyLocked, "File Is Already Locked"},
    {err::RecordNotAvailable, "Record Not Available"},
    {err::RecordNotFound, "Record Not Found"},
    {err::InvalidDataFile, "Invalid Data File"},
    {err::FileNotOpen, "File Not Open"},
    {err::InvalidKeyFile, "Invalid Key File"},
    {err::DuplicateKey, "Creates Duplicate Key"},
    {err::InvalidFilename, "Invalid Filename"},
    {err::KeyFileMustBeRebuilt, "Key File Must Be Rebuilt"},
    {err::InvalidRecordDeclaration, "Invalid Record Declaration"},
    {err::UnableToLogTransaction, "Unable To Log Transaction"},
    {err::FileAlreadyOpen, "File Already Open"},
    {err::NoCreateAttribute, "No Create Attribute"},
    {err::LogoutAlreadyActive, "LOGOUT Already Active"},
    {err::ExclusiveAccessRequired, "Exclusive Access Required"},
    {err::InvalidFieldTypeDescriptor, "Invalid Field Type Descriptor"},
    {err::UnsupportedDataType, "Unsupported Data Type In File"},
    {err::UnsupportedFunction, "Unsupported File Driver Function"},
    {err::RecordChangedByAnotherStation, "Record Changed By Another Station"},
    {err::FileSystemError, "File System Error"},
    {err::LogoutNotActive, "LOGOUT Not Active"},
    {err::BuildInProgress, "BUILD In Progress"},
    {err::BuildCancelled, "BUILD Cancelled"},
};

} // namespace

// The scan stops at the first match, so a second entry for a number would never be used; the order
// of entries is otherwise free. For example, 40 gives "Creates Duplicate Key".
std::string errorText(int code) {
  // None has no table entry; without this line success would read "Unknown Error Posted : 0".
  if (code == err::None) return {};
  for (const auto &[number, text] : kTexts)
    if (number == code) return text;
  // Keeping the number tells unlisted conditions apart: 28 gives "Unknown Error Posted : 28".
  return "Unknown Error Posted : " + std::to_string(code);
}

} // namespace rl
