// The file check; see check_open.h.
#include "messages/check_open.h"

#include "messages/message_box.h"
#include "messages/standard_warning.h"
#include "recordfile/error_text.h"
#include "recordfile/table.h"

namespace rl {

namespace {

// Creates the missing file and opens it; halts when either fails.
void CREATEFILE(CheckedFile &file, std::uint8_t mode) {
  // Creating and opening are checked separately because each has its own warning. Both warnings
  // halt in STANDARDWARNING, so returning from here means that the file exists and is open.
  const RecordError created = file.create();
  if (created.code != err::None) STANDARDWARNING(Warning::FileCreationError, created, file.name());
  const RecordError opened = file.open(mode);
  if (opened.code != err::None) STANDARDWARNING(Warning::CreatedFileOpenError, opened, file.name());
}

// A table of the record layer; each operation's error is the one it left.
class TableFile : public CheckedFile {
public:
  // Keeps a reference, so the table must outlive this object.
  explicit TableFile(Table &table) : table_(table) {}
  RecordError open(std::uint8_t mode) override {
    // The error is fetched straight after the operation, before another one can replace it.
    table_.open(mode);
    return currentError();
  }
  RecordError create() override {
    table_.create();
    return currentError();
  }
  RecordError buildKeys() override {
    table_.build();
    return currentError();
  }
  void send(std::string_view request) override { table_.send(request); }
  std::string name() override { return table_.name(); }

private:
  Table &table_;
};

} // namespace

void CHECKOPEN(Table &table, bool create, std::uint8_t mode) {
  TableFile file(table);
  CHECKOPEN(file, create, mode);
}

void CHECKOPEN(CheckedFile &file, bool create, std::uint8_t mode) {
  RecordError last = file.open(mode);
  // A locked file gets one recovery request and one more try. If it is still locked, the switch
  // takes the default case and the program halts.
  if (last.code == err::FileAlreadyLocked) {
    file.send("Recover=10");
    last = file.open(mode);
  }
  switch (last.code) {
  case err::None:
  case err::FileAlreadyOpen:
    return;
  case err::FileNotFound:
    // This warning halts, so with create = false the creation below is not reached.
    if (!create) STANDARDWARNING(Warning::FileCreationError, last, file.name());
    CREATEFILE(file, mode);
    return;
  case err::KeyFileMustBeRebuilt: {
    // Comes back only when the player agreed to the rebuild. The first open failed, so the file
    // has to be opened again afterwards.
    STANDARDWARNING(Warning::InvalidKey, last, file.name());
    const RecordError rebuilt = file.buildKeys();
    if (rebuilt.code != err::None) STANDARDWARNING(Warning::KeyRebuildError, rebuilt, file.name());
    last = file.open(mode);
    break;
  }
  case err::InvalidRecordDeclaration:
    STANDARDWARNING(Warning::InvalidFile, last, file.name());
    break;
  default:
    break;
  }
  // FileAccessError only shows its box and returns, so the halt here is what keeps a caller from
  // going on without an open file.
  if (last.code != err::None) {
    STANDARDWARNING(Warning::FileAccessError, last, file.name());
    HALT("Disk Error");
  }
}

} // namespace rl
