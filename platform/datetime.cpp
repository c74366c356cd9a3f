// Day numbers over the civil calendar of std::chrono; the local clock through
// localtime_r, which follows the system's time zone.
#include "platform/datetime.h"

#include <chrono>
#include <ctime>

namespace rl {

namespace {

using namespace std::chrono;

// 1 January 1801 is day 4.
constexpr std::int32_t kDayOfEpoch = 4;
constexpr sys_days kEpoch = sys_days(year(1801) / January / 1);

year_month_day civil(const CalendarDate &date) {
  return year(date.year) / month(static_cast<unsigned>(date.month)) /
         day(static_cast<unsigned>(date.day));
}

// One clock reading supplies both the calendar fields and the hundredths, so they belong to the
// same instant.
std::tm localNow(long &hundredths) {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  localtime_r(&ts.tv_sec, &local);
  hundredths = ts.tv_nsec / 10'000'000;
  return local;
}

} // namespace

bool isValidDate(const CalendarDate &date) {
  // The range checks come first because chrono's month and day need only hold values up to 255; a
  // larger number could turn into a valid one.
  return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31 && civil(date).ok();
}

std::int32_t dayNumber(const CalendarDate &date) {
  // 31 December 1800 is -1 day from kEpoch, so it becomes 3.
  return static_cast<std::int32_t>((sys_days(civil(date)) - kEpoch).count()) + kDayOfEpoch;
}

CalendarDate calendarDate(std::int32_t dayNumber) {
  const year_month_day ymd(kEpoch + days(dayNumber - kDayOfEpoch));
  return {int(ymd.year()), static_cast<int>(unsigned(ymd.month())),
          static_cast<int>(unsigned(ymd.day()))};
}

std::int32_t timeNumber(const ClockTime &time) {
  // 12:30:00.00 is 45000 seconds, so 4500000 hundredths, stored as 4500001.
  return ((time.hour * 60 + time.minute) * 60 + time.second) * 100 + time.hundredths + 1;
}

ClockTime clockTime(std::int32_t timeNumber) {
  std::int32_t t = (timeNumber - 1) % kHundredthsPerDay;
  // The remainder keeps the sign of the dividend: time value 0 gives -1, which becomes 8639999, or
  // 23:59:59.99.
  if (t < 0) t += kHundredthsPerDay;
  return {t / 360000, t / 6000 % 60, t / 100 % 60, t % 100};
}

std::int32_t today() {
  long hundredths = 0;
  const std::tm local = localNow(hundredths);
  return dayNumber({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}

// Reads the clock separately from today(), so a date and time taken by the two calls can straddle
// midnight.
std::int32_t now() {
  long hundredths = 0;
  const std::tm local = localNow(hundredths);
  // A leap second (tm_sec 60) is kept inside the day.
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
  return timeNumber({local.tm_hour, local.tm_min, second, static_cast<int>(hundredths)});
}

} // namespace rl
