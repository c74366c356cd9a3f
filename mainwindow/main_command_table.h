#pragma once
// The main window's commands, one row per control: what the control runs,
// what it needs open and what it changes. The dispatch refuses a row's
// command before it runs when what it needs is missing or what it changes
// is read-only, so a new command is refused on a read-only file as soon as
// its row says what it changes; adding the row is the only step.
#include <span>

namespace rl {

struct MainWindow;

enum class Needs {
  Nothing,
  PlayerFile, // reads or changes the rounds, or (a report) reopens the file after
};

enum class Changes {
  Nothing,
  PlayerFile, // refused when the player file is read-only
  // The course window: a course renamed or deleted re-links or deletes the
  // rounds played on it, so it is refused when either file is read-only.
  CourseAndPlayerFile,
  // Shows something and saves it only when its file is writable, reading
  // the file's read-only flag itself (the menu's photo views, the ratings
  // window); the read-only test runs every such row.
  OnlyWhenWritable,
};

struct MainCommand {
  int control;
  Needs needs;
  Changes changes;
  void (*run)(MainWindow &m, int control);
};

// Every row, in menu order.
std::span<const MainCommand> mainCommands();

} // namespace rl
