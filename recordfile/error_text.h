#pragma once
// The record layer's error numbers and the one table of texts shown for them.
// Every number that has no text of its own (an operating-system condition such
// as a full disk) is shown as "Unknown Error Posted : N".
#include <string>

namespace rl {

namespace err {
inline constexpr int None = 0;
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int InsufficientMemory = 8;
inline constexpr int FileAlreadyLocked = 32;
inline constexpr int RecordNotAvailable = 33;
inline constexpr int RecordNotFound = 35;
inline constexpr int InvalidDataFile = 36;
inline constexpr int FileNotOpen = 37;
inline constexpr int InvalidKeyFile = 38;
inline constexpr int DuplicateKey = 40;
inline constexpr int InvalidFilename = 45;
inline constexpr int KeyFileMustBeRebuilt = 46;
inline constexpr int InvalidRecordDeclaration = 47;
inline constexpr int UnableToLogTransaction = 48;
inline constexpr int FileAlreadyOpen = 52;
inline constexpr int NoCreateAttribute = 54;
inline constexpr int LogoutAlreadyActive = 56;
inline constexpr int ExclusiveAccessRequired = 63;
inline constexpr int InvalidFieldTypeDescriptor = 75;
inline constexpr int UnsupportedDataType = 79;
inline constexpr int UnsupportedFunction = 80;
inline constexpr int RecordChangedByAnotherStation = 89;
inline constexpr int FileSystemError = 90;
inline constexpr int LogoutNotActive = 91;
inline constexpr int BuildInProgress = 92;
inline constexpr int BuildCancelled = 93;
} // namespace err

// Text of an error number: the fixed text, or "Unknown Error Posted : N".
std::string errorText(int code);

} // namespace rl
