// What the Statistics window says; see statistics_texts.h.
#include "stats/golfer_window/statistics_texts.h"

#include "handicap/handicap_rounds.h"
#include "platform/charset.h"
#include "platform/picture.h"
#include "platform/text.h"

#include <algorithm>
#include <set>

namespace rl::statisticswin {

namespace {

std::string shown(const std::string &value) {
  return value.empty() ? kNoValue : value;
}

std::string rounds(int n) {
  return std::to_string(n) + (n == 1 ? " round" : " rounds");
}

} // namespace

std::string dateText(std::int32_t day) {
  static const Picture date("d01");
  return date.format(Decimal(day));
}

const std::vector<std::string> &choiceTexts() {
  // The order is that of Choice, whose values start at 1: choiceOf adds one to the position and
  // selectionText takes one off. A new text needs its enum value at the same place.
  static const std::vector<std::string> texts = {
      "All rounds",        "One course",         "One course and tee", "A date range",
      "The last 5 rounds", "The last 10 rounds", "The last 20 rounds"};
  return texts;
}

Choice choiceOf(const std::string &text) {
  const auto &texts = choiceTexts();
  const auto at = std::find(texts.begin(), texts.end(), text);
  // "A date range" stands at position 3 and becomes the choice of value 4. A text not in the list
  // falls back to all rounds.
  return at == texts.end() ? Choice::All : static_cast<Choice>(at - texts.begin() + 1);
}

std::vector<TeeChoice> teesPlayed(const std::vector<RoundOnCourse> &rounds) {
  // The set drops repeated pairs and sorts by course, then tee, which gives the order of the
  // returned list. Rounds whose course is missing offer no choice.
  std::set<std::pair<std::string, std::string>> pairs;
  for (const RoundOnCourse &r : rounds)
    if (r.course)
      pairs.emplace(std::string(withoutTrailingBlanks(fieldUtf8(r.round->COURSE))),
                    std::string(withoutTrailingBlanks(fieldUtf8(r.round->TEES))));
  std::vector<TeeChoice> tees;
  for (const auto &[course, tee] : pairs)
    tees.push_back({course, tee, handicap::teeName(course, tee)});
  return tees;
}

RoundSelection selectionOf(Choice choice, const TeeChoice *tee, std::int32_t fromDay,
                           std::int32_t toDay) {
  RoundSelection s;
  switch (choice) {
  case Choice::All:
    break;
  case Choice::CourseAndTee:
    // Sets the tee, then falls through for the course, so both are filled. The tee is set even
    // when its name is empty, which selects rounds without a tee name. With no TeeChoice neither
    // is set and the selection takes every round.
    if (tee) s.tee = tee->tee;
    [[fallthrough]];
  case Choice::Course:
    if (tee) s.course = tee->course;
    break;
  case Choice::Dates:
    // A day of 0 or less means the bound is open, so it stays unset instead of becoming a limit.
    if (fromDay > 0) s.fromDay = fromDay;
    if (toDay > 0) s.toDay = toDay;
    break;
  case Choice::Last5:
    s.last = 5;
    break;
  case Choice::Last10:
    s.last = 10;
    break;
  case Choice::Last20:
    s.last = 20;
    break;
  }
  return s;
}

std::string selectionText(Choice choice, const TeeChoice *tee, std::int32_t fromDay,
                          std::int32_t toDay) {
  const std::string &text = choiceTexts()[static_cast<std::size_t>(choice) - 1];
  switch (choice) {
  case Choice::Course:
    return tee ? text + ": " + tee->course : text;
  case Choice::CourseAndTee:
    return tee ? text + ": " + tee->text : text;
  case Choice::Dates:
    if (fromDay <= 0 && toDay <= 0) return "All dated rounds";
    // With only a first day the text reads "From", the date and "on"; with only a last day, "Up
    // to" and the date.
    return (fromDay > 0 ? "From " + dateText(fromDay) + " " : std::string("Up ")) +
           (toDay > 0 ? "to " + dateText(toDay) : std::string("on"));
  default:
    return text;
  }
}

std::vector<std::vector<std::string>> figureRows(const GolferStatistics &statistics) {
  const std::vector<Figure> mine = figuresOf(statistics.selected), all = figuresOf(statistics.all);
  std::vector<std::vector<std::string>> rows;
  // Both lists come from the same figuresOf, so position i is the same figure in each and one
  // caption serves for both.
  for (std::size_t i = 0; i < mine.size(); ++i)
    rows.push_back({mine[i].caption, shown(mine[i].value), shown(all[i].value)});
  return rows;
}

std::vector<std::vector<std::string>> holeRows(const GolferStatistics &statistics) {
  std::vector<std::vector<std::string>> rows;
  for (const HoleFigures &hole : statistics.holes) {
    std::vector<std::string> row;
    for (const Figure &f : figuresOf(hole))
      row.push_back(f.name == "cost_rank" ? f.value : shown(f.value));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> holeCaptions() {
  std::vector<std::string> captions;
  // The captions do not depend on the numbers, so an empty HoleFigures will do; its averages over
  // 0 rounds come back as empty text. Taking them from figuresOf keeps heads and rows in the same
  // column order.
  for (const Figure &f : figuresOf(HoleFigures{}))
    captions.push_back(f.caption);
  return captions;
}

std::string selectionNote(const GolferStatistics &statistics) {
  const FigureSums &s = statistics.selected;
  // s.rounds leaves out the rounds without a course. If 10 match and 2 lack theirs, the note says
  // 8 rounds chosen and then names the 2 left out.
  std::string note = rounds(s.rounds) + " chosen, " + std::to_string(s.rounds18) + " of 18 holes.";
  if (s.courseMissing > 0)
    note += " " + rounds(s.courseMissing) + (s.courseMissing == 1 ? " is" : " are") +
            " left out: " + (s.courseMissing == 1 ? "its" : "their") +
            " course is not in the course file.";
  return note;
}

} // namespace rl::statisticswin
