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
  // Rounds are added oldest first, so the back of the list is the newest one. The index is set by
  // hand below and isn't worked out from these rounds.
  for (std::size_t k = 0; k < scores; ++k) {
    ScoredRound s;
    // The blank entry pushed to f.rounds in the same pass has position k, so source stays a valid
    // position there and both lists keep the same length.
    s.source = k;
    // Marks the last `counting` rounds added: with 6 scores and 2 counting, k + 1 > 4 holds for k
    // = 4 and 5. With 0 counting it holds for none. `counting` must not exceed `scores`, or the
    // unsigned subtraction wraps round and no round is marked.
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
    // In tenths, as are uncapped and low: 98 reads as 9.8, and a negative value is a plus index,
    // so -15 reads as +1.5. Empty means there is no index yet, which differs from 0, shown as 0.0.
    std::optional<int> index;
    bool softCap, hardCap;
    std::optional<int> uncapped, low;
    const char *heading, *note;
  } cases[] = {
      {0,
       0,
       {},
       false,
       false,
       {},
       {},
       "No Handicap Index yet",
       "An index needs 3 scores of 18 holes: none is recorded yet."},
      {1,
       0,
       {},
       false,
       false,
       {},
       {},
       "No Handicap Index yet",
       "An index needs 3 scores of 18 holes: 1 is recorded, 2 more are needed."},
      {3,
       1,
       98,
       false,
       false,
       98,
       {},
       "Handicap Index: 9.8",
       "Your lowest of 3 Score Differentials (marked), less 2.0."},
      {4,
       1,
       0,
       false,
       false,
       0,
       {},
       "Handicap Index: 0.0",
       "Your lowest of 4 Score Differentials (marked), less 1.0."},
      {6,
       2,
       -15,
       false,
       false,
       -15,
       {},
       "Handicap Index: +1.5",
       "The average of your lowest 2 of 6 Score Differentials (marked), less 1.0."},
      {20, 8, 130, true, false, 152, 100, "Handicap Index: 13.0",
       "The average of your lowest 8 of the 20 most recent Score Differentials (marked) is 15.2; "
       "the soft cap halves its rise beyond 3.0 over your Low Handicap Index of 10.0."},
      {25, 8, 150, true, true, 180, 100, "Handicap Index: 15.0",
       "The average of your lowest 8 of the 20 most recent Score Differentials (marked) is 18.0; "
       "the hard cap holds the index at 5.0 over your Low Handicap Index of 10.0."},
      // At the limit the note says what the limit did, not that the less 1.0
      // made it.
      {4,
       1,
       540,
       false,
       false,
       603,
       {},
       "Handicap Index: 54.0",
       "Your lowest of 4 Score Differentials (marked), less 1.0, is 60.3; an index is at most "
       "54.0."},
  };
  for (const auto &c : cases) {
    HandicapFigures f = scored(c.scores, c.counting, c.index);
    // The case of no scores has no newest round, and back() on an empty list is undefined.
    if (!f.history.rounds.empty()) {
      // The caps, the uncapped index and the low index belong to the newest round, which is the
      // last in the list.
      f.history.rounds.back().softCapped = c.softCap;
      f.history.rounds.back().hardCapped = c.hardCap;
      f.history.rounds.back().uncappedIndexTenths = c.uncapped;
      f.history.rounds.back().lowIndexTenths = c.low;
    }
    EXPECT_EQ(indexHeading(f), c.heading) << c.scores;
    EXPECT_EQ(indexNote(f), c.note) << c.scores;
    // The list stops at 20 rows, so 25 scores give 20 and 6 give 6. The explicit type is needed
    // because std::min can't deduce one from a size_t and an int.
    EXPECT_EQ(recentRows(f).cells.size(), std::min<std::size_t>(c.scores, 20)) << c.scores;
  }
}

} // namespace
