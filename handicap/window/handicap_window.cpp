// The Handicap Index window; see handicap_window.h.
#include "handicap/window/handicap_window.h"

#include "handicap/tee_figures.h"
#include "handicap/window/handicap_chart.h"
#include "handicap/window/handicap_texts.h"
#include "handicap/window/record_files.h"
#include "platform/chart/chart_file.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/list_format.h"
#include "platform/ui/window.h"
#include "recordfile/error_text.h"

#include <algorithm>
#include <optional>

namespace rl::handicapwin {

using handicap::HandicapFigures;
using ui::kBold;

namespace {

// Reads the player and course files, works out the handicap figures once, and shows them in a
// window until it is closed. The figures stay fixed while the window is open; what changes is the
// chosen tee and the selected or hovered round, and two lambdas in showHandicapIndex turn those
// into new texts. Wording comes from the text functions, so the code here mainly binds controls,
// routes events and reports problems. The save and print commands work from the same figures, and
// an empty problem string means success throughout.
constexpr const char *kCaption = "Handicap Index";

// Counts, date, course, tee, adjusted gross score, differential, rated.
constexpr const char *kListFormat = "30C~Counts~C@s3@"
                                    "40L(2)~Date~@s8@"
                                    "92L(2)~Course~@s55@"
                                    "40L(2)~Tee~@s20@"
                                    "34R(4)~Adj. Gross~R@s3@"
                                    "50R(4)~Differential~R@s16@"
                                    "36L(4)~Rated~@s7@";

// The row's label, then holes 1 to 18.
std::string holeListFormat() {
  // One label column and 18 hole columns, so a row from holeRows, a label and 18 holes, fills it
  // exactly. The widths add up to 64 + 18 x 14 = 316, against the hole list's width of 334.
  std::string format = "64L(2)~Hole~@s16@";
  for (int h = 1; h <= handicap::kHoles; ++h)
    format += "14C~" + std::to_string(h) + "~C@s5@";
  return format;
}

std::string cannotRead(const std::string &file, int error) {
  return "The Handicap Index cannot be worked out: " + file + " cannot be read (" +
         errorText(error) + ", " + std::to_string(error) + ").";
}

// The order of the tees matters: teeNames keeps it, and the window finds the chosen tee by the
// position of its name.
struct Files {
  HandicapFigures figures;
  std::vector<handicap::TeeOfCourse> tees;
};

// The figures and tees of the files, or nothing after telling the player
// which file could not be read.
std::optional<Files> readFiles(const std::string &playerFile, const std::string &courseFile) {
  std::vector<RoundRecord> rounds;
  handicap::CoursesByNumber courses;
  handicap::TeeRatings ratings;
  std::string problem;
  // Each reader returns 0 on success, and the chain stops at the first failure, so at most one
  // file is reported. The courses and the ratings both come from the course file, hence the shared
  // message.
  if (int e = handicap::readPlayerRounds(playerFile, rounds))
    problem = cannotRead(playerFile, e);
  else if ((e = handicap::readCourses(courseFile, courses)) ||
           (e = handicap::readRatings(courseFile, ratings)))
    problem = cannotRead(courseFile, e);
  if (!problem.empty()) {
    ui::message(problem, kCaption, ui::MessageIcon::Exclamation);
    return std::nullopt;
  }
  // Reached only when all three reads succeeded, so figures are not worked out from partly read
  // data.
  return Files{handicap::handicapFigures(rounds, courses, ratings),
               handicap::teesOf(courses, ratings)};
}

// Builds a new chart from the figures instead of using the one in the window, so hovering and the
// window's zoom have no part in the saved plot.
void savePlotAs(const HandicapFigures &figures, const std::string &playerFile) {
  const auto chosen = ui::saveFileDialog(
      {"Save Plot As", "PNG Picture|*.png|PDF Document|*.pdf", "Handicap Index.png", false, true});
  // No name means the dialog was cancelled, which ends the command without a message.
  if (!chosen) return;
  const std::string path = chart::plotFileName(*chosen);
  if (const std::string problem = chart::saveChart(makeHandicapChart(figures), kCaption,
                                                   recordHeading(figures, playerFile), path);
      !problem.empty())
    ui::message("The plot was not saved: " + problem, kCaption, ui::MessageIcon::Exclamation);
}

void saveRecordAs(const HandicapFigures &figures, const std::string &playerFile) {
  const auto chosen =
      ui::saveFileDialog({"Save Scoring Record As", "CSV Table|*.csv|PDF Document|*.pdf",
                          "Scoring Record.csv", false, true});
  if (!chosen) return;
  if (const std::string problem = saveRecord(figures, playerFile, recordFileName(*chosen));
      !problem.empty())
    ui::message("The scoring record was not saved: " + problem, kCaption,
                ui::MessageIcon::Exclamation);
}

// One name per tee in the same order, with nothing skipped or sorted, because positions in this
// list are used as positions in the tees. A tee without ratings stays in the list with ", unrated"
// after its name.
std::vector<std::string> teeNames(const std::vector<handicap::TeeOfCourse> &tees) {
  std::vector<std::string> names;
  for (const handicap::TeeOfCourse &t : tees)
    names.push_back(handicap::teeName(t.course, t.tee) + (t.rated ? "" : ", unrated"));
  return names;
}

} // namespace

// The combo is bound to `tee` by reference, so the caller's string must outlive the window made
// from this layout. Controls given an empty text here are filled in by showHandicapIndex.
ui::Layout handicapWindowLayout(const std::vector<std::string> &tees, std::string &tee) {
  ui::Layout l(kCaption, {612, 432});
  l.font({"MS Sans Serif", 8, ui::kPlain}).icon("ghole.ico").systemMenu();
  l.text("", {8, 6, 400, 16}, INDEXHEADING).fontSize(14).style(kBold).textColour(ui::kNavy);
  l.text("", {8, 24, 596, 10}, INDEXNOTE);
  l.text("", {8, 35, 596, 10}, LEFTOUT);
  l.text(kHowItDiffers, {8, 46, 596, 10}, HOWITDIFFERS);
  l.text(kListLegend, {8, 57, 596, 10}, LEGEND);
  l.text("Most recent Score Differentials, newest first", {8, 70, 330, 10}, LISTTITLE).style(kBold);
  l.list({8, 81, 334, 226}, DIFFERENTIALLIST).listFormat(kListFormat); // 20 rows
  l.custom({348, 70, 256, 237}, PLOT);
  l.text(kHoverHint, {8, 311, 596, 10}, ROUNDSHOWN);
  l.text("The chosen round, hole by hole (* capped at its maximum; - not played: net par)",
         {8, 324, 334, 10}, HOLESTITLE)
      .style(kBold);
  l.list({8, 335, 334, 78}, HOLELIST).listFormat(holeListFormat());
  l.text("Tee:", {348, 326, 20, 10}, ui::kUnnumbered).style(kBold);
  l.combo(ui::bind(tee), "s80", {370, 324, 234, 12}, TEECHOICE)
      .dropDownValues(tees, 12)
      .tooltip("The tee to work out the Course Handicap and the score to beat for");
  // Five single lines, 11 units apart, which showTee fills together.
  l.text("", {348, 340, 256, 10}, TEEHANDICAP);
  l.text("", {348, 351, 256, 10}, TEESTROKES);
  l.text("", {348, 362, 256, 10}, DROPSOUT);
  l.text("", {348, 373, 256, 10}, SCORETOBEAT);
  l.text("", {348, 384, 256, 10}, TEENINES);
  l.button("Save &Record...", {8, 416, 80, 14}, SAVERECORD)
      .tooltip("Save the scoring record as a CSV table or a PDF document");
  l.button("&Print Record...", {94, 416, 80, 14}, PRINTRECORD);
  l.button("&Save as PNG/PDF...", {438, 416, 80, 14}, SAVEPLOT)
      .tooltip("Save the plot as a PNG picture or a PDF document");
  l.button("&Close", {524, 416, 80, 14}, CLOSE).defaultButton();
  return l;
}

void showHandicapIndex(const std::string &playerFile, const std::string &courseFile) {
  const std::optional<Files> files = readFiles(playerFile, courseFile);
  if (!files) return;
  const HandicapFigures &figures = files->figures;
  const RecentRows recent = recentRows(figures);
  // The window is given pointers to these two list sources. They are declared before it and so
  // destroyed after it; moving them below the window would break that.
  const ui::TextListSource rows(recent.cells);
  ui::TextListSource holes;
  const std::vector<std::string> names = teeNames(files->tees);
  // The first tee is chosen at the start, so its figures show at once; with no tees the string
  // stays empty.
  std::string tee = names.empty() ? std::string() : names.front();
  // Worked out once here, as it depends on the figures alone and serves every tee chosen later.
  const std::vector<handicap::PlayedRound> played = handicap::playedRounds(figures);

  ui::Window window(handicapWindowLayout(names, tee));
  window.setText(INDEXHEADING, indexHeading(figures));
  window.setText(INDEXNOTE, indexNote(figures));
  window.setText(LEFTOUT, figures.leftOutText());
  window.setListSource(DIFFERENTIALLIST, &rows);
  window.setListSource(HOLELIST, &holes);
  auto *chart = new HandicapChart(figures);
  // An empty text means no round is pointed at, and the hint comes back, also over the text a list
  // selection put there.
  chart->onHover = [&window](const std::string &round) {
    window.setText(ROUNDSHOWN, round.empty() ? kHoverHint : round);
  };
  window.setContent(PLOT, chart);
  // Without a scored round there is nothing to plot, save or print.
  if (figures.history.rounds.empty())
    for (const int control : {SAVEPLOT, SAVERECORD, PRINTRECORD})
      window.disable(control);
  if (names.empty()) window.disable(TEECHOICE);

  // The chosen tee's figures, or why there are none.
  const auto showTee = [&] {
    const auto at = std::find(names.begin(), names.end(), tee);
    // All start empty, so a branch that sets only the first line also clears what an earlier tee
    // left in the others.
    std::string handicapText, strokes, dropsOut, beat, nines;
    if (at == names.end()) {
      handicapText = names.empty() ? "No tee in the course file." : "Choose a tee from the list.";
    } else if (!figures.history.indexTenths) {
      handicapText = "A Course Handicap needs a Handicap Index.";
    } else {
      // The name's position is the tee's position: the third name stands for tees[2]. The branches
      // above ensure that the name was found and that the index exists before it is dereferenced.
      const handicap::TeeOfCourse &chosen = files->tees[std::size_t(at - names.begin())];
      const handicap::PlayedRound &holesOfTee = chosen.holes;
      const handicap::TeeFigures teeFigures =
          handicap::teeFigures(*figures.history.indexTenths, holesOfTee);
      const handicap::ScoreToBeat toBeat =
          handicap::scoreToBeat(played, figures.history, holesOfTee);
      handicapText = teeHandicapText(teeFigures);
      strokes = teeStrokesText(teeFigures);
      dropsOut = dropsOutText(figures, toBeat);
      beat = scoreToBeatText(figures, toBeat);
      nines = ninesHandicapText(*figures.history.indexTenths, chosen);
    }
    window.setText(TEEHANDICAP, handicapText);
    window.setText(TEESTROKES, strokes);
    window.setText(DROPSOUT, dropsOut);
    window.setText(SCORETOBEAT, beat);
    window.setText(TEENINES, nines);
  };
  showTee();
  // The selected row's round, hole by hole.
  const auto showHoles = [&] {
    // Rows count from 1 and 0 means none is selected, so row 3 shows scored[2]. With no selection
    // the hole rows stay as they were, empty at first.
    if (const std::size_t row = window.selectedRow(DIFFERENTIALLIST))
      holes.rows() = holeRows(figures, recent.scored[row - 1]);
    // The rows were changed behind the list's back through its source, so the list has to be
    // redrawn.
    window.display(HOLELIST);
  };
  showHoles();

  window.open(); // at the zoom that fits it on the screen
  // Set after opening, because the window's zoom is settled by then.
  chart->setZoom(window.zoom());
  // Closing only asks the window to close; the loop itself ends when nextEvent returns nothing.
  while (auto e = window.nextEvent()) {
    if (e->kind == ui::EventKind::NewSelection && e->control == DIFFERENTIALLIST) {
      window.setText(ROUNDSHOWN,
                     roundText(figures, recent.scored[window.selectedRow(DIFFERENTIALLIST) - 1]));
      showHoles();
    }
    // Everything below answers an accepted control, so other events, including the selection
    // handled above, stop here.
    if (e->kind != ui::EventKind::Accepted) continue;
    // showTee reads the bound `tee`, so it relies on the combo having stored the new choice by
    // now.
    if (e->control == TEECHOICE) showTee();
    if (e->control == CLOSE) window.close();
    if (e->control == SAVEPLOT) savePlotAs(figures, playerFile);
    if (e->control == SAVERECORD) saveRecordAs(figures, playerFile);
    if (e->control == PRINTRECORD)
      if (const std::string problem = printRecord(figures, playerFile); !problem.empty())
        ui::message("The scoring record was not printed: " + problem, kCaption,
                    ui::MessageIcon::Exclamation);
  }
}

} // namespace rl::handicapwin
