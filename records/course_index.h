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
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rl {

// What re-linking a round to a course writes into it: the course name, the
// tee and the par value, as the round holds them.
struct CourseLink {
  char COURSE[sizeof RoundRecord::COURSE];
  char TEES[sizeof RoundRecord::TEES];
  PackedDecimal<3, 1> COURSERATING;

  static CourseLink of(const RoundRecord &round);
  void writeInto(RoundRecord &round) const;
  friend bool operator==(const CourseLink &a, const CourseLink &b) {
    return std::memcmp(&a, &b, sizeof a) == 0; // every byte, as a write-back would see them
  }
};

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
  // What re-linking to the entry at position (1-based) writes, made once.
  const CourseLink &link(std::size_t position) const { return links_[position - 1]; }

private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  std::vector<CourseLink> links_;
  std::unordered_map<std::int32_t, std::size_t> byNumber_;
  std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> byNameAndTee_;
};

} // namespace rl
