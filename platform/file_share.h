#pragma once
// The sharing rule of file opens, in one place for every FileSystem: a new
// open of a file is refused when its access is denied by the sharing of an
// open already in place, or when the access of an open already in place is
// denied by the new open's sharing.
#include "platform/file.h"

namespace rl {

inline bool accessReads(FileAccess access) {
  return access != FileAccess::Write;
}
inline bool accessWrites(FileAccess access) {
  return access != FileAccess::Read;
}
// Any sharing value other than the three deny values allows everything.
inline bool shareDeniesRead(FileShare share) {
  return share == FileShare::DenyAll || share == FileShare::DenyRead;
}
inline bool shareDeniesWrite(FileShare share) {
  return share == FileShare::DenyAll || share == FileShare::DenyWrite;
}

inline bool opensConflict(FileAccess heldAccess, FileShare heldShare, FileAccess newAccess,
                          FileShare newShare) {
  return (accessReads(newAccess) && shareDeniesRead(heldShare)) ||
         (accessWrites(newAccess) && shareDeniesWrite(heldShare)) ||
         (accessReads(heldAccess) && shareDeniesRead(newShare)) ||
         (accessWrites(heldAccess) && shareDeniesWrite(newShare));
}

} // namespace rl
