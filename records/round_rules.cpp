// Sort texts, purge tests, course re-linking, placeholders and stamps.
#include "records/round_rules.h"

#include "platform/clock.h"
#include "records/table_declarations.h"

#include <string>

namespace rl {

namespace {
constexpr std::size_t kLinkedWidth = 30;
}

void buildSortTexts(RoundRecord &round) {
  const std::string course(trimmedText(round.COURSE));
  const std::string score = std::to_string(round.SCORE);
  setText(round.COURSEKEY, course + " - " + score);
  setText(round.SCOREKEY, score + " - " + course);
}

bool purgedAtLoad(const RoundRecord &round) {
  return round.DELETED != 0 || isBlank(round.COURSE);
}

bool purgedAtLoad(const CourseRecord &course) {
  return course.DELETED != 0 || isBlank(course.COURSENAME);
}

std::string_view linkedText(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, kLinkedWidth);
}

bool relinkToCourse(RoundRecord &round, const CourseQueue &courses) {
  const std::size_t position =
      courses.find([&](const CourseQueueEntry &c) { return c.NUMBER == round.NUMBER; });
  if (position == 0) {
    setText(round.COURSE, kDeletedCourse);
    return false;
  }
  const CourseQueueEntry &course = courses.at(position);
  setText(round.COURSE, linkedText(fieldText(course.COURSENAME)));
  round.COURSERATING = Decimal(course.RATING);
  setText(round.TEES, linkedText(fieldText(course.TEES)));
  return true;
}

bool isCourseOf(const CourseQueueEntry &course, const RoundRecord &round) {
  return sameText(linkedText(fieldText(course.COURSENAME)), fieldText(round.COURSE)) &&
         sameText(linkedText(fieldText(course.TEES)), fieldText(round.TEES));
}

std::size_t lastCourseOf(const CourseQueue &courses, const RoundRecord &round) {
  std::size_t last = 0;
  for (std::size_t i = 1; i <= courses.count(); ++i)
    if (isCourseOf(courses.at(i), round)) last = i;
  return last;
}

Stamp currentStamp() {
  const ClockReading now = clockNow();
  return Stamp{now.date, now.time};
}

void stampCreated(RoundRecord &round, Stamp now) {
  round.CREATED = now;
  round.CHANGED = round.CREATED;
}

RoundRecord placeholderRound(Stamp now) {
  RoundRecord round;
  clearRecord(round);
  stampCreated(round, now);
  return round;
}

CourseRecord placeholderCourse() {
  CourseRecord course;
  clearRecord(course);
  return course;
}

} // namespace rl
