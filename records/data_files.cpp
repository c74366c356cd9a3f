// The data files and their shared steps; see data_files.h.
#include "records/data_files.h"

#include "platform/text.h"
#include "recordfile/error_text.h"
#include "records/table_declarations.h"

#include <string>

namespace rl {

DataFiles::DataFiles(ProgramState &state, FileSystem &fs)
    : ROUNDLEDGER(roundLedgerDeclaration(), &state.RLG, fs),
      COURSE(courseDeclaration(), &state.COU, fs) {
  COURSE.setName(fs.currentDirectory() + "/" + std::string(kCourseFileName));
  namePlayerFile(state);
}

void DataFiles::namePlayerFile(const ProgramState &state) {
  ROUNDLEDGER.setName(trimmedText(state.ROUNDLEDGERFILE));
}

bool stopAtFailure(int error, std::string_view) {
  return error == err::None;
}

int readPastPlaceholder(Table &table, const std::function<void()> &each) {
  int error = table.set();
  if (error) return error;
  forEachPastPlaceholder([&] { return (error = table.next()) == err::None; }, each);
  return error == err::RecordNotAvailable ? err::None : error;
}

void passOverRecords(Table &table, const std::function<void()> &each) {
  beginTransaction(table);
  readPastPlaceholder(table, each);
  endTransaction(table);
}

} // namespace rl
