#pragma once
// What the Statistics window says, worked out from the figures: the rows of
// the figures beside all rounds, the rows of the holes, the tees offered and
// the note on what was chosen. No widgets, so the window, its printed page
// and the tests share one wording.
#include "stats/golfer_figures.h"

#include <string>
#include <vector>

namespace rl::statisticswin {

// A day as the window shows it: "03/15/24".
std::string dateText(std::int32_t day);

// How a figure without a value shows.
inline constexpr const char *kNoValue = "–";

// What the Rounds box offers, in its order.
enum class Choice { All = 1, Course, CourseAndTee, Dates, Last5, Last10, Last20 };
const std::vector<std::string> &choiceTexts();
// The choice a text of choiceTexts() stands for; All for any other text.
Choice choiceOf(const std::string &text);

// A course and tee the rounds were played on, as the Course box offers it
// ("Pine Valley (Blue)"), in the order of the course names, then the tees.
struct TeeChoice {
  std::string course, tee, text; // UTF-8
};
std::vector<TeeChoice> teesPlayed(const std::vector<RoundOnCourse> &rounds);

// The selection the boxes make: the choice, the course and tee chosen (for
// the course choices) and the dates (day numbers, 0 for none).
RoundSelection selectionOf(Choice choice, const TeeChoice *tee, std::int32_t fromDay,
                           std::int32_t toDay);

// The selection in words, for the printed page: "All rounds", "One course:
// Pine Valley", "One course and tee: Pine Valley (Blue)", "From 03/08/24 to
// 03/15/24", "The last 5 rounds".
std::string selectionText(Choice choice, const TeeChoice *tee, std::int32_t fromDay,
                          std::int32_t toDay);

// Each figure: its caption, its value for the selection and for all rounds.
std::vector<std::vector<std::string>> figureRows(const GolferStatistics &statistics);
// Each hole of the course and tee chosen, as figuresOf(HoleFigures) orders
// them; none without one course and tee.
std::vector<std::vector<std::string>> holeRows(const GolferStatistics &statistics);
// The captions of holeRows' columns.
std::vector<std::string> holeCaptions();

// "12 rounds chosen, 10 of 18 holes." with what is left out: "1 round is
// left out: its course is not in the course file."
std::string selectionNote(const GolferStatistics &statistics);

} // namespace rl::statisticswin
