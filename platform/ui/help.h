#pragma once
// The program's help, asked for by windows and menus: the contents, a word
// search, or the page of a keyword. It stands for the help file the program
// names at start-up; its pages are compiled into the program and shown in
// the program's own help window, which stays usable beside the window that
// asked for it, modal or not, and leaves that window open.
#include <functional>
#include <string>
#include <string_view>

namespace rl::ui {

// Keywords the windows ask for.
inline constexpr char kRoundEntryHelp[] = "entering a round"; // Add Round and Edit Round
inline constexpr char kCourseWindowHelp[] = "~Filenew";       // the course window

void showHelpContents();
void showHelpSearch(std::string_view words = {});
// The page of the keyword; the index near the keyword when no page has it.
void showHelpTopic(std::string_view keyword);

// Tests put a recorder here so no help window opens; returns the previous
// handler, and an empty one restores the help window.
struct HelpRequest {
  enum class Kind { Contents, Search, Topic };
  Kind kind;
  std::string text; // the words or the keyword
};
using HelpHandler = std::function<void(const HelpRequest &)>;
HelpHandler setHelpHandler(HelpHandler handler);

} // namespace rl::ui
