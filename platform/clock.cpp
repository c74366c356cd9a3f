// Day numbers over the civil calendar of <chrono>; local time from the C
// library, so the time zone is the user's.
#include "platform/clock.h"

#include <ctime>

namespace rl {

namespace {
using namespace std::chrono;
constexpr sys_days kDayZero = year(1800) / December / 28;
} // namespace

std::int32_t dayNumber(year_month_day date) {
  return static_cast<std::int32_t>((sys_days(date) - kDayZero).count());
}

year_month_day dateOfDay(std::int32_t number) {
  return year_month_day(kDayZero + days(number));
}

std::int32_t timeNumber(const ClockTime &time) {
  return ((time.hour * 60 + time.minute) * 60 + time.second) * 100 + time.hundredths + 1;
}

ClockTime clockTime(std::int32_t timeNumber) {
  std::int32_t t = (timeNumber - 1) % kHundredthsPerDay;
  if (t < 0) t += kHundredthsPerDay;
  return {t / 360000, t / 6000 % 60, t / 100 % 60, t % 100};
}

ClockReading clockNow() {
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto hundredths =
      static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10);
  ClockReading reading;
  reading.date =
      dayNumber(year(local.tm_year + 1900) / month(static_cast<unsigned>(local.tm_mon + 1)) /
                day(static_cast<unsigned>(local.tm_mday)));
  // A leap second (tm_sec 60) stays inside the day.
  reading.time =
      timeNumber({local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec, hundredths});
  return reading;
}

} // namespace rl
