#pragma once
// The routine check run after a record or list operation that may fail, and
// the error description the standard warnings show.
#include <string>
#include <string_view>

namespace rl {

// An error of a record operation. For 90 (a failed check inside the record
// layer) the layer's own error text and code describe it.
struct RecordError {
  int code = 0;
  std::string fileErrorText{};
  std::string fileErrorCode{};
};

// The error the last record operation left.
RecordError currentError();

// At most 150 characters: "<text> (<number>)", or for 90
// "<file error text> (<file error code>)", trailing blanks of both removed.
std::string ERRORTEXT(const RecordError &error);

// After a failed operation (error code not 0): a box with ten blanks and the
// error's text, under the caption naming the operation, exclamation icon,
// OK. After a success nothing is shown. The caller carries on either way.
void CHECKERROR(std::string_view caption);
// The same for an operation that hands back its own code instead of leaving
// it in the record layer: the working lists (30 when no entry is there).
void CHECKERROR(std::string_view caption, int errorCode);

// The error check of one step of a multi-step file operation, after which
// the operation goes on whatever happened (a StepCheck, records/data_files.h).
bool checkAndGoOn(int error, std::string_view caption);

} // namespace rl
