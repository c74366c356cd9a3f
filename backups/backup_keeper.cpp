// Automatic backups; see backup_keeper.h.
#include "backups/backup_keeper.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/file_errors.h"
#include "recordfile/committed_copy.h"
#include "recordfile/error_text.h"
#include "recordfile/file_check.h"
#include "records/data_files.h"
#include "records/round_rules.h"
#include "records/table_declarations.h"

namespace rl {

namespace {

namespace fs = std::filesystem;

constexpr const char *kTakenFormat = "%Y-%m-%d_%H-%M-%S";
// The format is used both to write names and to read them back, so each field must keep a fixed
// width: 10 characters of date, an underscore and 8 of time make the 19.
constexpr std::size_t kTakenLength = 19; // 2026-12-21_14-03-59

// Resolves symbolic links where it can, so one file reached by two paths gets one entry in copied_
// and one backup folder. The path need not exist yet.
std::string absolutePath(const std::string &file) {
  std::error_code failed;
  const fs::path absolute = fs::absolute(file, failed);
  const fs::path resolved = fs::weakly_canonical(absolute, failed);
  return (failed ? absolute.lexically_normal() : resolved).string();
}

// FNV-1a: the same path gives the same folder in every build.
std::string pathHash(const std::string &path) {
  // Changing a constant or the order of the two steps would give every file a new folder name, and
  // copiesOf would no longer find the copies already kept.
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : path) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

std::string quoted(const std::string &text) {
  return "\"" + text + "\"";
}

std::string localText(std::time_t taken, const char *format) {
  std::tm local{};
  localtime_r(&taken, &local);
  char text[32];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

// The date, time and sequence of a copy's name: stem_TAKEN[_N].ext.
std::optional<BackupCopy> copyNamed(const fs::path &path, const std::string &stem) {
  const std::string name = path.stem().string();
  // The length test comes first because it keeps the index and the substr calls below in range.
  // For the stem "Player1" a name needs at least 7 + 1 + 19 = 27 characters.
  if (name.size() < stem.size() + 1 + kTakenLength || name.compare(0, stem.size(), stem) != 0 ||
      name[stem.size()] != '_')
    return std::nullopt;
  std::tm local{};
  const std::string text = name.substr(stem.size() + 1, kTakenLength);
  const char *end = strptime(text.c_str(), kTakenFormat, &local);
  if (!end || *end) return std::nullopt;
  // Lets mktime work out whether summer time applied. Left at zero, a time taken in summer would
  // be read as standard time and come out shifted.
  local.tm_isdst = -1;
  BackupCopy copy{path.string(), std::mktime(&local)};
  const std::string rest = name.substr(stem.size() + 1 + kTakenLength);
  if (!rest.empty()) {
    char *after = nullptr;
    copy.sequence =
        rest[0] == '_' ? static_cast<int>(std::strtol(rest.c_str() + 1, &after, 10)) : 0;
    // A suffix that does not start with an underscore gives 0 and returns before after, still
    // null, is read. "_2" passes; "_1" and "_2x" are refused, since copy() numbers from 2.
    if (copy.sequence < 2 || *after) return std::nullopt;
  }
  return copy;
}

// Why a copy could not be written into folder, in words.
std::string copyFailure(int error, const std::string &folder) {
  if (error == kDiskFull) return "the disk is full";
  if (error == kAccessDenied || error == kPathNotFound)
    return "the folder " + quoted(folder) + " cannot be written";
  return errorText(error) + " (" + std::to_string(error) + ")";
}

// Tells the kind by trying each layout in turn. A player file must also read through to its end,
// because roundsIn gives nothing when reading stops on an error.
std::optional<std::string> fileKind(const std::string &path) {
  if (roundsIn(path)) return "player file";
  CourseRecord course{};
  Table table(courseDeclaration(), &course);
  table.setName(path);
  if (table.open(openmode::ReadOnly | openmode::DenyNone) != 0) return std::nullopt;
  table.close();
  return "course file";
}

std::string soundnessProblem(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "it cannot be read";
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const FileCheckReport report = checkRecordFile(bytes);
  // An empty result means sound, so the first problem is looked up only when there is one.
  return report.sound() ? std::string() : "it is damaged (" + report.problems.front() + ")";
}

} // namespace

std::vector<BackupCopy> expiredCopies(const std::vector<BackupCopy> &newestFirst, std::time_t now) {
  std::vector<BackupCopy> expired;
  // Both limits must be passed, and the index stands for rank only if the list is sorted newest
  // first. Of 25 copies, indexes 20 to 24 are looked at, and one of those taken 29 days ago still
  // stays.
  for (std::size_t i = kKeptCopies; i < newestFirst.size(); ++i)
    if (now - newestFirst[i].taken >= kKeptAge) expired.push_back(newestFirst[i]);
  return expired;
}

std::string takenDate(std::time_t taken) {
  return localText(taken, "%Y-%m-%d");
}

std::string takenTime(std::time_t taken) {
  return localText(taken, "%H:%M:%S");
}

std::optional<std::size_t> roundsIn(const std::string &path) {
  RoundRecord round{};
  Table table(roundLedgerDeclaration(), &round);
  table.setName(path);
  if (table.open(openmode::ReadOnly | openmode::DenyNone) != 0) return std::nullopt;
  std::size_t rounds = 0;
  // The table reads into round, so the lambda judges the record just read; those purged at load
  // are not counted.
  const int ended = readPastPlaceholder(table, [&] { rounds += purgedAtLoad(round) ? 0 : 1; });
  table.close();
  if (ended != err::None) return std::nullopt;
  return rounds;
}

BackupKeeper::BackupKeeper(std::string folder, FileSystem &fs, Clock now)
    : folder_(std::move(folder)), fs_(fs), now_(std::move(now)) {}

BackupKeeper::~BackupKeeper() {
  // The installed callback holds this, so it must not outlive the keeper. A keeper that never
  // watched leaves the hook alone.
  if (watching_) watchFirstWrites({});
}

void BackupKeeper::watchRecordFiles() {
  watching_ = true;
  watchFirstWrites([this](FileSystem &fs, const std::string &path) { firstWrite(fs, path); });
}

std::string BackupKeeper::folderFor(const std::string &file) const {
  const std::string absolute = absolutePath(file);
  return folder_ + "/backups/" + fs::path(absolute).filename().string() + "-" + pathHash(absolute);
}

std::vector<BackupCopy> BackupKeeper::copiesOf(const std::string &file) const {
  const std::string stem = fs::path(file).stem().string();
  std::vector<BackupCopy> copies;
  std::error_code failed;
  // With the error code passed, a folder that does not exist yet gives an empty list instead of an
  // exception.
  for (const auto &entry : fs::directory_iterator(folderFor(file), failed)) {
    if (!entry.is_regular_file(failed)) continue;
    if (const auto copy = copyNamed(entry.path(), stem)) copies.push_back(*copy);
  }
  std::sort(copies.begin(), copies.end(), [](const BackupCopy &a, const BackupCopy &b) {
    // Within one second the higher sequence is newer: "_3" comes before "_2", and the copy without
    // a suffix, sequence 1, comes last.
    return a.taken != b.taken ? a.taken > b.taken : a.sequence > b.sequence;
  });
  return copies;
}

void BackupKeeper::firstWrite(FileSystem &fs, const std::string &path) {
  // Writes on another file system are ignored, as are files already copied or tried in this run.
  if (&fs != &fs_ || copied_.count(absolutePath(path))) return;
  std::string reason;
  if (!copy(path, reason))
    problems_.push_back("No backup of " + quoted(path) + " could be kept before it was changed: " +
                        reason + ". The change was made all the same.");
}

std::optional<std::string> BackupKeeper::copy(const std::string &file, std::string &reason) {
  const std::string absolute = absolutePath(file);
  // Entered before the work starts, so a failed attempt counts too and is not repeated at the next
  // write.
  copied_.insert(absolute);
  const std::string folder = folderFor(absolute);
  try {
    std::error_code failed;
    fs::create_directories(folder, failed);
    if (failed) {
      reason = "the folder " + quoted(folder) + " cannot be made (" + failed.message() + ")";
      return std::nullopt;
    }
    if (const std::string origin = folder + "/origin"; !fs::exists(origin, failed))
      std::ofstream(origin) << absolute << "\n";

    const fs::path name(absolute);
    const std::string base =
        folder + "/" + name.stem().string() + "_" + localText(now_(), kTakenFormat);
    std::string target = base + name.extension().string();
    // The number goes before the extension, as copyNamed expects: a second copy in the same second
    // is "Player1_2026-12-21_14-03-59_2.RLG".
    for (int n = 2; fs::exists(target, failed); ++n)
      target = base + "_" + std::to_string(n) + name.extension().string();
    const int error = whileCommitted(fs_, file, [&] { return fs_.copy(file, target); });
    if (error) {
      reason = copyFailure(error, folder);
      return std::nullopt;
    }
    // Runs only after a successful copy, so a failed one never costs an older backup. An expired
    // copy that cannot be removed is left for a later pass.
    for (const BackupCopy &expired : expiredCopies(copiesOf(absolute), now_()))
      fs::remove(expired.path, failed);
    return target;
  } catch (const std::exception &failure) {
    reason = failure.what();
    return std::nullopt;
  }
}

std::string BackupKeeper::restore(const std::string &backup, const std::string &file) {
  const std::string source = absolutePath(backup);
  const std::string target = absolutePath(file);
  if (source == target) return "the backup and the file are the same file";
  if (const std::string problem = soundnessProblem(source); !problem.empty())
    return "the backup " + quoted(source) + " cannot be used: " + problem;
  const auto kind = fileKind(source);
  if (!kind) return "the backup " + quoted(source) + " is neither a player file nor a course file";
  std::error_code failed;
  const bool exists = fs::exists(target, failed);
  if (exists) {
    // A file that opens as neither kind has no current kind and passes, so a damaged file can
    // still be replaced from its backup.
    if (const auto current = fileKind(target); current && *current != *kind)
      return quoted(target) + " is a " + *current + ", the backup a " + *kind;
    // Nobody may have the file open: its rounds would be replaced under them.
    std::unique_ptr<File> probe;
    if (fs_.open(target, FileAccess::ReadWrite, FileShare::DenyAll, false, probe) == kAccessDenied)
      return quoted(target) + " is open in another program; close it there first";
    // The probe denies all sharing, so it must be closed before copy() opens the same file.
    probe.reset();
    std::string reason;
    if (!copy(target, reason))
      return "the file as it is now could not be backed up first: " + reason;
  }
  if (const int error = fs_.copy(source, target)) {
    // Another program may have opened the file since the probe, so the same answer is given here.
    if (error == kAccessDenied && exists)
      return quoted(target) + " is open in another program; close it there first";
    return copyFailure(error, fs::path(target).parent_path().string());
  }
  // Needed when the file did not exist, since copy() was then skipped; the next write to the
  // restored file makes no further backup.
  copied_.insert(target);
  return {};
}

std::vector<std::string> BackupKeeper::takeProblems() {
  // Hands the list over and leaves an empty one, so each problem is reported once.
  return std::exchange(problems_, {});
}

} // namespace rl
