// The one table from operating-system errors to the record layer's numbers.
// Numbers with a text of their own in the record layer (2, 3, 4, 5, 8, 45)
// are used where they fit; the rest keep distinct numbers that carry no text
// there, so a message shows them as an unknown error with the number.
#include "platform/file_errors.h"

#include <cerrno>
#include <sys/stat.h>

namespace rl {
namespace {

// The directory that holds path: everything before the last '/', "/" for a
// name in the root and "." for a bare name.
std::string parentOf(const std::string &path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool isExistingDirectory(const std::string &path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

int fileErrorFromErrno(int error, const std::string &path) {
  switch (error) {
  case 0:
    return 0;
  case ENOENT:
    return isExistingDirectory(parentOf(path)) ? kFileNotFound : kPathNotFound;
  case ENOTDIR:
    return kPathNotFound;
  case EMFILE:
  case ENFILE:
    return kTooManyOpenFiles;
  case EACCES:
  case EPERM:
  case EROFS:
  case EISDIR:
  case ETXTBSY:
  case EBUSY:
    return kAccessDenied;
  case EBADF:
    return kInvalidHandle;
  case ENOMEM:
    return kOutOfMemory;
  case EXDEV:
    return kNotSameDevice;
  case EIO:
    return kDeviceFailure;
  case ENOSPC:
  case EDQUOT:
  case EFBIG:
    return kDiskFull;
  case ENAMETOOLONG:
  case EINVAL:
  case EILSEQ:
    return kInvalidName;
  case ENOTEMPTY:
    return kDirectoryNotEmpty;
  case EEXIST:
    return kAlreadyExists;
  case ELOOP:
    return kNameNotResolved;
  default:
    return kOtherSystemErrorBase + error;
  }
}

} // namespace rl
