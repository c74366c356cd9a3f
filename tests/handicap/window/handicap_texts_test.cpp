// The window's words on what the index is made of, for each count of scores
// the rules treat apart, the caps and a plus index.
#include "handicap/window/handicap_texts.h"

#include <gtest/gtest.h>

namespace {

using namespace rl::handicap;
using namespace rl::handicapwin;

// `scores` rounds, the first `counting` of the most recent 20 counting.
HandicapFigures scored(std::size_t scores, int counting, std::optional<int> index) {
  HandicapFigures f;
  for (std::size_t k = 0; k < scores; ++k) {
    ScoredRound s;
    s.source = k;
    s.counts = k + 1 > scores - std::size_t(counting);
    f.history.rounds.push_back(s);
    f.rounds.push_back({});
  }
  f.history.indexTenths = index;
  return f;
}

TEST(HandicapTexts, TheNoteSaysWhatTheIndexIsMadeOfOrHowManyScoresItStillNeeds) {
  const struct {
    std::size_t scores;
    int counting;
    std::optional<int> index;
    bool softCap, hardCap;
    const char *heading, *note;
  } cases[] = {
      {0,
       0,
       {},
       false,
       false,
       "No Handicap Index yet",
       "An index needs 3 scores of 18 holes: none is recorded yet."},
      {1,
       0,
       {},
       false,
       false,
       "No Handicap Index yet",
       "An index needs 3 scores of 18 holes: 1 is recorded, 2 more are needed."},
      {3, 1, 98, false, false, "Handicap Index: 9.8",
       "Your lowest of 3 Score Differentials (marked), less 2.0."},
      {4, 1, 0, false, false, "Handicap Index: 0.0",
       "Your lowest of 4 Score Differentials (marked), less 1.0."},
      {6, 2, -15, false, false, "Handicap Index: +1.5",
       "The average of your lowest 2 of 6 Score Differentials (marked), less 1.0."},
      {20, 8, 130, true, false, "Handicap Index: 13.0",
       "The average of your lowest 8 of the 20 most recent Score Differentials (marked); the "
       "soft cap slows its rise."},
      {25, 8, 540, true, true, "Handicap Index: 54.0",
       "The average of your lowest 8 of the 20 most recent Score Differentials (marked); the "
       "hard cap holds its rise."},
  };
  for (const auto &c : cases) {
    HandicapFigures f = scored(c.scores, c.counting, c.index);
    if (!f.history.rounds.empty()) {
      f.history.rounds.back().softCapped = c.softCap;
      f.history.rounds.back().hardCapped = c.hardCap;
    }
    EXPECT_EQ(indexHeading(f), c.heading) << c.scores;
    EXPECT_EQ(indexNote(f), c.note) << c.scores;
    EXPECT_EQ(recentRows(f).cells.size(), std::min<std::size_t>(c.scores, 20)) << c.scores;
  }
}

} // namespace
