#pragma once
// The small windows that only inform: the four notices, the About window and
// the splash shown at start-up. Each is modal and returns when it closes;
// none reads or writes data.
#include "platform/ui/layout.h"

namespace rl {

// Control numbers of the notices and the About window.
namespace notice {
inline constexpr int TEXT = 1; // the (first) text line
inline constexpr int OK = 2;   // one-line notices: NOROUNDS
inline constexpr int NOCOURSES_OK = 3;
inline constexpr int NEWFILE_OK = 11; // after the heading and nine lines
inline constexpr int PRESSADD_OK = 2;
} // namespace notice

namespace about {
inline constexpr int PANEL = 1;
inline constexpr int TITLE = 2;
inline constexpr int WRITTEN_BY = 3;
inline constexpr int LOGO = 4;
inline constexpr int MAKER = 5;
inline constexpr int WEB = 6; // shows the maker's address and opens it
inline constexpr int YEAR_LINE = 7;
inline constexpr int OK = 8;
} // namespace about

namespace splash {
inline constexpr int TITLE = 3;
inline constexpr int VERSION = 5;
inline constexpr int MAKER_LINE = 7;
} // namespace splash

ui::Layout noRoundsLayout();
ui::Layout noCoursesLayout();
ui::Layout newFileOpenedLayout();
ui::Layout pressAddLayout();
ui::Layout aboutLayout();
ui::Layout splashLayout();

// "No Rounds to Edit Screen": Edit or Delete with no rounds.
void NOROUNDS();
// "No Golf Courses Entered": a new round with no courses.
void NOCOURSES();
// "New File Opened": start-up had to create the first player file.
void NEWFILEOPENED();
// "How to Add Golf Course Entries": a course field entered with no courses.
void PRESSADD();
// "About Roundledger": the web button opens the maker's page and leaves the
// window open; OK closes it.
void ABOUTROUNDLEDGER();
// The splash: closes after 5 seconds or on any mouse click.
void GOLFSPLASH();

} // namespace rl
