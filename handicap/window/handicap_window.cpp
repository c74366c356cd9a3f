// The Handicap Index window; see handicap_window.h.
#include "handicap/window/handicap_window.h"

#include "handicap/window/chart_file.h"
#include "handicap/window/handicap_chart.h"
#include "handicap/window/handicap_texts.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/list_format.h"
#include "platform/ui/window.h"
#include "recordfile/error_text.h"

#include <optional>

namespace rl::handicapwin {

using handicap::HandicapFigures;
using ui::kBold;

namespace {

constexpr const char *kCaption = "Handicap Index";

// Counts, date, course, tee, adjusted gross score, differential, rated.
constexpr const char *kListFormat = "30C~Counts~C@s3@"
                                    "40L(2)~Date~@s8@"
                                    "92L(2)~Course~@s55@"
                                    "40L(2)~Tee~@s20@"
                                    "34R(4)~Adj. Gross~R@s3@"
                                    "50R(4)~Differential~R@s14@"
                                    "36L(4)~Rated~@s7@";

std::string cannotRead(const std::string &file, int error) {
  return "The Handicap Index cannot be worked out: " + file + " cannot be read (" +
         errorText(error) + ", " + std::to_string(error) + ").";
}

// The figures of the files, or nothing after telling the player which file
// could not be read.
std::optional<HandicapFigures> readFigures(const std::string &playerFile,
                                           const std::string &courseFile) {
  std::vector<RoundRecord> rounds;
  handicap::CoursesByNumber courses;
  handicap::RatingsByNumber ratings;
  std::string problem;
  if (int e = handicap::readPlayerRounds(playerFile, rounds))
    problem = cannotRead(playerFile, e);
  else if ((e = handicap::readCourses(courseFile, courses)) ||
           (e = handicap::readRatings(courseFile, ratings)))
    problem = cannotRead(courseFile, e);
  if (!problem.empty()) {
    ui::message(problem, kCaption, ui::MessageIcon::Exclamation);
    return std::nullopt;
  }
  return handicap::handicapFigures(rounds, courses, ratings);
}

void savePlotAs(const HandicapFigures &figures) {
  const auto chosen = ui::saveFileDialog(
      {"Save Plot As", "PNG Picture|*.png|PDF Document|*.pdf", "Handicap Index.png", false, true});
  if (!chosen) return;
  const std::string path = plotFileName(*chosen);
  if (const std::string problem = savePlot(figures, path); !problem.empty())
    ui::message("The plot was not saved: " + problem, kCaption, ui::MessageIcon::Exclamation);
}

} // namespace

ui::Layout handicapWindowLayout() {
  ui::Layout l(kCaption, {612, 312});
  l.font({"MS Sans Serif", 8, ui::kPlain}).icon("ghole.ico").systemMenu();
  l.text("", {8, 6, 400, 16}, INDEXHEADING).fontSize(14).style(kBold).textColour(ui::kNavy);
  l.text("", {8, 24, 596, 10}, INDEXNOTE);
  l.text("", {8, 35, 596, 10}, LEFTOUT);
  l.text("Most recent Score Differentials, newest first", {8, 50, 330, 10}, LISTTITLE).style(kBold);
  l.list({8, 61, 334, 226}, DIFFERENTIALLIST).listFormat(kListFormat); // 20 rows
  l.custom({348, 50, 256, 237}, PLOT);
  l.text(kHoverHint, {8, 295, 420, 10}, ROUNDSHOWN);
  l.button("&Save as PNG/PDF...", {438, 292, 80, 14}, SAVEPLOT);
  l.button("&Close", {524, 292, 80, 14}, CLOSE).defaultButton();
  return l;
}

void showHandicapIndex(const std::string &playerFile, const std::string &courseFile) {
  const std::optional<HandicapFigures> figures = readFigures(playerFile, courseFile);
  if (!figures) return;
  const RecentRows recent = recentRows(*figures);
  const ui::TextListSource rows(recent.cells);

  ui::Window window(handicapWindowLayout());
  window.setText(INDEXHEADING, indexHeading(*figures));
  window.setText(INDEXNOTE, indexNote(*figures));
  window.setText(LEFTOUT, figures->leftOutText());
  window.setListSource(DIFFERENTIALLIST, &rows);
  auto *chart = new HandicapChart(*figures);
  chart->onHover = [&window](const std::string &round) {
    window.setText(ROUNDSHOWN, round.empty() ? kHoverHint : round);
  };
  window.setContent(PLOT, chart);
  if (figures->history.rounds.empty()) window.disable(SAVEPLOT);

  while (auto e = window.nextEvent()) {
    if (e->kind == ui::EventKind::NewSelection && e->control == DIFFERENTIALLIST)
      window.setText(ROUNDSHOWN,
                     roundText(*figures, recent.scored[window.selectedRow(DIFFERENTIALLIST) - 1]));
    if (e->kind != ui::EventKind::Accepted) continue;
    if (e->control == CLOSE) window.close();
    if (e->control == SAVEPLOT) savePlotAs(*figures);
  }
}

} // namespace rl::handicapwin
