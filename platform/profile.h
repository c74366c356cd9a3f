#pragma once
// Settings files in the INI layout: "[Section]" lines, each followed by
// "entry=value" lines. One entry of one section is read or written at a time.
//
// - A bare file name (no folder in it) names a file in the user's
//   configuration folder for this program: $XDG_CONFIG_HOME/Roundledger/,
//   or ~/.config/Roundledger/ when XDG_CONFIG_HOME is unset or not absolute.
//   A name with a folder is used as given.
// - Section and entry names compare without regard to letter case; blanks
//   around names and values are ignored; the first matching section and entry
//   count.
// - Writing keeps every other line of the file as it was, and replaces the
//   file in one step (a complete new copy renamed over the old one), so a
//   crash leaves either the old or the new file, never a damaged one.
#include <string>
#include <string_view>

namespace rl {

// Where a settings file of the given name lives.
std::string profilePath(std::string_view fileName);

// The value of the entry, or fallback when the file, the section or the entry
// is missing or the file cannot be read.
std::string readProfileString(std::string_view fileName, std::string_view section,
                              std::string_view entry, std::string_view fallback = {});

// Sets the entry to value, adding the section and the entry when missing and
// creating the folder and the file when needed. False when the file cannot be
// written, or when a name or the value holds a line break (it would change
// other lines of the file), or a name holds characters the layout gives a
// meaning ('[', ']' in a section name, '=' in an entry name).
bool writeProfileString(std::string_view fileName, std::string_view section, std::string_view entry,
                        std::string_view value);

} // namespace rl
