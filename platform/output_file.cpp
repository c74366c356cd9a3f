// Output files written beside their target and renamed into place, never
// over a data file in use; see output_file.h.
#include "platform/output_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace rl {

namespace {

std::vector<const std::function<std::vector<DataFileInUse>()> *> &announced() {
  static std::vector<const std::function<std::vector<DataFileInUse>()> *> sources;
  return sources;
}

std::string quoted(const std::string &path) {
  return "\"" + path + "\"";
}

std::string cannotWrite(const std::string &path, int error) {
  return "The file " + quoted(path) + " cannot be written: " + std::strerror(error) + ".";
}

// The file a symbolic link leads to, so that the link stays and the file it
// names is replaced; the path itself otherwise.
std::string resolvedTarget(const std::string &path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string folderOf(const std::string &path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string &path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Creates a new, empty, hidden file beside target; its name, or empty with
// errno set.
std::string makeTemporaryBeside(const std::string &target) {
  static std::mt19937_64 draw{std::random_device{}()};
  const std::string stem = folderOf(target) + "/." + baseOf(target) + ".part-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = stem + std::to_string(draw() % 1000000000);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return name;
    }
    if (errno != EEXIST) return {};
  }
  return {};
}

int syncPath(const std::string &path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return errno;
  const int result = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return result;
}

} // namespace

DataFilesInUse::DataFilesInUse(std::function<std::vector<DataFileInUse>()> files)
    : files_(std::move(files)) {
  announced().push_back(&files_);
}

DataFilesInUse::~DataFilesInUse() {
  auto &sources = announced();
  sources.erase(std::remove(sources.begin(), sources.end(), &files_), sources.end());
}

std::string outputRefusal(const std::string &path) {
  struct stat target {};
  if (::stat(path.c_str(), &target) != 0) return {}; // a new file
  if (S_ISDIR(target.st_mode)) return quoted(path) + " is a folder: choose a file name.";
  for (const auto *source : announced())
    for (const DataFileInUse &file : (*source)()) {
      struct stat data {};
      if (::stat(file.path.c_str(), &data) == 0 && data.st_dev == target.st_dev &&
          data.st_ino == target.st_ino)
        return "The file " + quoted(path) + " is the " + file.kind + " " + quoted(file.path) +
               " in use, and is never replaced: choose another name.";
    }
  return {};
}

OutputFile::OutputFile(const std::string &path) : target_(resolvedTarget(path)) {
  refusal_ = outputRefusal(target_);
  if (!refusal_.empty()) return;
  temporary_ = makeTemporaryBeside(target_);
  if (temporary_.empty()) refusal_ = cannotWrite(path, errno);
}

OutputFile::~OutputFile() {
  if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

std::string OutputFile::commit() {
  if (!refusal_.empty()) return refusal_;
  // The target may have become a data file while the output was written.
  if (std::string refused = outputRefusal(target_); !refused.empty()) return refused;
  if (const int e = syncPath(temporary_, O_RDONLY)) return cannotWrite(target_, e);
  struct stat old {};
  if (::stat(target_.c_str(), &old) == 0) ::chmod(temporary_.c_str(), old.st_mode & 07777);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return cannotWrite(target_, errno);
  committed_ = true;
  syncPath(folderOf(target_), O_RDONLY | O_DIRECTORY); // the rename itself made durable
  return {};
}

} // namespace rl
