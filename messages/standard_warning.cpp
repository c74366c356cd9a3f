// The standard warnings; see standard_warning.h.
#include "messages/standard_warning.h"

#include "messages/message_box.h"
#include "platform/text.h"

namespace rl {

// Only builds the box and shows nothing; STANDARDWARNING shows it and decides whether the program
// ends.
MessageBoxRequest warningMessage(Warning id, const RecordError &error, std::string_view text1) {
  const std::string e(ERRORTEXT(error));
  const std::string t1(withoutTrailingBlanks(text1));
  // Added to warnings after which STANDARDWARNING halts, so the text must stay in step with the
  // switch there.
  const std::string endApp = ".  Press OK to end this application.";
  auto notice = [](std::string caption, std::string text) {
    return MessageBoxRequest{.text = std::move(text),
                             .caption = std::move(caption),
                             .icon = MessageIcon::Exclamation,
                             .buttons = BUTTON_OK,
                             .defaultButton = BUTTON_OK};
  };
  switch (id) {
  case Warning::InvalidFile:
    return notice("Invalid File", "Error: (" + e + ") accessing " + t1 + endApp);
  // The one warning that asks a question. It leaves out the error text, and Yes is the default
  // button, so plain confirmation starts the rebuild.
  case Warning::InvalidKey:
    return {.text = t1 + " key file is invalid.  Do you want to rebuild the key?",
            .caption = "Invalid Key",
            .icon = MessageIcon::Question,
            .buttons = BUTTON_YES + BUTTON_NO,
            .defaultButton = BUTTON_YES};
  case Warning::KeyRebuildError:
    return notice("Key Rebuild Error", "Error: (" + e + ") repairing key for " + t1 + endApp);
  case Warning::FileCreationError:
    return notice("File Creation Error", "Error: (" + e + ") creating " + t1 + endApp);
  case Warning::CreatedFileOpenError:
    return notice("File Creation Error", "Error: (" + e + ") opening created file:" + t1 + endApp);
  case Warning::FileAccessError:
    return notice("File Access Error", "File (" + t1 + ") could not be opened.  Error: " + e + ".");
  case Warning::RecordRetrievalError:
    return notice("Record Retrieval Error", "Error: (" + e +
                                                ") attempting to access a record from the " + t1 +
                                                " file.  Returning to previous window.");
  case Warning::ViewOpenError:
    return notice("View Open Error", "Error: (" + e +
                                         ") attempting to open the current VIEW. Filter and "
                                         "Range Limits ignored.");
  }
  // Reached only by a value outside the enumeration; the box is then empty.
  return {};
}

// Takes the error at the moment of the call, so no other record operation may run between the
// failure and this warning.
int STANDARDWARNING(Warning id, std::string_view text1, std::string_view /*text2*/) {
  return STANDARDWARNING(id, currentError(), text1);
}

int STANDARDWARNING(Warning id, const RecordError &error, std::string_view text1) {
  // The box comes first in every case, so the player reads the explanation before the shorter halt
  // text.
  const int answer = MESSAGE(warningMessage(id, error, text1));
  switch (id) {
  case Warning::InvalidFile:
    // HALT does not return, so this case cannot run on into the next one, although it has no
    // break.
    HALT("Invalid File!");
  case Warning::InvalidKey:
    // No ends the program. Any other answer counts as agreement, and CHECKOPEN then rebuilds the
    // keys.
    if (answer == BUTTON_NO) HALT("Invalid Key!");
    return BUTTON_YES;
  case Warning::KeyRebuildError:
    HALT("Error Rebuilding Key!");
  case Warning::FileCreationError:
  case Warning::CreatedFileOpenError:
    HALT("File Creation Error!");
  // These three return the pressed button and leave it to the caller what happens next.
  case Warning::FileAccessError:
  case Warning::RecordRetrievalError:
  case Warning::ViewOpenError:
    break;
  }
  return answer;
}

} // namespace rl
