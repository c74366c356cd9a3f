// Copies in a committed state; see committed_copy.h.
#include "recordfile/committed_copy.h"

#include "recordfile/process_state.h"
#include "recordfile/record_file.h"

namespace rl {

// Keeps one watcher in the shared record layer state, a new one replacing the last, and runs a
// copy callback between taking and releasing a hold on a file opened for reading.
void watchFirstWrites(FirstWriteWatcher watcher) {
  recordLayer().firstWriteWatcher = std::move(watcher);
}

void tellFirstWrite(FileSystem &fs, const std::string &path) {
  if (const FirstWriteWatcher &watcher = recordLayer().firstWriteWatcher) watcher(fs, path);
}

int whileCommitted(FileSystem &fs, const std::string &path, const std::function<int()> &copy) {
  OpenRecordFile file;
  if (int failed = RecordFile::open(fs, path, FileAccess::Read, FileShare::DenyNone, false, file))
    return failed;
  int result = file->holdAccess();
  if (result == 0) {
    // Reached only with the hold taken; otherwise holdAccess's error is returned.
    result = copy();
    file->releaseAccess();
  }
  static_cast<void>(file.close()); // a use only for reading commits nothing
  return result;
}

} // namespace rl
