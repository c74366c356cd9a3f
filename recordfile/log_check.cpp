// Reading and judging a pending log.
#include "recordfile/log_check.h"

#include "recordfile/page.h"
#include "recordfile/page_check.h"
#include "recordfile/record_kinds.h"

namespace rl {

namespace {

std::string at(std::uint64_t position) {
  return "the log block at offset " + std::to_string(position) + " ";
}

// The problem of the logged header, or empty.
std::string headerDamage(const FileHeader &logged, const FileHeader &armed) {
  // The page checks in readPendingLog ask this block table for sizes and limits, so it has to be
  // consistent first.
  if (!logged.blocksConsistent()) return "the logged header's block table is inconsistent";
  if (logged.logStart != armed.logStart || logged.logEnd != armed.logEnd)
    return "the logged header names another log range";
  // Equal when the save was already writing it in place.
  if (logged.changeCounter != armed.changeCounter + 1 &&
      logged.changeCounter != armed.changeCounter)
    return "the logged header's change counter does not follow the file's";
  if (logged.endOfData() > armed.logStart || armed.endOfData() > armed.logStart)
    return "the log starts inside the file's data";
  return {};
}

} // namespace

PendingLog readPendingLog(const FileHeader &armed, const ReadAt &read) {
  PendingLog log;
  std::string bytes;
  // Returns a copy of the log as far as it was read. Blocks accepted before the damage are still
  // listed, so a caller has to ask sound() before using them.
  const auto damaged = [&](std::string text) {
    log.damage = std::move(text);
    return log;
  };
  // The offsets are unsigned, so this test must come before the subtraction, which would otherwise
  // wrap to a huge length.
  if (armed.logEnd < armed.logStart) return damaged("the log ends before it starts");
  // The header is the last block; the page blocks before it are judged
  // against the block table it gives.
  if (armed.logEnd - armed.logStart < kHeaderSize) return damaged("the log holds no header");
  const std::uint64_t headerAt = armed.logEnd - kHeaderSize;
  // An operating-system error ends the reading with damage left empty; it says nothing about the
  // log's contents.
  if ((log.readError = read(headerAt, kHeaderSize, bytes))) return log;
  if (bytes.size() < kHeaderSize) return damaged("the log is cut short");
  if (readLittle32(bytes, 0) != 0 || readLittle16(bytes, 4) != kHeaderSize ||
      !log.header.decode(bytes))
    return damaged("the log does not end with a header");
  if (std::string problem = headerDamage(log.header, armed); !problem.empty())
    return damaged(problem);
  // Each round moves on by a size already matched to a nonzero class, so the loop ends.
  for (std::uint64_t position = armed.logStart; position < headerAt;) {
    // The first unit is read alone to learn the block's size; the whole image is read once that
    // size has been checked.
    if ((log.readError = read(position, kUnit, bytes))) return log;
    if (bytes.size() < kUnit) return damaged(at(position) + "is cut short");
    const std::uint64_t own = readLittle32(bytes, 0);
    const std::size_t size = roundToUnit(readLittle16(bytes, 4));
    // The first comparison also keeps the subtraction from wrapping. Page n belongs at kHeaderSize
    // + n * kUnit, so any other offset is no page's start.
    if (own < kHeaderSize || (own - kHeaderSize) % kUnit != 0)
      return damaged(at(position) + "names no page");
    const std::int64_t number = static_cast<std::int64_t>((own - kHeaderSize) / kUnit);
    const int cls = log.header.classOf(number);
    // The size is compared with the logged header's table, not the armed one's, since the blocks
    // belong to the state the log gives.
    if (cls == 0 || size != cls * kUnit || own + size > log.header.endOfData())
      return damaged(at(position) + "does not fit page " + std::to_string(number) +
                     " of the logged block table");
    // The loop condition keeps position below headerAt, so this difference cannot wrap.
    if (size > headerAt - position) return damaged(at(position) + "runs into the logged header");
    if ((log.readError = read(position, size, bytes))) return log;
    if (bytes.size() < size) return damaged(at(position) + "is cut short");
    Page page;
    std::vector<std::string> problems;
    checkPageImage(bytes, own, page, problems);
    for (std::int64_t child : page.children)
      if (log.header.classOf(child) == 0) {
        // One bad child is enough, as only the first problem is reported.
        problems.push_back("points to page " + std::to_string(child) + ", which lies in no block");
        break;
      }
    if (!problems.empty())
      return damaged(at(position) + "(page " + std::to_string(number) + ") " + problems.front());
    log.blocks.push_back({own, position, size});
    position += size;
  }
  // The header goes last in the list, as it does in the log.
  log.blocks.push_back({0, headerAt, kHeaderSize});
  return log;
}

PendingLog readPendingLog(const FileHeader &armed, std::string_view contents) {
  return readPendingLog(armed, [&](std::uint64_t offset, std::size_t length, std::string &out) {
    // substr throws for an offset past the end, so such a read gives no bytes instead and is then
    // judged as cut short.
    out = offset < contents.size() ? contents.substr(offset, length) : std::string_view();
    return 0;
  });
}

} // namespace rl
