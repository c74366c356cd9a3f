#pragma once
// The course list looked up at once instead of entry by entry, for passes
// over many rounds: by course number (the first entry with it, as the
// re-linking of a load takes) and by a round's course name and tee (the last
// entry whose name and tee, each as linkedText, equal the round's, as the
// statistics take). Made from the list as it is; a changed list needs a new
// index.
#include "records/queues.h"
#include "records/round_record.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rl {

class CourseIndex {
public:
  explicit CourseIndex(const CourseQueue &courses);

  // Position (1-based) of the first entry with this course number, 0 when
  // none has it.
  std::size_t firstWithNumber(std::int32_t number) const;
  // Position of the last entry that is the round's course, 0 when none is:
  // the round's course name and tee compare as linkedText too (cut to the
  // width a load links), whether or not a load has cut them yet.
  std::size_t lastCourseOf(const RoundRecord &round) const;

private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  std::unordered_map<std::int32_t, std::size_t> byNumber_;
  std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> byNameAndTee_;
};

} // namespace rl
