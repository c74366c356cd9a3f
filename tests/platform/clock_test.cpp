/*
 * Checks the day and time numbers built on the std::chrono calendar types. Day 0 is 28 December
 * 1800 and time 1 is midnight, so a time of day runs from 1 to kHundredthsPerDay. Fixed dates pin
 * the numbering, and a walk over consecutive days then shows that it has no gaps or repeats. The
 * system clock is held only to plausible bounds.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace rl {
namespace {

using namespace std::chrono;

// Expected numbers counted independently (proleptic Gregorian ordinals).
TEST(DayNumber, KnownDatesAcrossCenturiesAndLeapYears) {
  struct Case {
    year_month_day date;
    std::int32_t number;
  };
  const Case cases[] = {
      {year(1800) / 12 / 28, 0},       {year(1801) / 1 / 1, 4},       {year(1900) / 2 / 28, 36221},
      {year(1900) / 3 / 1, 36222},     {year(1970) / 1 / 1, 61730},   {year(1999) / 12 / 31, 72686},
      {year(2000) / 1 / 1, 72687},     {year(2000) / 2 / 29, 72746},  {year(2000) / 3 / 1, 72747},
      {year(2024) / 2 / 29, 81512},    {year(2026) / 12 / 20, 82537}, {year(2100) / 3 / 1, 109271},
      {year(9999) / 12 / 31, 2994626},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(dayNumber(c.date), c.number) << c.number;
    EXPECT_EQ(dateOfDay(c.number), c.date) << c.number;
  }
}

TEST(DayNumber, CountsEveryDayOfFourCenturiesOnce) {
  year_month_day previous = dateOfDay(0);
  // 146097 is the number of days in 400 Gregorian years, after which the leap year pattern
  // repeats.
  for (std::int32_t n = 1; n <= 146097 + 1; ++n) {
    const year_month_day date = dateOfDay(n);
    ASSERT_TRUE(date.ok()) << n;
    ASSERT_EQ(dayNumber(date), n);
    ASSERT_EQ(sys_days(date) - sys_days(previous), days(1)) << n;
    previous = date;
  }
}

TEST(TimeNumber, CountsHundredthsFromMidnightPlusOne) {
  EXPECT_EQ(timeNumber({0, 0, 0, 0}), 1);
  EXPECT_EQ(timeNumber({23, 59, 59, 99}), kHundredthsPerDay);
  EXPECT_EQ(timeNumber({13, 45, 7, 25}), ((13 * 60 + 45) * 60 + 7) * 100 + 25 + 1);
  EXPECT_EQ(clockTime(timeNumber({13, 45, 7, 25})), (ClockTime{13, 45, 7, 25}));
  // One past the last hundredth wraps round to midnight.
  EXPECT_EQ(clockTime(kHundredthsPerDay + 1), (ClockTime{0, 0, 0, 0}));
}

TEST(LocalClock, GivesPlausibleValues) {
  const ClockReading now = clockNow();
  EXPECT_GT(now.date, dayNumber(year(2020) / 1 / 1));
  EXPECT_GE(now.time, 1);
  EXPECT_LE(now.time, kHundredthsPerDay);
}

} // namespace
} // namespace rl
