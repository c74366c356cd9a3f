#pragma once
// Files the program writes for the golfer (a report's PDF, the Handicap
// Index plot): never over a data file in use, and never half-written over
// the old file.
//
// Every data file the program or rlg has named is announced while it is in
// use (a DataFilesInUse object); a target that is the same file as one of
// them, by device and inode, so through any other name, link or symbolic
// link too, is refused. The output is written into a temporary file in the
// target's folder and renamed into place only once it is complete, so a
// failed or interrupted write leaves the old file as it was.
//
//   OutputFile out("/home/me/rounds.pdf");
//   if (!out.refusal().empty()) ... say it and stop
//   write everything to out.temporaryPath() ...
//   if (const std::string problem = out.commit(); !problem.empty()) ... say it
#include <functional>
#include <string>
#include <vector>

namespace rl {

// A data file in use, for the refusal's message: its kind ("player file",
// "course file") and its path.
struct DataFileInUse {
  std::string kind;
  std::string path;
};

// Announces data files for as long as it lives: `files` is asked at each
// check, so it names the files as they are at that moment.
class DataFilesInUse {
public:
  explicit DataFilesInUse(std::function<std::vector<DataFileInUse>()> files);
  ~DataFilesInUse();
  DataFilesInUse(const DataFilesInUse &) = delete;
  DataFilesInUse &operator=(const DataFilesInUse &) = delete;

private:
  std::function<std::vector<DataFileInUse>()> files_;
};

// Why path may not be written as output (it is a data file in use, or a
// folder), in words that name it; empty when it may.
std::string outputRefusal(const std::string &path);

class OutputFile {
public:
  // Makes the temporary file beside the target (a symbolic link's target:
  // the file the link leads to is the one replaced).
  explicit OutputFile(const std::string &path);
  // Removes the temporary file unless it was committed.
  ~OutputFile();
  OutputFile(const OutputFile &) = delete;
  OutputFile &operator=(const OutputFile &) = delete;

  // Why the target may not be written, or the temporary file not made;
  // empty when writing may start.
  const std::string &refusal() const { return refusal_; }
  // Where to write the output.
  const std::string &temporaryPath() const { return temporary_; }

  // Makes the written temporary file durable and puts it in the target's
  // place (with the replaced file's permissions), after checking the
  // target again. Empty on success, else what went wrong, naming the file;
  // the old file then stays as it was.
  std::string commit();

private:
  std::string target_;
  std::string temporary_;
  std::string refusal_;
  bool committed_ = false;
};

} // namespace rl
