// The error check and the error description; see error_check.h.
#include "messages/error_check.h"

#include "messages/message_box.h"
#include "platform/text.h"
#include "recordfile/error_text.h"
#include "recordfile/operation_dispatch.h"

namespace rl {

namespace {
inline constexpr std::size_t kErrorTextWidth = 150;
}

// Copies the three values into one snapshot, so a later operation cannot change the error that a
// warning is about to describe.
RecordError currentError() {
  return {errorCode(), fileError(), fileErrorCode()};
}

std::string ERRORTEXT(const RecordError &error) {
  std::string text;
  // Code 90 only says that a check in the record layer failed, so that layer's own text and code
  // are shown instead.
  if (error.code == err::FileSystemError) {
    text.append(withoutTrailingBlanks(error.fileErrorText)).append(" (");
    text.append(withoutTrailingBlanks(error.fileErrorCode)).append(")");
  } else {
    text.append(withoutTrailingBlanks(errorText(error.code))).append(" (");
    text.append(std::to_string(error.code)).append(")");
  }
  // The limit counts the whole text, so a very long description loses its end, including the
  // bracketed code.
  if (text.size() > kErrorTextWidth) text.resize(kErrorTextWidth);
  return text;
}

void CHECKERROR(std::string_view caption) {
  CHECKERROR(caption, errorCode());
}

namespace {

// A 90 is damage: the file is named, with the commands that check and
// salvage it, so that the golfer can act on it.
std::string damageNote() {
  // Each "|" starts a new line, so the leading "||" leaves a blank line after the error text.
  // Without a known path the advice names only the commands.
  const std::string path = fileErrorPath();
  if (path.empty())
    return "||The file is damaged. The command rlg check lists the damage; rlg salvage copies "
           "what can still be read into a new file.";
  const std::string quoted = "\"" + path + "\"";
  return "||The file " + quoted + " is damaged. The command rlg check " + quoted +
         " lists the damage; rlg salvage " + quoted +
         " NEW copies what can still be read into a new file.";
}

} // namespace

void CHECKERROR(std::string_view caption, int code) {
  if (code == err::None) return;
  MESSAGE({.text = std::string(10, ' ') + errorText(code) +
                   (code == err::FileSystemError ? damageNote() : std::string()),
           .caption = std::string(caption),
           .icon = MessageIcon::Exclamation,
           .buttons = BUTTON_OK,
           .defaultButton = BUTTON_OK});
}

// The result is true even after an error: the step is reported, and the operation carries on.
bool checkAndGoOn(int error, std::string_view caption) {
  CHECKERROR(caption, error);
  return true;
}

} // namespace rl
