// Course list look-ups; see course_index.h.
#include "records/course_index.h"

#include "records/round_rules.h"

#include <array>
#include <cstring>

namespace rl {

namespace {

// Room for the longest key: a length byte, a round's course and its tee.
using KeyRoom = std::array<char, 1 + sizeof(RoundRecord::COURSE) + sizeof(RoundRecord::TEES)>;

// The name's length, the name and the tee, each without trailing blanks:
// equal exactly when the blank-padded texts compare equal.
std::string_view keyOf(std::string_view name, std::string_view tee, KeyRoom &room) {
  name = withoutTrailingBlanks(name).substr(0, sizeof(RoundRecord::COURSE));
  tee = withoutTrailingBlanks(tee).substr(0, sizeof(RoundRecord::TEES));
  room[0] = static_cast<char>(name.size());
  name.copy(room.data() + 1, name.size());
  tee.copy(room.data() + 1 + name.size(), tee.size());
  return std::string_view(room.data(), 1 + name.size() + tee.size());
}

} // namespace

CourseLink CourseLink::of(const RoundRecord &round) {
  CourseLink link;
  std::memcpy(link.COURSE, round.COURSE, sizeof link.COURSE);
  std::memcpy(link.TEES, round.TEES, sizeof link.TEES);
  link.COURSERATING = round.COURSERATING;
  return link;
}

void CourseLink::writeInto(RoundRecord &round) const {
  std::memcpy(round.COURSE, COURSE, sizeof COURSE);
  std::memcpy(round.TEES, TEES, sizeof TEES);
  round.COURSERATING = COURSERATING;
}

CourseIndex::CourseIndex(const CourseQueue &courses) {
  KeyRoom room;
  links_.reserve(courses.count());
  for (std::size_t i = 1; i <= courses.count(); ++i) {
    const CourseQueueEntry &course = courses.at(i);
    links_.push_back(linkTo(course));
    byNumber_.emplace(course.NUMBER, i);
    const std::string_view key =
        keyOf(linkedText(fieldText(course.COURSENAME)), linkedText(fieldText(course.TEES)), room);
    byNameAndTee_.insert_or_assign(std::string(key), i);
  }
}

std::size_t CourseIndex::firstWithNumber(std::int32_t number) const {
  const auto found = byNumber_.find(number);
  return found == byNumber_.end() ? 0 : found->second;
}

std::size_t CourseIndex::lastCourseOf(const RoundRecord &round) const {
  KeyRoom room;
  // The round's texts as a load links them, so that a round still holding a
  // name longer than the linked width finds its course as a linked one does.
  const auto found = byNameAndTee_.find(
      keyOf(linkedText(fieldText(round.COURSE)), linkedText(fieldText(round.TEES)), room));
  return found == byNameAndTee_.end() ? 0 : found->second;
}

} // namespace rl
