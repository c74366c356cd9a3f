#pragma once
// What the program keeps true of stored rounds and courses: the sort texts a
// save builds, which records a load purges, the re-linking of a round to its
// course at load, the cleared placeholder record every new file starts with,
// and the creation and change stamps.
#include "records/course_index.h"
#include "records/course_record.h"
#include "records/queues.h"
#include "records/round_record.h"

#include <cstdint>
#include <string_view>

namespace rl {

// Builds RLG:COURSEKEY ("course - score") and RLG:SCOREKEY ("score - course")
// from the course name without trailing blanks and the score digits. They
// compare as text, so a score of 100 sorts before a score of 85.
void buildSortTexts(RoundRecord &round);

// Records a full load deletes from the file: marked deleted, or without a
// course name.
bool purgedAtLoad(const RoundRecord &round);
bool purgedAtLoad(const CourseRecord &course);

// A course-list text as rounds hold it: leading blanks removed, cut to 30.
std::string_view linkedText(std::string_view text);

// The name a round is listed under when its course no longer exists.
inline constexpr std::string_view kDeletedCourse = "Deleted";

// What re-linking to this course-list entry writes into a round.
CourseLink linkTo(const CourseQueueEntry &course);

// Re-links a round to the first course-list entry with its course number:
// course name, tee and par value are copied from the entry, and the result
// is true (the record is to be written back). Without one the round is named
// "Deleted" in memory only and the result is false.
bool relinkToCourse(RoundRecord &round, const CourseQueue &courses);
// The same, finding the entry through an index of the list (a full load).
bool relinkToCourse(RoundRecord &round, const CourseIndex &index);

// Whether two courses are one to the rounds: their names and tees, each as
// linkedText and without trailing blanks, are equal (as a round finds its
// course).
bool sameCourseAndTee(std::string_view name, std::string_view tee, std::string_view otherName,
                      std::string_view otherTee);

// Position of the last course-list entry that is the course of the round,
// 0 when none is: its name and tee, each as linkedText, equal the round's
// course and tee (the last match supplies the pars).
std::size_t lastCourseOf(const CourseQueue &courses, const RoundRecord &round);

// The day a round was played (RLG:DATE's digits), 0 when it has none or its
// text is not a day number.
std::int32_t dayOfRound(const RoundRecord &round);

// The local date and time as a stamp (platform/clock.h).
Stamp currentStamp();

// A first-time add: CREATED = now and CHANGED = CREATED.
void stampCreated(RoundRecord &round, Stamp now);
// A save: CHANGED = now; CREATED stays.
inline void stampChanged(RoundRecord &round, Stamp now) {
  round.CHANGED = now;
}

// The cleared record a new player file or course file starts with; the
// player file's carries its creation stamps.
RoundRecord placeholderRound(Stamp now);
CourseRecord placeholderCourse();

} // namespace rl
