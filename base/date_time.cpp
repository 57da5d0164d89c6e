#include "base/date_time.h"

#include <chrono>
#include <cmath>
#include <cstdint>

namespace velmora {

TDateTime CurrentUtcTime() {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  return kUnixEpochDay + static_cast<double>(ms) / (1000.0 * kSecondsPerDay);
}

TDateTime UnixToDateTime(std::int64_t seconds) {
  return kUnixEpochDay + static_cast<double>(seconds) / kSecondsPerDay;
}

std::int64_t DateTimeToUnix(TDateTime time) {
  // Round to the millisecond first: a day count cannot hold every second
  // exactly, and 12:00:05 must not come back as 12:00:04.
  const double ms = std::round((time - kUnixEpochDay) * kSecondsPerDay * 1000.0);
  const double s = std::floor(ms / 1000.0);
  // NaN and values past the 64-bit range are clamped, never converted as is.
  if (!(s > -9.0e18)) return s > 0 ? INT64_MAX : INT64_MIN;
  if (s > 9.0e18) return INT64_MAX;
  return static_cast<std::int64_t>(s);
}

}  // namespace velmora
