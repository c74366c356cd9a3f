#pragma once
// The program-wide state the main window and its dialogs share: the one
// record buffer of each table, the working lists, and the variables through
// which the windows hand each other their results. A new ProgramState is the
// state at program start: texts blank, numbers 0, record buffers cleared,
// CURRENTRECORD filled with blanks, lists empty, the list order by course.
#include "records/course_record.h"
#include "records/queues.h"
#include "records/round_record.h"

#include <cstdint>
#include <string>

namespace rl {

// The "ALL" tab's caption and control number; course tab i is kAllTab + i.
inline constexpr std::string_view kAllTabText = "ALL";
inline constexpr std::int16_t kAllTab = 32;

struct ProgramState {
  ProgramState();

  // The record buffers, one per table for the whole program.
  RoundRecord RLG;
  CourseRecord COU;
  ChangeRecord CHG;

  // ALLQUEUE, TABQUEUE and which of them is shown (ACTQUEUE).
  RoundLists rounds;
  // The course list. It is the only list the course window works on, so it
  // needs no active-list reference of its own.
  CourseQueue CQUEUE;
  // Course names that have rounds, one course tab each.
  CourseTabQueue COURSEQUEUE;

  // Current player file name and Save As target. Both hold a full path as
  // the file dialogs give it, up to the longest path a table may have, so a
  // name chosen in a deep folder is never cut into another file's name.
  char ROUNDLEDGERFILE[260];
  char CHANGEFILE[260];
  char CURRENTTEXT[80];        // caption of the selected tab: "ALL" or a course
  std::int16_t CURRENTTAB;     // control number of the selected tab
  ListOrder LISTBYSCORE;       // set through setListOrder
  std::int32_t CURRENTPOINTER; // record number of the shown round
  RoundRecord CURRENTRECORD;   // the shown round exactly as read
  char CURRENTSORTKEY[40];
  char NEWSORTKEY[40];
  std::int32_t PENDINGADD; // record number of a round added but not yet saved
  // The pending round was added inside a transaction that is still running,
  // so leaving it unsaved rolls it back and leaves no trace in the file.
  bool PENDINGINTRANSACTION;
  bool SAVEROUND;             // a round window was left with Save
  bool RDELETE;               // the player confirmed a round deletion
  bool CDELETE;               // the player confirmed a course deletion
  bool RCNDELETE;             // ... and that its rounds lose their course
  bool PRINTED;               // the score-card course choice printed
  bool NEWFILE;               // start-up created the first player file
  std::int32_t COURSENUMBER;  // highest course number in use
  std::int32_t IWIDTH;        // the photo box's width in dialog units
  std::int32_t IHEIGHT;       // and its height
  std::int16_t GRAPHICNUMBER; // photo slot (1 to 3) a photo command acts on
  // The file is open only for reading (read-only file or folder, or damaged):
  // commands that would change it are refused.
  bool PLAYERREADONLY = false;
  bool COURSEREADONLY = false;
  // The player file whose read-only notice was shown in this run: the
  // reloads after reports and the course window do not show it again.
  std::string PLAYERREADONLYTOLD;
  // The course file in use: its full name, chosen with the player file.
  std::string COURSEFILE;
  // The player file could not be created, and the player was told why: the
  // load that follows does not say again that it is missing.
  bool PLAYERNOTCREATED = false;
  // The request and outcome procedures hand each other: 1 = completed (for
  // the print preview: print), 2 = cancelled.
  std::int32_t GLOBALREQUEST;
  std::int32_t GLOBALRESPONSE;

  // Sets LISTBYSCORE and makes it ALLQUEUE's key for later additions and
  // re-sorts (the entries already there keep their places until then).
  void setListOrder(ListOrder order);
};

} // namespace rl
