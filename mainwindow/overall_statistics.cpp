// The overall pass on the program's files, and the Totals window.
//
// TOTALS reads the player file in record-number order inside a transaction
// on it, and the course records it needs from the course file by record
// number; CURRENTTAB is set to the selected tab on the way.
#include "mainwindow/main_commands.h"
#include "mainwindow/main_steps.h"
#include "recordfile/error_text.h"
#include "stats/overall_totals.h"
#include "stats/totals_window.h"

namespace rl {

namespace {

// The rounds of the player file, read into its record buffer.
class PlayerFileRounds : public RoundSource {
public:
  PlayerFileRounds(Table &table, RoundRecord &buffer) : table_(table), buffer_(buffer) {}
  void begin() override {
    beginTransaction(table_);
    table_.set();
  }
  bool next(RoundRecord &round) override {
    if (table_.next() != err::None) return false;
    if (&round != &buffer_) round = buffer_;
    return true;
  }
  void end() override { endTransaction(table_); }

private:
  Table &table_;
  RoundRecord &buffer_;
};

class CourseFileReader : public CourseReader {
public:
  CourseFileReader(Table &table, CourseRecord &buffer) : table_(table), buffer_(buffer) {}
  void read(std::int32_t recordNumber, CourseRecord &course) override {
    table_.get(recordNumber);
    if (&course != &buffer_) course = buffer_;
  }

private:
  Table &table_;
  CourseRecord &buffer_;
};

} // namespace

void TOTALS(MainWindow &m) {
  ProgramState &s = m.state;
  s.CURRENTTAB = selectedTab(m);
  PlayerFileRounds rounds(m.files.ROUNDLEDGER, s.RLG);
  CourseFileReader courses(m.files.COURSE, s.COU);
  TOTALS(rounds, courses, s.CQUEUE, tabCaption(m, s.CURRENTTAB), s.RLG, s.COU, m.figures);
}

void TOTALSWINDOW(MainWindow &m) {
  totalswin::TOTALS(m.figures.overall);
}

} // namespace rl
