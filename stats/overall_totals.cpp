// The overall pass: filter, course lookup, per-round figures, sums, means.
//
// The sums are held as exact decimals rounded to two places at each step, as
// the two-decimal figures that hold them keep them, but without the
// figures' 7-digit limit: drive lengths alone pass 99999.99 within a few
// dozen rounds, and only the final means need to fit.
#include "stats/overall_totals.h"

#include "records/data_files.h"
#include "records/program_state.h"
#include "records/round_rules.h"
#include "records/table_declarations.h"
#include "stats/round_statistics.h"

#include <unordered_map>

namespace rl {

namespace {

bool counted(const RoundRecord &round, std::string_view tabCaption) {
  if (!sameText(tabCaption, kAllTabText) && !sameText(tabCaption, fieldText(round.COURSE)))
    return false;
  return round.HOLES == 18 && round.DELETED == 0;
}

void accumulate(const RoundFigures &r, const RoundRecord &round, OverallFigures &t) {
  t.TOTDRIVEHOLES += r.DRIVEHOLES;
  t.TOT3HOLES += r.X;
  t.TOT4HOLES += r.Y;
  t.TOT5HOLES += r.Z;
  if (r.RSTROKES < t.TOTBEST) t.TOTBEST = r.RSTROKES;
  if (t.TOTWORST < r.RSTROKES) t.TOTWORST = r.RSTROKES;
  t.AVESTROKESOVER = twoPlaces(t.AVESTROKESOVER + Decimal(r.RSTROKES) - round.COURSERATING.value());
  t.AVESTROKES += Decimal(r.RSTROKES);
  t.AVEPUTTSHOLE = twoPlaces(t.AVEPUTTSHOLE + Decimal(r.RPUTTS) / Decimal(round.HOLES));
  t.AVEPUTTSROUND += Decimal(r.RPUTTS);
  t.AVEDRIVE += Decimal(r.RDRIVE) * Decimal(r.DRIVEHOLES);
  t.AVEGREENS += Decimal(r.RGREENS);
  t.AVEBUNKERS += Decimal(r.RBUNKERS);
  t.AVEWATER += Decimal(r.RWATER);
  t.AVEOOB += Decimal(r.ROOB);
  t.AVELOSTBALLS += Decimal(r.RLB);
  t.AVEFAIRWAY += Decimal(r.RFAIR);
  t.AVEPAR3 = twoPlaces(t.AVEPAR3 + r.RPAR3 * Decimal(r.X));
  t.AVEPAR4 = twoPlaces(t.AVEPAR4 + r.RPAR4 * Decimal(r.Y));
  t.AVEPAR5 = twoPlaces(t.AVEPAR5 + r.RPAR5 * Decimal(r.Z));
  t.TOTMONEY += round.MONEY;
  t.TOTEAGLES += r.REAGLES;
  t.TOTBIRDIES += r.RBIRDIES;
  t.TOTPARS += r.RPARS;
  t.TOTBOGIES += r.RBOGIES;
  t.TOTLOST += r.RLB;
}

// Sum over count, stored with two decimals; a zero count gives 0.
void toMean(Decimal &figure, std::int32_t count) {
  figure = twoPlaces(figure / Decimal(count));
}

} // namespace

void ZEROTOTALS(OverallFigures &figures) {
  figures = OverallFigures{};
}

void overallPass(RoundSource &rounds, CourseReader &courses, const CourseQueue &CQUEUE,
                 std::string_view tabCaption, RoundRecord &round, CourseRecord &course,
                 Statistics &statistics) {
  OverallFigures &t = statistics.overall;
  ZEROTOTALS(t);
  const CourseIndex index(CQUEUE);
  std::unordered_map<std::int32_t, CourseRecord> read; // by record number
  const auto readCourse = [&](std::int32_t recordNumber) {
    if (const auto copy = read.find(recordNumber); copy != read.end()) {
      course = copy->second;
      return;
    }
    // A record that cannot be read is tried again by the next round on it.
    if (courses.read(recordNumber, course)) read.emplace(recordNumber, course);
  };
  const auto count = [&] {
    if (!counted(round, tabCaption)) return;
    ++t.TOT18ROUNDS;
    // A round whose course is gone has no pars to be measured against.
    if (const std::size_t match = index.lastCourseOf(round))
      readCourse(CQUEUE.at(match).POINTER);
    else
      clearRecord(course);
    ROUNDADD(round, course, statistics.round);
    accumulate(statistics.round, round, t);
  };
  rounds.begin();
  forEachPastPlaceholder([&] { return rounds.next(round); }, count);
  rounds.end();

  for (Decimal *figure :
       {&t.AVESTROKESOVER, &t.AVESTROKES, &t.AVEPUTTSHOLE, &t.AVEPUTTSROUND, &t.AVEGREENS,
        &t.AVEBUNKERS, &t.AVEWATER, &t.AVEOOB, &t.AVELOSTBALLS, &t.AVEFAIRWAY})
    toMean(*figure, t.TOT18ROUNDS);
  toMean(t.AVEDRIVE, t.TOTDRIVEHOLES);
  toMean(t.AVEPAR3, t.TOT3HOLES);
  toMean(t.AVEPAR4, t.TOT4HOLES);
  toMean(t.AVEPAR5, t.TOT5HOLES);
}

} // namespace rl
