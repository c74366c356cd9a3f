// rlg backups PLAYERFILE and rlg restore BACKUP PLAYERFILE: the copies kept
// of a file before a run first changed it, and putting one back.
#include <iostream>

#include "backups/backup_keeper.h"
#include "platform/user_folders.h"
#include "tools/rlg/table_commands.h"

namespace rl::rlg {

int backupsCommand(const Arguments &args) {
  if (args.size() != 1) {
    std::cerr << "usage: rlg backups PLAYERFILE\n";
    return 2;
  }
  const BackupKeeper backups(programDataFolder());
  const std::vector<BackupCopy> copies = backups.copiesOf(args[0]);
  if (copies.empty())
    std::cerr << "rlg: no backups of " << args[0] << " in " << backups.folderFor(args[0]) << "\n";
  for (const BackupCopy &copy : copies) {
    const auto rounds = roundsIn(copy.path);
    std::cout << takenDate(copy.taken) << ' ' << takenTime(copy.taken) << '\t'
              << (rounds ? std::to_string(*rounds) : "-") << '\t' << copy.path << '\n';
  }
  return 0;
}

int restoreCommand(const Arguments &args) {
  if (args.size() != 2) {
    std::cerr << "usage: rlg restore BACKUP PLAYERFILE\n";
    return 2;
  }
  BackupKeeper backups(programDataFolder());
  if (const std::string problem = backups.restore(args[0], args[1]); !problem.empty()) {
    std::cerr << "rlg: " << args[1] << " not restored: " << problem << "\n";
    return 1;
  }
  std::cerr << "rlg: " << args[1] << " restored from " << args[0] << "\n";
  return 0;
}

} // namespace rl::rlg
