#pragma once
// Copies of record files in a committed state, for backups: a copy taken
// while no writer can be inside a commit opens exactly as the file did then.
//
// - A program that keeps copies of its files before it changes them installs
//   a watcher: before the first commit of each open that writes to a file
//   already holding data, the record layer tells it the file's path. The disk
//   then holds the file as its last commit left it, and no other writer can
//   commit (this open is the one writing, under the lock protocol when others
//   may write too). The commit goes on whatever the watcher does.
// - whileCommitted() runs a copy of a file that may be open elsewhere: it
//   opens the file through the record layer for reading (sharing this
//   program's own open of it) and holds a reader slot, so that no writer of
//   another process commits until the copy is done.
#include <functional>
#include <string>

#include "platform/file.h"

namespace rl {

using FirstWriteWatcher = std::function<void(FileSystem &fs, const std::string &path)>;

// Installs the watcher (an empty one removes it); there is one per program.
void watchFirstWrites(FirstWriteWatcher watcher);
// Tells the installed watcher, if any.
void tellFirstWrite(FileSystem &fs, const std::string &path);

// Runs copy while the record file at path is held in a committed state.
// Returns the error of opening the file (2 when it is missing, 36 when it is
// not a record file) or else copy's result.
int whileCommitted(FileSystem &fs, const std::string &path, const std::function<int()> &copy);

} // namespace rl
