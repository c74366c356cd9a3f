// The Statistics window; see statistics_window.h.
#include "stats/golfer_window/statistics_window.h"

#include "handicap/handicap_rounds.h"
#include "platform/chart/chart_file.h"
#include "platform/clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/help.h"
#include "platform/ui/list_format.h"
#include "platform/ui/window.h"
#include "recordfile/error_text.h"
#include "stats/golfer_window/statistics_page.h"
#include "stats/golfer_window/statistics_texts.h"
#include "stats/golfer_window/trend_chart.h"

#include <algorithm>
#include <optional>

namespace rl::statisticswin {

using ui::kBold;

namespace {

constexpr const char *kCaption = "Statistics";

constexpr const char *kFigureFormat = "150L(2)~Figure~@s40@"
                                      "60R(4)~Selection~R@s12@"
                                      "60R(4)~All rounds~R@s12@";

// The columns of holeRows.
constexpr const char *kHoleFormat = "22C~Hole~C@s3@"
                                    "20C~Par~C@s3@"
                                    "32R(2)~Length~R@s6@"
                                    "30R(2)~Played~R@s7@"
                                    "34R(2)~Average~R@s8@"
                                    "32R(2)~To par~R@s8@"
                                    "36R(2)~Greens %~R@s6@"
                                    "28R(2)~Putts~R@s6@"
                                    "40C~Costs most~C@s2@";

std::string cannotRead(const std::string &file, int error) {
  return "The statistics cannot be shown: " + file + " cannot be read (" + errorText(error) + ", " +
         std::to_string(error) + ").";
}

struct Files {
  std::vector<RoundRecord> records;
  handicap::CoursesByNumber courses;
};

// The rounds and courses of the files, or nothing after telling the player
// which file could not be read.
std::optional<Files> readFiles(const std::string &playerFile, const std::string &courseFile) {
  Files files;
  std::string problem;
  // An error number of 0 means the file was read. The course file is tried only after the player
  // file succeeded, so at most one problem is reported, and an empty problem stands for success
  // below.
  if (int e = handicap::readPlayerRounds(playerFile, files.records))
    problem = cannotRead(playerFile, e);
  else if ((e = handicap::readCourses(courseFile, files.courses)))
    problem = cannotRead(courseFile, e);
  if (problem.empty()) return files;
  ui::message(problem, kCaption, ui::MessageIcon::Exclamation);
  return std::nullopt;
}

// The plots offered, in the order of kTrends.
std::vector<std::string> trendNames() {
  std::vector<std::string> names;
  // The names come from trends made of no rounds, which relies on golferTrends giving its series
  // even then. The series is a data member of the temporary result, so the loop keeps that result
  // alive; a function returning a reference into it would not.
  for (const TrendSeries &s : golferTrends({}).series)
    names.push_back(s.name);
  return names;
}

// A name's place in trendNames is its place in kTrends, so the index found in one is used in the
// other and the two orders must agree. An unknown name gives Score rather than an index past the
// end.
Trend trendOf(const std::string &name) {
  const std::vector<std::string> names = trendNames();
  const auto at = std::find(names.begin(), names.end(), name);
  return at == names.end() ? Trend::Score : kTrends[at - names.begin()];
}

// "Player file Me.RLG: The last 5 rounds, on 07/26/24".
std::string headingOf(const std::string &playerFile, const std::string &selection) {
  return "Player file " + playerFile + ": " + selection + ", on " + dateText(clockNow().date);
}

void savePlotAs(const Trends &trends, Trend trend, const std::string &heading) {
  // Proposes the figure's name as the file name, such as Score.png. A cancelled dialog gives no
  // value and ends the save without a message.
  const auto chosen = ui::saveFileDialog({"Save Plot As", "PNG Picture|*.png|PDF Document|*.pdf",
                                          trends.of(trend).name + ".png", false, true});
  if (!chosen) return;
  // The saved plot is a second chart, built from the same trends as the one in the window, so
  // saving leaves the shown one alone. An empty problem means it was saved.
  if (const std::string problem = chart::saveChart(makeTrendChart(trends, trend), kCaption, heading,
                                                   chart::plotFileName(*chosen));
      !problem.empty())
    ui::message("The plot was not saved: " + problem, kCaption, ui::MessageIcon::Exclamation);
}

} // namespace

// The boxes are bound to the fields of choices, so what the player enters is read from there, and
// choices must outlive the window made of this layout. The controls left empty here, such as the
// note, both lists and the plot, are filled by showStatistics.
ui::Layout statisticsWindowLayout(const std::vector<std::string> &tees, Choices &choices) {
  ui::Layout l(kCaption, {612, 432});
  l.font({"MS Sans Serif", 8, ui::kPlain}).icon("ghole.ico").systemMenu();
  l.text("Rounds:", {8, 8, 30, 10}, ui::kUnnumbered).style(kBold);
  l.combo(ui::bind(choices.choice), "s30", {40, 6, 100, 12}, CHOICE)
      .dropDownValues(choiceTexts(), 7)
      .tooltip("Which rounds the figures are of");
  l.text("Course:", {148, 8, 30, 10}, ui::kUnnumbered).style(kBold);
  l.combo(ui::bind(choices.tee), "s80", {180, 6, 170, 12}, TEECHOICE)
      .dropDownValues(tees, 12)
      .tooltip("The course (and tee) for the course choices");
  l.text("From:", {358, 8, 22, 10}, ui::kUnnumbered).style(kBold);
  l.entry(ui::bind(choices.fromDay), "d1", {382, 6, 46, 12}, FROMDATE)
      .tooltip("The first day of the date range; empty: from the first round");
  l.text("To:", {434, 8, 14, 10}, ui::kUnnumbered).style(kBold);
  l.entry(ui::bind(choices.toDay), "d1", {450, 6, 46, 12}, TODATE)
      .tooltip("The last day of the date range; empty: to the last round");
  l.text("", {8, 22, 596, 10}, SELECTIONNOTE);
  l.list({8, 36, 290, 374}, FIGURELIST).listFormat(kFigureFormat);
  l.text("Plot:", {304, 38, 20, 10}, ui::kUnnumbered).style(kBold);
  l.combo(ui::bind(choices.plot), "s30", {326, 36, 120, 12}, PLOTCHOICE)
      .dropDownValues(trendNames(), 6)
      .tooltip("The figure plotted over time, a point for each round chosen");
  l.custom({304, 50, 300, 196}, PLOT);
  l.text(kHoverHint, {304, 248, 300, 10}, POINTSHOWN);
  l.text("", {304, 259, 300, 10}, PLOTNOTE);
  l.text("Hole by hole", {304, 276, 300, 10}, HOLESTITLE).style(kBold);
  l.list({304, 287, 300, 123}, HOLELIST).listFormat(kHoleFormat);
  l.button("&Print...", {8, 416, 60, 14}, PRINT)
      .tooltip("Print the figures, the holes and the plot shown");
  l.button("&Help", {74, 416, 60, 14}, HELP);
  l.button("&Save Plot as PNG/PDF...", {408, 416, 110, 14}, SAVEPLOT)
      .tooltip("Save the plot shown as a PNG picture or a PDF document");
  l.button("&Close", {524, 416, 80, 14}, CLOSE).defaultButton();
  return l;
}

// Control runs in a circle: the boxes write to choices, an accepted event calls show or showPlot,
// and show works out statistics, heading and trends again from the rounds read at the start.
// Saving and printing use those results as they stand. The files are read once, so a change to
// them while the window is open does not appear.
void showStatistics(const std::string &playerFile, const std::string &courseFile) {
  const std::optional<Files> files = readFiles(playerFile, courseFile);
  if (!files) return;
  const std::vector<RoundOnCourse> rounds = roundsOnCourses(files->records, files->courses);
  const std::vector<TeeChoice> tees = teesPlayed(rounds);
  std::vector<std::string> teeTexts;
  for (const TeeChoice &t : tees)
    teeTexts.push_back(t.text);
  Choices choices{choiceTexts().front(), teeTexts.empty() ? std::string() : teeTexts.front(),
                  trendNames().front()};
  // These are declared before the window because it is given pointers to the list sources and its
  // chart reads trends by reference. Locals are destroyed in reverse order, so they outlast it.
  Trends trends;
  GolferStatistics statistics;
  std::string heading; // of the selection, for the saved plot and the printed page
  ui::TextListSource figures, holes;

  ui::Window window(statisticsWindowLayout(teeTexts, choices));
  window.setListSource(FIGURELIST, &figures);
  window.setListSource(HOLELIST, &holes);

  // The plot chosen of the rounds chosen.
  const auto showPlot = [&] {
    auto *plot = new TrendChart(trends, trendOf(choices.plot));
    plot->onHover = [&window](const std::string &point) {
      window.setText(POINTSHOWN, point.empty() ? kHoverHint : point);
    };
    plot->setZoom(window.zoom());
    window.setContent(PLOT, plot);
    // The old text may name a round of the plot just replaced.
    window.setText(POINTSHOWN, kHoverHint);
    window.enable(SAVEPLOT, !trends.of(trendOf(choices.plot)).points.empty());
  };
  // The figures of what the boxes choose.
  const auto show = [&] {
    const Choice choice = choiceOf(choices.choice);
    const bool byCourse = choice == Choice::Course || choice == Choice::CourseAndTee;
    window.enable(TEECHOICE, byCourse && !tees.empty());
    window.enable(FROMDATE, choice == Choice::Dates);
    window.enable(TODATE, choice == Choice::Dates);
    // tees and teeTexts run in parallel, so the index of the text gives the tee. Without a match,
    // as when no tees are offered, chosen is null.
    const auto tee = std::find(teeTexts.begin(), teeTexts.end(), choices.tee);
    const TeeChoice *chosen = tee == teeTexts.end() ? nullptr : &tees[tee - teeTexts.begin()];
    statistics =
        golferStatistics(rounds, selectionOf(choice, chosen, choices.fromDay, choices.toDay));
    heading = headingOf(playerFile, selectionText(choice, chosen, choices.fromDay, choices.toDay));
    figures.rows() = figureRows(statistics);
    holes.rows() = holeRows(statistics);
    window.setText(SELECTIONNOTE, selectionNote(statistics));
    window.setText(HOLESTITLE, statistics.oneTee ? "Hole by hole: " + chosen->text
                                                 : "Hole by hole: choose one course and tee");
    window.display(FIGURELIST);
    window.display(HOLELIST);
    // The trends are replaced in place while the earlier chart still refers to them with the times
    // of the earlier rounds. showPlot has to follow before a hover is handled, or an index found
    // in the old times would be used on the new points.
    trends = golferTrends(statistics.chosen);
    window.setText(PLOTNOTE, trends.leftOutText());
    showPlot();
  };
  show();

  window.open(); // at the zoom that fits it on the screen
  // show made the first plot before the window had its final zoom, so the zoom is set again. The
  // cast holds because showPlot puts a TrendChart into PLOT and show has already run.
  static_cast<TrendChart *>(window.content(PLOT))->setZoom(window.zoom());
  while (auto e = window.nextEvent()) {
    if (e->kind == ui::EventKind::Rejected) window.refuseTyped(*e);
    // Past this line only accepted input counts: a rejected entry is handed to refuseTyped and
    // leaves the figures as they were.
    if (e->kind != ui::EventKind::Accepted) continue;
    if (e->control == CHOICE || e->control == TEECHOICE || e->control == FROMDATE ||
        e->control == TODATE)
      show();
    // Another plot needs only a new chart, as trends already holds the series to choose from.
    if (e->control == PLOTCHOICE) showPlot();
    if (e->control == SAVEPLOT) savePlotAs(trends, trendOf(choices.plot), heading);
    if (e->control == PRINT)
      if (const std::string problem =
              printStatistics({heading, statistics, trends, trendOf(choices.plot)});
          !problem.empty())
        ui::message("The statistics were not printed: " + problem, kCaption,
                    ui::MessageIcon::Exclamation);
    if (e->control == HELP) ui::showHelpTopic(kStatisticsHelp);
    if (e->control == CLOSE) window.close();
  }
}

} // namespace rl::statisticswin
