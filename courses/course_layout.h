#pragma once
// The layout of the course window "Add or Edit Golf Course": the course
// fields (name, par, tee, total length, then the length and par of each
// hole in two framed rows of nine), the course list, and the five buttons.
#include "platform/ui/layout.h"
#include "records/course_record.h"

namespace rl::coursewin {

// Control numbers, in declaration order; each field follows its label.
inline constexpr int COURSENAME = 2;
inline constexpr int RATING = 4; // the course's par
inline constexpr int TEES = 6;
inline constexpr int LENGTH = 8;
inline constexpr int PANEL1 = 9;
inline constexpr int LENGTH1 = 20; // holes 1-9: LENGTH1 + (h - 1)
inline constexpr int HAND1 = 30;
inline constexpr int LENGTH10 = 49; // holes 10-18: LENGTH10 + (h - 10)
inline constexpr int HAND10 = 59;
inline constexpr int COURSELIST = 68;
inline constexpr int COURSEADD = 69; // "New"
inline constexpr int COURSESAVE = 70;
inline constexpr int COURSEDELETE = 71;
inline constexpr int CANCEL = 72; // "Exit"
inline constexpr int HELPCOURSE = 73;

// The entry of hole h's length and par (h from 1 to 18).
int lengthControl(int h);
int parControl(int h);
// Whether the control is one of the course fields, from the name to the
// last hole's par.
bool isCourseField(int control);

// The tee names the combo box offers; any other may be typed.
inline constexpr char kTeeValues[] = "Blue|White|Red|Gold|Ladies Red|Ladies White|Championship";

// The fields are bound to the course buffer, which outlives the window.
ui::Layout courseWindowLayout(CourseRecord &COU);

} // namespace rl::coursewin
