// The user's folders; see user_folders.h.
#include "platform/user_folders.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace rl {

namespace {

// Builds the settings and data paths from an absolute XDG variable, or else from a folder under
// the user's home, without creating anything.
constexpr const char *kProgramFolder = "/Roundledger";

std::string homeFolder() {
  // An empty HOME counts as unset, and the password database is asked instead.
  if (const char *home = std::getenv("HOME"); home && *home) return home;
  const passwd *user = getpwuid(getuid());
  return user ? user->pw_dir : "";
}

std::string xdgFolder(const char *variable, const char *underHome) {
  if (const char *xdg = std::getenv(variable); xdg && xdg[0] == '/') return xdg;
  return homeFolder() + underHome;
}

} // namespace

std::string programConfigFolder() {
  return xdgFolder("XDG_CONFIG_HOME", "/.config") + kProgramFolder;
}

std::string programDataFolder() {
  return xdgFolder("XDG_DATA_HOME", "/.local/share") + kProgramFolder;
}

} // namespace rl
