/*
 * Checks day and time numbers on the plain CalendarDate and ClockTime structs. Dates count from 0
 * on 28 December 1800, and times count hundredths of a second from 1 at midnight. Known dates
 * anchor the scale, then a full leap year cycle is walked a day at a time. Date validation is
 * tested separately, and that walk relies on it too.
 */
#include "platform/datetime.h"

#include <gtest/gtest.h>

namespace rl {
namespace {

// Expected numbers counted independently (proleptic Gregorian ordinals).
TEST(DayNumber, KnownDatesAcrossCenturiesAndLeapYears) {
  struct Case {
    CalendarDate date;
    std::int32_t number;
  };
  const Case cases[] = {
      {{1800, 12, 28}, 0},       {{1801, 1, 1}, 4},       {{1900, 2, 28}, 36221},
      {{1900, 3, 1}, 36222},     {{1970, 1, 1}, 61730},   {{1999, 12, 31}, 72686},
      {{2000, 1, 1}, 72687},     {{2000, 2, 29}, 72746},  {{2000, 3, 1}, 72747},
      {{2024, 2, 29}, 81512},    {{2026, 12, 20}, 82537}, {{2100, 3, 1}, 109271},
      {{9999, 12, 31}, 2994626},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(dayNumber(c.date), c.number) << c.date.year << '-' << c.date.month;
    EXPECT_EQ(calendarDate(c.number), c.date) << c.number;
  }
}

TEST(DayNumber, RoundTripsEveryDayOfFourCenturies) {
  CalendarDate previous = calendarDate(0);
  for (std::int32_t n = 1; n <= 146097 + 1; ++n) {
    const CalendarDate date = calendarDate(n);
    ASSERT_TRUE(isValidDate(date)) << n;
    ASSERT_EQ(dayNumber(date), n);
    // The struct has no date arithmetic, so succession is spelled out: either the day rises within
    // the month, or a new month starts on day 1, as from 31 December to 1 January of the next
    // year.
    const bool nextDay = date.day == previous.day + 1 && date.month == previous.month;
    const bool nextMonth = date.day == 1 && (date.month == previous.month + 1 ||
                                             (date.month == 1 && date.year == previous.year + 1));
    ASSERT_TRUE(nextDay || nextMonth) << n;
    previous = date;
  }
}

TEST(DayNumber, ValidatesCalendarDates) {
  EXPECT_TRUE(isValidDate({2024, 2, 29}));
  EXPECT_TRUE(isValidDate({2000, 2, 29}));
  // A century year is a leap year only when divisible by 400, so 2000 passes and 1900 fails.
  EXPECT_FALSE(isValidDate({1900, 2, 29}));
  EXPECT_FALSE(isValidDate({2023, 2, 29}));
  EXPECT_FALSE(isValidDate({2024, 4, 31}));
  EXPECT_FALSE(isValidDate({2024, 13, 1}));
  EXPECT_FALSE(isValidDate({2024, 0, 10}));
  EXPECT_FALSE(isValidDate({2024, 1, 0}));
}

TEST(TimeNumber, CountsHundredthsFromMidnightPlusOne) {
  EXPECT_EQ(timeNumber({0, 0, 0, 0}), 1);
  EXPECT_EQ(timeNumber({23, 59, 59, 99}), kHundredthsPerDay);
  // Worked out: 825 minutes are 49500 seconds, plus 7 is 49507, so the number is 4950700 + 25 + 1
  // = 4950726.
  EXPECT_EQ(timeNumber({13, 45, 7, 25}), ((13 * 60 + 45) * 60 + 7) * 100 + 25 + 1);
  EXPECT_EQ(clockTime(timeNumber({13, 45, 7, 25})), (ClockTime{13, 45, 7, 25}));
  EXPECT_EQ(clockTime(1), (ClockTime{0, 0, 0, 0}));
  // The number after the day's last hundredth reads as midnight again.
  EXPECT_EQ(clockTime(kHundredthsPerDay + 1), (ClockTime{0, 0, 0, 0}));
}

TEST(LocalClock, GivesPlausibleValues) {
  EXPECT_GT(today(), dayNumber({2020, 1, 1}));
  const std::int32_t t = now();
  EXPECT_GE(t, 1);
  EXPECT_LE(t, kHundredthsPerDay);
}

} // namespace
} // namespace rl
