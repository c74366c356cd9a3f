// Which course file the main window uses (CHOOSECOURSEFILE, declared with
// the loads in main_commands.h). A course file belongs with its player
// files, so it is looked for beside the open player file, wherever the
// program was started from:
// 1. "CourseFl.TPS" in the player file's folder;
// 2. else the course file already in use in this run (a player file opened
//    from another folder keeps the courses it was shown with);
// 3. else the course file last chosen in another folder, which the settings
//    file remembers (section "CurrentFile", entry "CourseFile");
// 4. else, when the player file's rounds name courses, the golfer is told
//    and chooses that course file, or has a new one made beside the player
//    file; when they name none (a new player file), it is made there as on
//    a first start.
// A course file used from another folder is remembered for the next start.
#include "mainwindow/file_loads.h"
#include "mainwindow/main_commands.h"
#include "messages/message_box.h"
#include "platform/profile.h"
#include "platform/ui/dialogs.h"
#include "recordfile/error_text.h"
#include "recordfile/table_name.h"
#include "records/round_rules.h"
#include "records/table_declarations.h"

namespace rl {

namespace {

std::string folderOf(const std::string &path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// True when the player file holds a live round: its rounds name courses that
// an empty course file would leave without pars.
bool holdsRounds(const std::string &player) {
  RoundRecord round;
  Table table(roundLedgerDeclaration(), &round);
  table.setName(player);
  if (table.open(openmode::ReadOnly | openmode::DenyNone) != err::None) return false;
  bool rounds = false;
  readPastPlaceholder(table, [&] { rounds = rounds || !purgedAtLoad(round); });
  table.close();
  return rounds;
}

// The course file the golfer picks, or the one to be made beside the player
// file; asked until one of the two is chosen.
std::string askForCourseFile(const std::string &player, const std::string &beside) {
  const std::string folder = folderOf(player);
  for (;;) {
    const int answer =
        MESSAGE({"There is no course file in the folder of the player file \"" + player +
                     "\", and its rounds name courses.|Press Yes to choose the course file that "
                     "holds them, or No to make a new, empty course file in \"" +
                     folder + "\".",
                 "No Course File", MessageIcon::Question, BUTTON_YES + BUTTON_NO, BUTTON_YES});
    if (answer != BUTTON_YES) return beside;
    ui::FileDialog dialog;
    dialog.title = "Choose the Course File";
    dialog.filter = "Course Files|*.TPS|ALL|*.*";
    dialog.startName = folder + "/" + std::string(kCourseFileName) + ".TPS";
    if (const auto chosen = ui::openFileDialog(dialog)) return *chosen;
  }
}

} // namespace

bool CHOOSECOURSEFILE(MainWindow &m) {
  ProgramState &s = m.state;
  FileSystem &fs = m.files.COURSE.fileSystem();
  m.files.namePlayerFile(s);
  const std::string player(trimmedText(s.ROUNDLEDGERFILE));
  const std::string beside =
      completePath(folderOf(player) + "/" + std::string(kCourseFileName), fs);
  std::string chosen;
  if (fs.exists(beside)) {
    chosen = beside;
  } else if (!s.COURSEFILE.empty() && fs.exists(s.COURSEFILE)) {
    chosen = s.COURSEFILE;
  } else {
    const std::string remembered =
        readProfileString(kSettingsFile, kSettingsSection, kCourseFileEntry);
    if (!remembered.empty() && fs.exists(remembered))
      chosen = remembered;
    else if (!holdsRounds(player))
      chosen = beside;
    else
      chosen = completePath(askForCourseFile(player, beside), fs);
  }
  if (chosen != beside)
    writeProfileString(kSettingsFile, kSettingsSection, kCourseFileEntry, chosen);
  if (chosen == s.COURSEFILE) return false;
  s.COURSEFILE = chosen;
  m.files.COURSE.close();
  m.files.COURSE.setName(chosen);
  return true;
}

} // namespace rl
