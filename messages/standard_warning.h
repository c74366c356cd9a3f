#pragma once
// The catalogue of standard warnings: the file check's messages about a file
// it cannot open, create or repair, and the report run's messages about a
// failed read or view. Some end the program through a halt.
#include "messages/error_check.h"
#include "messages/message_box.h"

#include <string>
#include <string_view>

namespace rl {

enum class Warning {
  InvalidFile = 1,           // open found a different table definition; halts
  InvalidKey = 2,            // keys must be rebuilt; No halts, Yes returns 2
  KeyRebuildError = 3,       // rebuilding the keys failed; halts
  FileCreationError = 4,     // creating the missing file failed; halts
  CreatedFileOpenError = 5,  // opening the created file failed; halts
  FileAccessError = 30,      // any other open failure; returns the button
  RecordRetrievalError = 35, // a report could not read a record; returns
  ViewOpenError = 36,        // a report could not start its pass; returns
};

// The box a warning shows, with ERRORTEXT(error) and text1 (trailing blanks
// removed) put into its text.
MessageBoxRequest warningMessage(Warning id, const RecordError &error, std::string_view text1);

// Shows the warning for the error and acts on the answer: returns a value or
// halts (see Warning).
int STANDARDWARNING(Warning id, const RecordError &error, std::string_view text1);
// The same for the error the last record operation left. text2 is accepted
// for callers that pass one; no message uses it.
int STANDARDWARNING(Warning id, std::string_view text1 = {}, std::string_view text2 = {});

} // namespace rl
