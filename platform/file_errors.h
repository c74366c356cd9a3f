#pragma once
// Operating-system error numbers (errno) turned into the record layer's
// numbering. Every file call of the platform layer reports through here, so
// the table in file_errors.cpp is the only place that knows errno values.
#include <string>

namespace rl {

inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5; // also a sharing violation
inline constexpr int kInvalidHandle = 6;
inline constexpr int kOutOfMemory = 8;
inline constexpr int kNotSameDevice = 17;
inline constexpr int kDeviceFailure = 31; // an input/output error of the device
inline constexpr int kDiskFull = 39;
inline constexpr int kInvalidName = 45;
inline constexpr int kDirectoryNotEmpty = 145;
inline constexpr int kAlreadyExists = 183;
inline constexpr int kNameNotResolved = 1921; // too many symbolic links
// errno values without a number of their own become this base plus errno.
inline constexpr int kOtherSystemErrorBase = 1000;

// The record layer's number for errno value error met while working on path.
// A missing file is 2 when its directory exists and 3 when it does not.
int fileErrorFromErrno(int error, const std::string &path);

} // namespace rl
