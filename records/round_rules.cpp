// Sort texts, purge tests, course re-linking, placeholders and stamps.
#include "records/round_rules.h"

#include "platform/clock.h"
#include "records/table_declarations.h"

#include <charconv>
#include <string>

namespace rl {

namespace {
// Keeps the derived parts of a round in step: its sort texts, its tie to a course and its stamps.
// Relinking finds the course by number, while sameCourseAndTee compares name and tee; linkTo and
// sameCourseAndTee both pass their texts through linkedText, so the two ways agree on one cut
// form.
constexpr std::size_t kLinkedWidth = 30;
}

// Reads COURSE and SCORE, so both must be final before the call; Pine with 85 gives "Pine - 85"
// and "85 - Pine".
void buildSortTexts(RoundRecord &round) {
  const std::string course(trimmedText(round.COURSE));
  const std::string score = std::to_string(round.SCORE);
  setText(round.COURSEKEY, course + " - " + score);
  setText(round.SCOREKEY, score + " - " + course);
}

std::int32_t dayOfRound(const RoundRecord &round) {
  const std::string_view date = trimmedText(round.DATE);
  std::int32_t day = 0;
  const auto [end, ec] = std::from_chars(date.data(), date.data() + date.size(), day);
  // The whole text must be one positive number: "123x" stops early, "-5" is not above 0, and an
  // empty or overflowing text sets ec, so each of these gives 0.
  return ec == std::errc() && end == date.data() + date.size() && day > 0 ? day : 0;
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
  // The 30 characters count from the first non-blank, and substr accepts a shorter rest. The
  // result views the caller's text, which must outlive it.
  return text.substr(first, kLinkedWidth);
}

CourseLink linkTo(const CourseQueueEntry &course) {
  CourseLink link;
  setText(link.COURSE, linkedText(fieldText(course.COURSENAME)));
  setText(link.TEES, linkedText(fieldText(course.TEES)));
  link.COURSERATING = Decimal(course.RATING);
  return link;
}

namespace {
// A round whose course is gone is named for it, and keeps the rest.
bool linkToNothing(RoundRecord &round) {
  setText(round.COURSE, kDeletedCourse);
  return false;
}
} // namespace

bool relinkToCourse(RoundRecord &round, const CourseQueue &courses) {
  const std::size_t position =
      courses.find([&](const CourseQueueEntry &c) { return c.NUMBER == round.NUMBER; });
  // Position 0 means not found and must be ruled out before at().
  if (position == 0) return linkToNothing(round);
  linkTo(courses.at(position)).writeInto(round);
  return true;
}

bool relinkToCourse(RoundRecord &round, const CourseIndex &index) {
  const std::size_t position = index.firstWithNumber(round.NUMBER);
  if (position == 0) return linkToNothing(round);
  index.link(position).writeInto(round);
  return true;
}

bool sameCourseAndTee(std::string_view name, std::string_view tee, std::string_view otherName,
                      std::string_view otherTee) {
  // Trailing blanks are dropped after the cut, because cutting at 30 can itself leave a blank at
  // the end.
  return withoutTrailingBlanks(linkedText(name)) == withoutTrailingBlanks(linkedText(otherName)) &&
         withoutTrailingBlanks(linkedText(tee)) == withoutTrailingBlanks(linkedText(otherTee));
}

std::size_t lastCourseOf(const CourseQueue &courses, const RoundRecord &round) {
  return CourseIndex(courses).lastCourseOf(round);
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
  // Clearing wipes the whole record, so the stamps must come after it.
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
