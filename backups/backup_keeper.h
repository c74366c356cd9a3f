#pragma once
// Automatic backups of the player files and the course file.
//
// Before the first change a program run makes to a data file, a copy of the
// file as it was is kept in the user's data folder, in a folder of its own
// per file: <data folder>/backups/<file name>-<16 hex digits>, the digits a
// hash of the file's absolute path, so that two files of the same name in
// different folders never mix their copies. Each copy is named after the
// file with the local date and time it was taken
// ("Player1_2026-12-21_14-03-59.RLG"); the folder's "origin" file names the
// file the copies belong to.
//
// A copy is taken while no writer can be inside a commit (committed_copy.h),
// so every copy is a sound record file. Of a file's copies the newest
// kKeptCopies stay, and so does every copy younger than kKeptAge; the others
// are removed after each new copy.
//
// A copy that cannot be made (the disk is full, the data folder cannot be
// written) never stops the change: the reason is kept, in words, for the
// program to say (takeProblems). One attempt is made per file and run.
#include <cstddef>
#include <ctime>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/file.h"

namespace rl {

inline constexpr std::size_t kKeptCopies = 20;
inline constexpr std::time_t kKeptAge = 30 * 24 * 60 * 60;

struct BackupCopy {
  std::string path;  // the copy itself
  std::time_t taken; // local date and time of its name
  int sequence = 1;  // 2, 3, ... for further copies taken in the same second
};

// Of a file's copies, newest first, those to remove at the moment now: past
// the newest kKeptCopies and kKeptAge old or older.
std::vector<BackupCopy> expiredCopies(const std::vector<BackupCopy> &newestFirst, std::time_t now);

// The date and time of a copy as lists show it: "2026-12-21" and "14:03:59".
std::string takenDate(std::time_t taken);
std::string takenTime(std::time_t taken);

// The rounds a player file holds as the program lists them, or nothing when
// the file does not open as a player file.
std::optional<std::size_t> roundsIn(const std::string &path);

class BackupKeeper {
public:
  using Clock = std::function<std::time_t()>;
  // Copies go under folder (programDataFolder() for the program and rlg);
  // fs is the file system the copied files are on.
  explicit BackupKeeper(
      std::string folder, FileSystem &fs = systemFileSystem(),
      Clock now = [] { return std::time(nullptr); });
  // Stops watching.
  ~BackupKeeper();
  BackupKeeper(const BackupKeeper &) = delete;
  BackupKeeper &operator=(const BackupKeeper &) = delete;

  // From now on the record layer's first write to each file of this run's
  // (on fs) is preceded by a copy of it.
  void watchRecordFiles();

  // Where the copies of file go.
  std::string folderFor(const std::string &file) const;
  // The copies of file, newest first.
  std::vector<BackupCopy> copiesOf(const std::string &file) const;

  // Puts the copy backup in place of file, after a copy of file as it is
  // now (kept like any other). Refused, with the reason in words, when the
  // backup is not a sound record file of the same kind as file, when any
  // program (this one too) has file open, or when file cannot be copied
  // first. The file is replaced in one step (written beside it, then
  // renamed over it). Empty on success.
  std::string restore(const std::string &backup, const std::string &file);

  // Sentences saying which backups could not be made and why, since the
  // last call.
  std::vector<std::string> takeProblems();

private:
  void firstWrite(FileSystem &fs, const std::string &path);
  // Copies file as it is now and removes the copies past keeping; the copy's
  // path, or nothing with the reason in words. Counts as this run's copy.
  std::optional<std::string> copy(const std::string &file, std::string &reason);

  std::string folder_;
  FileSystem &fs_;
  Clock now_;
  bool watching_ = false;
  std::set<std::string> copied_; // absolute paths copied (or tried) this run
  std::vector<std::string> problems_;
};

} // namespace rl
