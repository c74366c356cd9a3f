#pragma once
// The layout of the window "Course Ratings": the tee shown (course name,
// tee and par), its Course Rating and Slope Rating and under them those of
// its front and back nine, the par and stroke index of each hole in two
// framed rows of nine, the course list, and Save and Exit.
#include "platform/ui/layout.h"
#include "records/course_record.h"
#include "records/ratings_record.h"

#include <string>

namespace rl::ratingswin {

// Control numbers; labels and hole numbers are unnumbered.
inline constexpr int COURSENAME = 1;
inline constexpr int TEES = 2;
inline constexpr int PAR = 3;
inline constexpr int COURSERATING = 4;
inline constexpr int SLOPE = 5;
inline constexpr int NOTE = 6; // says when the tee has no ratings yet
inline constexpr int PANEL = 7;
inline constexpr int COURSELIST = 50;
inline constexpr int RATINGSSAVE = 51;
inline constexpr int CANCEL = 52; // "Exit"
inline constexpr int FRONTRATING = 53;
inline constexpr int FRONTSLOPE = 54;
inline constexpr int BACKRATING = 55;
inline constexpr int BACKSLOPE = 56;

// The par shown and the stroke index entry of hole h (h from 1 to 18).
int holeParControl(int h);
int strokeIndexControl(int h);
// Whether the control is one of the ratings entries.
bool isRatingsField(int control);

// The tee's course record and its ratings are bound by reference, as is
// the note; all four outlive the window.
ui::Layout ratingsWindowLayout(CourseRecord &tee, RatingsRecord &ratings, NineRatingsRecord &nines,
                               std::string &note);

} // namespace rl::ratingswin
