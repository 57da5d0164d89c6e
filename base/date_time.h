#pragma once
// Date and time values as the theme format counts them: days with fraction
// from 1899-12-30 00:00, so 1970-01-01 00:00 is day 25569.
#include <cstdint>

namespace velmora {

using TDateTime = double;

inline constexpr TDateTime kUnixEpochDay = 25569.0;
inline constexpr std::int64_t kSecondsPerDay = 86400;

// The system clock's UTC date and time, to the millisecond.
TDateTime CurrentUtcTime();

// Seconds since 1970-01-01 00:00 to a day count, and back (the fraction of a
// second dropped, towards minus infinity).
TDateTime UnixToDateTime(std::int64_t seconds);
std::int64_t DateTimeToUnix(TDateTime time);

}  // namespace velmora
