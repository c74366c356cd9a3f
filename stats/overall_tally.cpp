// The overall sums kept by course name; see overall_tally.h.
#include "stats/overall_tally.h"

#include "records/program_state.h"
#include "records/table_declarations.h"
#include "stats/overall_totals.h"
#include "stats/round_statistics.h"

namespace rl {

namespace {

// The names, tees and record numbers of the list in its order: what decides
// which course record a round is measured against.
std::string courseListOf(const CourseQueue &CQUEUE) {
  std::string list;
  for (std::size_t i = 1; i <= CQUEUE.count(); ++i) {
    const CourseQueueEntry &e = CQUEUE.at(i);
    list.append(fieldText(e.COURSENAME)).append(fieldText(e.TEES));
    list.append(reinterpret_cast<const char *>(&e.POINTER), sizeof e.POINTER);
  }
  return list;
}

bool isAllTab(std::string_view tab) {
  return sameText(tab, kAllTabText);
}

// The sums of a course name are kept under the name without trailing
// blanks: names are equal exactly when those are.
std::string_view courseKey(std::string_view name) {
  return withoutTrailingBlanks(name);
}

} // namespace

namespace {

// Where each of OverallSums' hundredths sums goes among the figures.
constexpr Decimal OverallFigures::*kMeanFigures[] = {
    &OverallFigures::AVESTROKESOVER, &OverallFigures::AVESTROKES, &OverallFigures::AVEPUTTSHOLE,
    &OverallFigures::AVEPUTTSROUND,  &OverallFigures::AVEDRIVE,   &OverallFigures::AVEGREENS,
    &OverallFigures::AVEBUNKERS,     &OverallFigures::AVEWATER,   &OverallFigures::AVEOOB,
    &OverallFigures::AVELOSTBALLS,   &OverallFigures::AVEFAIRWAY, &OverallFigures::AVEPAR3,
    &OverallFigures::AVEPAR4,        &OverallFigures::AVEPAR5};

} // namespace

// Puts one round in or takes it out through sign, so both directions run the same sums and cancel
// exactly, provided the round and its figures are the same both times.
void OverallSums::apply(const RoundFigures &r, const RoundRecord &round, int sign) {
  OverallFigures &t = sums_;
  t.TOT18ROUNDS += sign;
  t.TOTDRIVEHOLES += sign * r.DRIVEHOLES;
  t.TOT3HOLES += sign * r.X;
  t.TOT4HOLES += sign * r.Y;
  t.TOT5HOLES += sign * r.Z;
  // A number of strokes that no round has any more is erased, so the ends of the map are the best
  // and worst of the rounds left. With rounds of 85 and 92, taking out the 92 leaves 85 as both.
  if ((strokes_[r.RSTROKES] += sign) == 0) strokes_.erase(r.RSTROKES);
  const auto whole = [](std::int64_t n) { return 100 * n; };
  std::int64_t parts[kMeans];
  // 85 strokes on a rating of 71.30 add 8500 - 7130 = 1370 hundredths.
  parts[StrokesOver] = whole(r.RSTROKES) - round.COURSERATING.value().scaled(2);
  parts[Strokes] = whole(r.RSTROKES);
  parts[PuttsPerHole] = twoPlaceHundredths(r.RPUTTS, round.HOLES);
  parts[PuttsPerRound] = whole(r.RPUTTS);
  // The drive is a mean over the round's drive holes, so it is multiplied back to a total before
  // it is added. Drives of 230 over 14 holes and 200 over 10 give 522000 hundredths, and figures
  // divides by the 24 holes for 217.50. The par figures below work alike with their own hole
  // counts.
  parts[Drive] = whole(r.RDRIVE * r.DRIVEHOLES);
  parts[Greens] = whole(r.RGREENS);
  parts[Bunkers] = whole(r.RBUNKERS);
  parts[Water] = whole(r.RWATER);
  parts[OutOfBounds] = whole(r.ROOB);
  parts[LostBalls] = whole(r.RLB);
  parts[Fairways] = whole(r.RFAIR);
  parts[Par3] = r.RPAR3.scaled(2) * r.X;
  parts[Par4] = r.RPAR4.scaled(2) * r.Y;
  parts[Par5] = r.RPAR5.scaled(2) * r.Z;
  for (int mean = 0; mean < kMeans; ++mean)
    hundredths_[mean] += sign * parts[mean];
  t.TOTMONEY += sign * round.MONEY;
  t.TOTEAGLES += sign * r.REAGLES;
  t.TOTBIRDIES += sign * r.RBIRDIES;
  t.TOTPARS += sign * r.RPARS;
  t.TOTBOGIES += sign * r.RBOGIES;
  t.TOTLOST += sign * r.RLB;
}

void OverallSums::add(const OverallSums &other) {
  OverallFigures &t = sums_;
  const OverallFigures &o = other.sums_;
  // Best, worst and the means are not merged here, since figures derives them from the merged
  // strokes and sums.
  for (const auto &[strokes, rounds] : other.strokes_)
    strokes_[strokes] += rounds;
  for (auto [into, from] : {std::pair{&t.TOT18ROUNDS, &o.TOT18ROUNDS},
                            {&t.TOTDRIVEHOLES, &o.TOTDRIVEHOLES},
                            {&t.TOT3HOLES, &o.TOT3HOLES},
                            {&t.TOT4HOLES, &o.TOT4HOLES},
                            {&t.TOT5HOLES, &o.TOT5HOLES},
                            {&t.TOTMONEY, &o.TOTMONEY},
                            {&t.TOTEAGLES, &o.TOTEAGLES},
                            {&t.TOTBIRDIES, &o.TOTBIRDIES},
                            {&t.TOTPARS, &o.TOTPARS},
                            {&t.TOTBOGIES, &o.TOTBOGIES},
                            {&t.TOTLOST, &o.TOTLOST}})
    *into += *from;
  for (int mean = 0; mean < kMeans; ++mean)
    hundredths_[mean] += other.hundredths_[mean];
}

namespace {

// Sum over count, stored with two decimals; a zero count gives 0.
void toMean(Decimal &figure, std::int32_t count) {
  figure = twoPlaces(figure / Decimal(count));
}

} // namespace

OverallFigures OverallSums::figures() const {
  // The check compares only the lengths. The order of kMeanFigures has to follow the enum Mean by
  // hand, or a sum would land in another figure.
  static_assert(std::size(kMeanFigures) == kMeans);
  OverallFigures t = sums_;
  for (int mean = 0; mean < kMeans; ++mean)
    t.*kMeanFigures[mean] = Decimal::fromScaled(hundredths_[mean], 2);
  if (!strokes_.empty()) {
    t.TOTBEST = std::min<std::int16_t>(t.TOTBEST, strokes_.begin()->first);
    t.TOTWORST = std::max<std::int16_t>(t.TOTWORST, strokes_.rbegin()->first);
  }
  // The fields still hold sums here. These are divided by the number of rounds, the drive and the
  // par figures below by their own numbers of holes.
  for (Decimal *figure :
       {&t.AVESTROKESOVER, &t.AVESTROKES, &t.AVEPUTTSHOLE, &t.AVEPUTTSROUND, &t.AVEGREENS,
        &t.AVEBUNKERS, &t.AVEWATER, &t.AVEOOB, &t.AVELOSTBALLS, &t.AVEFAIRWAY})
    toMean(*figure, t.TOT18ROUNDS);
  toMean(t.AVEDRIVE, t.TOTDRIVEHOLES);
  toMean(t.AVEPAR3, t.TOT3HOLES);
  toMean(t.AVEPAR4, t.TOT4HOLES);
  toMean(t.AVEPAR5, t.TOT5HOLES);
  return t;
}

void OverallTally::restart(std::string_view tab, const CourseQueue &CQUEUE) {
  usable_ = true;
  tab_ = tab;
  courseList_ = courseListOf(CQUEUE);
  index_.emplace(CQUEUE);
  pointers_.clear();
  for (std::size_t i = 1; i <= CQUEUE.count(); ++i)
    pointers_.push_back(CQUEUE.at(i).POINTER);
  byCourse_.clear();
  courses_.clear();
  // It may point into courses_, whose records were just dropped.
  lastPars_ = nullptr;
  clearRecord(unlisted_);
}

const CourseRecord &OverallTally::coursePars(const RoundRecord &round, CourseReader &courses,
                                             CourseRecord &course) {
  // A round whose course is gone has no pars to be measured against.
  const std::size_t match = index_->lastCourseOf(round);
  if (match == 0) return unlisted_;
  // lastCourseOf counts entries from 1 and gives 0 for none, while pointers_ starts at 0.
  const std::int32_t recordNumber = pointers_[match - 1];
  if (const auto copy = courses_.find(recordNumber); copy != courses_.end()) return copy->second;
  // A record that cannot be read is tried again by the next round on it;
  // the figures are then measured against what the read left, which no
  // later change of one round could reproduce.
  if (!courses.read(recordNumber, course)) {
    usable_ = false;
    return course;
  }
  // The reference stays valid as more courses are added, since an unordered_map does not move its
  // elements; lastPars_ depends on that.
  return courses_.emplace(recordNumber, course).first->second;
}

void OverallTally::apply(const RoundRecord &round, CourseReader &courses, CourseRecord &course,
                         RoundFigures &figures, bool in) {
  const std::string_view name = fieldText(round.COURSE);
  // The same tests apply to counting and uncounting, so an earlier version of a round that they
  // kept out is not taken out either.
  if (!isAllTab(tab_) && !sameText(tab_, name)) return;
  if (round.HOLES != 18 || round.DELETED != 0) return;
  const CourseRecord &pars = coursePars(round, courses, course);
  lastPars_ = &pars;
  ROUNDADD(round, pars, figures);
  const std::string_view key = courseKey(name);
  auto sums = byCourse_.find(key);
  if (sums == byCourse_.end()) sums = byCourse_.emplace(std::string(key), OverallSums{}).first;
  if (in)
    sums->second.add(figures, round);
  else
    sums->second.remove(figures, round);
}

void OverallTally::finish(CourseRecord &course) const {
  // After a failed read lastPars_ can be the caller's own buffer, which then needs no copy.
  if (lastPars_ != nullptr && lastPars_ != &course) course = *lastPars_;
}

bool OverallTally::covers(std::string_view tab, const CourseQueue &CQUEUE) const {
  // A tally of all courses covers any tab because its sums are kept by course; one made for a
  // single course covers only its own tab.
  return usable_ && (isAllTab(tab_) || sameText(tab_, tab)) && courseListOf(CQUEUE) == courseList_;
}

OverallFigures OverallTally::figures(std::string_view tab) const {
  if (!isAllTab(tab)) {
    const auto sums = byCourse_.find(courseKey(tab));
    return sums == byCourse_.end() ? OverallFigures{} : sums->second.figures();
  }
  // The sums are merged before any mean is made, so each course weighs by its rounds. One round of
  // 80 and three totalling 270 give 350 / 4 = 87.50, where averaging the two courses' means would
  // give 85.
  OverallSums all;
  for (const auto &[name, sums] : byCourse_)
    all.add(sums);
  return all.figures();
}

} // namespace rl
