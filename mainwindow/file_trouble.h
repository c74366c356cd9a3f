#pragma once
// What the player is told when a data file cannot be used as it is: why it
// did not open, in plain words naming the file, the read-only notes, and the
// refusal of a change to a file open only for reading.
#include <string>

#include "mainwindow/main_window.h"
#include "records/data_files.h"

namespace rl {

// "The player file "X" is not a Roundledger player file." and what is done
// about it, for an open that failed with error.
std::string playerFileProblem(const std::string &path, int error);

// A course file named where a player file belongs (a double-click on it in
// a file manager): true, after saying what the file is and which player
// files lie beside it; false, saying nothing, for any other file.
bool toldCourseFileGiven(const std::string &path);

// True when the file exists and may be read but not written (the file or
// its folder is read-only), rather than held by another program.
bool readableButNotWritable(const std::string &path);

// A name in the folder of path, "Player1.RLG", "Player2.RLG", ..., that
// names no existing file: the New offered after a file would not open.
std::string freshPlayerFileName(const std::string &path);

// Tells once that the player file is damaged, how to save what is left, and
// that it is shown read-only.
void tellPlayerFileDamaged(const std::string &path);
// Tells that the course file is damaged and how to check and salvage it;
// shown: its readable courses are shown, the file open read-only.
void tellCourseFileDamaged(const std::string &path, bool shown);
// True for an existing file of 0 bytes: it holds nothing that could be lost.
bool playerFileIsEmpty(const std::string &path);
// Tells that the file is shown read-only because it cannot be written.
void tellReadOnly(const std::string &what, const std::string &path);

// The step check of creating a data file ("player file", "course file"):
// the first failed step is told once in plain words naming the file (a
// folder that may not be written, a full disk) and the create stops there.
StepCheck tellCreateFailure(const std::string &what, const std::string &path);

// For a command that works on the player file: true, after saying how to
// make or open one, when none is open (the one named would not open and the
// player cancelled the New offered).
bool refusedNoPlayerFile(MainWindow &m);

// For a command that would change the player file (or the course file):
// true, after saying why, when that file is open only for reading.
bool refusedReadOnly(MainWindow &m, bool courseFile);

} // namespace rl
