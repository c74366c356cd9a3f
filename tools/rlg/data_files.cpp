// Opening, creating and reading the program's data files.
#include "tools/rlg/data_files.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/file_errors.h"
#include "recordfile/file_check.h"

#include "platform/text.h"
#include "recordfile/error_text.h"
#include "records/round_rules.h"
#include "records/table_declarations.h"

namespace rl::rlg {

namespace {

// The text without surrounding blanks, cut to `width` characters.
std::string_view cutText(std::string_view text, std::size_t width) {
  // Trimmed again because the cut can fall just after a word: Pine Hill cut to 5 characters leaves
  // a blank at the end, which would spoil the comparison in find.
  return withoutBlanks(withoutBlanks(text).substr(0, width));
}

} // namespace

std::optional<CourseQueueEntry> CourseList::find(std::string_view name,
                                                 std::string_view tee) const {
  // The whole name first; then the 30 characters a round re-linked at load
  // shows, so that what an export wrote finds its course again.
  CourseQueueEntry entry;
  // The width is the outer loop, so the whole queue is tried at 40 characters before any entry may
  // match at 30. If two names differ only after character 30, the full name still finds its own
  // course, and a shortened one gets the first in queue order.
  for (const std::size_t width : {std::size_t{40}, std::size_t{30}})
    for (std::size_t i = 1; i <= queue.count(); ++i)
      if (!queue.get(i, entry) &&
          cutText(fieldText(entry.COURSENAME), width) == cutText(name, width) &&
          cutText(fieldText(entry.TEES), 30) == cutText(tee, 30))
        return entry;
  return std::nullopt;
}

std::string courseFileBeside(const std::string &playerFile) {
  // For a bare file name the parent path is empty, so the result is relative to the current
  // folder, just as the player file is.
  return (std::filesystem::path(playerFile).parent_path() / std::string(kCourseFileName)).string();
}

int loadCourses(const std::string &path, CourseList &courses, bool allowMissing) {
  CourseRecord course;
  Table table(courseDeclaration(), &course);
  table.setName(path);
  int e = table.open(openmode::ReadOnly | openmode::DenyNone);
  // A missing file counts as an empty list: `courses` stays as passed in, and an import into a new
  // file numbers on from its highestNumber.
  if (e == err::FileNotFound && allowMissing) return 0;
  if (e) return e;
  return readPastPlaceholder(table, [&] {
    // The table reads each row into `course`, its buffer. Leaving here, before highestNumber is
    // raised, means a purged course's number does not count when import-courses picks the next
    // one.
    if (purgedAtLoad(course)) return;
    const std::int32_t recno = table.pointer();
    courses.highestNumber = std::max(courses.highestNumber, std::int32_t{course.NUMBER});
    courses.records[recno] = course;
    courses.queue.add(makeCourseQueueEntry(course, recno));
  });
}

std::string damageAdvice(const std::string &path) {
  return "the file is damaged; `rlg check " + path + "` lists the damage, `rlg salvage " + path +
         " NEW` copies what can still be read into a new file";
}

std::string fileMessage(const std::string &path, int error, Access access) {
  const std::string coded = errorText(error) + " (" + std::to_string(error) + ")";
  // The coded errors with advice of their own come first; others fall through to the plain text at
  // the end. `access` matters only for AccessDenied.
  if (error == err::FileSystemError) return path + ": " + coded + ": " + damageAdvice(path);
  if (error == kDiskFull) return path + ": disk full (" + coded + ")";
  if (error == err::InsufficientMemory) return path + ": out of memory (" + coded + ")";
  if (error == err::AccessDenied)
    return path + ": " + coded + ": the file is open in another program, or you may not " +
           (access == Access::Read ? "read it" : "write it");
  return path + ": " + coded;
}

bool mayImportInto(const std::string &path, bool force) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return true; // refused later with its own message
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const FileCheckReport report = checkRecordFile(bytes.str());
  if (report.sound()) return true;
  // front() needs an entry, so checkRecordFile must list at least one problem whenever sound() is
  // false.
  std::cerr << "rlg: " << path << ": fails the structural check: " << report.problems.front()
            << "\n";
  // The problem is printed before this test, so a forced import still shows what it overrides.
  if (force) {
    std::cerr << "rlg: importing all the same (--force)\n";
    return true;
  }
  std::cerr << "rlg: nothing was imported; `rlg check " << path
            << "` lists every problem, `rlg salvage` saves what can be read, --force imports "
               "anyway\n";
  return false;
}

void reportFailure(const std::string &path, int error) {
  std::cerr << "rlg: " << fileMessage(path, error) << "\n";
}

// `what` is a plural noun from the caller: 3 and "tee ratings" print as "3 tee ratings added to"
// and the path.
void reportAdded(std::size_t count, const char *what, const std::string &path) {
  std::cerr << "rlg: " << count << " " << what << " added to " << path << "\n";
}

} // namespace rl::rlg
