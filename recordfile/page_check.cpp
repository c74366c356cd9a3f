// The self-contained checks of a stored page image.
#include "recordfile/page_check.h"

#include "recordfile/page_codec.h"
#include "recordfile/record_file.h"
#include "recordfile/record_kinds.h"

namespace rl {

// Only the first 24 bytes are turned into digits, so a long header stays readable in a problem
// text.
std::string hexBytes(std::string_view bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  // Taking each byte as unsigned keeps c >> 4 within 0 to 15; byte 0xB0 gives digits 11 and 0,
  // "B0".
  for (unsigned char c : bytes.substr(0, 24)) {
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  if (bytes.size() > 24) out += "...";
  return out.empty() ? "(empty)" : out;
}

bool checkPageImage(std::string_view image, std::uint64_t offset, Page &page,
                    std::vector<std::string> &problems) {
  if (image.size() < kPageHeaderSize) {
    problems.push_back("shorter than a page header");
    return false;
  }
  if (readLittle32(image, 0) != offset)
    problems.push_back("own offset " + std::to_string(readLittle32(image, 0)) + ", expected " +
                       std::to_string(offset));
  const std::size_t stored = readLittle16(image, 4);
  // The size comparison must come first, because substr throws when the stored size lies past the
  // end of the image.
  if (stored <= image.size() && image.substr(stored).find_first_not_of(kFillByte) != image.npos)
    problems.push_back("fill bytes after the stored size are not B0");
  if (int failed = decodePage(image, page)) {
    problems.push_back("cannot be decoded (check " + std::to_string(failed) + ")");
    return false;
  }
  if (const std::size_t extra = trailingStreamBytes(image))
    problems.push_back(std::to_string(extra) + " bytes after the end of its compressed records");
  // decodePage left the header's estimate in page and recomputeEstimate overwrites it, so it is
  // saved first. A leaf with records of 10 and 20 bytes gives 13 + 15 + 25 = 53.
  const std::uint32_t estimate = page.estimate;
  page.recomputeEstimate();
  if (estimate != page.estimate)
    problems.push_back("size estimate " + std::to_string(estimate) + ", its records give " +
                       std::to_string(page.estimate));
  for (std::size_t j = 0; j < page.records.size(); ++j) {
    const Record &record = page.records[j];
    // Equal headers count as a problem too, since headers must strictly ascend.
    if (j > 0 && compareHeaders(page.records[j - 1].header(), record.header()) >= 0)
      problems.push_back("record " + std::to_string(j) +
                         " out of order or repeated: " + hexBytes(record.header()));
    if (page.isIndex() && record.bytes.size() != record.headerLength)
      problems.push_back("separator " + std::to_string(j) + " carries data");
    if (record.bytes.size() > kMaxRecordLength)
      problems.push_back("record " + std::to_string(j) + " longer than 15093 bytes");
  }
  // True means only that page is filled; problems may still have been added.
  return true;
}

} // namespace rl
