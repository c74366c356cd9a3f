// The messages of data files that cannot be used as they are.
#include "mainwindow/file_trouble.h"

#include <algorithm>
#include <filesystem>
#include <strings.h>
#include <unistd.h>
#include <vector>

#include "messages/message_box.h"
#include "messages/read_only_refusal.h"
#include "platform/file_errors.h"
#include "platform/text.h"
#include "recordfile/error_text.h"
#include "recordfile/table_name.h"
#include "records/data_files.h"

namespace rl {

namespace {

namespace fs = std::filesystem;

std::string quoted(const std::string &path) {
  return "\"" + path + "\"";
}

// The file as the player can find it again, or type it in a command: with
// its folder, when it was given relative to the current one.
std::string quotedInFull(const std::string &path) {
  // A path that can't be made absolute is quoted as it was given, so a message still names the
  // file instead of throwing.
  std::error_code failed;
  const fs::path full = fs::absolute(path, failed);
  return quoted(failed ? path : full.string());
}

// True only for an existing regular file of 0 bytes. The regular-file test comes first, so a
// folder or a missing name gives false before its size is asked for, and a size that can't be read
// also gives false.
bool emptyFile(const std::string &path) {
  std::error_code failed;
  return fs::is_regular_file(path, failed) && fs::file_size(path, failed) == 0 && !failed;
}

// Gives the part of the sentence that follows the quoted file name, without a closing period:
// playerFileProblem puts "The player file ..." before it and "." after it. A new text has to fit
// between the two.
std::string reason(const std::string &path, int error) {
  switch (error) {
  case err::FileNotFound:
  case err::PathNotFound:
    // An open that failed as not found may still concern a file that is there with 0 bytes. The
    // file itself is looked at, so that "no longer exists" is not said of an empty one.
    return emptyFile(path) ? "is empty (0 bytes): it holds no rounds" : "no longer exists";
  case err::InvalidDataFile:
  case err::InvalidRecordDeclaration:
  case err::InvalidFieldTypeDescriptor:
  case err::UnsupportedDataType:
    // These errors mean the file has another layout than a player file. The course file is told
    // apart because it is the likely mix-up and has its own use.
    return isCourseFile(path) ? "is the course file, not a player file"
                              : "is not a Roundledger player file";
  case err::FileSystemError:
  case err::KeyFileMustBeRebuilt:
  case err::InvalidKeyFile:
    return "is damaged";
  case err::AccessDenied:
    // One error code covers two cases: without read permission, waiting won't help; with it, the
    // file is taken to be held by another program and trying again makes sense.
    return ::access(path.c_str(), R_OK) != 0 ? "cannot be read: you are not allowed to read it"
                                             : "is in use by another program (another "
                                               "Roundledger, or rlg filling it); try again when "
                                               "that program is done with it";
  default:
    // Any other error shows its text and number, so that it can still be identified.
    return "cannot be opened (" + errorText(error) + ", " + std::to_string(error) + ")";
  }
}

// The path is made absolute first because a bare name such as "Player1.RLG" has an empty parent
// path; this way it gives the current folder.
std::string folderOf(const std::string &path) {
  const fs::path folder = fs::absolute(fs::path(path)).parent_path();
  return folder.string();
}

// The folder's write permission is tested before the error code is looked at, so a refused folder
// is named in plain words. A full disk comes next, and what is left shows the error's text and
// number.
std::string createReason(const std::string &path, int error) {
  const std::string folder = folderOf(path);
  if (::access(folder.c_str(), W_OK) != 0)
    return "you may not write in the folder " + quoted(folder);
  if (error == kDiskFull) return "the disk is full";
  return errorText(error) + " (" + std::to_string(error) + ")";
}

std::string salvageAdvice(const std::string &path) {
  return "The command rlg check " + quotedInFull(path) + " lists the damage; rlg salvage " +
         quotedInFull(path) + " NEW.RLG copies every round that can still be read into a new file.";
}

} // namespace

std::string playerFileProblem(const std::string &path, int error) {
  std::string text = "The player file " + quotedInFull(path) + " " + reason(path, error) + ".";
  // The same three errors that reason() calls "is damaged". A code added to one list belongs in
  // the other, or damage is told without the salvage advice.
  if (error == err::FileSystemError || error == err::KeyFileMustBeRebuilt ||
      error == err::InvalidKeyFile)
    text += "|" + salvageAdvice(path);
  text += "||";
  std::error_code ignored;
  // Said only when something exists under that name; after "no longer exists" the sentence would
  // contradict the message.
  if (fs::exists(path, ignored)) text += "The file is left as it is. ";
  return text + "Choose a name for a new player file, or Cancel and use File, Open to find "
                "another one.";
}

// Any file but the course file returns false before a message is built, so a caller can ask this
// of each name it is given. For the course file, its folder is searched for player files to
// suggest.
bool toldCourseFileGiven(const std::string &path) {
  if (!isCourseFile(path)) return false;
  const fs::path full = fs::absolute(path);
  std::vector<std::string> players;
  std::error_code failed;
  // With the error code passed in, a folder that can't be opened gives an iterator already at its
  // end, so the loop is skipped and no exception is thrown here.
  for (const fs::directory_entry &entry : fs::directory_iterator(full.parent_path(), failed)) {
    const std::string name = entry.path().filename().string();
    // The extension is compared without regard to case, so "Player1.RLG" and "player1.rlg" are
    // both listed.
    if (entry.is_regular_file(failed) &&
        ::strcasecmp(entry.path().extension().c_str(), ".rlg") == 0)
      players.push_back(name);
  }
  // A directory is read in no particular order; sorting gives the same list each time.
  std::sort(players.begin(), players.end());
  std::string beside = "There is no player file in that folder.";
  if (!players.empty()) {
    beside = "The player files in that folder: ";
    for (std::size_t i = 0; i < players.size(); ++i)
      beside += (i ? ", " : "") + players[i];
    beside += ".";
  }
  MESSAGE({quoted(full.string()) +
               " is Roundledger's course file, not a player file: it holds the courses and "
               "tees that the player files in its folder, " +
               quoted(full.parent_path().string()) + ", share. " + beside +
               "||To see its courses, open one of those player files and press Course.",
           "Course File", MessageIcon::Information});
  return true;
}

// The read test comes first so that a missing or unreadable file gives false and isn't reported as
// read-only.
bool readableButNotWritable(const std::string &path) {
  return ::access(path.c_str(), R_OK) == 0 && ::access(path.c_str(), W_OK) != 0;
}

// Counts up from 1 and takes the first free name. The given path is skipped even when no such file
// exists, so the name that just failed isn't offered again: for a missing "Player1.RLG" beside an
// existing "Player2.RLG" the result is "Player3.RLG".
std::string freshPlayerFileName(const std::string &path) {
  const fs::path folder = fs::path(path).parent_path();
  for (int n = 1;; ++n) {
    const fs::path candidate = folder / ("Player" + std::to_string(n) + ".RLG");
    std::error_code ignored;
    if (!fs::exists(candidate, ignored) && candidate.string() != path) return candidate.string();
  }
}

// Only shows the message and sets no state; the caller must have the file open read-only for the
// text to be true.
void tellPlayerFileDamaged(const std::string &path) {
  MESSAGE({"The player file " + quotedInFull(path) +
               " is damaged: the rounds that could be read are shown, but some may be "
               "missing or hold a value that was never saved, and the file is open read-only so "
               "that nothing is written over the damage.||" +
               salvageAdvice(path),
           "Damaged Player File", MessageIcon::Exclamation});
}

void tellCourseFileDamaged(const std::string &path, bool shown) {
  MESSAGE({"The course file " + quotedInFull(path) + " is damaged" +
               (shown ? ": only the courses that could be read are shown, and the file is open "
                        "read-only so that nothing is written over the damage."
                      : " and cannot be read.") +
               "||The command rlg check " + quotedInFull(path) + " lists the damage; rlg salvage " +
               quotedInFull(path) +
               " NEW.TPS copies every course that can still be read into a new file, which "
               "can then take the damaged file's place.",
           "Damaged Course File", MessageIcon::Exclamation});
}

bool playerFileIsEmpty(const std::string &path) {
  return emptyFile(path);
}

void tellReadOnly(const std::string &what, const std::string &path) {
  MESSAGE({"The " + what + " " + quoted(path) +
               " cannot be changed: the file or its folder is read-only. Its contents are shown; "
               "changes are refused.",
           "Read-Only File", MessageIcon::Information});
}

StepCheck tellCreateFailure(const std::string &what, const std::string &path) {
  // The names are captured by value because the check runs after this function has returned;
  // references could then point to strings that are gone. Its result steers the create: true goes
  // on, false stops.
  return [what, path](int error, std::string_view) {
    if (error == err::None) return true;
    MESSAGE({"The " + what + " " + quoted(path) +
                 " cannot be created: " + createReason(path, error) + ".",
             "Can't Create File", MessageIcon::Exclamation});
    return false;
  };
}

bool refusedNoPlayerFile(MainWindow &m) {
  if (m.files.ROUNDLEDGER.isOpen()) return false;
  MESSAGE({"No player file is open. Use File, New Player File to make one, or File, Open "
           "Existing Player File to open one.",
           "No Player File", MessageIcon::Information});
  return true;
}

// The course file is looked at only when courseFile is set, and is then named first. A course
// command is also refused when just the player file is read-only, and the message then names the
// player file.
bool refusedReadOnly(MainWindow &m, bool courseFile) {
  const bool course = courseFile && m.state.COURSEREADONLY;
  if (!course && !m.state.PLAYERREADONLY) return false;
  // The cast gives both choices the type Table, so the reference binds to the open table itself
  // and not to a copy.
  Table &file = course ? static_cast<Table &>(m.files.COURSE) : m.files.ROUNDLEDGER;
  refuseReadOnlyChange(course ? "course file" : "player file",
                       completePath(trimmedName(file.name()), file.fileSystem()));
  return true;
}

} // namespace rl
