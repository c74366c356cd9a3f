// The figures of one round against its course's hole pars.
#include "stats/round_statistics.h"

#include "records/table_declarations.h"

#include <gtest/gtest.h>

namespace rl {
namespace {

struct Card {
  RoundRecord round;
  CourseRecord course;
  Card() {
    clearRecord(round);
    clearRecord(course);
  }
  // Strokes and par of hole h.
  Card &play(int h, int strokes, int par) {
    round.STROKES[hole(h)] = static_cast<std::int16_t>(strokes);
    course.HAND[hole(h)] = static_cast<std::uint8_t>(par);
    return *this;
  }
  RoundFigures figures() const {
    RoundFigures f;
    ROUNDADD(round, course, f);
    return f;
  }
};

TEST(RoundAdd, ParAveragesAndScoreCategories) {
  Card card;
  card.play(1, 3, 3).play(2, 3, 3).play(3, 4, 3);
  RoundFigures f = card.figures();
  EXPECT_EQ(f.X, 3);
  EXPECT_EQ(f.RPAR3, Decimal("3.33"));
  EXPECT_EQ(f.RPARS, 2);
  EXPECT_EQ(f.RBOGIES, 1);
  EXPECT_EQ(f.Z, 0);
  EXPECT_EQ(f.RPAR5, Decimal(0));
  EXPECT_EQ(f.RSTROKES, 10);

  // A hole-in-one on a par 3 is an eagle; one on a par 4 and a 2 on a par 5
  // are in no category but enter the averages; a double bogey neither.
  Card aces;
  aces.play(1, 1, 3).play(2, 1, 4).play(3, 2, 5).play(4, 6, 4).play(5, 4, 5).play(6, 3, 4);
  f = aces.figures();
  EXPECT_EQ(f.REAGLES, 1);
  EXPECT_EQ(f.RBIRDIES, 2);
  EXPECT_EQ(f.RPARS, 0);
  EXPECT_EQ(f.RBOGIES, 0);
  EXPECT_EQ(f.Y, 3);
  EXPECT_EQ(f.RPAR4, Decimal("3.33"));
  EXPECT_EQ(f.RPAR5, Decimal(3));
}

// The par averages and putts per hole are quotients of whole numbers kept
// to two decimals; worked out in whole numbers they must be exactly what the
// decimal division and the store give, halves (2.005 -> 2.01, -0.125 ->
// -0.13) and negative parts (a damaged file's) included.
TEST(RoundAdd, WholeNumberQuotientsAreTheDecimalOnes) {
  for (int a = -400; a <= 400; ++a)
    for (int b = -40; b <= 40; ++b)
      ASSERT_EQ(twoPlaceQuotient(a, b), twoPlaces(Decimal(a) / Decimal(b))) << a << " / " << b;
  EXPECT_EQ(twoPlaceQuotient(401, 200), Decimal("2.01"));
  EXPECT_EQ(twoPlaceQuotient(-1, 8), Decimal("-0.13"));
}

TEST(RoundAdd, HolesOutsideTheParFiguresStillCountInTheSums) {
  Card card;
  card.play(1, 5, 0).play(2, 7, 6).play(3, 4, 4);
  // Not played: ignored in the par figures, but its putts and flags count.
  card.course.HAND[hole(4)] = 3;
  card.round.HOLEPUTTS[hole(4)] = 2;
  card.round.GREEN[hole(4)] = 1;
  card.round.HOLEPUTTS[hole(3)] = 2;
  card.round.FAIRWAY[hole(3)] = 1;
  card.round.LOST[hole(2)] = 1;
  const RoundFigures f = card.figures();
  EXPECT_EQ(f.RSTROKES, 16);
  EXPECT_EQ(f.RPUTTS, 4);
  EXPECT_EQ(f.RGREENS, 1);
  EXPECT_EQ(f.RFAIR, 1);
  EXPECT_EQ(f.RLB, 1);
  EXPECT_EQ(f.X, 0);
  EXPECT_EQ(f.Y, 1);
  EXPECT_EQ(f.RPARS, 1);
  EXPECT_EQ(f.RBOGIES + f.RBIRDIES + f.REAGLES, 0);
}

TEST(RoundAdd, DriveAverageCutTowardZero) {
  struct Case {
    std::vector<int> drives;
    int holes;
    int average;
  };
  const Case cases[] = {{{250, 0, 230}, 2, 240}, {{250, 231}, 2, 240}, {{}, 0, 0}};
  for (const Case &c : cases) {
    Card card;
    for (std::size_t i = 0; i < c.drives.size(); ++i)
      card.round.DRIVE[i] = static_cast<std::int16_t>(c.drives[i]);
    const RoundFigures f = card.figures();
    EXPECT_EQ(f.DRIVEHOLES, c.holes);
    EXPECT_EQ(f.RDRIVE, c.average);
  }
}

TEST(RoundAdd, EveryCallStartsAfresh) {
  Card card;
  card.play(1, 4, 4);
  RoundFigures f;
  f.RBOGIES = 9;
  f.RPAR5 = Decimal(7);
  ROUNDADD(card.round, card.course, f);
  EXPECT_EQ(f.RBOGIES, 0);
  EXPECT_EQ(f.RPAR5, Decimal(0));
  EXPECT_EQ(f.RPARS, 1);
}

} // namespace
} // namespace rl
