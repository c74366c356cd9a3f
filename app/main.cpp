// Program entry: the command line, the application runtime, then the main
// window, which runs start-up and its event loop until the player exits.
//
//   roundledger [FILE]    open the player file FILE instead of the remembered one
//   roundledger --help | --version
//
// --help and --version are answered before the runtime starts, so they work
// without a display.
#include "mainwindow/main_window.h"
#include "platform/ui/icons.h"

#include <QApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <string>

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

bool isOption(const char *arg, const char *shortName, const char *longName) {
  return std::strcmp(arg, shortName) == 0 || std::strcmp(arg, longName) == 0;
}

} // namespace

int main(int argc, char **argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) break;
    if (isOption(argv[i], "-h", "--help")) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (isOption(argv[i], "-V", "--version")) {
      std::printf("roundledger %s\n", ROUNDLEDGER_VERSION);
      return 0;
    }
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName("Roundledger");
  QApplication::setApplicationVersion(ROUNDLEDGER_VERSION);
  QApplication::setDesktopFileName("roundledger");
  // Message boxes and the system dialogs carry the program's icon too, not
  // only the windows whose layout names one.
  QApplication::setWindowIcon(rl::ui::loadIcon("ghole.ico"));

  // What is left once the runtime took its own options: at most one file,
  // in the file system's own bytes.
  QStringList files;
  bool optionsEnded = false;
  for (const QString &arg : QApplication::arguments().mid(1)) {
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.startsWith('-') && arg.size() > 1) {
      std::fprintf(stderr, "roundledger: unrecognized option '%s'\n%s", qPrintable(arg), kTryHelp);
      return 2;
    } else {
      files << arg;
    }
  }
  if (files.size() > 1) {
    std::fprintf(stderr, "roundledger: only one player file can be opened\n%s", kTryHelp);
    return 2;
  }
  const std::string givenFile =
      files.isEmpty() ? std::string() : QFile::encodeName(files.front()).toStdString();

  rl::ProgramState state;
  rl::Statistics figures;
  rl::DISPLAYROUNDLEDGER(state, figures, givenFile);
  return 0;
}
