// Settings files: line-based parsing that keeps every line it does not
// change, and replacement by rename so the file is never half written.
#include "platform/profile.h"

#include "platform/user_folders.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rl {
namespace {

namespace fs = std::filesystem;

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool sameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}


// The file as lines without their line ends; crlf tells how lines ended.
struct Lines {
  std::vector<std::string> text;
  bool crlf = false;
};

std::optional<Lines> readLines(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Lines lines;
  std::istringstream stream(content);
  for (std::string line; std::getline(stream, line);) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
      if (lines.text.empty()) lines.crlf = true;
    }
    lines.text.push_back(std::move(line));
  }
  return lines;
}

// The section name of a "[name]" line.
std::optional<std::string_view> sectionName(std::string_view line) {
  line = trim(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return trim(line.substr(1, close - 1));
}

struct Entry {
  std::string_view name, value;
};

// The entry of a "name=value" line; comments (";") and other lines have none.
std::optional<Entry> entryOf(std::string_view line) {
  line = trim(line);
  const auto equals = line.find('=');
  if (line.empty() || line.front() == ';' || equals == std::string_view::npos) return std::nullopt;
  return Entry{trim(line.substr(0, equals)), trim(line.substr(equals + 1))};
}

// Where a section starts and ends in the file: header line and the index one
// past its last entry line (blank lines before the next section excluded).
struct SectionSpan {
  std::size_t header = 0, end = 0;
};

std::optional<SectionSpan> findSection(const std::vector<std::string> &lines,
                                       std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto name = sectionName(lines[i]);
    if (!name || !sameName(*name, section)) continue;
    SectionSpan span{i, i + 1};
    for (std::size_t j = i + 1; j < lines.size() && !sectionName(lines[j]); ++j)
      if (!trim(lines[j]).empty()) span.end = j + 1;
    return span;
  }
  return std::nullopt;
}

std::optional<std::size_t> findEntry(const std::vector<std::string> &lines, SectionSpan span,
                                     std::string_view entry) {
  for (std::size_t i = span.header + 1; i < span.end; ++i)
    if (const auto found = entryOf(lines[i]); found && sameName(found->name, entry)) return i;
  return std::nullopt;
}

bool holdsLineBreak(std::string_view text) {
  return text.find_first_of(std::string_view("\n\r\0", 3)) != std::string_view::npos;
}

bool writeAll(int fd, const std::string &data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes content to a new file next to path and renames it over path, with
// the old file's permissions; the folder is flushed so the rename lasts.
bool replaceFile(const std::string &path, const std::string &content) {
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string hidden = target.filename().string();
  hidden.insert(hidden.begin(), '.');
  std::string temp = (folder / (hidden + ".XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
  const bool written = writeAll(fd, content) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

} // namespace

std::string profilePath(std::string_view fileName) {
  if (fileName.find('/') != std::string_view::npos) return std::string(fileName);
  return programConfigFolder() + "/" + std::string(fileName);
}

std::string readProfileString(std::string_view fileName, std::string_view section,
                              std::string_view entry, std::string_view fallback) {
  const auto lines = readLines(profilePath(fileName));
  if (!lines) return std::string(fallback);
  const auto span = findSection(lines->text, section);
  if (!span) return std::string(fallback);
  const auto at = findEntry(lines->text, *span, entry);
  if (!at) return std::string(fallback);
  return std::string(entryOf(lines->text[*at])->value);
}

bool writeProfileString(std::string_view fileName, std::string_view section, std::string_view entry,
                        std::string_view value) {
  if (holdsLineBreak(section) || holdsLineBreak(entry) || holdsLineBreak(value)) return false;
  if (trim(section).empty() || trim(entry).empty()) return false;
  if (section.find_first_of("[]") != std::string_view::npos) return false;
  if (entry.find('=') != std::string_view::npos || trim(entry).front() == ';') return false;

  std::string path = profilePath(fileName);
  // A settings file that is a link to another file is updated where it
  // points, so the link stays.
  std::error_code error;
  if (fs::is_symlink(path, error)) {
    path = fs::canonical(path, error).string();
    if (error) return false;
  }
  fs::create_directories(fs::path(path).parent_path(), error);

  // A file that exists but cannot be read is left alone rather than replaced
  // by one holding only this entry.
  const auto existing = readLines(path);
  if (!existing && fs::exists(path, error)) return false;
  Lines lines = existing.value_or(Lines{});
  const std::string line = std::string(trim(entry)) + "=" + std::string(value);
  if (const auto span = findSection(lines.text, section)) {
    if (const auto at = findEntry(lines.text, *span, entry))
      lines.text[*at] = line;
    else
      lines.text.insert(lines.text.begin() + static_cast<std::ptrdiff_t>(span->end), line);
  } else {
    if (!lines.text.empty() && !trim(lines.text.back()).empty()) lines.text.emplace_back();
    lines.text.push_back(std::string(1, '[').append(trim(section)).append("]"));
    lines.text.push_back(line);
  }

  std::string content;
  const char *end = lines.crlf ? "\r\n" : "\n";
  for (const std::string &text : lines.text)
    content += text + end;
  return replaceFile(path, content);
}

} // namespace rl
