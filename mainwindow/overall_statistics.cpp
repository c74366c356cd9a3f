// The statistics passes on the program's files; see overall_statistics.h.
#include "mainwindow/overall_statistics.h"

#include "recordfile/error_text.h"
#include "stats/overall_totals.h"
#include "stats/round_statistics.h"

namespace rl {

namespace {

// The rounds of the player file in record-number order, read into its
// record buffer, inside a transaction.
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

void TOTALS(MainContext &m) {
  ProgramState &s = m.state;
  s.CURRENTTAB = selectedTab(m);
  PlayerFileRounds rounds(m.ROUNDLEDGER, s.RLG);
  CourseFileReader courses(m.COURSE, s.COU);
  TOTALS(rounds, courses, s.CQUEUE, tabCaption(m, s.CURRENTTAB), s.RLG, s.COU, m.figures);
}

void ZEROTOTALS(MainContext &m) {
  ZEROTOTALS(m.figures.overall);
}

void RECOMPUTETOTALS(MainContext &m) {
  if (m.state.rounds.ALLQUEUE.empty())
    ZEROTOTALS(m);
  else
    TOTALS(m);
}

void ROUNDADD(MainContext &m) {
  ROUNDADD(m.state.RLG, m.state.COU, m.figures.round);
}

} // namespace rl
