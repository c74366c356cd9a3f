// Program entry: the command line, the application runtime, then the main
// window, which runs start-up and its event loop until the player exits.
//
//   roundledger [FILE]    open the player file FILE instead of the remembered one
//   roundledger --help | --version
//
// The whole command line is read before the runtime starts, so help,
// version and a wrong call are answered without a display. The runtime's
// own options (-platform, -style, ...) are passed on to it.
#include "mainwindow/file_trouble.h"
#include "mainwindow/main_window.h"
#include "platform/ui/icons.h"

#include "roundledger_version.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char *kUsage = "Usage: roundledger [OPTION]... [FILE]\n"
                               "Keep the rounds of golf you play: score cards, fees, photos,\n"
                               "statistics and printed reports.\n"
                               "\n"
                               "FILE is a player file (*.rlg) to open instead of the one\n"
                               "opened last; it is remembered once it opens.\n"
                               "\n"
                               "  -h, --help     display this help and exit\n"
                               "  -V, --version  output version information and exit\n"
                               "\n"
                               "The course file CourseFl.TPS is kept in the folder the program\n"
                               "starts in. See also rlg(1).\n";

constexpr const char *kTryHelp = "Try 'roundledger --help' for more information.\n";

// The options the application runtime takes for itself, with one dash or
// two: those followed by a value, and those that stand alone.
constexpr std::string_view kRuntimeOptionsWithValue[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "name",          "style",
    "stylesheet"};
constexpr std::string_view kRuntimeFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Whether arg is one of the runtime's options; takesValue tells whether the
// next argument is its value.
bool isRuntimeOption(std::string_view arg, bool &takesValue) {
  if (arg.starts_with("--")) arg.remove_prefix(1);
  if (!arg.starts_with('-')) return false;
  arg.remove_prefix(1);
  const bool valueAttached = arg.find('=') != std::string_view::npos;
  arg = arg.substr(0, arg.find('='));
  for (std::string_view name : kRuntimeOptionsWithValue)
    if (arg == name) {
      takesValue = !valueAttached;
      return true;
    }
  for (std::string_view name : kRuntimeFlags)
    if (arg == name && !valueAttached) {
      takesValue = false;
      return true;
    }
  return false;
}

// What the command line asks for: the player file to open (empty: the
// remembered one), or an exit status when it was answered or refused here.
struct CommandLine {
  std::string file;
  std::optional<int> exitStatus;
};

int refuse(const std::string &problem) {
  std::fprintf(stderr, "roundledger: %s\n%.*s\n%s", problem.c_str(),
               int(std::strchr(kUsage, '\n') - kUsage), kUsage, kTryHelp);
  return 2;
}

CommandLine readCommandLine(int argc, char **argv) {
  CommandLine line;
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    bool takesValue = false;
    if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
      files.emplace_back(arg); // the file system's own bytes
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "-h" || arg == "--help") {
      std::fputs(kUsage, stdout);
      line.exitStatus = 0;
      return line;
    } else if (arg == "-V" || arg == "--version") {
      std::printf("roundledger %s\n", rl::kVersion);
      line.exitStatus = 0;
      return line;
    } else if (isRuntimeOption(arg, takesValue)) {
      if (takesValue && ++i == argc) {
        line.exitStatus = refuse("option '" + std::string(arg) + "' needs a value");
        return line;
      }
    } else {
      line.exitStatus = refuse("unrecognized option '" + std::string(arg) + "'");
      return line;
    }
  }
  if (files.size() > 1) {
    line.exitStatus = refuse("only one player file can be opened");
    return line;
  }
  if (!files.empty()) line.file = files.front();
  return line;
}

} // namespace

int main(int argc, char **argv) {
  const CommandLine line = readCommandLine(argc, argv);
  if (line.exitStatus) return *line.exitStatus;

  QApplication app(argc, argv);
  QApplication::setApplicationName("Roundledger");
  QApplication::setApplicationVersion(rl::kVersion);
  QApplication::setDesktopFileName("roundledger");
  // Message boxes and the system dialogs carry the program's icon too, not
  // only the windows whose layout names one.
  QApplication::setWindowIcon(rl::ui::loadIcon("ghole.ico"));

  // A course file opened from the desktop is named for what it is.
  if (!line.file.empty() && rl::toldCourseFileGiven(line.file)) return 0;

  rl::ProgramState state;
  rl::Statistics figures;
  rl::DISPLAYROUNDLEDGER(state, figures, line.file);
  return 0;
}
