#pragma once
// The course list CQUEUE as list boxes show it: the course window's list
// and the course choices of a new round and of the score card.
#include "platform/charset.h"
#include "platform/text.h"
#include "platform/ui/list_format.h"
#include "records/course_record.h"
#include "records/queues.h"

#include <string>

namespace rl {

// Course name and tee, from the entry's fields 4 and 9.
inline constexpr char kCourseListFormat[] = "145L(1)~Course Name~@s50@#4#40L~Tee~@s40@#9#";

// The entries field by field, numbered as the format numbers them.
inline ui::SortedListSource<CourseQueueEntry> courseListRows(const CourseQueue &courses) {
  using E = CourseQueueEntry;
  return ui::SortedListSource<E>(courses, &E::COURSEKEY, &E::SORTKEY, &E::POINTER, &E::COURSENAME,
                                 &E::SLOPE, &E::LENGTH, &E::PAR, &E::RATING, &E::TEES, &E::CUSTOM,
                                 &E::NUMBER, &E::CHANGED, &E::DELETED);
}

// A course as the player names it: "Pine Valley (Blue)", or the name
// alone when the tee is blank.
inline std::string courseAndTee(const CourseRecord &c) {
  const std::string tee = fieldUtf8(c.TEES);
  return fieldUtf8(c.COURSENAME) + (tee.empty() ? "" : " (" + tee + ")");
}

} // namespace rl
