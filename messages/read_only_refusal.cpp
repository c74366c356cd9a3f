/*
 * Tells the player in a message box with only an OK button that a change to the named file cannot
 * be saved; it neither checks the file nor undoes the change, which stays with the caller.
 */
#include "messages/read_only_refusal.h"

#include "messages/message_box.h"

namespace rl {

void refuseReadOnlyChange(const std::string &what, const std::string &path) {
  MESSAGE({"The " + what + " \"" + path + "\" cannot be written, so this change cannot be saved.",
           "Read-Only File", MessageIcon::Exclamation});
}

} // namespace rl
