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

RecordError currentError() {
  return {errorCode(), fileError(), fileErrorCode()};
}

std::string ERRORTEXT(const RecordError &error) {
  std::string text;
  if (error.code == err::FileSystemError) {
    text.append(withoutTrailingBlanks(error.fileErrorText)).append(" (");
    text.append(withoutTrailingBlanks(error.fileErrorCode)).append(")");
  } else {
    text.append(withoutTrailingBlanks(errorText(error.code))).append(" (");
    text.append(std::to_string(error.code)).append(")");
  }
  if (text.size() > kErrorTextWidth) text.resize(kErrorTextWidth);
  return text;
}

void CHECKERROR(std::string_view caption) {
  CHECKERROR(caption, errorCode());
}

void CHECKERROR(std::string_view caption, int code) {
  if (code == err::None) return;
  MESSAGE({.text = std::string(10, ' ') + errorText(code),
           .caption = std::string(caption),
           .icon = MessageIcon::Exclamation,
           .buttons = BUTTON_OK,
           .defaultButton = BUTTON_OK});
}

bool checkAndGoOn(int error, std::string_view caption) {
  CHECKERROR(caption, error);
  return true;
}

} // namespace rl
