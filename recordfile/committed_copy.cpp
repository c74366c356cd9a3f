// Copies in a committed state; see committed_copy.h.
#include "recordfile/committed_copy.h"

#include "recordfile/record_file.h"

namespace rl {

namespace {
FirstWriteWatcher &watcher() {
  static FirstWriteWatcher installed;
  return installed;
}
} // namespace

void watchFirstWrites(FirstWriteWatcher installed) {
  watcher() = std::move(installed);
}

void tellFirstWrite(FileSystem &fs, const std::string &path) {
  if (watcher()) watcher()(fs, path);
}

int whileCommitted(FileSystem &fs, const std::string &path, const std::function<int()> &copy) {
  RecordFile *file = nullptr;
  if (int failed = RecordFile::open(fs, path, FileAccess::Read, FileShare::DenyNone, false, file))
    return failed;
  int result = file->holdAccess();
  if (result == 0) {
    result = copy();
    file->releaseAccess();
  }
  file->close();
  return result;
}

} // namespace rl
